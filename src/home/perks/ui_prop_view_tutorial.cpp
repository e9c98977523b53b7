// The perk loadout's lessons: the first one leads a new player through a free Bomb,
// bought and put into slot 1; the change lessons lead a player who keeps the two free
// perks to a paid one; the buy lesson leads a player who owns no paid perk to a
// purchase. The tutorial manager decides whether a step may show and calls back
// `OnTutorialStart`; the steps draw on its overlay.
#include <array>
#include <random>
#include <string>

#include "battle/net_service.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "home/login_team.h"
#include "home/main_page_controller.h"
#include "home/perks/perks_stock.h"
#include "home/perks/ui_prop_view.h"
#include "script_host/popups/popup_window_type.h"
#include "script_host/views/mobile_task_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Views {

using Datas::TutorialTrack;
using Datas::TutorialType;
using engine::Preferences;
using engine::Ref;
using Managers::TutorialManager;
using Tools::PerksStock;
using Tools::SignalBus;

namespace {

constexpr std::int32_t kBomb = 211;
constexpr std::int32_t kDefaultPerksBattles = 3;
constexpr std::int32_t kMaxChangeCount = 2;
constexpr std::int32_t kMaxChangesPerWindow = 3;
constexpr double kWindowHours = 24.0;
constexpr std::int32_t kAllPerksCups = 3800;
constexpr float kInputPauseSeconds = 0.25f;
constexpr float kListPauseSeconds = 0.2f;
// The lessons' speech offsets are in units of a scene that a camera of half-height 5
// shows on the 1920-high canvas: one of them is this many canvas units.
constexpr float kCanvasUnitsPerOffset = 1920.0f / (2.0f * 5.0f);
// "Below an area by k": its height x k x 0.01 x 0.5 x 0.5 offset units under it.
constexpr float kBelowPerHeight = 0.01f * 0.5f * 0.5f;
// How far above its slot the replace note's point stands, in offset units: the forced
// change's and the repeated change's.
constexpr float kForcedNoteLift = 0.7f, kRepeatedNoteLift = 0.5f;

constexpr const char* kUseDefPerkesCount = "UseDefPerkesCount";
constexpr const char* kPerkesChangCount = "PerkesChangCount";
constexpr const char* kPerkesChangDay = "PerkesChangDay";
constexpr const char* kHavePerkesChangeTutorial = "HavePerkesChangeTutorial";
constexpr const char* kPerkesUpdataTime = "PerkesUpdataTime";
constexpr const char* kPerkesChangeUpdataTime = "PerkesChangeUpdataTime";

struct Weighted {
  std::int32_t id;
  float weight;
};
// The forced purchase's choice: every paid perk alike from 3800 cups, else four.
constexpr std::array kAllPerks{Weighted{203, 0.125f}, Weighted{205, 0.125f}, Weighted{206, 0.125f},
                               Weighted{208, 0.125f}, Weighted{209, 0.125f}, Weighted{210, 0.125f},
                               Weighted{211, 0.125f}, Weighted{212, 0.125f}};
constexpr std::array kFewPerks{Weighted{205, 0.2f}, Weighted{208, 0.4f}, Weighted{209, 0.2f},
                               Weighted{211, 0.2f}};

Ref<TutorialManager> Tutorial() { return TutorialManager::Instance(); }
bool IsFree(std::int32_t id) { return id > 0 && Utilities::Match3Util::IsFreePerks(id); }
void SetInput(bool on) { Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(on); }
void SetBackKey(bool on) { Managers::MobileTaskManager::Instance().SetEnable(on); }
std::int64_t Now() { return Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false); }
void RaisePrevToNext() {
  if (TutorialManager::OnHideTutorialPrevToNext) TutorialManager::OnHideTutorialPrevToNext();
}
void RaiseHide() {
  if (TutorialManager::OnHideTutorial) TutorialManager::OnHideTutorial();
}
void Later(float seconds, std::function<void()> action) {
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(seconds, std::move(action));
}

