/*
 * Carries the panel from the battle's outcome to the answer on a rematch. Init fills the panel,
 * hides the parts of the entrance and waits for the chat link; the link starts the entrance
 * routine, whose last step starts the countdown. Button presses, the opponent's messages and the
 * countdown's end change the shared answer flags, and an agreement or a refusal ends in
 * CompleteLater, which runs OnComplete once per Init. _completeScheduled marks the panel as
 * settled. The listeners are dropped when the panel is disabled or destroyed.
 */
#include "ui/battle_hud/ui_friend_match_result_view.h"

#include <array>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"
#include "ui/social/chat_records.h"
#include "ui/social/chat_service.h"
#include "ui/social/chat_socket_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::BattleInfo;
using Datas::Defines;
using Pelorin::Tools::PLDebug;

// The outcome pictures in the order of the battle-over message's win type (1 to 6).
const std::array<const std::string*, 6> kResultKeys = {
    &Defines::LocalLizedKey::Game_OpponentGaveup, &Defines::LocalLizedKey::Game_YouWin,
    &Defines::LocalLizedKey::Game_LandsideWin,    &Defines::LocalLizedKey::Game_TchnicalWin,
    &Defines::LocalLizedKey::Game_YouLose,        &Defines::LocalLizedKey::Game_TechnicalLose};
// Slots in kResultKeys, one less than the win type: slot 1 is win type 2 and slot 4 is win type 5.
constexpr std::size_t kYouWin = 1;
constexpr std::size_t kYouLose = 4;

constexpr double kCompleteSeconds = 0.5;

// The check lets the panel work while nothing handles the audio signal.
void Play(const std::string& clip) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(clip);
}

void SetText(const engine::Ref<engine::UiText>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

// A part of the entrance shows and plays its arrival.
void Arrive(const engine::Ref<engine::ClipPlayer>& part) {
  if (!part) return;
  part->Owner().SetActive(true);
  part->Play("Show");
}

}  // namespace

UIFriendMatchResultView::UIFriendMatchResultView() { PATCHABLE_CONSTRUCTOR(); }
UIFriendMatchResultView::~UIFriendMatchResultView() = default;

void UIFriendMatchResultView::FindParts() {
  // The part's type is deduced from each field, so one helper serves images, texts, buttons and
  // clip players. Fields that are already filled are left alone.
  auto find = [this]<class T>(engine::Ref<T>& part, const char* path) {
    if (!part) part = HomeParts::Find<T>(*this, path);
  };
  find(_topWinImg, "Window/Top");
  find(_resultImg, "Window/Top/Result");
  find(_vspanel, "Window/Versus");
  find(_selfIconImg, "Window/Versus/Self/Icon");
  find(_selfFlagImg, "Window/Versus/Self/Flag");
  find(_selfNickText, "Window/Versus/Self/Name");
  find(_selfScoreText, "Window/Versus/Self/Score");
  find(_otherIconImg, "Window/Versus/Other/Icon");
  find(_otherFlagImg, "Window/Versus/Other/Flag");
  find(_otherNickText, "Window/Versus/Other/Name");
  find(_otherScoreText, "Window/Versus/Other/Score");
  find(_selfState, "Window/SelfState");
  find(_selfYes, "Window/SelfState/Yes");
  find(_selfNo, "Window/SelfState/No");
  find(_otherState, "Window/OtherState");
  find(_otherYes, "Window/OtherState/Yes");
  find(_otherNo, "Window/OtherState/No");
  // Each button's object is looked up twice: as a ClipPlayer for its arrival in the entrance and
  // as a Button for its clicks. Moving the object means changing both paths.
  find(_okbtn, "Window/RematchButton");
  find(_reMatchBtn, "Window/RematchButton");
  find(_nobtn, "Window/NoThanksButton");
  find(_noThankBtn, "Window/NoThanksButton");
  find(_TimeDownImg, "Window/RematchButton/Ring");
}

