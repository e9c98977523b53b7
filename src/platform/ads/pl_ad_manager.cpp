#include "platform/ads/pl_ad_manager.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
using Pelorin::Match3::Tools::SignalBus;

/// Runs `action`, swallowing what it throws: a screen's callback must not stop the
/// manager from clearing the video in progress.
void Invoke(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string("PLADManager: ") + e.what());
  }
}
}  // namespace

void StandInAdAgent::ShowRewardAd() {
  engine::Ref<StandInAdAgent> self(this);
  LurvikTools::Instance()->DOLateExec(0.0f, [self] {
    self->OnRewardComplete();
    self->OnRewardClose();
  });
}

void PLADManager::Init() {
  PATCHABLE(Init);
  PLDebug::Log("PLADManager Inistialize");
  _adAgent = engine::MakeRef<StandInAdAgent>();
  _adAgent->InitAds();
  _adAgent->OnRewardComplete.Add(this, &PLADManager::HandleRewardComplete);
  _adAgent->OnRewardClose.Add(this, &PLADManager::HandleRewardClose);
  _adAgent->OnRewardDisplayFailed.Add(this, &PLADManager::HandleRewardDisplayFailed);
}

bool PLADManager::CheckRewardExternalCondition() {
  PATCHABLE(CheckRewardExternalCondition);
  return false;
}

bool PLADManager::IsRewardReady(const std::string& position) {
  PATCHABLE(IsRewardReady, position);
  if (!_adAgent || !CheckRewardExternalCondition()) return false;
  if (_adAgent->IsRewardReady()) return true;
  _adAgent->SetRewardPos(position);
  return false;
}

void PLADManager::SetCustomAdId(const std::string& adId) {
  PATCHABLE(SetCustomAdId, adId);
  _adId = adId;
}

void PLADManager::LogRewardEvent(const std::string& name, bool withAdId) {
  if (!SignalBus::OnLogEvents) return;
  auto fields = engine::Map<std::string, std::string>::New();
  fields.Set("EventDesc", name);
  fields.Set("eventTargetId", _rewardPos);
  fields.Set("eventTargetdesc", _rewardLocal);
  if (withAdId) fields.Set("eventAdId", _adId);
  SignalBus::OnLogEvents(name, fields);
}

void PLADManager::ShowReward(const std::string& position, const std::string& local, Action onComplete,
                             Action onClose) {
  PATCHABLE(ShowReward, position, local, onComplete, onClose);
  PLDebug::Log("-----------reward ad start-----------");
  _onRewardCompleteAction = std::move(onComplete);
  _onRewardCloseAction = std::move(onClose);
  _rewardPos = position;
  _rewardLocal = local;
  LogRewardEvent("click_event", true);
  ShowReward(position, local);
}

void PLADManager::ShowReward(const std::string& position, const std::string& local) {
  PATCHABLE(ShowReward, position, local);
  _rewardPos = position;
  _rewardLocal = local;
  _isInterAvailable = false;
  _isRewardComplete = false;
  PauseGame();
  if (!_adAgent) return HandleRewardDisplayFailed();
  _adAgent->SetRewardPos(position);
  _adAgent->ShowRewardAd();
}

void PLADManager::HandleRewardComplete() {
  PLDebug::Log("-----------reward ad complete-----------");
  _isRewardComplete = true;
  _isInterAvailable = true;
  ContinueGame();
  LogRewardEvent("adreward_rewarded", false);
}

void PLADManager::HandleRewardClose() {
  ContinueGame();
  if (_isRewardComplete) {
    _isRewardComplete = false;
    OnRewardComplete();
    Invoke(_onRewardCompleteAction);
  }
  OnRewardClose();
  Invoke(_onRewardCloseAction);
  _onRewardCompleteAction = nullptr;
  _onRewardCloseAction = nullptr;
  _isInterAvailable = true;
}

void PLADManager::HandleRewardDisplayFailed() {
  PLDebug::Log("-----------reward ad display failed-----------");
  ContinueGame();
  Invoke(_onRewardCloseAction);
  _onRewardCompleteAction = nullptr;
  _onRewardCloseAction = nullptr;
  _isInterAvailable = true;
}

void PLADManager::PauseGame() {
  if (SignalBus::OnStopMusic) SignalBus::OnStopMusic();
  PLDebug::Log("PLADManager:PauseGame");
}

void PLADManager::ContinueGame() {
  // The music comes back a frame later, once the video's own sound has stopped.
  LurvikTools::Instance()->DOLateExec(0.0f, [] {
    if (SignalBus::OnMusicVolume1) SignalBus::OnMusicVolume1();
    PLDebug::Log("PLADManager:IEPlayMusic");
  });
}

}  // namespace Pelorin::Tools
