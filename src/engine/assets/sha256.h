// SHA-256 digests in the catalogue's form: 64 lower-case hex digits.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
