// The sound player's channels: music and sound, each with a global volume, and the
// numbered audios playing on them. An audio lives from `Play` until it ends, is
// stopped (after its fade-out) or, unless kept, the scene changes. Without a sound
// device the same calls run on a silent back end: the game is quiet, never broken.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace engine {

enum class AudioChannel { Music, Sound };

struct PlayOptions {
  bool loop = false;
  float volume = 1.0f;  // the audio's own volume, times the channel's global volume
  bool keepAcrossScenes = false;
};

class AudioEntry : public Object {
 public:
  int Id() const noexcept { return _id; }
  AudioChannel Channel() const noexcept { return _channel; }
  const Ref<AudioClip>& Clip() const noexcept { return _clip; }
  bool IsLooping() const noexcept { return _loop; }

  /// Still held by the channel (not ended, not stopped).
  bool IsPresent() const noexcept { return _present; }
  bool IsPlaying() const noexcept { return _present && !_paused && !_stopping; }
  bool IsPaused() const noexcept { return _paused; }

  void Pause();
  void Resume();
  /// Stops at once, or over the fade-out time when one is set.
  void Stop();
  /// Moves the audio's own volume to `volume` over `fadeSeconds` (0: at once).
  void SetVolume(float volume, float fadeSeconds = 0.0f);
  float Volume() const noexcept { return _volume; }
  float TargetVolume() const noexcept { return _fadeSteps > 0 ? _targetVolume : _volume; }
  /// Seconds a `Stop` takes to fade to silence.
  void SetFadeOut(float seconds) noexcept { _fadeOutSeconds = seconds < 0 ? 0 : seconds; }

 private:
  friend class Audio;
  int _id = 0;
  AudioChannel _channel = AudioChannel::Sound;
  Ref<AudioClip> _clip;
  bool _loop = false;
  bool _keep = false;
  bool _present = true;
  bool _paused = false;
  bool _stopping = false;
  int _voice = -1;
  float _volume = 1.0f;
  float _targetVolume = 1.0f;
  float _fadeStep = 0.0f;  // volume change per step while fading
  int _fadeSteps = 0;
  float _fadeOutSeconds = 0.0f;
  std::int64_t _stepsLeft = -1;  // until a one-shot ends; -1 for loops
};

enum class AudioDevice { Auto, Silent };

class Audio {
 public:
  /// Opens the sound device, or the silent back end when there is none or `Silent` is asked,
  /// and registers the clip loader with the asset system.
  static void Initialise(AudioDevice device = AudioDevice::Auto);
  static void Shutdown();
  static bool IsSilent() noexcept;
  ZIN_HIDDEN static const char* BackendName() noexcept;

  /// Starts `clip`; returns its audio id (> 0), or 0 when `clip` is empty.
  static int Play(const Ref<AudioClip>& clip, AudioChannel channel, PlayOptions options = {});
  /// The present audio of `id` on any channel, or on `channel` only.
  static Ref<AudioEntry> Find(int id);
  static Ref<AudioEntry> Find(int id, AudioChannel channel);
  /// The first present audio playing `clip` on `channel`, the oldest first.
  static Ref<AudioEntry> FindByClip(const Ref<AudioClip>& clip, AudioChannel channel);

  static float GlobalVolume(AudioChannel channel) noexcept;
  static void SetGlobalVolume(AudioChannel channel, float volume);

  static void StopAll();
  /// Stops the audios not kept across scenes (the scene module calls this on a single load).
  static void OnSceneChanged();
  /// Advances fades and ends finished one-shots: once per game step.
  static void Step();
  /// Present audios, oldest first.
  static std::vector<Ref<AudioEntry>> Playing();

 private:
  friend class AudioEntry;
  static void Apply(AudioEntry& entry);
  static void Remove(AudioEntry& entry);
};

}  // namespace engine
