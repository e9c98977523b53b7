#include "ui/search/ui_search_presenter.h"

#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/battle_scene.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "engine/tween/kill_tween.h"
#include "home/main_page_controller.h"
#include "home/ui_card_select_presenter.h"
#include "net/http_service.h"
#include "platform/local_data_manager.h"
#include "records/battle_request_records.h"
#include "ui/search/search_entry.h"
#include "ui/search/ui_roll_polling_player_view.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::Defines;
using Managers::BattleType;
using Pelorin::Tools::PLDebug;
using Services::HttpService;
using Services::NetService;

// Server codes after which the player's basic info is stale (hero or perk not owned).
bool NeedsBasicInfoRefresh(std::int32_t code) { return code == 4102 || code == 4103; }

// The player's team record of the login, read leniently: a missing number is 0.
std::int32_t TeamValue(std::int32_t (LuaDatas::UserTeamData::*field)() const) {
  const auto& login = HttpService::Instance()->LoginResult;
  if (!login || !login->IsValid()) return 0;
  try {
    const auto team = login->team();
    return team ? ((*team).*field)() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The loading screens that exist: the first twelve for new players, up to nineteen
// drawn for seasoned ones, but every index past 14 shows the 14th.
constexpr std::int32_t kLastLoadingScreen = 14;
constexpr std::int32_t kSeasonedCups = 800;

const std::string kScreenLayout = "search/SearchScreen.lua";

const std::string& kFailedTitle = Defines::LocalLizedKey::MatchErrorTitle;
const std::string& kFailedDoc = Defines::LocalLizedKey::MatchErrorContent;
const std::string& kFailedBtn = Defines::LocalLizedKey::MatchErrorBtn;

}  // namespace

UISearchPresenter::UISearchPresenter() { PATCHABLE_CONSTRUCTOR(); }

template <class... A>
void UISearchPresenter::CallScript(const char* function, const A&... args) {
  CallLua(function, engine::Ref<UISearchPresenter>(this), args...);
}

std::string UISearchPresenter::Localized(const std::string& key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

void UISearchPresenter::FindParts() {
  FindSearchParts(*this);
  if (_cancelBtn && !_cancelHooked) {
    _cancelBtn->onClick.Add(this, &UISearchPresenter::OnCancelClicked);
    _cancelHooked = true;
  }
}

// The script decides what a cancel does (it asks the server first).
void UISearchPresenter::OnCancelClicked() {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
  CallScript("OnCancel");
}

void UISearchPresenter::StartRoll() {
  PATCHABLE(StartRoll);
  FindParts();
  if (!_rollPollingPlayerView) return;
  _rollPollingPlayerView->InitRolling(nullptr, _otherFlagImg, _otherNameText, _otherScoreText);
  engine::Weak<UISearchPresenter> weak(this);
  _rollPollingPlayerView->OnRollingEnded = [weak] {
    if (auto self = weak.Lock()) self->HandleRollingEnded();
  };
  _rollPollingPlayerView->StartRolling();
}

void UISearchPresenter::SetCancelInteractable(bool interactable) {
  PATCHABLE(SetCancelInteractable, interactable);
  FindParts();
  SetPartInteractable(_cancelBtn, interactable);
}

engine::Ref<UISearchPresenter> UISearchPresenter::Create(const engine::Ref<engine::Transform>& parent) {
  PATCHABLE_STATIC(UISearchPresenter, Create, parent);
  const auto screen = InstantiateSearchScreen(kScreenLayout, "search screen", parent);
  auto presenter = screen ? screen->GetComponent<UISearchPresenter>() : nullptr;
  if (presenter) presenter->FindParts();
  return presenter;
}

void UISearchPresenter::GoToBattle() {
  PATCHABLE(GoToBattle);
  EnterBattleScene();
}

// ---- Script entry points ---------------------------------------------------------

void UISearchPresenter::StartMatching(BattleType battleType) {
  PATCHABLE(StartMatching, battleType);
  FindParts();
  CallScript("startMatching", static_cast<std::int32_t>(battleType));
}

void UISearchPresenter::StartConnection(const std::string& battleWSUrl) {
  PATCHABLE(StartConnection, battleWSUrl);
  CallScript("StartConnection", battleWSUrl);
}

void UISearchPresenter::SetOpIcon(engine::Ref<engine::Sprite> sprite) {
  PATCHABLE(SetOpIcon, sprite);
  CallScript("SetOpIcon", sprite);
}

void UISearchPresenter::FadeGo2Battle() {
  PATCHABLE(FadeGo2Battle);
  CallScript("FadeGo2Battle");
}

void UISearchPresenter::Init() {
  PATCHABLE(Init);
  FindParts();
}

void UISearchPresenter::Close() {
  PATCHABLE(Close);
  CallScript("Close");
}

void UISearchPresenter::CloseView() {
  PATCHABLE(CloseView);
  MonoBase::Close();
}

void UISearchPresenter::LogBattleStart() { PATCHABLE(LogBattleStart); }

void UISearchPresenter::HandleSearchConnected() {
  PATCHABLE(HandleSearchConnected);
  PLDebug::Log(std::string("OnWSConnected"));
}

// ---- Sign-up and the player's panel ------------------------------------------------

void UISearchPresenter::CreateSignupParam() {
  PATCHABLE(CreateSignupParam);
  _signupParam = MakeSignupParam(_battleType, GetPerks());
}

std::vector<std::int32_t> UISearchPresenter::GetPerks() {
  PATCHABLE(GetPerks);
  return ChosenPerks();
}

void UISearchPresenter::SetUIView() {
  PATCHABLE(SetUIView);
  FindParts();
  StartOwnSearchPanel(*this);
}

// ---- The session's answers ----------------------------------------------------------

void UISearchPresenter::InitNetServiceCallbacks() {
  PATCHABLE(InitNetServiceCallbacks);
  auto net = NetService::Instance();
  net->OnMatchAI.Add(this, &UISearchPresenter::HandleSearchMatchAI);
  net->OnOpCancelMatch.Add(this, &UISearchPresenter::HandleSearchOpCancelMatch);
  net->OnInitInfoReceived.Add(this, &UISearchPresenter::HandleSearchInitInfoReceived);
  net->OnError.Add(this, &UISearchPresenter::HandleSearchError);
}

void UISearchPresenter::ClearNetServiceCallbacks() {
  PATCHABLE(ClearNetServiceCallbacks);
  auto net = NetService::Instance();
  net->OnMatchAI.Remove(this, &UISearchPresenter::HandleSearchMatchAI);
  net->OnOpCancelMatch.Remove(this, &UISearchPresenter::HandleSearchOpCancelMatch);
  net->OnInitInfoReceived.Remove(this, &UISearchPresenter::HandleSearchInitInfoReceived);
  net->OnError.Remove(this, &UISearchPresenter::HandleSearchError);
}

void UISearchPresenter::HandleSearchMatchAI() {
  PATCHABLE(HandleSearchMatchAI);
  PLDebug::Log(std::string("OnMatchAI"));
  auto net = NetService::Instance();
  net->OnMatchAI.Remove(this, &UISearchPresenter::HandleSearchMatchAI);
  StopLocalAICountdown();
  net->StopBattleWS(false);
  _isLocalAvailable = true;
  OnEndLocalAICountdown();
}

void UISearchPresenter::HandleSearchOpCancelMatch() {
  PATCHABLE(HandleSearchOpCancelMatch);
  PLDebug::Log(std::string("OnCancelMatch"));
  auto net = NetService::Instance();
  net->OnOpCancelMatch.Remove(this, &UISearchPresenter::HandleSearchOpCancelMatch);
  StopLocalAICountdown();
  net->StopBattleWS(false);
  TipClose(kFailedTitle, kFailedDoc, kFailedBtn);
}

void UISearchPresenter::HandleSearchInitInfoReceived(engine::Ref<Datas::WInitBattleInfoResult> result) {
  PATCHABLE(HandleSearchInitInfoReceived, result);
  PLDebug::Log(std::string("OnInitInfoReceived"));
  NetService::Instance()->OnInitInfoReceived.Remove(this, &UISearchPresenter::HandleSearchInitInfoReceived);
  StopLocalAICountdown();
  SetWSInitInfo(result);
}

void UISearchPresenter::HandleSearchError(std::int32_t code) {
  PATCHABLE(HandleSearchError, code);
  PLDebug::LogWarning("Match Error:" + std::to_string(code));
  StopLocalAICountdown();
  NetService::Instance()->StopBattleWS(false);
  if (NeedsBasicInfoRefresh(code)) HttpService::Instance()->UpdateUserBasicInfo(nullptr);
  TipClose(kFailedTitle, kFailedDoc, kFailedBtn);
}

void UISearchPresenter::SetWSInitInfo(engine::Ref<Datas::WInitBattleInfoResult> result) {
  PATCHABLE(SetWSInitInfo, result);
  if (_isInitInfoReceived) return;
  auto net = NetService::Instance();
  net->PlayType = Types::PlayType::NetPlayer;
  net->InitBattleInfo(result);
  SetInitInfo();
}

void UISearchPresenter::StartLocalAIBattle(engine::Ref<Datas::SLocalInitInfoResult> result) {
  PATCHABLE(StartLocalAIBattle, result);
  auto net = NetService::Instance();
  net->PlayType = Types::PlayType::LocalAI;
  net->InitLocalBattleInfo(result);
  SetInitInfo();
}

// ---- A battle was found --------------------------------------------------------------

void UISearchPresenter::SetInitInfo() {
  PATCHABLE(SetInitInfo);
  StopMatchCountdown();
  StopLocalAICountdown();
  SetPartInteractable(_cancelBtn, false);
  _isChangeSceneAvailable = true;
  _isLocalAvailable = false;
  SetPartText(_tipText, Localized(Defines::LocalLizedKey::SearchMatchFound));
  _isInitInfoReceived = true;

  ChooseLoadingScreen();
  CountDefaultPerks();

  SetPartInteractable(_cancelBtn, false);
  engine::KillTween(_endRollTweener);
  engine::Weak<UISearchPresenter> weak(this);
  _endRollTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(1.5f, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    EndRoll(self->_rollPollingPlayerView);
    engine::KillTween(self->_timePassedTweener);
    self->_timeStart = 0;
  });
}

std::int32_t UISearchPresenter::LoadingIndex(std::int32_t maxCup, std::int32_t drawn,
                                             std::int32_t loadingState) {
  PATCHABLE_STATIC(UISearchPresenter, LoadingIndex, maxCup, drawn, loadingState);
  (void)maxCup;
  return loadingState == 0 && drawn <= kLastLoadingScreen ? drawn : kLastLoadingScreen;
}

void UISearchPresenter::ChooseLoadingScreen() {
  const std::int32_t maxCup = TeamValue(&LuaDatas::UserTeamData::max_cup);
  const std::int32_t drawn = engine::Random::Range(1, maxCup < kSeasonedCups ? 13 : 20);
  const std::int32_t state = Managers::LocalDataManager::Instance()->GetLoadingState();
  const std::int32_t index = LoadingIndex(maxCup, drawn, state);
  Services::BattleResourceLoader::Instance()->LoadLoadingPrefab(fmt::format("Loadings/Loading_{}.lua", index),
                                                                nullptr);
}

// From the cups at which perks can be chosen, a run of battles on the two free perks is
// counted (the home page suggests better ones); any other pair ends the run.
void UISearchPresenter::CountDefaultPerks() {
  try {
    if (TeamValue(&LuaDatas::UserTeamData::max_cup) >= Defines::Val::PerksViewUnlockCup) {
      const auto& user = Datas::BattleInfo::UserInfo;
      const bool freePair = user && Utilities::Match3Util::IsFreePerks(user->Perks1Id) &&
                            Utilities::Match3Util::IsFreePerks(user->Perks2Id);
      const auto& key = Defines::NameVal::UseDefPerkesCount;
      engine::Preferences::SetInt(key, freePair ? engine::Preferences::GetInt(key, 0) + 1 : 0);
    }
    LogBattleStart();
  } catch (const std::exception& e) {
    PLDebug::LogErrorFormat("LogBattleStart error->{0}", {e.what()});
  }
}

void UISearchPresenter::HandleRollingEnded() {
  PATCHABLE(HandleRollingEnded);
  if (Tools::SignalBus::OnStopAudio) Tools::SignalBus::OnStopAudio("VS_match_in");
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("VS_match_on");
  engine::KillTween(_endRollTweener);
  engine::Weak<UISearchPresenter> weak(this);
  _endRollTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(2.0f, [weak] {
    if (auto self = weak.Lock()) self->FadeGo2Battle();
  });
}

// ---- The robot fallback --------------------------------------------------------------

void UISearchPresenter::StartLocalAICountdown() {
  PATCHABLE(StartLocalAICountdown);
  _isLocalAvailable = true;
  const auto type = static_cast<std::int32_t>(_battleType);
  if (_battleType == BattleType::FriendBattleMode || type < 0 || type > 4) return;
  engine::KillTween(_localAITweener);
  engine::Weak<UISearchPresenter> weak(this);
  _localAITweener =
      Pelorin::Tools::LurvikTools::Instance()->DOLateExec(static_cast<float>(_localAIDelay), [weak] {
        if (auto self = weak.Lock()) self->OnEndLocalAICountdown();
      });
}

void UISearchPresenter::OnEndLocalAICountdown() {
  PATCHABLE(OnEndLocalAICountdown);
  if (!_isLocalAvailable) return;
  auto net = NetService::Instance();
  net->StopBattleWS(false);
  net->Reset();
  StopLocalAICountdown();
  engine::Weak<UISearchPresenter> weak(this);
  _localAIPost = HttpService::Instance()->RequestLocalBattleInitInfo(
      _signupParam,
      [weak](engine::Ref<Datas::SLocalInitInfoResult> result) {
        if (auto self = weak.Lock()) self->StartLocalAIBattle(result);
      },
      [weak](std::int32_t code, const std::string&) {
        if (auto self = weak.Lock()) self->HandleSearchHttpError(code);
      },
      Datas::PostRetryType::TipRetry);
}

void UISearchPresenter::StopLocalAICountdown() {
  PATCHABLE(StopLocalAICountdown);
  _isLocalAvailable = false;
  engine::KillTween(_localAITweener);
}

// ---- The give-up countdown -----------------------------------------------------------

void UISearchPresenter::StartMatchCountdown() {
  PATCHABLE(StartMatchCountdown);
  StopMatchCountdown();
  _matchCountDownStartDt = Pelorin::Tools::DateTime::Now();
  PLDebug::LogFormat("MatchCountdownStart->{0}", {_matchCountDownStartDt.Format(_formatHHmmss)});
  engine::Weak<UISearchPresenter> weak(this);
  _maxMatchTweener =
      Pelorin::Tools::LurvikTools::Instance()->DOLateExec(static_cast<float>(_maxMatchDelay), [weak] {
        if (auto self = weak.Lock()) self->OnMatchCountdown();
      });
}

void UISearchPresenter::OnMatchCountdown() {
  PATCHABLE(OnMatchCountdown);
  if (!_isMatchTimeoutAvailable) return;
  _matchCountDownEndDt = Pelorin::Tools::DateTime::Now();
  const double seconds = static_cast<double>(_matchCountDownEndDt - _matchCountDownStartDt) /
                         Pelorin::Tools::DateTime::kTicksPerSecond;
  PLDebug::LogFormat("MatchCountDownEndDt->{0}----------interval->{1}",
                     {_matchCountDownEndDt.Format(_formatHHmmss), fmt::format("{:.1f}", seconds)});
  TipClose(kFailedTitle, kFailedDoc, kFailedBtn);
}

void UISearchPresenter::StopMatchCountdown() {
  PATCHABLE(StopMatchCountdown);
  _isMatchTimeoutAvailable = false;
  engine::KillTween(_maxMatchTweener);
}

// ---- Failure ---------------------------------------------------------------------------

void UISearchPresenter::HandleSearchHttpError(std::int32_t errorCode) {
  PATCHABLE(HandleSearchHttpError, errorCode);
  if (NeedsBasicInfoRefresh(errorCode)) HttpService::Instance()->UpdateUserBasicInfo(nullptr);
  TipClose(kFailedTitle, kFailedDoc, kFailedBtn);
}

void UISearchPresenter::TipClose(const std::string& titleKey, const std::string& contentKey,
                                 const std::string& btnKey) {
  PATCHABLE(TipClose, titleKey, contentKey, btnKey);
  _isInitInfoReceived = false;
  NetService::Instance()->StopBattleWS(false);
  for (auto* post : {&_signupPost, &_cancelPost, &_localAIPost})
    if (*post) (*post)->Stop();
  CloseCountdown();
  ShowFailureTip(titleKey, contentKey, btnKey);
}

void UISearchPresenter::ShowFailureTip(const std::string& titleKey, const std::string& contentKey,
                                       const std::string& btnKey) {
  engine::Weak<UISearchPresenter> weak(this);
  Pelorin::Tools::LurvikTools::Instance()->OpenTip(
      titleKey, contentKey, btnKey,
      [weak] {
        // Back on the home page the hero cards show what the failed search may have changed.
        if (auto home = ::MainPageController::Instance(); home && home->CardSelectPresenter) {
          home->CardSelectPresenter->RefreshCardDisplayViews();
          home->CardSelectPresenter->UpdateCardEnableLayout();
        }
        if (auto self = weak.Lock()) self->Close();
      },
      "");
}

void UISearchPresenter::CloseCountdown() {
  PATCHABLE(CloseCountdown);
  _isChangeSceneAvailable = false;
  if (_rollPollingPlayerView) _rollPollingPlayerView->StopRolling();
  engine::KillTween(_timePassedTweener);
  engine::KillTween(_endRollTweener);
  StopLocalAICountdown();
  StopMatchCountdown();
}

}  // namespace Pelorin::Match3::Views