void UIFriendMatchResultView::Init() {
  PATCHABLE(Init);
  FindParts();
  // A repeated Init has to start without answers. A leftover _completeScheduled would make Rematch
  // and CompleteLater return at once.
  _isCountDownTimeOut = false;
  _selfReMatch = _otherReMatch = false;
  _completeScheduled = false;
  _httpService = Services::HttpService::Instance();
  _netService = Services::NetService::Instance();
  _lurvikTools = Pelorin::Tools::LurvikTools::Instance();
  // This id is both the addressee of the player's answers and the sender that incoming answers are
  // checked against.
  _otherId = BattleInfo::OpInfo ? BattleInfo::OpInfo->UserId : std::string();
  // The handlers go in once per panel object, so calling Init again does not add them a second
  // time.
  if (!_buttonsHooked) {
    if (_reMatchBtn) _reMatchBtn->onClick.Add(this, &UIFriendMatchResultView::OnRematchPressed);
    if (_noThankBtn) _noThankBtn->onClick.Add(this, &UIFriendMatchResultView::OnNoThanksPressed);
    _buttonsHooked = true;
  }
  // Filled before ShowOutcome, which indexes it. A picture that comes back null still takes its
  // slot, so the later win types stay in line.
  _resultSprites.clear();
  for (const auto* key : kResultKeys) _resultSprites.push_back(_lurvikTools->GetLocalizedSprite(*key));
  ShowOutcome();
  ShowPlayers();
  // Hidden before listening: with the link already up the entrance starts at once, and
  // its first part would be hidden again.
  Show(_TimeDownImg, false);
  for (const auto& part : {_topWinImg, _vspanel, _selfState, _otherState, _okbtn, _nobtn}) Show(part, false);
  for (const auto& mark : {_selfYes, _selfNo, _otherYes, _otherNo}) Show(mark, false);
  ListenForTheLink();
}

// Win or loss first gives a default slot, then a win type from 1 to 6 replaces it. Win type 3
// gives index 2, Game_LandsideWin, while win type 0 or 9 keeps the default.
void UIFriendMatchResultView::ShowOutcome() {
  const auto& end = BattleInfo::EndInfo;
  // Without a battle-over message the player's own record decides, and if that is missing too the
  // battle counts as lost.
  const bool won = end ? end->win : BattleInfo::UserInfo && BattleInfo::UserInfo->IsWin;
  std::size_t index = won ? kYouWin : kYouLose;
  if (end) {
    PLDebug::Log("wintype:" + std::to_string(end->wintype));
    if (end->wintype >= 1 && end->wintype <= _resultSprites.size()) index = end->wintype - 1;
  }
  if (!_resultImg) return;
  // The index stays between 0 and 5, and Init has put six slots in the list, so ShowOutcome must
  // not run before that.
  _resultImg->sprite = _resultSprites[index];
  // Without its picture the outcome shows nothing rather than a blank box.
  _resultImg->Owner().SetActive(_resultImg->sprite != nullptr);
  if (_resultImg->sprite) _resultImg->SetNativeSize();
}

void UIFriendMatchResultView::ShowPlayers() {
  // A player with no picture shows the default portrait of their side.
  const auto loader = Services::ConfigResourceLoader::Instance();
  auto show = [&](const engine::Ref<Datas::PlayerData>& player, const engine::Ref<engine::Sprite>& fallback,
                  const engine::Ref<engine::UiImage>& icon, const engine::Ref<engine::UiText>& score,
                  const engine::Ref<engine::UiText>& nick) {
    // Without a record the side keeps what the layout shows.
    if (!player) return;
    if (icon) icon->sprite = player->Icon ? player->Icon : fallback;
    SetText(score, std::to_string(player->GetScore()));
    SetText(nick, player->NickName);
  };
  show(BattleInfo::UserInfo, loader->GetDefaultUserIconImage(), _selfIconImg, _selfScoreText, _selfNickText);
  show(BattleInfo::OpInfo, loader->GetDefaultOtherIconImage(), _otherIconImg, _otherScoreText,
       _otherNickText);
}

// ---- The chat link ------------------------------------------------------------------------

void UIFriendMatchResultView::ListenForTheLink() {
  auto manager = Managers::ChatSocketManager::Instance();
  // Removed first, so that listening again does not leave two subscriptions behind.
  manager->OnSocketConnected.Remove(this, &UIFriendMatchResultView::OnMatchSocketConnect);
  if (Services::ChatService::Instance()->IsConnected())
    OnMatchSocketConnect();
  else
    manager->OnSocketConnected.Add(this, &UIFriendMatchResultView::OnMatchSocketConnect);
  // This signal is assigned, not added to, which is why StopListening clears it instead of
  // removing one handler.
  manager->OnFriendsMatchProtocol.Assign(this, &UIFriendMatchResultView::OnMatchDataReceived);
}

