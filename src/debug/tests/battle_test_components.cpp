/*
 * Connects buttons, and in one case a key, to the running battle's controller, presenter and
 * services. The components do not depend on each other; they share the small helpers below for
 * reading fields, finding buttons and reaching the level presenter. Handlers are attached in
 * Start, and the battle objects are looked up at each click, not stored, so a component may exist
 * before its battle does. TestGameOver has the longest path: the typed scores go to a script
 * module first, and then the controller is told to end the battle.
 */
#include "debug/tests/battle_test_components.h"

#include <charconv>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board/detect_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "debug/debug_parts.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "platform/persistent_service.h"
#include "script_host/lua_env_manager.h"

using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Tools::PLDebug;
namespace Match3 = Pelorin::Match3;

namespace {

/// The whole number a trimmed text holds, or none.
std::optional<int> WholeNumber(const std::string& raw) {
  // " 42 " gives 42 and "-5" gives -5, while blank text, "4 2", "42x" and a number too large for
  // an int give none.
  const auto first = raw.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const std::string text = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);
  int value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return value;
}

// An unset field reads as empty text, which WholeNumber then treats as no number.
std::string TextOf(const engine::Ref<engine::InputField>& input) {
  return input ? input->Text() : std::string();
}

void SetTextOf(const engine::Ref<engine::InputField>& input, const std::string& text) {
  if (input) input->SetText(text);
}

/// The first button below `owner` (its own object included).
engine::Ref<engine::Button> ChildButton(engine::Component& owner) {
  return owner.Owner().GetComponentInChildren<engine::Button>(true);
}

// Null when there is no controller, so callers test the result before use.
engine::Ref<Match3::Presenters::LevelPresenter> Driver() {
  const auto controller = Match3::Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}

}  // namespace

namespace Pelorin::Test {

// ---- TestGameOver -------------------------------------------------------------------

std::string TestGameOver::QuickEndModule(bool solo) {
  return solo ? "Game/Battle/Solo/FSMStates/RobotImmediateResultState"
              : "Game/Battle/FSMStates/RobotImmediateResultState";
}

// _btn, which opens the panel, is not looked up here; Start skips it when it is unset.
void TestGameOver::Awake() {
  DebugParts::Take(*this, _resultPanel, "");
  DebugParts::TakeField(*this, _selfScore, "Window/Body/SelfScore");
  DebugParts::TakeField(*this, _otherScore, "Window/Body/OtherScore");
  DebugParts::Take(*this, _btn1, "Window/Body/Check");
  DebugParts::Take(*this, _btn2, "Window/Body/Close");
}

void TestGameOver::Start() {
  PATCHABLE(Start);
  if (_btn) _btn->onClick.Add(this, &TestGameOver::Open);
  if (_btn1) _btn1->onClick.Add(this, &TestGameOver::Check);
  if (_btn2) _btn2->onClick.Add(this, &TestGameOver::Close);
}

void TestGameOver::Open() {
  PATCHABLE(Open);
  // The two defaults differ, so Check accepts them without any typing.
  SetTextOf(_selfScore, "100");
  SetTextOf(_otherScore, "50");
  if (_resultPanel) _resultPanel->SetActive(true);
}

void TestGameOver::Close() {
  PATCHABLE(Close);
  if (_resultPanel) _resultPanel->SetActive(false);
}

void TestGameOver::Check() {
  PATCHABLE(Check);
  const auto kind = Match3::Managers::ConfigStateManager::Instance()->BattleType;
  // A tournament battle cannot be ended this way; the panel stays open and nothing changes.
  if (kind == Match3::Managers::BattleType::TournamentMode) return;
  // Text that is not a whole number counts as 0. Two unreadable fields are therefore equal and get
  // refused below.
  const int self = WholeNumber(TextOf(_selfScore)).value_or(0);
  const int other = WholeNumber(TextOf(_otherScore)).value_or(0);
  if (self == other) {
    // A test battle must have a winner.
    SetTextOf(_selfScore, "不允许分数相同");
    SetTextOf(_otherScore, "不允许分数相同");
    return;
  }
  Close();
  const auto driver = Driver();
  // The flag and the scores are set before QuickEnd is sent, so both are in place when the
  // controller handles the event.
  if (driver) driver->isDebugOver = true;
  const auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (manager && manager->IsValid()) {
    const auto module =
        manager->RequireAndGetLocalTable(QuickEndModule(kind == Match3::Managers::BattleType::SoloMode));
    // If the script side is not running, or its module lacks this function, the scores are not
    // handed over, but QuickEnd is still sent.
    if (module && module->HasFunction("SetGameOverDebugScore"))
      module->CallMethod("SetGameOverDebugScore", self, other);
  }
  if (const auto controller = Match3::Controllers::Match3Controller::Instance())
    controller->SendEvent("QuickEnd");
}

// ---- TestSwaps, TestDropItem -----------------------------------------------------------

void TestSwaps::Start() {
  PATCHABLE(Start);
  if (const auto button = ChildButton(*this)) button->onClick.Add(this, &TestSwaps::OnClick);
}

void TestSwaps::OnClick() {
  PATCHABLE(OnClick);
  // Above the board's own canvases, so the list's button stays reachable.
  if (!Owner().GetComponent<engine::Canvas>()) Owner().AddComponent<engine::Canvas>();
  const auto net = Match3::Services::NetService::Instance();
  // Off the own turn nothing is listed, though the canvas has been added by then.
  if (!net || !net->IsSelfTurn()) return;
  Match3::Utilities::DetectUtil::LogCombos(Match3::Utilities::DetectUtil::DetectPossibleSwaps());
}

void TestDropItem::Start() {
  PATCHABLE(Start);
  if (const auto button = ChildButton(*this)) button->onClick.Add(this, &TestDropItem::OnClick);
}

void TestDropItem::OnClick() {
  PATCHABLE(OnClick);
  SignalBus::OnPreItemCreate.Assign(this, &TestDropItem::OnPreItemCreate);
}

// Kind and colour come in by reference, so writing them changes the item about to be created. The
// direction is left as the board chose it.
void TestDropItem::OnPreItemCreate(engine::Ref<Match3::Views::CellView>, Match3::Types::ItemType& itemType,
                                   Match3::Types::ColorType& colorType, Match3::Types::Direction&, int, int,
                                   bool) {
  itemType = IType;
  colorType = CType;
}

}  // namespace Pelorin::Test

