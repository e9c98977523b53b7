/*
 * Checks WAV reading, playback, fades, volumes and the choice of device. Time moves only through
 * Audio::Step, at 60 steps a second, so lengths are tested by counting steps instead of waiting.
 * Most tests run on the silent device, while the last one selects SDL drivers through the
 * environment. The fixture initialises and shuts down the process-wide audio state around each of
 * its tests.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

/// A mono 16-bit WAV of `frames` silent frames at 1000 Hz (so 100 frames last 0.1 s).
std::string Wav(std::uint32_t frames) {
  std::string b;
  // Writes the low byte first, as RIFF requires, whatever the byte order of the machine.
  const auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<char>(v));
    b.push_back(static_cast<char>(v >> 8));
  };
  b += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 2 bytes a
  // frame. For 100 frames that is 236.
  u32(36 + frames * 2);
  b += "WAVEfmt ";
  u32(16);
  // PCM, one channel, 1000 frames a second, 2000 bytes a second, 2 bytes a frame, 16 bits a
  // sample.
  u16(1), u16(1), u32(1000), u32(2000), u16(2), u16(16);
  b += "data";
  u32(frames * 2);
  b.append(frames * 2, '\0');
  return b;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { Audio::Initialise(AudioDevice::Silent); }
  void TearDown() override { Audio::Shutdown(); }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Audio::Step();
  }
  Ref<AudioClip> clip = AudioClip::FromWav(Wav(100));  // 0.1 s: 6 steps
};

TEST(AudioClipTest, ReadsWavHeadersAndRefusesOthers) {
  auto clip = AudioClip::FromWav(Wav(1000));
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
  EXPECT_EQ(clip->GetFormat().channels, 1);
  // Keeps the whole 44-byte header but only 16 of the 2000 data bytes it announces.
  std::string truncated = Wav(1000).substr(0, 60);
  std::string error;
  for (const std::string& bad : {std::string("RIFF"), std::string("not a wave file at all!"), truncated})
    EXPECT_FALSE(AudioClip::FromWav(bad, &error)) << bad.size();
}

TEST_F(AudioTest, ASilentGamePlaysOneShotsForTheirLengthAndLoopsUntilStopped) {
  EXPECT_TRUE(Audio::IsSilent());
  const int once = Audio::Play(clip, AudioChannel::Sound);
  const int loop = Audio::Play(clip, AudioChannel::Music, {.loop = true});
  EXPECT_GT(once, 0);
  EXPECT_NE(once, loop);
  // 0 stands for "nothing was started", which is why real ids are checked to be above it.
  EXPECT_EQ(Audio::Play(nullptr, AudioChannel::Sound), 0);
  EXPECT_EQ(Audio::FindByClip(clip, AudioChannel::Music)->Id(), loop);
  EXPECT_FALSE(Audio::Find(loop, AudioChannel::Sound));

  // Five of the clip's six steps leave it playing; the sixth ends it.
  Steps(5);
  EXPECT_TRUE(Audio::Find(once) && Audio::Find(once)->IsPlaying());
  Steps(1);
  EXPECT_FALSE(Audio::Find(once));  // ended: the id no longer finds it
  // Ten seconds, or a hundred times the clip's length, so only looping can keep it present.
  Steps(600);
  ASSERT_TRUE(Audio::Find(loop));
  Audio::Find(loop)->Stop();
  EXPECT_FALSE(Audio::Find(loop));
}

TEST_F(AudioTest, PauseHoldsTheClockAndResumeGoesOn) {
  auto e = Audio::Find(Audio::Play(clip, AudioChannel::Sound));
  // Three steps are played, the hundred paused ones do not count, and 2 + 1 more complete the six.
  Steps(3);
  e->Pause();
  EXPECT_FALSE(e->IsPlaying());
  Steps(100);
  EXPECT_TRUE(e->IsPresent());
  e->Resume();
  Steps(2);
  EXPECT_TRUE(e->IsPresent());
  Steps(1);
  EXPECT_FALSE(e->IsPresent());
}

TEST_F(AudioTest, VolumesFadeInStepsAndAFadeOutDelaysTheStop) {
  auto e = Audio::Find(Audio::Play(clip, AudioChannel::Music, {.loop = true}));
  e->SetVolume(0.2f);
  EXPECT_FLOAT_EQ(e->Volume(), 0.2f);
  e->SetVolume(1.0f, 0.5f);  // 30 steps
  Steps(15);
  // Halfway through the fade: 0.2 + 0.8 * 15 / 30 = 0.6.
  EXPECT_NEAR(e->Volume(), 0.6f, 1e-4);
  Steps(15);
  EXPECT_FLOAT_EQ(e->Volume(), 1.0f);

  // One second is 60 steps. During the fade the audio no longer counts as playing but can still be
  // found, until the 60th step removes it.
  e->SetFadeOut(1.0f);
  e->Stop();
  EXPECT_TRUE(e->IsPresent());
  EXPECT_FALSE(e->IsPlaying());
  Steps(59);
  EXPECT_TRUE(e->IsPresent());
  Steps(1);
  EXPECT_FALSE(e->IsPresent());
  EXPECT_FALSE(Audio::Find(e->Id()));
}

TEST_F(AudioTest, GlobalVolumesAreClampedPerChannelAndASceneChangeStopsUnkeptAudios) {
  Audio::SetGlobalVolume(AudioChannel::Music, 3.0f);
  Audio::SetGlobalVolume(AudioChannel::Sound, 0.0f);
  EXPECT_FLOAT_EQ(Audio::GlobalVolume(AudioChannel::Music), 1.0f);
  EXPECT_FLOAT_EQ(Audio::GlobalVolume(AudioChannel::Sound), 0.0f);
  const int kept = Audio::Play(clip, AudioChannel::Music, {.loop = true, .keepAcrossScenes = true});
  const int dropped = Audio::Play(clip, AudioChannel::Sound, {.loop = true});
  Audio::OnSceneChanged();
  EXPECT_TRUE(Audio::Find(kept));
  EXPECT_FALSE(Audio::Find(dropped));
}

TEST(AudioDeviceTest, AMissingDeviceGivesASilentGameAndAWorkingOnePlays) {
  // Compared at the end: neither the missing driver nor the dummy one may log an error.
  const auto errors = ErrorLogCount();
  // Has to be set before Initialise, because SDL reads it when it picks a driver.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio::Initialise(AudioDevice::Auto);
  EXPECT_TRUE(Audio::IsSilent());
  EXPECT_GT(Audio::Play(AudioClip::FromWav(Wav(100)), AudioChannel::Sound), 0);
  Audio::Shutdown();

  // SDL's dummy driver is a real device as far as the mixer knows: clips decode and play.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Initialise(AudioDevice::Auto);
  EXPECT_FALSE(Audio::IsSilent());
  EXPECT_STREQ(Audio::BackendName(), "SDL_mixer");
  auto clip = AudioClip::FromWav(Wav(2000));
  auto e = Audio::Find(Audio::Play(clip, AudioChannel::Music, {.loop = true}));
  ASSERT_TRUE(e);
  EXPECT_NE(clip->backendData, nullptr);  // decoded by the mixer
  // Takes 6 steps, so the 10 below run past the end of the fade.
  e->SetVolume(0.5f, 0.1f);
  for (int i = 0; i < 10; ++i) Audio::Step();
  e->Pause();
  e->Resume();
  e->Stop();
  Audio::Shutdown();
  // The environment belongs to the whole process, so later tests must not inherit the driver.
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(ErrorLogCount(), errors);
}

}  // namespace
}  // namespace engine