/// True when a stored time exists and less than a day has passed since it.
bool WithinADay(const char* key) {
  if (!Preferences::HasKey(key)) return false;
  const std::int64_t then = std::stoll(Preferences::GetString(key, "0"));
  const double hours = static_cast<double>(Now() - then) / 3600000.0;
  return hours < kWindowHours;
}
void StoreNow(const char* key) { Preferences::SetString(key, std::to_string(Now())); }

/// The first stock entry of a paid perk the player still holds.
Ref<Datas::BaseCommodity> OwnedPaidPerk() {
  for (auto& entry : PerksStock::Entries())
    if (entry && !IsFree(entry->id) && entry->count > 0) return entry;
  return nullptr;
}

Ref<engine::RectTransform> RectOfObject(const engine::Component& part) {
  return engine::RefCast<engine::RectTransform>(part.GetTransform());
}
Ref<engine::RectTransform> RectOfButton(const Ref<engine::Button>& button) {
  return button ? RectOfObject(*button) : nullptr;
}

Ref<engine::Transform> MainCanvas() {
  auto home = ::MainPageController::Instance();
  return home ? home->GetMainUICanvas() : nullptr;
}

}  // namespace

// ---- Starting a lesson.

void UIPropView::CheckLessonsOnShow() {
  PATCHABLE(CheckLessonsOnShow);
  if (!Owner().ActiveInHierarchy()) return;
  CheckCountAndTutorial();
  CheckTutorial(Managers::ConfigStateManager::Instance()->BattleType);
}

