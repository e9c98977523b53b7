#include "debug/tools/game_debug_setting.h"

#include <charconv>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/robot_detect.h"
#include "core/pl_debug.h"
#include "debug/debug_parts.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

GameDebugSetting::GameDebugSetting() = default;
GameDebugSetting::~GameDebugSetting() = default;

void GameDebugSetting::Awake() {
  Test::DebugParts::TakeField(*this, _inputField, "Window/Body/Input");
  Test::DebugParts::Take(*this, _applyBtn, "Window/Body/Apply");
}

void GameDebugSetting::Start() {
  PATCHABLE(Start);
  _match3Controller = Controllers::Match3Controller::Instance();
  _levelPresenter = _match3Controller ? _match3Controller->LevelPresenter : nullptr;
  if (_levelPresenter && _levelPresenter->RobotDetect && _inputField)
    _inputField->SetText(std::to_string(_levelPresenter->RobotDetect->RobotLevel));
  if (_applyBtn) _applyBtn->onClick.Add(this, &GameDebugSetting::OnApplyClicked);
}

void GameDebugSetting::OnApplyClicked() {
  PATCHABLE(OnApplyClicked);
  const std::string text = Trimmed(_inputField ? _inputField->Text() : std::string());
  int level = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (text.empty() || error != std::errc() || rest != text.data() + text.size()) return;
  // Level 0 would keep the robot from ever moving and a negative one reads outside the
  // robot's level table; without a robot there is nothing to set.
  if (level < static_cast<int>(RobotLevel::Tutorial) || !_levelPresenter || !_levelPresenter->RobotDetect) {
    Pelorin::Tools::PLDebug::LogWarning("GameDebugSetting: no robot level " + text);
    return;
  }
  _levelPresenter->SetRobotLevel(level, "");
  Owner().SetActive(false);
}

}  // namespace Pelorin::Match3::Views
