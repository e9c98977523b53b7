// The home controller's views: the layout factory, the openers the hub's events
// reach, the main UI's hiding while a view is open, the quit dialog and the scene change.
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/game_layers.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/layers.h"
#include "home/dialogs/ui_exp_view.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"
#include "home/offers/base_gift_view.h"
#include "home/offers/script_offer_popups.h"
#include "home/offers/ui_login_gift_views.h"
#include "home/shop/ui_month_card_views.h"
#include "home/skins/ui_skin_views.h"
#include "tutorial/tutorial_manager.h"
#include "ui/profile/ui_change_nick_name.h"
#include "ui/profile/ui_language_views.h"
#include "ui/profile/ui_profile_views.h"
#include "ui/rank/ui_rank_view.h"
#include "ui/rewards/gift_manager.h"
#include "ui/season/onfire_reward_views.h"
#include "ui/season/sticker_views.h"
#include "ui/social/ui_friend_page_view.h"
#include "ui/team/ui_join_or_leave_team_view.h"
#include "ui/team/ui_team_help_views.h"
#include "ui/team/ui_team_views.h"

namespace {
using engine::Ref;
using Pelorin::Match3::Services::ConfigResourceLoader;
using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Match3::Types::HideType;
using Pelorin::Match3::Views::MonoBase;
using Pelorin::Tools::PLDebug;
namespace HomeParts = Pelorin::Match3::Views::HomeParts;

// The gift type of the big-spender offer.
constexpr std::int32_t kBigSpenderGift = 10005;

// Gives the log lines a text in every case: a null reference prints as "null" instead of being
// followed.
std::string NameOf(const Ref<engine::SceneObject>& object) { return object ? object->Name() : "null"; }
std::string NameOf(const Ref<engine::Transform>& t) { return t ? t->Owner().Name() : "null"; }
}  // namespace

// Builds a home layout by name under the given parent. The result is null when no layout is found
// for the name or the instantiation yields nothing, so callers test it before use.
Ref<engine::SceneObject> MainPageController::CreateWindow(const std::string& name,
                                                          const Ref<engine::Transform>& parent) {
  auto layout = ConfigResourceLoader::Instance()->GetHomeUIPrefab(name);
  if (!layout) return nullptr;
  auto object = layout->Instantiate(parent);
  // Starts hidden, so a window can be filled before it shows; while inactive it is also passed
  // over by IsAnyViewOpen.
  if (object) object->SetActive(false);
  return object;
}

// Mirrors DetachOpeners entry for entry: an event added here needs the same event and method
// removed there, or the static signal keeps its handler after the controller has detached.
void MainPageController::AttachOpeners() {
  SignalBus::OnSettingOpen.Add(this, &MainPageController::OpenSetting);
  SignalBus::OnSpinOpen.Add(this, &MainPageController::OpenSpin);
  SignalBus::OnOpenDailInfo.Add(this, &MainPageController::OpenDailyInfoView);
  SignalBus::OnOpenBox.Add(this, &MainPageController::OpenBoxView);
  SignalBus::OnBookViewOpen.Add(this, &MainPageController::OpenBookView);
  SignalBus::OnCloseHighLadder.Add(this, &MainPageController::CloseHighLadder);
  SignalBus::OnWideScreen.Add(this, &MainPageController::SetWideScreen);
  SignalBus::OpenWindow.Add(this, &MainPageController::OpenWindow);
  // The handler reads what is active at the moment the event is raised, so a window has to be
  // shown or hidden before raising it.
  SignalBus::CheckMainUIShow.Add(this, &MainPageController::CheckHasUIOpen);
  SignalBus::OnRankViewOpen.Add(this, &MainPageController::OpenRankView);
  SignalBus::OnFriendOpen.Add(this, &MainPageController::OpenFriendView);
  SignalBus::OnPlayerInfoViewOpen.Add(this, &MainPageController::OpenPlayerInfo);
  SignalBus::OnChangeNickNameOpen.Add(this, &MainPageController::OpenChangeNickName);
  SignalBus::OnCommunityOpen.Add(this, &MainPageController::OpenCommunity);
  SignalBus::OnTeamInfoOpen.Add(this, &MainPageController::OpenTeamInfo);
  SignalBus::OnEditTeamInfo.Add(this, &MainPageController::OpenEditTeamInfo);
  SignalBus::OnAskCardSelectView.Add(this, &MainPageController::OpenAskCardSelectView);
  SignalBus::OnExpressionOpen.Add(this, &MainPageController::OpenExpressionView);
  SignalBus::OnSkinUnlock.Add(this, &MainPageController::OpenSkinUnlock);
  SignalBus::OnBuyMonthCard.Add(this, &MainPageController::OpenBuyMonthCard);
  SignalBus::OnRewardView.Add(this, &MainPageController::OpenRewardView);
  SignalBus::OnOpenBigrGift.Add(this, &MainPageController::OpenBigrGift);
  SignalBus::OnOpenLocalIceGift.Add(this, &MainPageController::OpenLocalIceGift);
  SignalBus::OnOpenDoubleGift.Add(this, &MainPageController::OpenDoubleGift);
}

