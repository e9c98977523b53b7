/*
 * Fills the four perk slots of a battle, two for the local player and two for the opponent, and
 * tracks for each whether its perk can still be used. CreatePerks builds the views from the
 * players' data, routes their click, finish and cancel events back here, and deals the random
 * lists some perks draw from. Network events subscribed in Init start and cancel the opponent's
 * perks, and OnDestroy removes those subscriptions. The last part picks a due perk lesson, pauses
 * the battle while its tip shows and resumes it from the tip's callback.
 */
#include "perks/perks_presenter.h"

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/input_manager.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "perks/base_perks_view.h"
#include "perks/views/mini_wand_view.h"
#include "perks/views/star_maker_view.h"
#include "tutorial/tutorial_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

using Managers::TutorialManager;
using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Tools::PLDebug;

namespace {

constexpr std::int32_t kMiniWandId = static_cast<std::int32_t>(Datas::PerksType::MiniWand);
constexpr std::int32_t kGemMakerId = static_cast<std::int32_t>(Datas::PerksType::GemMaker);
/// Draws dealt per perk held: mini-wand colours, gem-maker cells; gem-maker counts are
/// ten whatever the number held.
constexpr std::int32_t kMiniWandDraws = 10;
constexpr std::int32_t kGemMakerCellDraws = 70;
constexpr std::int32_t kGemMakerCountDraws = 10;
constexpr const char* kPerksSound = "VS_chick_perks";
/// The lesson tip's text key, with the perk id.
constexpr const char* kLessonTextKey = "item.info.guide{0}";
/// A layout that does not link the slots names them so.
constexpr const char* kSlotNames[4] = {"UserPerks1", "UserPerks2", "OpPerks1", "OpPerks2"};

void PlayPerksSound() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(kPerksSound);
}

// Gives 0, 1 or 2: a locked slot does not count, and a player holding the same perk in both slots
// counts twice.
std::int32_t CountHeld(const engine::Ref<Datas::PlayerData>& player, std::int32_t id) {
  if (!player) return 0;
  return (player->IsPerks1Unlocked && player->Perks1Id == id ? 1 : 0) +
         (player->IsPerks2Unlocked && player->Perks2Id == id ? 1 : 0);
}

/// The player's view of `id`: slot 1 when it holds an unlocked `id`, else slot 2.
template <class V>
engine::Ref<V> HeldView(const engine::Ref<Datas::PlayerData>& player, std::int32_t id,
                        const engine::Ref<Views::BasePerksView>& first,
                        const engine::Ref<Views::BasePerksView>& second) {
  if (!player) return nullptr;
  auto pick = [](const engine::Ref<Views::BasePerksView>& view) {
    // The cast gives null when the slot is empty or holds a view of another class, so callers have
    // to test the result.
    return engine::Ref<V>(dynamic_cast<V*>(view.Get()));
  };
  if (player->IsPerks1Unlocked && player->Perks1Id == id) return pick(first);
  if (player->IsPerks2Unlocked && player->Perks2Id == id) return pick(second);
  return nullptr;
}

engine::Ref<engine::Transform> SlotByName(const engine::Component& owner, const char* name) {
  return owner.Owner().GetTransform()->Find(name);
}

}  // namespace

PerksPresenter::PerksPresenter() = default;
PerksPresenter::~PerksPresenter() = default;

void PerksPresenter::Awake() { FindSlots(); }

void PerksPresenter::FindSlots() {
  // Pointers to the members let the loop fill in the links themselves. Their order must match
  // kSlotNames.
  engine::Ref<engine::Transform>* slots[4] = {&_userPerks1Parent, &_userPerks2Parent, &_opPerks1Parent,
                                              &_opPerks2Parent};
  // Only links still unset are looked up, so running this from both Awake and CreatePerks keeps
  // what the layout has linked.
  for (int i = 0; i < 4; ++i)
    if (!*slots[i]) *slots[i] = SlotByName(*this, kSlotNames[i]);
  if (!FrontParent) FrontParent = SlotByName(*this, "Front");
}

void PerksPresenter::Init() {
  PATCHABLE(Init);
  _netService = Services::NetService::Instance();
  // The level presenter is read once, here; if there is no controller yet, this step sets no link,
  // and SetPerksUnAvailable records used perks only through that link.
  if (auto controller = Controllers::Match3Controller::Instance())
    _levelPresenter = controller->LevelPresenter;
  if (_netService) {
    _netService->OnPerks.Add(this, &PerksPresenter::OnExecOtherPerks);
    _netService->OnCancelPerks.Add(this, &PerksPresenter::OnCancelOtherPerks);
  }
  TutorialManager::OnTutorialStart.Add(this, &PerksPresenter::OnTutorialStart);
}

