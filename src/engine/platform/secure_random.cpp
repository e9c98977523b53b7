/*
 * Fills buffers from the kernel's getrandom; Bytes and Below both draw through Fill, so its
 * exception reaches their callers too.
 */
#include "engine/platform/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    // getrandom may return fewer bytes than asked for, so the loop carries on from done until the
    // span is full.
    const auto n = ::getrandom(out.data() + done, out.size() - done, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's secure random source failed");
    }
    done += static_cast<std::size_t>(n);
  }
}

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  Fill(bytes);
  return bytes;
}

std::uint32_t SecureRandom::Below(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Draws above the largest multiple of bound are redrawn, so every value is equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  for (;;) {
    std::uint32_t v = 0;
    Fill({reinterpret_cast<std::uint8_t*>(&v), sizeof v});
    // With bound 10 the limit is 4294967290, so a draw from there up is thrown away.
    if (v < limit) return v % bound;
  }
}

}  // namespace engine
