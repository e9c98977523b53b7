/*
 * Turns the hub's audio signals into plays and changes on the engine's music and sound channels.
 * Awake binds the slots; after that a raised name is resolved to a clip, and a name without one
 * plays nothing. Pausing, resuming and stopping by name find the running sound through its clip,
 * while the volume changes and the end of the hero music go through the ids kept from the last
 * play. The level saved in _musicVolume ties the start of named background music to its later
 * lowering and restoring.
 */
#include "board_view/sound/audio_manager.h"

#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

using engine::Audio;
using engine::AudioChannel;
using engine::AudioClip;
using engine::Ref;
using Tools::SignalBus;

namespace {

constexpr float kLoweredMusicFactor = 0.2f;  // hero music plays over the background at a fifth
constexpr float kRoleMusicFadeOut = 1.0f;    // seconds
// Game time adds up float steps: a call one period later by the clock may read a
// hair past it, and must still count as "at most one period".
constexpr float kSameMoment = 1e-4f;

/// The present sound of `clip` on `channel`; none for no clip.
Ref<engine::AudioEntry> PresentOf(const Ref<AudioClip>& clip, AudioChannel channel) {
  if (!clip) return nullptr;
  auto entry = Audio::FindByClip(clip, channel);
  // Tests for present rather than playing, because the resume methods have to find a paused sound
  // through here.
  return entry && entry->IsPresent() ? entry : nullptr;
}

bool IsSet(std::int32_t id) { return id != AudioManager::kNoAudio; }

}  // namespace

AudioManager::AudioManager() { PATCHABLE_CONSTRUCTOR(); }

Ref<AudioManager> AudioManager::Instance() {
  PATCHABLE_STATIC(AudioManager, Instance);
  return ComponentSingleton<AudioManager>::Instance();
}

void AudioManager::Awake() {
  PATCHABLE(Awake);
  // A copy that goes again must not take the slots from the one that stays: its
  // handlers would die with it at the end of the frame and leave the game silent.
  if (!RecordIfNone()) {
    Owner().DestroyLater();
    return;
  }
  // The slots are bound to this object, so it has to outlive the scene it was placed in.
  Owner().DontDestroyOnLoad();
  _configResourceLoader = Services::ConfigResourceLoader::Instance();
  _battleResourceLoader = Services::BattleResourceLoader::Instance();
  AssignSlots();
}

// PlayBackMusic has two overloads, and the slot's own signature chooses between them. PauseMusic
// and ResumeMusic are not bound to a slot here.
void AudioManager::AssignSlots() {
  SignalBus::OnMusicVolume1.Assign(this, &AudioManager::PlayBackMusic);
  SignalBus::OnPlayMusic.Assign(this, &AudioManager::PlayBackMusic);
  SignalBus::OnStopMusic.Assign(this, &AudioManager::StopBackMusic);
  SignalBus::OnPlayBattleRoleMusic.Assign(this, &AudioManager::PlayBattleRoleMusic);
  SignalBus::OnLowerMusic.Assign(this, &AudioManager::LowerBackMusic);
  SignalBus::OnHigherMusic.Assign(this, &AudioManager::HigherBackMusic);
  SignalBus::OnPlayAudio.Assign(this, &AudioManager::PlayAudio);
  SignalBus::OnPlayAudioLoop.Assign(this, &AudioManager::PlayAudioLoop);
  SignalBus::OnPlayAudioNonBreaking.Assign(this, &AudioManager::PlayAudioNonBreaking);
  SignalBus::OnPlayAudioOnce.Assign(this, &AudioManager::PlayAudioOnce);
  SignalBus::OnPauseAudio.Assign(this, &AudioManager::PauseAudio);
  SignalBus::OnResumeAudio.Assign(this, &AudioManager::ResumeAudio);
  SignalBus::OnStopAudio.Assign(this, &AudioManager::StopAudio);
}

Ref<Services::BattleResourceLoader> AudioManager::BattleLoader() {
  if (!_battleResourceLoader) _battleResourceLoader = Services::BattleResourceLoader::Instance();
  // Lock gives the caller a strong reference, so the loader cannot go away while a clip is being
  // read from it.
  return _battleResourceLoader.Lock();
}