// Each subscription from Init is removed here, since the net service and the tutorial event can
// outlive this presenter.
void PerksPresenter::OnDestroy() {
  if (_netService) {
    _netService->OnPerks.Remove(this, &PerksPresenter::OnExecOtherPerks);
    _netService->OnCancelPerks.Remove(this, &PerksPresenter::OnCancelOtherPerks);
  }
  TutorialManager::OnTutorialStart.Remove(this, &PerksPresenter::OnTutorialStart);
  CurPerks = nullptr;
}

void PerksPresenter::CreatePerks() {
  PATCHABLE(CreatePerks);
  FindSlots();
  const auto& user = Datas::BattleInfo::UserInfo;
  const auto& op = Datas::BattleInfo::OpInfo;
  // A missing player yields id 0, which CreateSlot turns into an empty slot, so no separate check
  // is needed below.
  const auto id = [](const engine::Ref<Datas::PlayerData>& p, bool first) {
    return p ? (first ? p->Perks1Id : p->Perks2Id) : 0;
  };
  const auto unlocked = [](const engine::Ref<Datas::PlayerData>& p, bool first) {
    return p && (first ? p->IsPerks1Unlocked : p->IsPerks2Unlocked);
  };
  PLDebug::Log(fmt::format("CreatePerks  User Perks1:{}", id(user, true)));
  PLDebug::Log(fmt::format("CreatePerks  User Perks2:{}", id(user, false)));
  PLDebug::Log(fmt::format("CreatePerks  Op Perks1:{}", id(op, true)));
  PLDebug::Log(fmt::format("CreatePerks  Op Perks2:{}", id(op, false)));
  UserPerks1 = CreateSlot(id(user, true), unlocked(user, true), _userPerks1Parent, true);
  // Availability follows the view and not the data: an unlocked perk whose view could not be made
  // counts as unavailable.
  IsUserPerks1Available = UserPerks1 != nullptr;
  UserPerks2 = CreateSlot(id(user, false), unlocked(user, false), _userPerks2Parent, true);
  IsUserPerks2Available = UserPerks2 != nullptr;
  OpPerks1 = CreateSlot(id(op, true), unlocked(op, true), _opPerks1Parent, false);
  IsOpPerks1Available = OpPerks1 != nullptr;
  OpPerks2 = CreateSlot(id(op, false), unlocked(op, false), _opPerks2Parent, false);
  IsOpPerks2Available = OpPerks2 != nullptr;
  // The lists are dealt last because they are handed to the views, and the gem-maker range is read
  // from one of them.
  DealRandomLists();
}

PerksPresenter::ViewRef PerksPresenter::CreateSlot(std::int32_t perksId, bool unlocked,
                                                   const engine::Ref<engine::Transform>& parent,
                                                   bool isSelf) {
  if (perksId == 0 || !unlocked) return nullptr;
  auto go = Services::BattleResourceLoader::Instance()->CreatePerks(perksId, Owner().GetTransform());
  auto view = go ? go->GetComponent<Views::BasePerksView>() : nullptr;
  if (!view) {
    PLDebug::LogError(fmt::format("CreatePerks: no perk view for {}", perksId));
    // An object without a perk view would otherwise stay in the scene with nothing referring to
    // it.
    if (go) go->DestroyLater();
    return nullptr;
  }
  view->SetParent(parent);
  view->Init(isSelf);
  BindViewEvents(view);
  return view;
}

// Only a finished use takes the perk away. A click and a cancel both leave it available, which is
// why the same button can still be pressed to cancel a running use.
void PerksPresenter::BindViewEvents(const ViewRef& view) {
  view->OnClick.Assign(this, &PerksPresenter::SetPerksAvailable);
  view->OnFinish.Assign(this, &PerksPresenter::SetPerksUnAvailable);
  view->OnCancel.Assign(this, &PerksPresenter::SetPerksAvailable);
}

