// The game's one sound player. It owns the hub's thirteen audio slots: every
// subsystem plays, loops, pauses and stops sounds and music by raising them with
// a clip name, and this component finds the clip among the home page's and the
// battle's loaded clips and hands it to the engine's music and sound channels.
// One instance lives for the whole run; a copy placed in a later scene goes again.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"

namespace Pelorin::Match3::Services {
class ConfigResourceLoader;
class BattleResourceLoader;
}  // namespace Pelorin::Match3::Services

namespace Pelorin::Match3::Managers {

class AudioManager : public Pelorin::Tools::ComponentSingleton<AudioManager> {
 public:
  /// The id fields hold this while nothing is playing there.
  static constexpr std::int32_t kNoAudio = -9999;

  AudioManager();
  static engine::Ref<AudioManager> Instance();

  void Awake() override;

  /// The home page's clip of that name, else the battle's; none when neither has it.
  engine::Ref<engine::AudioClip> GetClip(std::string audioName);

  // Music.
  void PlayBackMusic();
  void PlayBackMusic(std::string audioName);
  void StopBackMusic();
  void PlayBattleRoleMusic(std::string musicName);
  void LowerBackMusic();
  void HigherBackMusic();
  void PauseMusic(std::string audioName);
  void ResumeMusic(std::string audioName);

  // Sounds.
  void PlayAudio(std::string audioName);
  void PlayAudioLoop(std::string audioName);
  /// Plays nothing while the last play of the same name is still present.
  void PlayAudioNonBreaking(std::string audioName);
  /// Plays at most once per `duration` seconds of game time for one name.
  void PlayAudioOnce(std::string audioName, float duration);
  void PauseAudio(std::string audioName);
  void ResumeAudio(std::string audioName);
  void StopAudio(std::string audioName);

 private:
  void AssignSlots();
  /// "AL_BGM_menu" in the main page, "AL_BGM_game" in the battle, empty elsewhere.
  static std::string SceneMusicName();
  static int PlayMusic(const engine::Ref<engine::AudioClip>& clip, float volume);

  engine::Ref<Services::ConfigResourceLoader> _configResourceLoader;
  /// Held weakly: each battle has a loader of its own, dropped after the battle with all
  /// its assets, and a lookup asks for the current one once the held one has gone.
  engine::Weak<Services::BattleResourceLoader> _battleResourceLoader;
  engine::Ref<Services::BattleResourceLoader> BattleLoader();
  std::map<std::string, std::int32_t> _audioDict;
  std::map<std::string, float> _audioTimeDict;  ///< game seconds of the last rate-limited play
  std::int32_t _backMusicId = kNoAudio;
  std::int32_t _battleRoleMusicId = kNoAudio;
  float _musicVolume = 0.0f;
};

/// Keeps one listener object alive across scenes: a later copy goes again.
class AudioListenerSingle : public Pelorin::Tools::ComponentSingleton<AudioListenerSingle> {
 public:
  void Awake() override;
};

}  // namespace Pelorin::Match3::Managers
