/*
 * Expands a 64-bit seed into four state words with SplitMix and steps them with xoshiro256** to
 * give raw bits, integers and floats. Random forwards to one shared source, seeded on first use,
 * so its integer and float draws advance the same sequence.
 */
#include "engine/platform/random.h"

#include "engine/platform/secure_random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  // The argument is advanced in place, so successive calls give different words. The state can
  // therefore never start as all zeros, from which xoshiro would not move.
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Needs k from 1 to 63; zero would shift by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomSource& Shared() {
  static RandomSource source([] {
    std::uint64_t seed = 0;
    SecureRandom::Fill({reinterpret_cast<std::uint8_t*>(&seed), sizeof seed});
    return seed;
  }());
  return source;
}
}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
  for (auto& s : _s) s = SplitMix(seed);
}

std::uint64_t RandomSource::NextU64() {
  const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
  const std::uint64_t t = _s[1] << 17;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 45);
  return result;
}

std::int32_t RandomSource::Range(std::int32_t min, std::int32_t maxExclusive) {
  // An empty range takes no draw, so the sequence does not advance.
  if (maxExclusive <= min) return min;
  // Widened before subtracting, since the full int32 span of 4294967295 overflows 32 bits.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Lemire's multiply-shift: unbiased enough for a span below 2^32 and branch-free.
  const auto pick = static_cast<std::uint64_t>((static_cast<unsigned __int128>(NextU64()) * span) >> 64);
  // For Range(5, 8) the span is 3, and a raw draw of 2^63 scales to 1, giving 6.
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(pick));
}

float RandomSource::Value() {
  // 24 random bits over 2^24 - 1, so both ends can come up.
  return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
  return Shared().Range(min, maxExclusive);
}
float Random::Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
float Random::Value() { return Shared().Value(); }
void Random::InitState(std::uint64_t seed) { Shared() = RandomSource(seed); }

}  // namespace engine