// The draws are made up front for the whole battle and sized by how many of each perk both players
// hold together. One mini-wand on each side gives 2 * 10 = 20 draws, and both views are handed
// that list.
void PerksPresenter::DealRandomLists() {
  const auto& user = Datas::BattleInfo::UserInfo;
  const auto& op = Datas::BattleInfo::OpInfo;
  const std::int32_t wands = CountHeld(user, kMiniWandId) + CountHeld(op, kMiniWandId);
  const std::int32_t makers = CountHeld(user, kGemMakerId) + CountHeld(op, kGemMakerId);
  using Tools::RandomTool;
  if (wands >= 1) {
    auto list = engine::List<std::int32_t>::New();
    for (std::int32_t i = 0; i < wands * kMiniWandDraws; ++i) list.Add(RandomTool::Next(100));
    for (const auto& view : {HeldView<Views::MiniWandView>(user, kMiniWandId, UserPerks1, UserPerks2),
                             HeldView<Views::MiniWandView>(op, kMiniWandId, OpPerks1, OpPerks2)})
      if (view) view->SetRandomIdxList(list);
  }
  // Without a gem maker on either side neither of its lists is made.
  if (makers < 1) return;
  auto cells = engine::List<std::int32_t>::New();
  // Scales with the perks held, so two gem makers give 140 cell draws, while the counts list below
  // stays at ten.
  for (std::int32_t i = 0; i < makers * kGemMakerCellDraws; ++i) cells.Add(RandomTool::Next(100));
  const auto own = HeldView<Views::StarMakerView>(user, kGemMakerId, UserPerks1, UserPerks2);
  const auto other = HeldView<Views::StarMakerView>(op, kGemMakerId, OpPerks1, OpPerks2);
  // One range serves both sides, the local player's view first; the pair 5 and 9 is used only when
  // neither side has a view.
  const auto ranged = own ? own : other;
  const auto range =
      ranged ? ranged->GetExplodeCellCountRange() : std::pair<std::int32_t, std::int32_t>{5, 9};
  auto counts = engine::List<std::int32_t>::New();
  for (std::int32_t i = 0; i < kGemMakerCountDraws; ++i)
    counts.Add(RandomTool::Range(range.first, range.second));
  for (const auto& view : {own, other})
    if (view) {
      view->SetRandomIdxList(cells);
      view->SetRandomCountList(counts);
    }
}

// The numbering 0 to 3 is shared with AvailabilityOf and with the used flags in
// SetPerksUnAvailable, so a change of order has to be made in all three.
PerksPresenter::ViewRef PerksPresenter::SlotView(std::int32_t slot) const {
  switch (slot) {
    case 0: return UserPerks1;
    case 1: return UserPerks2;
    case 2: return OpPerks1;
    case 3: return OpPerks2;
    default: return nullptr;
  }
}

// Gives -1 for a null view or one that fills no slot, which AvailabilityOf then turns into a null
// flag.
std::int32_t PerksPresenter::SlotOf(const ViewRef& perks) const {
  if (!perks) return -1;
  for (std::int32_t slot = 0; slot < 4; ++slot)
    if (SlotView(slot) == perks) return slot;
  return -1;
}

bool* PerksPresenter::AvailabilityOf(std::int32_t slot) {
  bool* flags[4] = {&IsUserPerks1Available, &IsUserPerks2Available, &IsOpPerks1Available,
                    &IsOpPerks2Available};
  return slot >= 0 && slot < 4 ? flags[slot] : nullptr;
}

// Answers only for the local player's slots. An opponent's view gets false even when its flag is
// set, so a press on its button goes no further.
bool PerksPresenter::IsPerksAvailable(ViewRef perks) {
  PATCHABLE(IsPerksAvailable, perks);
  if (!perks) return false;
  if (perks == UserPerks1) return IsUserPerks1Available;
  if (perks == UserPerks2) return IsUserPerks2Available;
  return false;
}

// Handles both a click and a cancel. A view outside the four slots changes no flag but still plays
// the sound.
void PerksPresenter::SetPerksAvailable(ViewRef perks) {
  PATCHABLE(SetPerksAvailable, perks);
  PlayPerksSound();
  if (bool* flag = AvailabilityOf(SlotOf(perks))) *flag = true;
}

void PerksPresenter::SetPerksUnAvailable(ViewRef perks) {
  PATCHABLE(SetPerksUnAvailable, perks);
  const std::int32_t slot = SlotOf(perks);
  if (bool* flag = AvailabilityOf(slot)) {
    *flag = false;
    // The use is also written to the stored battle data, not just to the flag here. The slot is a
    // valid index at this point because AvailabilityOf returned a flag for it.
    if (auto stored = _levelPresenter ? _levelPresenter->BattleStoredData : nullptr) {
      bool* used[4] = {&stored->IsUserPerks1Used, &stored->IsUserPerks2Used, &stored->IsOtherPerks1Used,
                       &stored->IsOtherPerks2Used};
      *used[slot] = true;
    }
  }
  PlayPerksSound();
}