void UIPropView::CheckTutorial(Managers::BattleType battleType) {
  PATCHABLE(CheckTutorial, battleType);
  if (battleType != Managers::BattleType::NormalMode || Tutorial()->IsPerksStartDone()) return;
  Tutorial()->IsTutorialing = true;
  SetBackKey(false);
  Owner().SetActive(true);
  SetInput(false);
  if (auto rect = RectOfObject(*this)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (_SelectPropBtn1) _SelectPropBtn1->interactable = false;
  SetInput(true);
  PerkesTutorialType = PerkesTutorialType::BuyBoom;
  Tutorial()->ShowNextTutorial(TutorialTrack::Perks, TutorialType::PerksChangeBtn, nullptr);
}

void UIPropView::CheckChangePerkesTutorial() {
  PATCHABLE(CheckChangePerkesTutorial);
  if (Utilities::LoginTeam::MaxCup() < Datas::Defines::Val::PerksViewUnlockCup) return;
  auto net = Services::NetService::Instance();
  if (!IsFree(net->Perks0Id) || !IsFree(net->Perks1Id)) return;
  if (Preferences::GetInt(kUseDefPerkesCount, 0) < kDefaultPerksBattles) return;
  if (!OwnedPaidPerk()) {
    if (WithinADay(kPerkesUpdataTime)) return;
    StoreNow(kPerkesUpdataTime);
    return ForceBuyPerkesTutorial();
  }
  if (!Preferences::HasKey(kHavePerkesChangeTutorial)) return ForceChangeTutorial();
  if (Preferences::GetInt(kPerkesChangCount, 0) > kMaxChangeCount) return;
  if (!WithinADay(kPerkesChangeUpdataTime)) {
    Preferences::SetInt(kPerkesChangDay, 0);
    StoreNow(kPerkesChangeUpdataTime);
    return NormalChangeTutorial();
  }
  if (Preferences::GetInt(kPerkesChangDay, 0) <= kMaxChangesPerWindow) NormalChangeTutorial();
}

void UIPropView::StartLesson(Views::PerkesTutorialType type, TutorialTrack track, TutorialType first) {
  PerkesTutorialType = type;
  Preferences::SetInt(kUseDefPerkesCount, 0);
  Tutorial()->IsTutorialing = true;
  SetBackKey(false);
  SetInput(false);
  if (auto rect = RectOfObject(*this)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  SetInput(true);
  Tutorial()->ShowNextTutorial(track, first, nullptr);
}

void UIPropView::NormalChangeTutorial() {
  PATCHABLE(NormalChangeTutorial);
  Preferences::SetInt(kPerkesChangDay, Preferences::GetInt(kPerkesChangDay, 0) + 1);
  StartLesson(PerkesTutorialType::NormalChangePerks, TutorialTrack::NormalChangePerks,
              TutorialType::NormalClickPerkes);
}

void UIPropView::ForceChangeTutorial() {
  PATCHABLE(ForceChangeTutorial);
  StartLesson(PerkesTutorialType::ForceChangePerks, TutorialTrack::ForceChangePerks,
              TutorialType::ClickPerkesbtn);
}

void UIPropView::ForceBuyPerkesTutorial() {
  PATCHABLE(ForceBuyPerkesTutorial);
  StartLesson(PerkesTutorialType::ForceBuyPerks, TutorialTrack::ForceBuyPerks,
              TutorialType::ClickPerkesBuybtn);
}

void UIPropView::EndLesson() {
  // The change and buy lessons hold the back key and the forced flag only while they run.
  if (PerkesTutorialType == PerkesTutorialType::BuyBoom) return;
  auto tutorial = Tutorial();
  if (!tutorial->IsTutorialing) return;
  tutorial->IsTutorialing = false;
  SetBackKey(true);
}

// ---- The panel's hooks.

void UIPropView::OnSlot1Tapped() {
  if (PerkesTutorialType == PerkesTutorialType::ForceChangePerks)
    Tutorial()->ShowNextTutorial(TutorialTrack::ForceChangePerks, TutorialType::ClickAvailPerkesBtn, nullptr);
  else if (PerkesTutorialType == PerkesTutorialType::BuyBoom)
    Tutorial()->ShowNextTutorial(TutorialTrack::Perks, TutorialType::PerksBombBtn, nullptr);
  else if (PerkesTutorialType == PerkesTutorialType::NormalChangePerks)
    EndLesson();  // the reminder's one step was the slot
}

void UIPropView::OnPerkEntryTapped(std::int32_t perksId) {
  if (perksId != kBomb) return;
  RaisePrevToNext();
  Tutorial()->ShowNextTutorial(TutorialTrack::Perks, TutorialType::PerksBombInfo, nullptr);
}

void UIPropView::TutorialBombUseDone(std::int32_t perksId) {
  PATCHABLE(TutorialBombUseDone, perksId);
  EndLesson();
  if (perksId != kBomb) return;
  Tutorial()->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombUse);
  Tutorial()->IsTutorialing = false;
}

void UIPropView::TutorialBombUse(std::int32_t perksId) {
  PATCHABLE(TutorialBombUse, perksId);
  if (PerkesTutorialType == PerkesTutorialType::ForceBuyPerks) EndLesson();
  if (perksId != kBomb || Tutorial()->IsTutorialDone(TutorialTrack::Perks, TutorialType::PerksBombUse))
    return;
  RaiseHide();
  Tutorial()->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombPurchase);
  SetInput(false);
  Later(kInputPauseSeconds, [] {
    SetInput(true);
    Tutorial()->ShowNextTutorial(TutorialTrack::Perks, TutorialType::PerksBombUse, nullptr);
  });
}

void UIPropView::OnListClosed() {
  EndLesson();
  auto tutorial = Tutorial();
  if (tutorial->IsTutorialDone(TutorialTrack::Perks, TutorialType::PerksGiftPop)) return;
  Managers::UserGiftLocalManager::Instance()->OpenPerksGiftViewCounter += 1;
  // Input is left on meanwhile: switching it off and on from here outlived the page
  // and fought the battle's own input switches.
  Later(kInputPauseSeconds, [] {
    SetBackKey(true);
    if (SignalBus::OnPushWindow)
      SignalBus::OnPushWindow(Types::PopupWindowType::PerksGiftView, true, nullptr);
    auto lesson = Tutorial();
    lesson->LogEvent(TutorialType::PerksGiftPop);
    lesson->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksGiftPop);
  });
}

// ---- The steps.

Ref<UIPropBaseItemview> UIPropView::EntryOf(std::int32_t perksId) const {
  for (auto& item : _uIPropBaseItemviews)
    if (item && item->PropId == perksId) return item;
  return nullptr;
}

