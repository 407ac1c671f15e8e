#pragma once

#include <map>
#include <string>

namespace Tests {

/// Files by path.
using Pack = std::map<std::string, std::string>;

/// The bytes of a zip that holds `pack`, uncompressed. An entry named "link" is a symbolic link.
std::string Zipped(const Pack& pack);

}  // namespace Tests
