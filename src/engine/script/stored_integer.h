// Reading a described integer field of any width as a 64-bit value, for the script
// and the JSON bridges alike.
#pragma once

#include <cstdint>

#include "engine/core/value_type.h"

namespace engine::detail {

/// Each width widens on its own: in one `?:` a signed and an unsigned 32-bit value
/// meet as unsigned, which turns -1 into 4294967295.
template <class S, class U>
std::int64_t Widen(const void* v, bool isSigned) {
  if (isSigned) return static_cast<std::int64_t>(*static_cast<const S*>(v));
  return static_cast<std::int64_t>(*static_cast<const U*>(v));
}

/// The integer at `v`, of the width and signedness `vt` describes; 64-bit values as stored.
inline std::int64_t LoadStoredInt(const void* v, const ValueType& vt) {
  switch (vt.size) {
    case 1: return Widen<std::int8_t, std::uint8_t>(v, vt.isSigned);
    case 2: return Widen<std::int16_t, std::uint16_t>(v, vt.isSigned);
    case 4: return Widen<std::int32_t, std::uint32_t>(v, vt.isSigned);
    default: return *static_cast<const std::int64_t*>(v);
  }
}

}  // namespace engine::detail
