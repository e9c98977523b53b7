// 128-bit random identifiers (version 4) and their standard text forms:
// 'N' 32 digits, 'D' 8-4-4-4-12 with hyphens, 'B' the same in braces, 'P' in
// parentheses, always lower-case. Drawn from the secure source: ids never repeat
// across devices.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/script_marks.h"

namespace engine {

class Guid {
 public:
  Guid() = default;  // all zero
  ZIN_HIDDEN explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

  static Guid NewRandom();
  /// Reads exactly the given format ('N', 'D', 'B' or 'P', either case of digits);
  /// empty when the text does not match it.
  static std::optional<Guid> Parse(std::string_view text, char format = 'D');

  std::string ToString(char format = 'D') const;
  bool IsEmpty() const noexcept;
  ZIN_HIDDEN const std::array<std::uint8_t, 16>& Bytes() const noexcept { return _bytes; }
  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace engine
