// Cryptographically secure random bytes from the operating system, for cipher
// initialisation texts and identifiers. Safe to call from several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

class SecureRandom {
 public:
  ZIN_HIDDEN static void Fill(std::span<std::uint8_t> out);
  static std::vector<std::uint8_t> Bytes(std::size_t count);
  /// Uniform in [0, bound) without modulo bias; 0 when bound is 0.
  static std::uint32_t Below(std::uint32_t bound);
};

}  // namespace engine