// Slot 1 is tried first. When the opponent holds the same perk twice, the first use takes slot 1
// and a later one slot 2, once the first is marked as used.
PerksPresenter::ViewRef PerksPresenter::FindOpView(std::int32_t perksId) const {
  // An armed perk is in use though it holds no flow: a repeated id does not arm it again.
  auto fits = [perksId](const ViewRef& view, bool available) {
    return view && available && view->GetPerksId() == perksId && !view->IsInUse();
  };
  if (fits(OpPerks1, IsOpPerks1Available)) return OpPerks1;
  if (fits(OpPerks2, IsOpPerks2Available)) return OpPerks2;
  return nullptr;
}

void PerksPresenter::OnExecOtherPerks(std::int32_t perksId) {
  PATCHABLE(OnExecOtherPerks, perksId);
  // A use is the opponent's only on its turn, once a slot, and never twice at a time.
  if (_netService && _netService->IsSelfTurn()) {
    PLDebug::LogWarning(fmt::format("OnExecOtherPerks: {} outside the opponent's turn is ignored", perksId));
    return;
  }
  const auto running = [](const ViewRef& view) { return view && view->GetIsExecuting(); };
  // CurPerks is tested as well as the opponent's two slots because it can be a perk from either
  // side.
  if (running(CurPerks) || running(OpPerks1) || running(OpPerks2)) {
    // No player's board starts a perk while another runs (every perk, armed ones too,
    // is pressed only on a settled board): such a use did not come from a game, and
    // taking it would let two perks share the board's input here.
    PLDebug::LogWarning(fmt::format("OnExecOtherPerks: {} while a perk still runs is ignored", perksId));
    return;
  }
  auto view = FindOpView(perksId);
  if (!view) {
    PLDebug::LogWarning(fmt::format("OnExecOtherPerks: no unused perk {} of the opponent", perksId));
    return;
  }
  // Goes straight to ExecutePerks: StartUse would also send the use back over the network and run
  // the button's click state.
  view->ExecutePerks();
}

// Takes the first opponent view with this id that still accepts a cancel; a perk already past that
// point is left running. CancelPerks is called directly, so no cancel message is sent back.
void PerksPresenter::OnCancelOtherPerks(std::int32_t perksId) {
  PATCHABLE(OnCancelOtherPerks, perksId);
  for (const auto& view : {OpPerks1, OpPerks2})
    if (view && view->GetPerksId() == perksId && view->IsCancelAccepted()) {
      view->CancelPerks();
      return;
    }
  PLDebug::LogWarning(fmt::format("OnCancelOtherPerks: no waiting perk {} of the opponent", perksId));
}

// ---- The perk lessons.

void PerksPresenter::OnTutorialStart(Datas::TutorialType type, engine::Ref<engine::RectTransform> maskRect) {
  PATCHABLE(OnTutorialStart, type, maskRect);
  using Datas::TutorialType;
  // Other lessons raised through the same event are not handled here.
  if (type != TutorialType::Hammer && type != TutorialType::Shuffle) return;
  const bool isHammer = type == TutorialType::Hammer;
  const auto perksId =
      static_cast<std::int32_t>(isHammer ? Datas::PerksType::Hammer : Datas::PerksType::Shuffle);
  auto target = LessonSlot(perksId);
  // This test comes before the pause, because only the tip's callback resumes the battle; pausing
  // without a tip would leave it stopped.
  if (!target) return;
  PauseFSM();
  engine::Weak<PerksPresenter> weak(this);
  TutorialManager::Instance()->ShowPerksTip(
      target, FrontParent, fmt::format(fmt::runtime(kLessonTextKey), perksId), [weak, isHammer] {
        auto tutorial = TutorialManager::Instance();
        tutorial->HideClickView();
        // If the presenter is gone when the tip closes, the battle is not resumed from here, but
        // the lesson's state is still recorded below.
        if (auto self = weak.Lock()) self->ContinueFSM();
        if (isHammer)
          tutorial->SetHammerState(1);
        else
          tutorial->SetShuffleState(1);
      });
}

