/*
 * Drives the sound player through the signal bus and judges it by the list of sounds the audio
 * engine reports as playing. The fixture starts the engine on a silent device, puts short clips
 * into the page loader and the battle loader, then fetches the manager, so that an id sent in a
 * signal has a clip to find. Tests send signals, let frames pass and count the entries of one
 * channel. The loaders and the manager are singletons, so each test ends by dropping them.
 */
#include "board_view/sound/audio_manager.h"

#include <gtest/gtest.h>

#include "../core/frame_fixture.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace Pelorin::Match3::Managers {
namespace {

using engine::Audio;
using engine::AudioChannel;
using Services::BattleResourceLoader;
using Services::ConfigResourceLoader;
using Tools::SignalBus;

/// A silent clip of `seconds` (the silent back end ends it on time all the same).
engine::Ref<engine::AudioClip> Clip(double seconds) {
  // The length is given in sample frames, cut to a whole number: 0.5 seconds at 22050 a second is
  // 11025 frames.
  engine::AudioClip::Format format{22050, 1, 16, static_cast<std::int64_t>(seconds * 22050)};
  return engine::MakeRef<engine::AudioClip>(std::string(), format);
}

// A paused sound still counts, while one that was stopped or has run out does not.
int PlayingCount(AudioChannel channel) {
  int n = 0;
  for (const auto& entry : Audio::Playing())
    if (entry->Channel() == channel) ++n;
  return n;
}

class AudioManagerTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Audio::Initialise(engine::AudioDevice::Silent);
    Audio::SetGlobalVolume(AudioChannel::Music, 1.0f);
    ConfigResourceLoader::Instance()->HomepageAudios.Set("AL_BGM_menu", Clip(4));
    ConfigResourceLoader::Instance()->HomepageAudios.Set("AL_Normal_Click", Clip(0.1));
    BattleResourceLoader::Instance()->BattleAudioDict.Set("VS_bomb", Clip(0.5));
    BattleResourceLoader::Instance()->BattleAudioDict.Set("Music_Lion", Clip(3));
    manager = AudioManager::Instance();
  }
  // The manager goes while the audio engine still runs, and both loaders are dropped so that no
  // clip set here reaches the next test.
  void TearDown() override {
    AudioManager::Destroy();
    Audio::Shutdown();
    ConfigResourceLoader::ResetSingleton();
    BattleResourceLoader::ResetSingleton();
    FrameTest::TearDown();
  }
  static void OpenScene(const char* name) {
    // The builder adds nothing to the scene; the tests need the scene's name alone.
    engine::SceneManager::RegisterScene(name, [](engine::Scene&) { return true; });
    engine::SceneManager::LoadScene(name);
  }
  engine::Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, HubSlotsPlayFromThePageThenTheBattleClips) {
  SignalBus::OnPlayAudio("AL_Normal_Click");
  SignalBus::OnPlayAudio("VS_bomb");
  SignalBus::OnPlayAudio("no_such_clip");
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 2);
  SignalBus::OnStopAudio("VS_bomb");
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 1);
  SignalBus::OnPlayAudioLoop("VS_bomb");
  SignalBus::OnPauseAudio("VS_bomb");
  // One second outlasts the 0.1 s click and would outlast one pass of the 0.5 s loop, so what
  // remains is there because it loops and is paused.
  Seconds(1);
  ASSERT_EQ(PlayingCount(AudioChannel::Sound), 1) << "the click ended, the paused loop stays";
  EXPECT_TRUE(Audio::Playing()[0]->IsPaused());
  SignalBus::OnResumeAudio("VS_bomb");
  EXPECT_TRUE(Audio::Playing()[0]->IsPlaying());
}

TEST_F(AudioManagerTest, NonBreakingSoundsNeverOverlapThemselves) {
  SignalBus::OnPlayAudioNonBreaking("VS_bomb");
  SignalBus::OnPlayAudioNonBreaking("VS_bomb");
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 1);
  Seconds(0.6);
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 0);
  SignalBus::OnPlayAudioNonBreaking("VS_bomb");
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 1) << "plays again once the first has ended";
}