// Each Remove names the same method as its Add, since the object and method together pick out the
// handler. A handler swapped in one list has to be swapped in the other.
void MainPageController::DetachOpeners() {
  SignalBus::OnSettingOpen.Remove(this, &MainPageController::OpenSetting);
  SignalBus::OnSpinOpen.Remove(this, &MainPageController::OpenSpin);
  SignalBus::OnOpenDailInfo.Remove(this, &MainPageController::OpenDailyInfoView);
  SignalBus::OnOpenBox.Remove(this, &MainPageController::OpenBoxView);
  SignalBus::OnBookViewOpen.Remove(this, &MainPageController::OpenBookView);
  SignalBus::OnCloseHighLadder.Remove(this, &MainPageController::CloseHighLadder);
  SignalBus::OnWideScreen.Remove(this, &MainPageController::SetWideScreen);
  SignalBus::OpenWindow.Remove(this, &MainPageController::OpenWindow);
  SignalBus::CheckMainUIShow.Remove(this, &MainPageController::CheckHasUIOpen);
  SignalBus::OnRankViewOpen.Remove(this, &MainPageController::OpenRankView);
  SignalBus::OnFriendOpen.Remove(this, &MainPageController::OpenFriendView);
  SignalBus::OnPlayerInfoViewOpen.Remove(this, &MainPageController::OpenPlayerInfo);
  SignalBus::OnChangeNickNameOpen.Remove(this, &MainPageController::OpenChangeNickName);
  SignalBus::OnCommunityOpen.Remove(this, &MainPageController::OpenCommunity);
  SignalBus::OnTeamInfoOpen.Remove(this, &MainPageController::OpenTeamInfo);
  SignalBus::OnEditTeamInfo.Remove(this, &MainPageController::OpenEditTeamInfo);
  SignalBus::OnAskCardSelectView.Remove(this, &MainPageController::OpenAskCardSelectView);
  SignalBus::OnExpressionOpen.Remove(this, &MainPageController::OpenExpressionView);
  SignalBus::OnSkinUnlock.Remove(this, &MainPageController::OpenSkinUnlock);
  SignalBus::OnBuyMonthCard.Remove(this, &MainPageController::OpenBuyMonthCard);
  SignalBus::OnRewardView.Remove(this, &MainPageController::OpenRewardView);
  SignalBus::OnOpenBigrGift.Remove(this, &MainPageController::OpenBigrGift);
  SignalBus::OnOpenLocalIceGift.Remove(this, &MainPageController::OpenLocalIceGift);
  SignalBus::OnOpenDoubleGift.Remove(this, &MainPageController::OpenDoubleGift);
}

// Drives the view through calls by name, so a renamed Init or Open on the script side is not
// caught when this code is compiled.
void MainPageController::OpenSetting(bool isPositive) {
  auto view = CreateWindowOf<MonoBase>("SettingView", MainPageTsfm);
  if (!view) return;
  view->CallLua("Init");
  view->CallLua("Open", isPositive);
}

// Creates no window itself: the name and the flag go to the push hook, and with no hook set the
// request is dropped.
void MainPageController::OpenSpin(bool isPositive) {
  if (SignalBus::OnPushWindowFromLua) SignalBus::OnPushWindowFromLua("UISpinsView", -1, isPositive, nullptr);
}

void MainPageController::OpenDailyInfoView() {
  if (auto view = CreateWindowOf<MonoBase>("DailyModleInfoView", MainPageTsfm)) view->Init();
}

void MainPageController::OpenBoxView(Ref<Pelorin::Match3::Datas::SPurchaseCommodityResult> result,
                                     Pelorin::Match3::Types::CommodityType type) {
  auto view = CreateWindowOf<MonoBase>(Pelorin::Match3::Datas::Defines::NameVal::OpenBoxView, MainPageTsfm);
  if (!view) return;
  view->CallLua("Init");
  // The enum crosses to the script as a plain 32-bit number, so the numeric values of
  // CommodityType are part of the contract with it.
  view->CallLua("OpenBox", result, static_cast<std::int32_t>(type), true);
}

void MainPageController::OpenBookView(std::int32_t bookid,
                                      Ref<Pelorin::Match3::Views::UIStickersBookItem> bookItem) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIOpenBookView>(
      Pelorin::Match3::Datas::Defines::NameVal::OpenBookView, MainPageTsfm);
  if (view) view->Init(bookid, bookItem);
}

