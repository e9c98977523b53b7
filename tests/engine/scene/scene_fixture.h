// Shared by the scene tests: a clean scene state per test and a component that
// writes every hook it receives into one journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine::testing {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

/// Writes "label.Hook" for each hook.
class Recorder : public Component {
 public:
  /// The label of the next recorder made: Awake may run inside AddComponent.
  static inline std::string nextLabel = "?";
  std::string label = nextLabel;
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void OnTransformParentChanged() override { Write("OnTransformParentChanged"); }

 protected:
  void Write(const char* hook) { Journal().push_back(label + "." + hook); }
};

inline Ref<Recorder> AddRecorder(const Ref<SceneObject>& o, std::string label) {
  Recorder::nextLabel = std::move(label);
  return o->AddComponent<Recorder>();
}

/// Journal lines since the last call.
inline std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Shutdown();
    Time::Reset();
    Journal().clear();
    _errorsBefore = ErrorLogCount();
  }
  void TearDown() override { SceneManager::Shutdown(); }
  std::int64_t NewErrors() const { return ErrorLogCount() - _errorsBefore; }
  static void Step() {
    Time::BeginStep();
    SceneManager::Step();
  }

 private:
  std::int64_t _errorsBefore = 0;
};

}  // namespace engine::testing
