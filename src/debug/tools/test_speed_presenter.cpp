/*
 * Lets a tester change the game speed and log level while the game runs, or wipe stored data and
 * quit. Awake fills in the widget references, and Start hides the panel, fixes the file path and
 * binds the buttons. Opening the panel copies the current values into its widgets, and nothing
 * takes effect until Apply reads them back. Widget references are tested before use, so a layout
 * may lack some of them.
 */
#include "debug/tools/test_speed_presenter.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/pl_log_saver.h"
#include "debug/debug_parts.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/script/patch.h"

using Pelorin::Tools::PLDebug;
using Pelorin::Tools::PLLogLevel;
using Pelorin::Tools::PLLogSaver;

namespace {

constexpr int kMaxTimeScale = 10;

/// The whole number the text holds, or none.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // Requiring the parse to reach the end rejects "5x" and "2.5", which would otherwise read as 5
  // and 2. A minus sign is accepted, a leading plus or space is not, and a number too large for an
  // int gives none.
  if (error != std::errc() || rest != end || text.empty()) return std::nullopt;
  return value;
}

engine::Ref<PLLogSaver> LogSaver() { return engine::SceneObject::FindObjectOfType<PLLogSaver>(true); }

}  // namespace

float TestSpeedPresenter::TimeScaleOf(const std::string& input) {
  PATCHABLE_STATIC(TestSpeedPresenter, TimeScaleOf, input);
  const auto value = WholeNumber(input).value_or(0);
  // "10" gives 10, while "0", "11", "-3" and "fast" all give 1, so text that cannot be used
  // returns the game to normal speed.
  return value >= 1 && value <= kMaxTimeScale ? static_cast<float>(value) : 1.0f;
}

void TestSpeedPresenter::Awake() {
  using Pelorin::Test::DebugParts::Take;
  Take(*this, _speedBtn, "Menu/Body/Speed");
  Take(*this, _delectBtn, "Menu/Body/Wipe");
  Take(*this, _changePnl, "ChangePanel");
  Pelorin::Test::DebugParts::TakeField(*this, _inputField, "ChangePanel/Window/Body/Input");
  Pelorin::Test::DebugParts::TakeDropdown(*this, _dropdown, "ChangePanel/Window/Body/Level");
  Take(*this, _applyBtn, "ChangePanel/Window/Body/Apply");
  // Options already set by the layout are kept. The order of these three must match kLevels in
  // OnApplyClicked, which turns the chosen index into a level.
  if (_dropdown && _dropdown->options.empty()) {
    using ::Pelorin::Tools::LocalizedFormat;
    _dropdown->options = {LocalizedFormat("debug.log.all", "Everything", {}),
                          LocalizedFormat("debug.log.warnings", "Warnings", {}),
                          LocalizedFormat("debug.log.errors", "Errors", {})};
    _dropdown->RefreshShownValue();
  }
}

void TestSpeedPresenter::Start() {
  PATCHABLE(Start);
  localFilePath = (engine::DataFolder::Path() / "popwindow.json").string();
  if (_changePnl) _changePnl->SetActive(false);
  if (_speedBtn) _speedBtn->onClick.Add(this, &TestSpeedPresenter::OnSpeedClicked);
  if (_applyBtn) _applyBtn->onClick.Add(this, &TestSpeedPresenter::OnApplyClicked);
  if (_delectBtn) _delectBtn->onClick.Add(this, &TestSpeedPresenter::OnDeleteClicked);
  Owner().DontDestroyOnLoad();
}

void TestSpeedPresenter::OnSpeedClicked() {
  PATCHABLE(OnSpeedClicked);
  if (_changePnl) _changePnl->SetActive(true);
  if (_inputField) _inputField->SetText(std::to_string(static_cast<int>(engine::Time::TimeScale())));
  const auto saver = LogSaver();
  // A saver that logs nothing leaves the previous choice shown.
  if (_dropdown && saver && saver->LogLevel != PLLogLevel::None)
    _dropdown->SetValue(static_cast<int>(saver->LogLevel));
}

void TestSpeedPresenter::OnApplyClicked() {
  PATCHABLE(OnApplyClicked);
  const std::string input = _inputField ? _inputField->Text() : std::string();
  // A negative speed is the tester's way to put the overlay away for this run.
  if (WholeNumber(input).value_or(0) < 0 && _speedBtn) _speedBtn->Owner().SetActive(false);
  if (const auto saver = LogSaver(); saver && _dropdown) {
    constexpr PLLogLevel kLevels[] = {PLLogLevel::Verbose, PLLogLevel::Warning, PLLogLevel::Error};
    const int choice = _dropdown->Value();
    // An index outside the table keeps the saver's level, and Init then runs with that unchanged
    // level.
    if (choice >= 0 && choice < 3) saver->LogLevel = kLevels[choice];
    PLDebug::Init(saver->LogLevel, -1);
  }
  engine::Time::SetTimeScale(TimeScaleOf(input));
  if (_changePnl) _changePnl->SetActive(false);
}

void TestSpeedPresenter::OnDeleteClicked() {
  PATCHABLE(OnDeleteClicked);
  engine::Preferences::DeleteAll();
  // The error code overloads report failure through this variable instead of throwing, so a file
  // that cannot be removed does not stop the quit below.
  std::error_code ignored;
  if (std::filesystem::exists(localFilePath, ignored)) std::filesystem::remove(localFilePath, ignored);
  Pelorin::Tools::LurvikTools::Instance()->QuitGame();
}