void UIPropView::Highlight(const Ref<engine::RectTransform>& area, const Ref<engine::RectTransform>& hand,
                           bool continuous) {
  Tutorial()->ShowTutorialView(area, MainCanvas(), hand, continuous, glm::vec3(0.0f));
}

namespace {
/// The centre of `area` in world space, and the world length of `offset` lesson units
/// on its canvas.
glm::vec3 CentreOf(const engine::RectTransform& area) {
  const glm::vec2 fromPivot = (glm::vec2(0.5f) - area.Pivot()) * area.Size();
  return area.TransformPoint({fromPivot.x, fromPivot.y, 0.0f});
}
float OffsetToWorld(const engine::RectTransform& area, float offset) {
  return offset * kCanvasUnitsPerOffset * area.LossyScale().y;
}

/// The replace note above `slot`, its arrow pointing down at the slot.
void NoteAbove(const Ref<engine::RectTransform>& slot, float lift) {
  if (!slot) return;
  const glm::vec3 at = CentreOf(*slot);
  Tutorial()->ShowDialogPop(
      {at.x, at.y + OffsetToWorld(*slot, lift)},
      Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString("guide.perks.replace", ""),
      Types::Direction::Down, at.x, false);
}
}  // namespace

void UIPropView::DialogBelow(const Ref<engine::RectTransform>& area, float k, const char* key) {
  if (!area) return;
  // The arrow points up at the area's centre; the pop-up keeps to the screen's middle.
  const glm::vec3 at = CentreOf(*area);
  const float y = at.y - OffsetToWorld(*area, area->Size().y * k * kBelowPerHeight);
  Tutorial()->ShowDialogPop({at.x, y}, Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key, ""),
                            Types::Direction::Up, at.x, false);
}

void UIPropView::OnTutorialStart(TutorialType type, Ref<engine::RectTransform> maskRect) {
  PATCHABLE(OnTutorialStart, type, maskRect);
  auto tutorial = Tutorial();
  auto slot0 = RectOfButton(_SelectPropBtn0);
  switch (type) {
    case TutorialType::PerksChangeBtn:
      tutorial->LogEvent(type);
      return Highlight(engine::RefCast<engine::RectTransform>(_uiPerksPropBg), slot0, false);
    case TutorialType::PerksBombBtn:
    case TutorialType::PerksBombInfo:
    case TutorialType::PerksBombPurchase:
    case TutorialType::PerksBombUse: return ShowBombStep(type);
    case TutorialType::ClickPerkesbtn: {
      tutorial->LogEvent(type);
      Highlight(slot0, slot0, false);
      return NoteAbove(slot0, kForcedNoteLift);
    }
    case TutorialType::ClickAvailPerkesBtn: {
      auto owned = OwnedPaidPerk();
      auto entry = owned ? EntryOf(owned->id) : nullptr;
      if (!entry) return;
      tutorial->LogEvent(type);
      PerkesTutorialType = PerkesTutorialType::None;
      Preferences::SetInt(kHavePerkesChangeTutorial, 1);
      tutorial->SaveTutorialProgress(TutorialTrack::ForceChangePerks, TutorialType::ClickAvailPerkesBtn);
      auto rect = RectOfObject(*entry);
      Highlight(rect, rect, true);
      tutorial->SetHighlightedSizeScale({1.2f, 1.2f});
      return;
    }
    case TutorialType::NormalClickPerkes:
    case TutorialType::ClickPerkesBuybtn: {
      tutorial->LogEvent(type);
      TutorialManager::OnHideHandTip = [] {
        RaiseHide();
        TutorialManager::OnHideHandTip = nullptr;
      };
      if (type == TutorialType::ClickPerkesBuybtn) {
        engine::Weak<UIPropView> weak(this);
        Later(kListPauseSeconds, [weak] {
          if (auto self = weak.Lock()) self->ShowForceBuyStep();
        });
        return;
      }
      tutorial->ShowHandClickTip(slot0, MainCanvas(), false, glm::vec3(0.25f));
      return NoteAbove(slot0, kRepeatedNoteLift);
    }
    default: return;
  }
}