TEST_F(AudioManagerTest, RateLimitedSoundsSkipTheCallExactlyOnePeriodLater) {
  int plays = 0;
  for (int step = 0; step <= 60; ++step) {
    // Counted right around the call, so a click that ends during a step cannot hide a new one.
    const auto before = Audio::Playing().size();
    SignalBus::OnPlayAudioOnce("AL_Normal_Click", 0.25f);
    if (Audio::Playing().size() > before) ++plays;
    Steps(1);
  }
  // Plays at 0, then the first call strictly past each quarter second: 16 steps apart.
  EXPECT_EQ(plays, 4);
}

TEST_F(AudioManagerTest, SceneMusicStartsOnceAndOnlyInItsScenes) {
  OpenScene("SearchView");
  SignalBus::OnMusicVolume1();
  EXPECT_EQ(PlayingCount(AudioChannel::Music), 0);
  OpenScene("MainPage");
  SignalBus::OnMusicVolume1();
  SignalBus::OnMusicVolume1();
  EXPECT_EQ(PlayingCount(AudioChannel::Music), 1);
  EXPECT_TRUE(Audio::Playing()[0]->IsLooping());
  SignalBus::OnStopMusic();
  EXPECT_EQ(PlayingCount(AudioChannel::Music), 0);
}

TEST_F(AudioManagerTest, NamedMusicAskedAgainKeepsTheOneThatPlays) {
  // The home page asks for its music each time it starts; the music outlives the scene.
  SignalBus::OnPlayMusic("AL_BGM_menu");
  OpenScene("Match3");
  OpenScene("MainPage");
  SignalBus::OnPlayMusic("AL_BGM_menu");
  ASSERT_EQ(PlayingCount(AudioChannel::Music), 1);
  SignalBus::OnLowerMusic();
  EXPECT_FLOAT_EQ(Audio::Playing()[0]->TargetVolume(), 0.2f) << "the id names the music that plays";
}

TEST_F(AudioManagerTest, BattleClipsComeFromTheLoaderOfTheBattleThatRuns) {
  SignalBus::OnPlayAudio("VS_bomb");
  // A weak reference, so that the test itself does not keep the old loader alive.
  engine::Weak<BattleResourceLoader> finished = BattleResourceLoader::Instance();
  BattleResourceLoader::ResetSingleton();  // as the way home drops the battle's loader
  EXPECT_EQ(finished.Raw(), nullptr) << "the sound player keeps no battle's assets";
  BattleResourceLoader::Instance()->BattleAudioDict.Set("VS_rocket", Clip(0.5));
  SignalBus::OnPlayAudio("VS_rocket");
  // The bomb goes on sounding after its loader has gone, and the rocket joins it.
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 2);
}

TEST_F(AudioManagerTest, HeroMusicLowersTheBackgroundAndFadesOutWhenRaised) {
  SignalBus::OnLowerMusic();  // before any music: nothing to lower
  SignalBus::OnPlayMusic("AL_BGM_menu");
  auto music = Audio::Playing().at(0);
  SignalBus::OnLowerMusic();
  EXPECT_FLOAT_EQ(music->TargetVolume(), 0.2f);
  SignalBus::OnPlayBattleRoleMusic("AL_BGM_menu");  // page clips are not hero music
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 0);
  SignalBus::OnPlayBattleRoleMusic("Music_Lion");
  ASSERT_EQ(PlayingCount(AudioChannel::Sound), 1);
  SignalBus::OnHigherMusic();
  EXPECT_FLOAT_EQ(music->TargetVolume(), 1.0f);
  Seconds(0.5);
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 1) << "fading out over a second";
  // Now 1.1 s in: past the one-second fade but well short of the clip's 3 s, so the fade must have
  // ended it.
  Seconds(0.6);
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 0);
  SignalBus::OnHigherMusic();  // no hero music: only the volume again
  EXPECT_FLOAT_EQ(music->TargetVolume(), 1.0f);
}

TEST_F(AudioManagerTest, ACopyGoesWithoutTakingTheSlots) {
  auto copy = engine::SceneObject::Create("AudioManager (copy)");
  copy->AddComponent<AudioManager>();
  Steps(1);
  EXPECT_FALSE(copy) << "the copy is destroyed at the end of its frame";
  SignalBus::OnPlayAudio("VS_bomb");
  // Two sounds would mean that the copy had connected its slots as well, none that it had cut the
  // first manager's on leaving.
  EXPECT_EQ(PlayingCount(AudioChannel::Sound), 1) << "the slots still reach the manager that stayed";
  EXPECT_EQ(AudioManager::Instance(), manager);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