// ---- TestCancelSkill, TestPerks, TestLogResult -------------------------------------------

void TestCancelSkill::Start() {
  PATCHABLE(Start);
  _backImg = Owner().GetComponent<engine::UiImage>();
  if (_backImg && Blue) _backImg->sprite = Blue;
  if (const auto button = ChildButton(*this)) button->onClick.Add(this, &TestCancelSkill::CancelSkill);
  // KeyEvent is shared by the whole event system, so OnDestroy has to take this handler off again.
  engine::EventSystem::KeyEvent.Add(this, &TestCancelSkill::OnKey);
}

void TestCancelSkill::OnDestroy() { engine::EventSystem::KeyEvent.Remove(this, &TestCancelSkill::OnKey); }

// Only notes the press; Update acts on it. Both cases are accepted, so shift or caps lock makes no
// difference.
void TestCancelSkill::OnKey(const engine::InputEvent& event) {
  if (event.kind == engine::InputEventKind::TextInput && (event.text == "a" || event.text == "A"))
    _keyPressed = true;
}

void TestCancelSkill::Update() {
  // The key is read once a frame, as the button would be.
  if (!std::exchange(_keyPressed, false)) return;
  PLDebug::Log("aaaa");
  CancelSkill();
}

void TestCancelSkill::CancelSkill() {
  PATCHABLE(CancelSkill);
  PLDebug::Log("取消技能");
  const auto driver = Driver();
  const auto& user = Match3::Datas::BattleInfo::UserInfo;
  // Cancels for the own user's id only, and needs both a level presenter and loaded user info.
  if (driver && user) driver->CancelCard(user->UserId);
}

void TestPerks::Start() {
  PATCHABLE(Start);
  // Looks on its own object only, unlike the components above that search their children.
  if (const auto button = Owner().GetComponent<engine::Button>())
    button->onClick.Add(this, &TestPerks::OnClick);
}

void TestPerks::OnClick() {
  PATCHABLE(OnClick);
  const auto net = Match3::Services::NetService::Instance();
  if (!net) return;
  // The ids are written just as they are set on the component, including the default 0.
  net->Perks0Id = Perks0Id;
  net->Perks1Id = Perks1Id;
}

std::string TestLogResult::MilestoneName(std::int32_t cups) {
  PATCHABLE_STATIC(TestLogResult, MilestoneName, cups);
  if (cups >= 300) return "300";
  if (cups < 70) return {};
  // Whole division drops the last digit: 287 becomes 28, then "280".
  return std::to_string(cups / 10 * 10);
}

void TestLogResult::Start() {
  PATCHABLE(Start);
  constexpr std::int64_t kDayMs = 86400000;
  // Dividing and multiplying back rounds down to midnight UTC: 90000000 ms becomes 86400000, the
  // start of 1970-01-02.
  const std::int64_t today = engine::Time::NowMs() / kDayMs * kDayMs;
  auto day = [](std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    return fmt::format("{:04}-{:02}-{:02} 00:00:00", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
  };
  PLDebug::Log(day(today) + "   " + day(today + kDayMs));
  if (!_btn) return;
  // The button may outlive this component, so its handler holds it weakly.
  engine::Weak<TestLogResult> weak(this);
  _btn->onClick.Add([weak] {
    const auto self = weak.Lock();
    if (!self) return;
    if (const auto cups = WholeNumber(TextOf(self->_input))) self->OnClick(*cups);
  });
}

// With a stored mark of 60 and 85 typed, the loop visits 70 and 80 and leaves the mark at 80.
// Typing 85 again then does nothing, as 90 is out of reach: the mark only rises.
void TestLogResult::OnClick(std::int32_t resultCup) {
  PATCHABLE(OnClick, resultCup);
  const auto store = Match3::Services::PersistentService::Instance();
  const std::int32_t mark = store->LoadPlayerLogMaxCup();
  // From 300 on, the top milestone has been reached and nothing more is reported.
  if (mark >= 300) return;
  for (std::int32_t v = mark + 10; v <= resultCup; v += 10) {
    PLDebug::Log("adjust log--->" + std::to_string(v));
    // Steps below 70 have no milestone name, but they still move the mark.
    if (const auto name = MilestoneName(v); !name.empty()) PLDebug::Log(name);
    store->SavePlayerLogMaxCup(v);
  }
}
