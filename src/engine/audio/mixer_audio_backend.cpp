/*
 * Plays clips through SDL_mixer on a fixed set of channels. `Start` gives out a growing token and
 * records it in two tables, channel to token and token to channel; later calls on a voice go
 * through `ChannelOf`, which accepts it only while both tables agree. The factory opens the audio
 * subsystem and then the mixer before it builds the object, and the destructor closes them in
 * reverse order.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

/// Plays clips as mixer chunks on a fixed set of channels. A voice is a token, not a
/// channel: a channel that a finished sound left may already play another one.
class MixerAudioBackend final : public AudioBackend {
 public:
  MixerAudioBackend() : _owner(kChannels, -1) {}
  ~MixerAudioBackend() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "SDL_mixer"; }

  int Start(AudioClip& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    // Channel -1 takes any free channel, and the call fails when all are busy. A loop count of -1
    // repeats without end; 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    const int token = _next++;
    _owner[channel] = token;
    _channel[token] = channel;
    // Volume belongs to the channel, so without this call the sound would inherit the level of the
    // one that played there before.
    Mix_Volume(channel, Scale(volume));
    return token;
  }
  void SetVolume(int voice, float volume) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, Scale(volume));
  }
  void Pause(int voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
  }
  void Resume(int voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
  }
  void Stop(int voice) override {
    if (int c = ChannelOf(voice); c >= 0) {
      Mix_HaltChannel(c);
      _owner[c] = -1;
    }
    // Erased even when the channel has moved on, so that the token of a sound that ended by itself
    // does not stay in the map.
    _channel.erase(voice);
  }
  void StopAll() override {
    Mix_HaltChannel(-1);
    _owner.assign(kChannels, -1);
    _channel.clear();
  }

 private:
  // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5, cut to 90.
  static int Scale(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  // If token 3 ended on channel 5 and token 9 started there, `_owner[5]` is 9, so a late call for
  // 3 gets -1 and leaves the new sound alone.
  int ChannelOf(int voice) const {
    auto it = _channel.find(voice);
    return it != _channel.end() && _owner[it->second] == voice ? it->second : -1;
  }
  static Mix_Chunk* Chunk(AudioClip& clip) {
    if (!clip.backendData) {
      SDL_RWops* rw = SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
      // The 1 makes the mixer close `rw` itself, on failure too.
      Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
      if (!chunk) {
        LogFormat(LogLevel::Warning, "Audio: cannot decode {}: {}", clip.Address(), Mix_GetError());
        return nullptr;
      }
      clip.backendData =
          std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    return static_cast<Mix_Chunk*>(clip.backendData.get());
  }

  std::vector<int> _owner;      // channel -> token playing on it
  std::map<int, int> _channel;  // token -> channel
  int _next = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Must match the size of `_owner`, which is indexed by channel number.
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerAudioBackend>();
}

}  // namespace engine