void UIPropView::ShowBombStep(TutorialType type) {
  auto tutorial = Tutorial();
  engine::Weak<UIPropView> weak(this);
  if (type == TutorialType::PerksBombBtn) {
    if (_SelectPropBtn1) _SelectPropBtn1->interactable = true;
    SetInput(false);
    Later(kListPauseSeconds, [weak] {
      auto self = weak.Lock();
      RaisePrevToNext();
      if (auto entry = self ? self->EntryOf(kBomb) : nullptr) {
        Tutorial()->LogEvent(TutorialType::PerksBombBtn);
        auto rect = RectOfObject(*entry);
        self->Highlight(rect, rect, true);
        Tutorial()->SetHighlightedSizeScale({1.2f, 1.2f});
      }
      SetInput(true);
    });
    return;
  }
  if (!_perkInfoView) return;
  if (type == TutorialType::PerksBombInfo) {
    auto area = _perkInfoView->TutorialPerksDescArea;
    Highlight(area, nullptr, true);
    tutorial->SetHighlightedSizeScale({1.1f, 1.15f});
    tutorial->LogEvent(type);
    SetInput(false);
    Later(kInputPauseSeconds, [weak, area] {
      auto self = weak.Lock();
      if (!self) return SetInput(true);
      self->DialogBelow(area, 1.05f, "guide.tip.bomb");
      SetInput(true);
      Tutorial()->SetTouchAny([] {
        RaisePrevToNext();
        auto bomb = PerksStock::Find(kBomb);
        const bool held = bomb && bomb->count > 0;
        Tutorial()->ShowNextTutorial(TutorialTrack::Perks,
                                     held ? TutorialType::PerksBombUse : TutorialType::PerksBombPurchase,
                                     nullptr);
      });
    });
    return;
  }
  // The purchase points at the info panel's purchase place (the free pack's button
  // stands there); the use at its use button, which this panel keeps beside it.
  SetInput(false);
  tutorial->LogEvent(type);
  auto button = _perkInfoView->GetPurchaseBtnRect();
  if (type == TutorialType::PerksBombUse && _perkInfoView->_selectBtn)
    button = RectOfButton(_perkInfoView->_selectBtn);
  Highlight(button, nullptr, true);
  tutorial->SetHighlightedSizeScale({1.15f, 1.2f});
  const char* key = type == TutorialType::PerksBombPurchase ? "guide.tip.freeperks" : "guide.tip.usebomb";
  Later(kInputPauseSeconds, [weak, button, key] {
    SetInput(true);
    if (auto self = weak.Lock()) self->DialogBelow(button, 1.2f, key);
  });
}

void UIPropView::ShowForceBuyStep() {
  const std::int32_t id = GetPerkesId(Utilities::LoginTeam::MaxCup() >= kAllPerksCups);
  Pelorin::Tools::PLDebug::Log(std::to_string(id));
  auto entry = EntryOf(id);
  if (!entry) return;
  SelectProp1();
  OnSelectPerk(entry);
  PerkesTutorialType = PerkesTutorialType::None;
  if (!_perkInfoView) return;
  auto button = _perkInfoView->GetPurchaseBtnRect();
  Tutorial()->ShowHandClickTip(button, MainCanvas(), false, glm::vec3(0.25f));
  DialogBelow(button, 1.2f, "guide.perks.purchase");
}

std::int32_t UIPropView::GetPerkesId(bool isAll) {
  PATCHABLE(GetPerkesId, isAll);
  // A draw of its own, never the battle's generator: this choice is the home page's alone.
  std::random_device device;
  std::mt19937 generator(device());
  const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
  auto pick = [r](const auto& table) {
    double sum = 0.0;
    for (const auto& entry : table) {
      sum += static_cast<double>(entry.weight);
      if (r <= sum) return entry.id;
    }
    return table.front().id;
  };
  return isAll ? pick(kAllPerks) : pick(kFewPerks);
}

}  // namespace Pelorin::Match3::Views
