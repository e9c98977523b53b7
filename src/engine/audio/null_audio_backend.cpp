/*
 * Stands in for a device by ignoring every request, except that each start gets a new voice number
 * from 0 up, so callers never see the -1 of a failed start.
 */
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {
namespace {

class NullAudioBackend final : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  int Start(AudioClip&, bool, float) override { return _next++; }
  void SetVolume(int, float) override {}
  void Pause(int) override {}
  void Resume(int) override {}
  void Stop(int) override {}
  void StopAll() override {}

 private:
  int _next = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace engine