void UIFriendMatchResultView::StopListening() {
  auto manager = Managers::ChatSocketManager::Instance();
  manager->OnSocketConnected.Remove(this, &UIFriendMatchResultView::OnMatchSocketConnect);
  manager->OnFriendsMatchProtocol.Clear();
}

void UIFriendMatchResultView::OnMatchSocketConnect() {
  PATCHABLE(OnMatchSocketConnect);
  // A second connect signal restarts the entrance from its first part. Without the stop, two
  // routines would step through the same parts side by side.
  if (_openRoutine) _openRoutine->Stop();
  _openRoutine = engine::StartRoutine(*this, IEOpen());
}

engine::Routine UIFriendMatchResultView::IEOpen() {
  PATCHABLE_ROUTINE(IEOpen);
  // The reference lives in the coroutine's frame and keeps the panel alive across the waits.
  engine::Ref<UIFriendMatchResultView> self(this);
  // A restarted entrance must not run on top of the countdown that the previous one started.
  self->StopCountdown();
  Arrive(self->_topWinImg);
  // Counted from the start, the parts arrive at 0, 0.17, 0.67, 1.17 and 1.67 seconds, and the ring
  // appears at about 2.17 seconds, when the countdown starts.
  co_await engine::WaitSeconds(0.17);
  Arrive(self->_vspanel);
  co_await engine::WaitSeconds(0.5);
  Arrive(self->_okbtn);
  co_await engine::WaitSeconds(0.5);
  Arrive(self->_nobtn);
  co_await engine::WaitSeconds(0.5);
  Arrive(self->_selfState);
  Arrive(self->_otherState);
  co_await engine::WaitSeconds(0.5);
  Show(self->_TimeDownImg, true);
  self->DownTime();
}

// ---- The countdown -------------------------------------------------------------------------

void UIFriendMatchResultView::DownTime() {
  // The time left comes from the clock on each tick. With _timeDown at 10 and 2.5 seconds gone,
  // _timeLeft becomes 7.5 and the next tick draws the ring at 0.75.
  PATCHABLE(DownTime);
  StopCountdown();
  if (_TimeDownImg) _TimeDownImg->fillAmount = 1.0f;
  _timeLeft = static_cast<float>(_timeDown);
  _countdownStartedAt = engine::Time::TimeSinceStart();
  // The panel holds the tween, so a strong reference inside the tween's callback would keep both
  // alive in a circle.
  engine::Weak<UIFriendMatchResultView> weak(this);
  _TWTimeDown = _lurvikTools->DOLoopExec(
      _deltaTime,
      [weak] {
        auto self = weak.Lock();
        if (!self) return;
        if (!self->_TimeDownImg || self->_isCountDownTimeOut) return self->StopCountdown();
        // Drawn before the check for zero, so the ring already stands empty when the no is sent.
        self->_TimeDownImg->fillAmount = self->_timeLeft / static_cast<float>(self->_timeDown);
        if (self->_timeLeft <= 0.0f) {
          // Raised before the no is sent, so a tick that still comes only stops the countdown.
          self->_isCountDownTimeOut = true;
          self->StopCountdown();
          self->DontReMatch();
          return;
        }
        const double elapsed = engine::Time::TimeSinceStart() - self->_countdownStartedAt;
        self->_timeLeft = static_cast<float>(self->_timeDown - elapsed);
      },
      false);
}

void UIFriendMatchResultView::StopCountdown() {
  // The field is emptied before Kill, so a nested call finds nothing left to stop. With no
  // countdown running this does nothing.
  if (auto tween = std::exchange(_TWTimeDown, nullptr)) tween->Kill();
}

// ---- The answers --------------------------------------------------------------------------

void UIFriendMatchResultView::DisableButtons() {
  // Either press turns off both buttons, so the player cannot follow a yes with a no by hand.
  for (const auto& button : {_reMatchBtn, _noThankBtn})
    if (button) button->interactable = false;
  Play("AL_Normal_Click");
}