void MainPageController::OpenRankView() {
  if (auto view = CreateWindowOf<Pelorin::Match3::Views::UIRankView>("RankView", MainPageTsfm)) view->Open();
}

void MainPageController::OpenFriendView(bool isPositive) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIFriendPageView>("FriendPagePresenter", MainPageTsfm);
  if (view) view->Init(isPositive);
}

void MainPageController::OpenPlayerInfo(std::string uid) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIPlayerInfoView>("PlayerInfoView", MainPageTsfm);
  if (!view) return;
  // The uid is handed over between Init and Open, so the view has been told whose profile to show
  // by the time it opens.
  view->Init();
  view->ShowPlayerInfo(uid);
  view->Open();
}

void MainPageController::OpenChangeNickName(Pelorin::Match3::Types::ChangeNameType changeNameType) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIChangeNickName>("ChangeNickNameView", MainPageTsfm);
  if (!view) return;
  view->Init();
  // The overload with the change type follows the plain Init and precedes Open, so the view knows
  // which kind of change it serves when it opens.
  view->Init(changeNameType);
  view->Open();
}

void MainPageController::OpenCommunity() {
  auto view =
      CreateWindowOf<Pelorin::Match3::Views::UIOfficailCommunityView>("OfficialCommunityView", MainPageTsfm);
  if (!view) return;
  view->Init();
  view->Open(false);
}

// The team info type stays unnamed because it is not used: every type leads to the same card,
// filled from the result.
void MainPageController::OpenTeamInfo(Ref<Pelorin::Match3::Datas::TeamInfoResult> result,
                                      Pelorin::Match3::Types::TeamInfoType) {
  // A lesson pointing at the team tab gives way to the team's card.
  if (Pelorin::Match3::Managers::TutorialManager::OnHideTutorial)
    Pelorin::Match3::Managers::TutorialManager::OnHideTutorial();
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIJoinOrLeaveTeamView>("JoinOrLeaveTeam", MainPageTsfm);
  if (!view) return;
  view->Init();
  view->InitView(result);
}

// One event serves two windows. With isChioseIcon true the icon chooser opens and the result goes
// unused; with false the editor opens and is filled from the result.
void MainPageController::OpenEditTeamInfo(bool isChioseIcon,
                                          Ref<Pelorin::Match3::Datas::TeamInfoResult> result) {
  if (isChioseIcon) {
    auto chooser = CreateWindowOf<Pelorin::Match3::Views::UITeamIconChoosePanelView>(
        "TeamIconChoosePanelView", MainPageTsfm);
    if (chooser) chooser->Init();
    // Leaves even when the chooser could not be created, so a failed icon request does not turn
    // into the editor.
    return;
  }
  auto editor =
      CreateWindowOf<Pelorin::Match3::Views::UITeamInfoEditView>("TeamInfoEditPanelView", MainPageTsfm);
  if (!editor) return;
  editor->Init();
  editor->ChangInfo(result);
}

void MainPageController::OpenAskCardSelectView(bool isPositive) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UITeamHelpChooseCardView>("UITeamHelpChooseCardView",
                                                                               MainPageTsfm);
  if (view) view->Init(isPositive);
}

// The flag is ignored; it is there to match the event's signature.
void MainPageController::OpenExpressionView(bool) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIExpView>("ExpressionView", MainPageTsfm);
  if (!view) return;
  view->Init();
  view->Open();
}

void MainPageController::OpenSkinUnlock(std::int32_t skinId) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UINewSkinUnlock>("NewSkinUnlockView", MainPageTsfm);
  if (!view) return;
  view->Init();
  view->ShowNewPerson(skinId);
}

void MainPageController::OpenBuyMonthCard() {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIBuyMonthCardView>("UIBuyMonthCardView", MainPageTsfm);
  if (view) view->Init();
}

void MainPageController::OpenRewardView(bool isPositive) {
  auto view =
      CreateWindowOf<Pelorin::Match3::Views::UIOnfireVidoeRewardView>("OnfireRewardView", MainPageTsfm);
  if (view) view->Init(isPositive);
}

void MainPageController::OpenBigrGift(bool isPositive) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIBigRGift>("UIBigRGift", MainPageTsfm);
  if (!view) return;
  // The gift is looked up on each opening rather than kept, so the popup gets what the manager
  // returns at that moment.
  view->Init(Pelorin::Match3::Managers::GiftManager::Instance()->GetGiftData(kBigSpenderGift), isPositive);
}

void MainPageController::OpenDoubleGift(bool isPositive) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UIDoubleGift>("DoubleGiftView", MainPageTsfm);
  if (view) view->Init(isPositive);
}

