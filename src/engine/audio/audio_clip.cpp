/*
 * Builds audio clips from WAV bytes by reading only the header; the samples stay as they are in
 * the clip's bytes. The loader registered here passes an asset's bytes to `FromWav`, which has
 * `ReadWav` fill in a format and makes a clip only when that succeeds. A failure comes back as a
 * null reference, with the reason in the error string.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/assets/asset_loaders.h"

namespace engine {
namespace {

std::uint32_t U32(const std::string& b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  // The top byte is widened before the shift, since 128 or more shifted by 24 would not fit a
  // signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

/// Walks the RIFF chunks for "fmt " and "data"; every offset is checked against the size.
bool ReadWav(const std::string& b, AudioClip::Format& f, std::string* error) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return Fail(error, "not a WAVE file");
  bool haveFormat = false;
  int format = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    // The loop condition proves the 8 header bytes fit, so this subtraction cannot wrap, while
    // `body + size` could where size_t has 32 bits.
    if (size > b.size() - body) return Fail(error, "a WAVE chunk runs past the end");
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16) {
      format = U16(b, body);
      f.channels = U16(b, body + 2);
      f.sampleRate = static_cast<int>(U32(b, body + 4));
      f.bitsPerSample = U16(b, body + 14);
      haveFormat = true;
    } else if (b.compare(at, 4, "data") == 0) {
      if (!haveFormat) return Fail(error, "WAVE data before its format");
      const bool pcm = format == 1 && (f.bitsPerSample == 8 || f.bitsPerSample == 16);
      const bool floats = format == 3 && f.bitsPerSample == 32;
      if (!(pcm || floats) || f.channels < 1 || f.sampleRate < 1)
        return Fail(error, "unsupported WAVE format");
      // A frame is one sample per channel: 176400 bytes of 16-bit stereo give 176400 / (2 * 2) =
      // 44100 frames. The checks above keep the divisor above zero.
      f.frames = size / (static_cast<std::uint32_t>(f.channels) * (f.bitsPerSample / 8));
      return true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(error, "WAVE file without data");
}

}  // namespace

Ref<AudioClip> AudioClip::FromWav(std::string bytes, std::string* error) {
  Format f;
  if (!ReadWav(bytes, f, error)) return nullptr;
  return MakeRef<AudioClip>(std::move(bytes), f);
}

void RegisterAudioClipLoader() {
  AssetLoaders::Register<AudioClip>("audio", [](const AssetSource& s, std::string& error) -> Ref<Object> {
    return AudioClip::FromWav(s.bytes, &error);
  });
}

}  // namespace engine
