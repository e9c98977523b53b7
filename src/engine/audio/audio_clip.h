// A sound clip: the encoded bytes of a WAV file and what its header says (rate,
// channels, length). The back end decodes it once, on first play, and keeps its own
// form in `backendData`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/script_marks.h"

namespace engine {

class AudioClip : public Asset {
 public:
  struct Format {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::int64_t frames = 0;
  };

  AudioClip(std::string bytes, Format format) : _bytes(std::move(bytes)), _format(format) {}

  /// Reads a RIFF/WAVE file (PCM 8, 16 or 32-bit float); none when it is not one.
  ZIN_HIDDEN static Ref<AudioClip> FromWav(std::string bytes, std::string* error = nullptr);

  const std::string& Bytes() const noexcept { return _bytes; }
  const Format& GetFormat() const noexcept { return _format; }
  /// Seconds.
  double Length() const noexcept {
    return _format.sampleRate > 0 ? static_cast<double>(_format.frames) / _format.sampleRate : 0.0;
  }

  /// The back end's decoded form (owned by the back end's deleter).
  ZIN_HIDDEN std::shared_ptr<void> backendData;

 private:
  std::string _bytes;
  Format _format;
};

/// Registers the "audio" kind's loader with the asset system.
void RegisterAudioClipLoader();

}  // namespace engine
