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

/// "a=1&b=x%20y": a query, or the body of a form.
std::string EncodeForm(const NamedValues& fields);
/// Reads "+" as a blank.
NamedValues DecodeForm(std::string_view form);

}  // namespace Engine
