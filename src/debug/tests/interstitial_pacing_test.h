// The interstitial pacing test scene: the player's paying level and days, games
// played, cups and games since the last advert are changed by buttons, and a button
// asks whether an advert plays between games now; the movie layer stands for one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Test {

/// The pacing table: cup thresholds and, per cup band, the games skipped between adverts.
class Testclass : public engine::Object {
 public:
  std::vector<std::int32_t> Inter_Cup{1700, 2900, 3800};
  std::vector<std::int32_t> Inter_Level{3, 2, 1};
};

class TestInterScene : public engine::Component {
 public:
  engine::Ref<engine::UiText> payLevelTxt;
  engine::Ref<engine::UiText> gameTimesTxt;
  engine::Ref<engine::UiText> payDayTxt;
  engine::Ref<engine::UiText> crownTxt;
  engine::Ref<engine::SceneObject> movieLayer;
  std::int32_t payLevel = 1;
  std::int32_t playGameTimes = 1;
  std::int32_t payDay = 0;
  std::int32_t crown = 1600;
  /// Games since the last advert.
  std::int32_t gameTimes = 0;

  void Awake() override;
  void Start() override;
  void AddPayLevel();
  void CancelPayLevel();
  void AddPayDay();
  void AddGameTimes();
  void AddCrown();
  void ReduceCrown();
  void ResetGameTimes();
  /// Decides whether an advert plays now and shows or hides the movie layer.
  void PlayInter();

 private:
  /// True when the advert plays; counts `gameTimes` on the way.
  bool ShouldPlay();
  void ShowTexts();
  engine::Ref<Testclass> _configLoader;
};

}  // namespace Pelorin::Test