void MainPageController::OpenLocalIceGift(bool isPositive) {
  auto view = CreateWindowOf<Pelorin::Match3::Views::UILocalIceGiftView>("UILocalIceGift", MainPageTsfm);
  if (!view) return;
  view->Init(isPositive);
  view->Open(false);
}

// Passes straight on to OpenWindow, whatever the flag says.
void MainPageController::CloseHighLadder(bool) { OpenWindow(); }

void MainPageController::SetWideScreen(bool isShow) { HomeParts::SetActive(_engryMask, isShow); }

// Looks at two sources: the card selector and the direct children of MainPageTsfm. A child counts
// when it is active itself and carries a live MonoBase. Given a hidden window, an active plain
// object and an active view, the loop skips the first, finds no MonoBase on the second and returns
// true on the third.
bool MainPageController::IsAnyViewOpen() const {
  // Tested before the container, so an open card selector counts even when MainPageTsfm is null.
  if (CardSelectPresenter && CardSelectPresenter->IsActiveAndEnabled()) return true;
  if (!MainPageTsfm) return false;
  for (int i = 0; i < MainPageTsfm->ChildCount(); ++i) {
    auto& child = MainPageTsfm->GetChild(i)->Owner();
    // Windows from CreateWindow sit here inactive until they are shown, and must not count as open
    // before that.
    if (!child.ActiveSelf()) continue;
    // An object without a MonoBase, or with one that is no longer alive, does not keep the main UI
    // hidden.
    if (auto view = child.GetComponent<MonoBase>(); view && view->IsAlive()) return true;
  }
  return false;
}

// Brings the main UI into line with what is open. The state is worked out afresh rather than by
// counting opens and closes, so repeated calls do no harm. With a view open and HideBottom passed,
// MainUI moves to the "HideUI" layer and BottomUI turns inactive; once the view is gone, the same
// call restores the "UI" layer and turns BottomUI on.
void MainPageController::CheckHasUIOpen(HideType hideMainType) {
  // A request that comes before initialization is finished, or while the controller is disabled,
  // is dropped and not queued.
  if (!_isInitFinish || !IsActiveAndEnabled()) return;
  PLDebug::LogFormat("CheckHasUIOpen MainPageTsfm {0}", {NameOf(MainPageTsfm)});
  // Taken once, so MainUI and BottomUI follow the same answer.
  const bool open = IsAnyViewOpen();
  PLDebug::LogFormat("CheckHasUIOpen MainUI {0}", {NameOf(MainUI)});
  if (MainUI) {
    auto parent = MainUI->GetTransform()->Parent();
    // MainUI is hidden by layer and not by deactivation, so its objects stay active and come back
    // with the state they had. Under an inactive parent the layer is left as it is.
    if (parent && parent->Owner().ActiveInHierarchy())
      ChangeLayer(MainUI->GetTransform(), engine::Layers::NameToLayer(open ? "HideUI" : "UI"));
  }
  // Other hide types do not touch the bottom part, so once hidden here it is brought back here
  // only by another call with HideBottom.
  if (hideMainType == HideType::HideBottom && BottomUI) {
    auto parent = BottomUI->GetTransform()->Parent();
    if (parent && parent->Owner().ActiveInHierarchy()) BottomUI->SetActive(!open);
  }
}

// Walks the tree from the top down and sets the layer on each active object. A negative layer is
// refused before anything is changed.
void MainPageController::ChangeLayer(const Ref<engine::Transform>& t, std::int32_t layer) {
  if (!t || layer < 0) return;
  auto& object = t->Owner();
  // Ends the walk on this branch: an inactive object and everything beneath it keep the layers
  // they had.
  if (!object.ActiveSelf()) return;
  object.SetLayer(layer);
  for (int i = 0; i < t->ChildCount(); ++i) ChangeLayer(t->GetChild(i), layer);
}

// Instantiates the layout directly instead of through CreateWindow, so the dialog is not switched
// off on creation and needs no separate step here to show it.
void MainPageController::OpenQuitView() {
  auto layout = ConfigResourceLoader::Instance()->GetHomeUIPrefab("QuitView");
  if (!layout) return;
  auto object = layout->Instantiate(MainPageTsfm);
  auto dialog = object ? object->GetComponent<QuitView>() : nullptr;
  if (!dialog) return;
  dialog->Init();
  // Set only once the dialog exists and is initialized; after an early return the previous value
  // stays.
  _monoBase = dialog.Get();
}

// Searched by name on each call and not cached, so the child has to keep the name "Canvas".
Ref<engine::Transform> MainPageController::GetMainUICanvas() {
  auto canvas = GetTransform()->Find("Canvas");
  return canvas;
}

void MainPageController::JumpScene(const std::string& targetSceneName, const std::string& surSceneName) {
  ConfigResourceLoader::Instance()->LoadScene(targetSceneName, surSceneName);
}
