/*
 * Joins the static signal hub to the battle's state graph. Start gives each flow slot a handler
 * that sends a named event to the graph, Update steps the graph, and OnDestroy stops it and then
 * empties the slots. The slots outlive any one scene, which is why their handlers hold the
 * controller weakly and why the clearing matters. While enabled, the controller also answers the
 * engine's sprite atlas requests.
 */
#include "battle/match3_controller.h"

#include <utility>

#include "battle/level_presenter.h"
#include "heroes/card_presenter.h"

#include "core/input_manager.h"
#include "core/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_atlas.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Controllers {

using Tools::SignalBus;

namespace {
using FlowSlot = engine::Event<void()>;

/// The flow slots whose raise becomes a state-machine event.
struct FlowEvent {
  // Points at a static hub slot; its address also serves as part of the handler's key.
  FlowSlot* slot;
  const char* event;
};
// The names must match the events the graph's transitions wait for. Cancelling a skill and going
// back both send "Back", so the graph cannot tell them apart by name.
const FlowEvent kFlowEvents[] = {
    {&SignalBus::OnNext, "Next"},
    {&SignalBus::OnMatch, "Match"},
    {&SignalBus::OnUnmatch, "Unmatch"},
    {&SignalBus::OnAvailable, "Available"},
    {&SignalBus::OnUnavailable, "Unavailable"},
    {&SignalBus::OnFinish, "Finish"},
    {&SignalBus::OnCheckMatch, "CheckMatch"},
    {&SignalBus::OnSkill, "Skill"},
    {&SignalBus::OnCancelSkill, "Back"},
    {&SignalBus::OnPerks, "Perks"},
    {&SignalBus::OnBack, "Back"},
    {&SignalBus::OnSurrender, "Surrender"},
};

// Reaches beyond the table above, to slots other code subscribes to. A slot added to the table has
// to be added here as well.
void ClearBoardAndTurnSlots() {
  SignalBus::OnNext.Clear();
  SignalBus::OnUnmatch.Clear();
  SignalBus::OnMatch.Clear();
  SignalBus::OnAvailable.Clear();
  SignalBus::OnUnavailable.Clear();
  SignalBus::OnFinish.Clear();
  SignalBus::OnSkill.Clear();
  SignalBus::OnCancelSkill.Clear();
  SignalBus::OnPerks.Clear();
  SignalBus::OnBack.Clear();
  SignalBus::OnContinueSkill.Clear();
  SignalBus::OnCheckMatch.Clear();
  SignalBus::OnTurnChange.Clear();
  SignalBus::OnRoundChange.Clear();
  SignalBus::OnSwipeSuccess.Clear();
  SignalBus::OnEndSkillBomberman.Clear();
  SignalBus::OnSkillCarnation.Clear();
  SignalBus::OnPreItemCreate.Clear();
  SignalBus::OnPreItemInited.Clear();
  SignalBus::OnDropEnd.Clear();
  SignalBus::OnPreItemDrop.Clear();
  SignalBus::OnBattleNetStart.Clear();
  SignalBus::OnBattleNetEnd.Clear();
  SignalBus::OnSurrender.Clear();
  SignalBus::OnDropNoneStateDone.Clear();
}
}  // namespace

Match3Controller::Match3Controller() = default;
Match3Controller::~Match3Controller() = default;

engine::Ref<Match3Controller> Match3Controller::Instance() { return SceneSingleton::Instance(); }

void Match3Controller::Start() {
  PATCHABLE(Start);
  InitFSMSignals();
}

void Match3Controller::OnEnable() {
  engine::Weak<Match3Controller> self(this);
  engine::SpriteAtlas::SetRequestHandler([self](const std::string& tag, AtlasCallback callback) {
    if (auto controller = self.Lock()) controller->RequestAtlas(tag, std::move(callback));
  });
}

void Match3Controller::OnDisable() { engine::SpriteAtlas::SetRequestHandler(nullptr); }

