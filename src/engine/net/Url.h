#pragma once

#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace Engine {

/// Percent-encodes all but letters, digits and "-._~", so that the text stays one path segment or one query value.
/// The dots of "." and ".." are encoded too.
std::string EscapeUrl(std::string_view text);
/// A "%" that is not followed by two hexadecimal digits stays as it is, and so does a "+".
std::string UnescapeUrl(std::string_view text);

/// As `EscapeUrl`, but a blank becomes "+".
std::string EscapeForm(std::string_view text);

/// "a=1&b=x+y": a query, or the body of a form.
std::string EncodeForm(const NamedValues& fields);
/// Reads "+" as a blank.
NamedValues DecodeForm(std::string_view form);

/// In lower case; empty when the text is no absolute URI.
std::string SchemeOf(std::string_view uri);
/// The first value of that name in the query, decoded; empty when there is none.
std::string QueryValue(std::string_view uri, std::string_view name);

}  // namespace Engine
