// What the audio system asks of a device: start a clip on a voice, change its volume,
// pause, resume and stop it. Timing (when a sound ends, fades) is kept by the audio
// system in game steps, so a game with sound and a silent one behave alike.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  /// A voice number >= 0, or -1 when the clip cannot be played (it then plays silently).
  virtual int Start(AudioClip& clip, bool loop, float volume) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void Stop(int voice) = 0;
  virtual void StopAll() = 0;
};

/// The silent back end: accepts everything, plays nothing.
std::unique_ptr<AudioBackend> MakeNullAudioBackend();
/// The SDL2_mixer back end; null (with the reason in `error`) when no device opens.
std::unique_ptr<AudioBackend> MakeMixerAudioBackend(std::string* error);

}  // namespace engine