void Match3Controller::RequestAtlas(const std::string& tag, AtlasCallback callback) {
  PATCHABLE(RequestAtlas, tag, callback);
  if (!callback) return;
  auto handle = engine::Assets::Load<engine::SpriteAtlas>(tag);
  callback(handle->ResultAs<engine::SpriteAtlas>());
  // Released only after the callback has returned, so the callback can take its own reference to
  // the atlas first.
  handle->ReleaseHandle();
}

void Match3Controller::Update() {
  // A pause stops these steps only; SendEvent does not look at it and still passes events to the
  // graph.
  if (FsmOwner && FsmOwner->IsRunning() && !FsmOwner->IsPaused()) FsmOwner->Update();
}

void Match3Controller::OnDestroy() {
  // The states' scripts hold this controller: ending the graph with the battle frees them.
  if (auto graph = std::exchange(FsmOwner, nullptr)) {
    // The member is already null at this point, so a state that calls SendEvent or EndCurAction
    // while it is being stopped finds no graph and does nothing.
    graph->Stop();
    graph->Destroy();
  }
  SceneSingleton::OnDestroy();
  // Comes after the graph has stopped, so handlers that states add on their way out are emptied
  // too.
  ClearFSMSignalbs();
}

void Match3Controller::InitFSMSignals() {
  PATCHABLE(InitFSMSignals);
  engine::Weak<Match3Controller> self(this);
  for (const auto& flow : kFlowEvents) {
    std::string event = flow.event;
    // Assign replaces the slot's content, so running this again does not make one raise send its
    // event twice.
    flow.slot->Assign(engine::HandlerKey::Of(this, reinterpret_cast<std::uintptr_t>(flow.slot)),
                      [self, event] {
                        if (auto controller = self.Lock()) controller->SendEvent(event);
                      });
  }
  // These two slots are outside the table because they set a flag and send the graph nothing.
  SignalBus::OnBattleNetStart.Assign(engine::HandlerKey::Of(this), [self] {
    if (auto controller = self.Lock()) controller->IsBattlePlaying = true;
  });
  SignalBus::OnBattleNetEnd.Assign(engine::HandlerKey::Of(this), [self] {
    if (auto controller = self.Lock()) controller->IsBattlePlaying = false;
  });
}

void Match3Controller::ClearFSMSignalbs() {
  PATCHABLE(ClearFSMSignalbs);
  ClearBoardAndTurnSlots();
}

void Match3Controller::SendEvent(const std::string& eventName) {
  PATCHABLE(SendEvent, eventName);
  // Without a graph the event is dropped, not kept for later.
  if (FsmOwner) FsmOwner->SendEvent(eventName);
}

void Match3Controller::EndCurAction() {
  PATCHABLE(EndCurAction);
  if (FsmOwner) FsmOwner->EndCurrent(true);
}

void Match3Controller::PauseFSM() {
  PATCHABLE(PauseFSM);
  if (FsmOwner) FsmOwner->Pause();
}

void Match3Controller::ContinueFSM() {
  PATCHABLE(ContinueFSM);
  if (FsmOwner) FsmOwner->Resume();
}

void Match3Controller::StartCheckInput() {
  PATCHABLE(StartCheckInput);
  // The board input and the HUD are switched independently, so a missing one does not stop the
  // other from changing.
  if (auto input = InputManager::Instance()) input->StartCheckInput();
  if (UIBattlePresenter) UIBattlePresenter->StartUIInput();
}

void Match3Controller::StopCheckInput() {
  PATCHABLE(StopCheckInput);
  if (auto input = InputManager::Instance()) input->StopCheckInput();
  if (UIBattlePresenter) UIBattlePresenter->StopUIInput();
}

bool Match3Controller::IsEndState() {
  PATCHABLE(IsEndState);
  // No graph counts as not ended, which is also the answer once OnDestroy has let the graph go.
  if (!FsmOwner) return false;
  const std::string& state = FsmOwner->CurrentStateName(true);
  // Compared by text: a state renamed in the graph must be renamed here, or the battle never reads
  // as ended.
  return state == "SurrenderEndState" || state == "BattleEndState";
}

}  // namespace Pelorin::Match3::Controllers
