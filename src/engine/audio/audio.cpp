/*
 * Plays clips through a sound back end while keeping its own list of present audios. Play starts a
 * voice and adds an entry; Step, run by the frame loop after each game step, advances fades and
 * counts down one-shots. Audios leave the list through Remove, or all together in Shutdown.
 * Entries held by callers stay valid objects afterwards, but their playback methods do nothing
 * once `_present` is false.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/application.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kStepsPerSecond = 60;  // one game step is 1/60 s

struct State {
  std::unique_ptr<AudioBackend> backend;
  bool silent = true;
  std::vector<Ref<AudioEntry>> entries;  // present audios, oldest first
  // Starts at 1 because Play returns 0 for no audio. Shutdown does not reset it, so an old id
  // cannot match a later audio.
  int nextId = 1;
  float global[2] = {1.0f, 1.0f};
  int system = 0;  // the frame-loop system that runs `Step`
};

const int kSceneHookIdentity = 0;
const HandlerKey kSceneHook = HandlerKey::Of(&kSceneHookIdentity);

State& S() {
  static State state;
  return state;
}

AudioBackend& Backend() {
  auto& s = S();
  if (!s.backend) s.backend = MakeNullAudioBackend();  // used before Initialise: silent
  return *s.backend;
}

int Slot(AudioChannel c) { return c == AudioChannel::Music ? 0 : 1; }

std::int64_t StepsOf(double seconds) {
  // Part steps round up: 0.26 s is 15.6 steps and becomes 16. Taking off 1e-9 keeps rounding noise
  // from adding a step, so 6.0000000001 stays 6.
  return seconds <= 0 ? 0 : static_cast<std::int64_t>(std::ceil(seconds * kStepsPerSecond - 1e-9));
}

}  // namespace

void Audio::Initialise(AudioDevice device) {
  // Clearing any earlier set-up first keeps a second call from adding the system and the scene
  // handler twice.
  Shutdown();
  RegisterAudioClipLoader();
  auto& s = S();
  if (device == AudioDevice::Auto) {
    std::string error;
    s.backend = MakeMixerAudioBackend(&error);
    if (!s.backend) LogFormat(LogLevel::Info, "Audio: no sound device ({}); the game runs silent", error);
  }
  // Must be read before the null back end is put in, since after that `backend` is always set.
  s.silent = !s.backend;
  if (!s.backend) s.backend = MakeNullAudioBackend();
  s.system = Application::AddSystem(Phase::AfterStep, "audio", [] { Audio::Step(); });
  SceneManager::SceneLoaded.Add(kSceneHook, [](const std::string&, LoadSceneMode mode) {
    // Scenes loaded on top of the current one leave its audio playing.
    if (mode == LoadSceneMode::Single) Audio::OnSceneChanged();
  });
}

void Audio::Shutdown() {
  auto& s = S();
  if (s.system) Application::RemoveSystem(s.system);
  s.system = 0;
  SceneManager::SceneLoaded.Remove(kSceneHook);
  // Entries are only marked here, not removed one by one; StopAll below silences their voices
  // together.
  for (auto& e : s.entries) e->_present = false;
  s.entries.clear();
  if (s.backend) s.backend->StopAll();
  s.backend.reset();
  s.silent = true;
  s.global[0] = s.global[1] = 1.0f;
}

bool Audio::IsSilent() noexcept { return S().silent; }
const char* Audio::BackendName() noexcept { return S().backend ? S().backend->Name() : "silent"; }

int Audio::Play(const Ref<AudioClip>& clip, AudioChannel channel, PlayOptions options) {
  if (!clip) return 0;
  auto& s = S();
  auto e = MakeRef<AudioEntry>();
  e->_id = s.nextId++;
  e->_channel = channel;
  e->_clip = clip;
  e->_loop = options.loop;
  e->_keep = options.keepAcrossScenes;
  e->_volume = e->_targetVolume = std::clamp(options.volume, 0.0f, 1.0f);
  // A one-shot lasts its clip's length in steps, on every back end alike.
  e->_stepsLeft = options.loop ? -1 : std::max<std::int64_t>(1, StepsOf(clip->Length()));
  // The back end gets the product of both volumes: 0.5 on a channel at 0.8 plays at 0.4. The entry
  // keeps its own 0.5, so later channel changes lose nothing.
  e->_voice = Backend().Start(*clip, options.loop, e->_volume * s.global[Slot(channel)]);
  s.entries.push_back(e);
  return e->_id;
}

Ref<AudioEntry> Audio::Find(int id) {
  for (const auto& e : S().entries)
    if (e->_id == id) return e;
  return nullptr;
}

Ref<AudioEntry> Audio::Find(int id, AudioChannel channel) {
  auto e = Find(id);
  return e && e->_channel == channel ? e : nullptr;
}

Ref<AudioEntry> Audio::FindByClip(const Ref<AudioClip>& clip, AudioChannel channel) {
  if (!clip) return nullptr;
  for (const auto& e : S().entries)
    if (e->_channel == channel && e->_clip.Get() == clip.Get()) return e;
  return nullptr;
}

float Audio::GlobalVolume(AudioChannel channel) noexcept { return S().global[Slot(channel)]; }

void Audio::SetGlobalVolume(AudioChannel channel, float volume) {
  S().global[Slot(channel)] = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& e : S().entries)
    if (e->_channel == channel) Apply(*e);
}

void Audio::Apply(AudioEntry& e) { Backend().SetVolume(e._voice, e._volume * S().global[Slot(e._channel)]); }

void Audio::Remove(AudioEntry& e) {
  if (!e._present) return;
  e._present = false;
  Backend().Stop(e._voice);
  // This may drop the last reference to `e`, so nothing may touch it afterwards. The callers that
  // walk the entries hold a copy of the list for the same reason.
  std::erase_if(S().entries, [&](const Ref<AudioEntry>& r) { return r.Get() == &e; });
}

void Audio::StopAll() {
  auto entries = S().entries;
  for (auto& e : entries) Remove(*e);
}

void Audio::OnSceneChanged() {
  auto entries = S().entries;
  for (auto& e : entries)
    if (!e->_keep) Remove(*e);
}

void Audio::Step() {
  auto entries = S().entries;  // removal during the walk is fine
  for (auto& ref : entries) {
    AudioEntry& e = *ref;
    // A paused audio skips the whole step, which freezes its fade and its remaining time alike.
    if (!e._present || e._paused) continue;
    if (e._fadeSteps > 0) {
      // The last step takes the target itself, so rounding cannot build up: 1 to 0 in four steps
      // gives 0.75, 0.5, 0.25 and exactly 0.
      e._volume = --e._fadeSteps == 0 ? e._targetVolume : std::clamp(e._volume + e._fadeStep, 0.0f, 1.0f);
      Apply(e);
    }
    if (e._stopping && e._fadeSteps == 0) {
      Remove(e);
      continue;
    }
    // A loop holds -1 here and never counts down. A 1.5 s one-shot starts at 90 and is removed on
    // the 90th step that is not paused.
    if (e._stepsLeft > 0 && --e._stepsLeft == 0) Remove(e);
  }
}

std::vector<Ref<AudioEntry>> Audio::Playing() { return S().entries; }

void AudioEntry::Pause() {
  if (!_present || _paused) return;
  _paused = true;
  Backend().Pause(_voice);
}

void AudioEntry::Resume() {
  if (!_present || !_paused) return;
  _paused = false;
  Backend().Resume(_voice);
}

void AudioEntry::Stop() {
  if (!_present) return;
  const auto steps = StepsOf(_fadeOutSeconds);
  // A paused audio is removed at once even with a fade-out set, because Step skips it and the fade
  // would never end.
  if (steps == 0 || _paused) return Audio::Remove(*this);
  _stopping = true;
  _targetVolume = 0.0f;
  _fadeSteps = static_cast<int>(steps);
  _fadeStep = -_volume / static_cast<float>(steps);
}

void AudioEntry::SetVolume(float volume, float fadeSeconds) {
  // Once stopping, volume changes are ignored, since a new target would replace the fade-out.
  if (!_present || _stopping) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  const auto steps = StepsOf(fadeSeconds);
  _targetVolume = volume;
  if (steps == 0) {
    _volume = volume;
    // Cancels a fade still running, which would otherwise move the volume again on the next step.
    _fadeSteps = 0;
    Audio::Apply(*this);
    return;
  }
  _fadeSteps = static_cast<int>(steps);
  // Starts from the current volume, even in the middle of another fade: 0.2 to 0.8 over 0.5 s is
  // 30 steps of 0.02.
  _fadeStep = (volume - _volume) / static_cast<float>(steps);
}

}  // namespace engine