// Nothing is cached here: pause, resume and stop look the name up again and must get the same clip
// object as the play did, or they will not find its sound.
Ref<AudioClip> AudioManager::GetClip(std::string audioName) {
  PATCHABLE(GetClip, audioName);
  if (_configResourceLoader)
    if (auto clip = _configResourceLoader->GetPageAudio(audioName)) return clip;
  if (auto battle = BattleLoader())
    if (auto clip = battle->GetAudio(audioName)) return clip;
  return nullptr;
}

std::string AudioManager::SceneMusicName() {
  const std::string& scene = engine::SceneManager::ActiveScene().Name();
  if (scene == "MainPage") return Datas::Defines::Audio::AL_BGM_menu;
  if (scene == "Match3") return Datas::Defines::Audio::AL_BGM_game;
  return {};
}

// The music loops and survives a scene change, so both callers first check that the clip is not
// already present. The id returned is what the volume changes find it by later.
int AudioManager::PlayMusic(const Ref<AudioClip>& clip, float volume) {
  return Audio::Play(clip, AudioChannel::Music, {.loop = true, .volume = volume, .keepAcrossScenes = true});
}

void AudioManager::PlayBackMusic() {
  PATCHABLE(PlayBackMusic);
  auto name = SceneMusicName();
  if (name.empty()) return;
  auto clip = GetClip(name);
  if (!clip || PresentOf(clip, AudioChannel::Music)) return;
  _backMusicId = PlayMusic(clip, Audio::GlobalVolume(AudioChannel::Music));
}

void AudioManager::PlayBackMusic(std::string audioName) {
  PATCHABLE(PlayBackMusic, audioName);
  auto clip = GetClip(audioName);
  if (!clip) return;
  // Read before the check for a running copy, so a repeated request also refreshes the level that
  // LowerBackMusic scales and HigherBackMusic restores.
  _musicVolume = Audio::GlobalVolume(AudioChannel::Music);
  // Music is kept across scenes and the home page asks for its music at every start:
  // a second copy of the same clip would loop over the first for ever.
  if (auto playing = PresentOf(clip, AudioChannel::Music)) {
    _backMusicId = playing->Id();
    return;
  }
  _backMusicId = PlayMusic(clip, _musicVolume);
}

// Stops the clip that belongs to the active scene, not whatever _backMusicId refers to: music
// started under another name plays on.
void AudioManager::StopBackMusic() {
  PATCHABLE(StopBackMusic);
  auto name = SceneMusicName();
  if (name.empty()) return;
  if (auto music = PresentOf(GetClip(name), AudioChannel::Music)) music->Stop();
}

void AudioManager::PlayBattleRoleMusic(std::string musicName) {
  PATCHABLE(PlayBattleRoleMusic, musicName);
  // Hero music belongs to the battle: the home page's clips are not asked.
  auto battle = BattleLoader();
  auto clip = battle ? battle->GetAudio(musicName) : nullptr;
  if (!clip) return;
  // Uses the sound channel, so LowerBackMusic does not touch it. One id is kept, so
  // HigherBackMusic can end only the latest hero music.
  _battleRoleMusicId = Audio::Play(clip, AudioChannel::Sound);
}

// Scales the saved level, not the current one, so repeated calls do not add up: with 0.5 saved,
// each call sets 0.5 * 0.2 = 0.1.
void AudioManager::LowerBackMusic() {
  PATCHABLE(LowerBackMusic);
  if (!IsSet(_backMusicId)) return;
  if (auto music = Audio::Find(_backMusicId, AudioChannel::Music))
    music->SetVolume(_musicVolume * kLoweredMusicFactor, 0.0f);
}

// Ends the hero music and restores the background. The halves are independent: the background
// comes back even when no hero music was started.
void AudioManager::HigherBackMusic() {
  PATCHABLE(HigherBackMusic);
  if (IsSet(_battleRoleMusicId)) {
    if (auto role = Audio::Find(_battleRoleMusicId); role && role->IsPlaying()) {
      // Set before Stop, so that the stop already has the fade to use.
      role->SetFadeOut(kRoleMusicFadeOut);
      role->Stop();
    }
    // Cleared even if the hero music had already ended by itself, so the next call skips the
    // lookup.
    _battleRoleMusicId = kNoAudio;
  }
  if (!IsSet(_backMusicId)) return;
  if (auto music = Audio::Find(_backMusicId, AudioChannel::Music)) music->SetVolume(_musicVolume, 0.0f);
}