void UIFriendMatchResultView::OnRematchPressed() {
  DisableButtons();
  if (!_selfReMatch) {
    _selfReMatch = true;
    // The answer travels as 1 for yes here and as 0 for no in DontReMatch, the same values
    // OnMatchDataReceived switches on.
    Services::ChatService::Instance()->BattleFirendsRematch(_otherId, 1);
  }
  Show(_selfYes, true);
  // Settles the panel only if the opponent's yes is already in. Otherwise the countdown runs on,
  // and its end still sends a no after this yes.
  Rematch();
}

void UIFriendMatchResultView::OnNoThanksPressed() {
  DisableButtons();
  DontReMatch();
}

// Only the opponent's rematch answer counts: a message from anyone else is not
// theirs to give.
void UIFriendMatchResultView::OnMatchDataReceived(std::int32_t type,
                                                  engine::Ref<Datas::FriendMatchData> data) {
  PATCHABLE(OnMatchDataReceived, type, data);
  if (!data) return;
  PLDebug::Log("OnMatchDataReceived type:" + std::to_string(type));
  if (type != static_cast<std::int32_t>(Datas::ChatType::ReMatch) || _completeScheduled) return;
  if (data->uid != _otherId) {
    PLDebug::LogWarning("A rematch answer from someone else than the opponent is ignored: " + data->uid);
    return;
  }
  switch (data->value) {
    case 1:
      _otherReMatch = true;
      Show(_otherYes, true);
      Rematch();
      return;
    case 0:
      // The opponent's no decides for both sides, so both no marks show and no answer goes back.
      StopCountdown();
      Show(_otherNo, true);
      Show(_selfNo, true);
      _httpService->FriendReMatch = false;
      CompleteLater();
      return;
    // Any other value changes nothing, and the panel keeps waiting.
    default: return;
  }
}

// Both yes paths call this, and the later one gets through. If the opponent agrees at 3 seconds,
// that call returns at the check; the player's press at 5 seconds then stores the rematch.
void UIFriendMatchResultView::Rematch() {
  PATCHABLE(Rematch);
  // A yes that comes after the player's no (the countdown's, say) has been answered.
  if (!_selfReMatch || !_otherReMatch || _completeScheduled) return;
  PLDebug::Log("Friend rematch agreed with " + _otherId);
  StopCountdown();
  Show(_TimeDownImg, false);
  // In this stored record value holds the opponent's Cup, not the yes or no it means in a received
  // message.
  auto record = engine::MakeRef<Datas::FriendMatchData>();
  if (const auto& op = BattleInfo::OpInfo) {
    record->uid = op->UserId;
    record->nick = op->NickName;
    record->value = op->Cup;
  }
  _httpService->friendMatchData = record;
  _httpService->FriendReMatch = true;
  CompleteLater();
}

void UIFriendMatchResultView::DontReMatch() {
  PATCHABLE(DontReMatch);
  StopCountdown();
  Show(_selfNo, true);
  Services::ChatService::Instance()->BattleFirendsRematch(_otherId, 0);
  _httpService->FriendReMatch = false;
  CompleteLater();
}

// Each no (the player's, the opponent's, the countdown's) and the agreement settle the
// panel: it completes once, and answers that come later change nothing.
void UIFriendMatchResultView::CompleteLater() {
  if (_completeScheduled) return;
  // Set before the delay begins, so answers that arrive during that half second already find the
  // panel settled.
  _completeScheduled = true;
  // If the panel is gone when the delay ends, OnComplete is not run.
  engine::Weak<UIFriendMatchResultView> weak(this);
  _lurvikTools->LateExec(static_cast<float>(kCompleteSeconds), [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->_isCountDownTimeOut = false;
    if (self->OnComplete) self->OnComplete();
  });
}

// ---- Life cycle ----------------------------------------------------------------------------

void UIFriendMatchResultView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
}

void UIFriendMatchResultView::OnDisable() {
  // A disabled panel must not time out and send a no on the player's behalf.
  StopCountdown();
  _isCountDownTimeOut = false;
  StopListening();
  MonoBase::OnDisable();
}

// Repeats the steps of OnDisable, so destruction does not depend on that having run before.
void UIFriendMatchResultView::OnDestroy() {
  StopCountdown();
  StopListening();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views