// Decides from the given facts alone and reads no battle state, so the same facts always give the
// same lesson.
Datas::TutorialType PerksPresenter::DueLesson(const PerkLessonFacts& facts) {
  using Datas::TutorialType;
  // The first-run training battles teach their own steps, and an online opponent's
  // clock would run on under the paused board.
  if (!facts.isRobotBattle || facts.isTutorialBattle || facts.isNetwork) return TutorialType::None;
  // Hammer goes first: with both perks chosen and neither lesson done, Shuffle is returned only by
  // a later call, once the hammer lesson is done.
  if (!facts.hammerDone && facts.hasHammer) return TutorialType::Hammer;
  if (!facts.shuffleDone && facts.hasShuffle) return TutorialType::Shuffle;
  return TutorialType::None;
}

void PerksPresenter::RaiseDueLesson() {
  PATCHABLE(RaiseDueLesson);
  auto tutorial = TutorialManager::Instance();
  // Nothing is raised while a tutorial is already showing, and without a listener the turn is not
  // marked, so a later call can still raise the lesson.
  if (!_netService || tutorial->IsShowing || !TutorialManager::OnTutorialStart) return;
  const PerkLessonFacts facts{
      .isRobotBattle = _netService->IsLocalAI(),
      .isTutorialBattle = _netService->IsTutorial(),
      .isNetwork = _netService->IsNetwork(),
      .hammerDone = tutorial->IsHammerDone(),
      .shuffleDone = tutorial->IsShuffleDone(),
      .hasHammer = LessonSlot(static_cast<std::int32_t>(Datas::PerksType::Hammer)) != nullptr,
      .hasShuffle = LessonSlot(static_cast<std::int32_t>(Datas::PerksType::Shuffle)) != nullptr,
  };
  const auto due = DueLesson(facts);
  if (due == Datas::TutorialType::None) return;
  const auto& gen = Datas::BattleInfo::GenInfo;
  // Gives each turn its own number as long as the side is 0 or 1: round 3, side 1 is 7 and round
  // 4, side 0 is 8. Without general info it is 0.
  const std::int32_t turn = gen ? gen->Round * 2 + gen->Side : 0;
  // A lesson is raised at most once a turn, even if this is called several times during it. The
  // mark is set before the event so a nested call stops here too.
  if (turn == _lessonTurn) return;
  _lessonTurn = turn;
  TutorialManager::OnTutorialStart(due, nullptr);
}

engine::Ref<engine::RectTransform> PerksPresenter::LessonSlot(std::int32_t perksId) const {
  const auto& user = Datas::BattleInfo::UserInfo;
  if (!user) return nullptr;
  // The lesson points at the slot the player chose, whether or not it is unlocked.
  if (user->Perks1Id == perksId) return engine::RefCast<engine::RectTransform>(_userPerks1Parent);
  // Reached only when slot 1 holds something else, so a perk chosen in both slots is shown at the
  // first.
  if (user->Perks2Id == perksId) return engine::RefCast<engine::RectTransform>(_userPerks2Parent);
  return nullptr;
}

// Leaves the HUD open to presses while the state machine is paused and the board's input check is
// stopped. ContinueFSM undoes this and has to follow, or the clock stays stopped.
void PerksPresenter::PauseFSM() {
  PATCHABLE(PauseFSM);
  auto controller = Controllers::Match3Controller::Instance();
  // The clock stops after the board is sent back to its input state: entering it starts
  // the clock again, and a turn timed out under the tip would leave the battle stuck.
  if (controller) controller->SendEvent("CheckInput");
  if (SignalBus::OnPauseTime) SignalBus::OnPauseTime();
  if (controller) {
    controller->PauseFSM();
    if (controller->UIBattlePresenter) {
      controller->UIBattlePresenter->OpenUIInput();
      controller->UIBattlePresenter->StartUIInput();
    }
  }
  // The board's input is stopped last, after the state event and the HUD calls, so that nothing
  // run earlier in this method can leave it on.
  if (auto input = InputManager::Instance()) input->StopCheckInput();
}

void PerksPresenter::ContinueFSM() {
  PATCHABLE(ContinueFSM);
  // The clock is resumed before the controller is looked up, so it runs on even when there is no
  // controller.
  if (SignalBus::OnContinueTime) SignalBus::OnContinueTime();
  auto controller = Controllers::Match3Controller::Instance();
  if (!controller) return;
  controller->ContinueFSM();
  controller->StartCheckInput();
  if (controller->UIBattlePresenter) {
    controller->UIBattlePresenter->OpenUIInput();
    controller->UIBattlePresenter->StartUIInput();
  }
  // Sent only once the state machine runs again and both inputs are open, so the battle goes back
  // to waiting for a move.
  controller->SendEvent("CheckInput");
}

}  // namespace Pelorin::Match3::Presenters