void AudioManager::PauseMusic(std::string audioName) {
  PATCHABLE(PauseMusic, audioName);
  if (auto music = PresentOf(GetClip(audioName), AudioChannel::Music)) music->Pause();
}

void AudioManager::ResumeMusic(std::string audioName) {
  PATCHABLE(ResumeMusic, audioName);
  if (auto music = PresentOf(GetClip(audioName), AudioChannel::Music)) music->Resume();
}

// Has no check for repeats, unlike PlayAudioNonBreaking and PlayAudioOnce: each call that finds a
// clip asks for a new play.
void AudioManager::PlayAudio(std::string audioName) {
  PATCHABLE(PlayAudio, audioName);
  if (auto clip = GetClip(audioName)) Audio::Play(clip, AudioChannel::Sound);
}

// The id is not kept, so ending the loop takes a StopAudio with the same name.
void AudioManager::PlayAudioLoop(std::string audioName) {
  PATCHABLE(PlayAudioLoop, audioName);
  if (auto clip = GetClip(audioName)) Audio::Play(clip, AudioChannel::Sound, {.loop = true});
}

void AudioManager::PlayAudioNonBreaking(std::string audioName) {
  PATCHABLE(PlayAudioNonBreaking, audioName);
  // Only plays started by this method are recorded, so the same clip started through PlayAudio
  // does not hold this one back. An id whose sound has ended does no harm: it fails the test and
  // is overwritten.
  if (auto it = _audioDict.find(audioName); it != _audioDict.end()) {
    auto last = Audio::Find(it->second);
    if (last && last->IsPresent()) return;
  }
  auto clip = GetClip(audioName);
  if (!clip) return;
  _audioDict[audioName] = Audio::Play(clip, AudioChannel::Sound);
}

void AudioManager::PlayAudioOnce(std::string audioName, float duration) {
  PATCHABLE(PlayAudioOnce, audioName, duration);
  const auto now = static_cast<float>(engine::Time::TimeSinceStart());
  // "At most duration seconds since": a call exactly one period later is still skipped.
  if (auto it = _audioTimeDict.find(audioName);
      it != _audioTimeDict.end() && now - it->second <= duration + kSameMoment)
    return;
  // Stamped before the clip is looked up, so a name without a clip uses up its period too. Skipped
  // calls do not move the stamp: with a duration of 0.5 and a play at 10.0, a call at 10.5 is
  // skipped and one at 10.6 plays.
  _audioTimeDict[audioName] = now;
  if (auto clip = GetClip(audioName)) Audio::Play(clip, AudioChannel::Sound);
}

void AudioManager::PauseAudio(std::string audioName) {
  PATCHABLE(PauseAudio, audioName);
  if (auto sound = PresentOf(GetClip(audioName), AudioChannel::Sound)) sound->Pause();
}

void AudioManager::ResumeAudio(std::string audioName) {
  PATCHABLE(ResumeAudio, audioName);
  if (auto sound = PresentOf(GetClip(audioName), AudioChannel::Sound)) sound->Resume();
}

// The search gives one sound, so a single call stops at most one.
void AudioManager::StopAudio(std::string audioName) {
  PATCHABLE(StopAudio, audioName);
  if (auto sound = PresentOf(GetClip(audioName), AudioChannel::Sound)) sound->Stop();
}

void AudioListenerSingle::Awake() {
  PATCHABLE(Awake);
  auto first = engine::SceneObject::FindObjectOfType<AudioListenerSingle>();
  // The search may return this very component, so only finding a different one makes this copy go.
  if (first && first.Get() != this) {
    Owner().DestroyLater();
    return;
  }
  RecordIfNone();
  Owner().DontDestroyOnLoad();
}

}  // namespace Pelorin::Match3::Managers
