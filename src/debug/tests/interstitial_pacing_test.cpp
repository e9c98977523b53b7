#include "debug/tests/interstitial_pacing_test.h"

#include <string>

#include "core/pl_debug.h"
#include "debug/debug_parts.h"
#include "engine/script/patch.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Test {

using Pelorin::Tools::PLDebug;

namespace {

void Show(const engine::Ref<engine::UiText>& text, std::int32_t value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

void TestInterScene::Awake() {
  DebugParts::Take(*this, payLevelTxt, "Values/PayLevel/Value");
  DebugParts::Take(*this, gameTimesTxt, "Values/GameTimes/Value");
  DebugParts::Take(*this, payDayTxt, "Values/PayDay/Value");
  DebugParts::Take(*this, crownTxt, "Values/Crown/Value");
  DebugParts::Take(*this, movieLayer, "Movie");
  using Handler = void (TestInterScene::*)();
  const std::pair<const char*, Handler> buttons[] = {
      {"Buttons/AddPayLevel", &TestInterScene::AddPayLevel},
      {"Buttons/CancelPayLevel", &TestInterScene::CancelPayLevel},
      {"Buttons/AddPayDay", &TestInterScene::AddPayDay},
      {"Buttons/AddGameTimes", &TestInterScene::AddGameTimes},
      {"Buttons/AddCrown", &TestInterScene::AddCrown},
      {"Buttons/ReduceCrown", &TestInterScene::ReduceCrown},
      {"Buttons/ResetGameTimes", &TestInterScene::ResetGameTimes},
      {"Buttons/PlayInter", &TestInterScene::PlayInter}};
  for (const auto& [path, handler] : buttons)
    if (const auto found = GetTransform()->Find(path))
      if (const auto button = found->Owner().GetComponent<engine::Button>())
        button->onClick.Add(this, handler);
}

void TestInterScene::Start() {
  PATCHABLE(Start);
  _configLoader = engine::MakeRef<Testclass>();
  ShowTexts();
}

void TestInterScene::ShowTexts() {
  Show(payLevelTxt, payLevel);
  Show(gameTimesTxt, playGameTimes);
  Show(payDayTxt, payDay);
  Show(crownTxt, crown);
}

void TestInterScene::AddPayLevel() {
  PATCHABLE(AddPayLevel);
  ++payLevel;
  ShowTexts();
}

void TestInterScene::CancelPayLevel() {
  PATCHABLE(CancelPayLevel);
  --payLevel;
  ShowTexts();
}

void TestInterScene::AddPayDay() {
  PATCHABLE(AddPayDay);
  ++payDay;
  ShowTexts();
}

void TestInterScene::AddGameTimes() {
  PATCHABLE(AddGameTimes);
  playGameTimes += 10;
  ShowTexts();
}

void TestInterScene::AddCrown() {
  PATCHABLE(AddCrown);
  crown += 100;
  ShowTexts();
}

void TestInterScene::ReduceCrown() {
  PATCHABLE(ReduceCrown);
  crown -= 100;
  ShowTexts();
}

void TestInterScene::ResetGameTimes() {
  PATCHABLE(ResetGameTimes);
  ++gameTimes;
  ShowTexts();
}

bool TestInterScene::ShouldPlay() {
  if (!_configLoader) _configLoader = engine::MakeRef<Testclass>();
  const auto& cups = _configLoader->Inter_Cup;
  const auto& skips = _configLoader->Inter_Level;
  if (crown < cups[0]) {
    PLDebug::Log(" < 1700");
    return false;
  }
  // A paying player sees adverts only after a long run of paid days and many games.
  if (payLevel >= 2 && !(payDay > 14 && playGameTimes >= 50)) {
    PLDebug::Log(" pay user");
    return false;
  }
  struct Band {
    std::int32_t from, below, skip;
    const char* text;
  };
  const Band bands[] = {{cups[0], cups[1], skips[0], " --- maxCup  gameTimes  1 limit-----> gameTimes = "},
                        {cups[1], cups[2], skips[1], " --- maxCup  gameTimes  2  limit-----> gameTimes = "}};
  for (const auto& band : bands) {
    if (crown >= band.below) continue;
    if (gameTimes > band.skip) return true;
    PLDebug::Log(std::to_string(band.from) + band.text + std::to_string(gameTimes));
    ++gameTimes;
    return false;
  }
  if (gameTimes >= skips[2]) {
    PLDebug::Log("max cup limit");
    ++gameTimes;
  }
  return true;
}

void TestInterScene::PlayInter() {
  PATCHABLE(PlayInter);
  const bool plays = ShouldPlay();
  if (plays) gameTimes = 1;
  if (movieLayer) movieLayer->SetActive(plays);
}

}  // namespace Pelorin::Test
