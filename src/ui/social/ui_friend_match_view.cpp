/*
 * Runs both sides of a friend battle's agreement. `Init` finds the parts and subscribes to the
 * hub; from then on `RequestFriendMatch` handles incoming challenges and `ReplyFriendMatch`
 * handles answers to the player's own. `MatchData` links the steps: the buttons and the answer
 * clock reply to whoever it names, and an agreed battle passes its friend to `OpenCardSelection`.
 * Delayed steps hold the panel weakly, because it can be destroyed while they wait.
 */
#include "ui/social/ui_friend_match_view.h"

#include "battle/link/custom_net_data.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/core/json.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "home/home_parts.h"
#include "home/home_views.h"
#include "home/login_team.h"
#include "home/main_page_controller.h"
#include "home/ui_card_select_presenter.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/social/chat_records.h"
#include "ui/social/chat_service.h"
#include "ui/social/ui_friend_page_view.h"

namespace Pelorin::Match3::Views {

namespace {

using Pelorin::Tools::PLDebug;
using Services::HttpService;
using Tools::SignalBus;

const std::string kLayout = "home/FriendMatchView.lua";
const std::string kRefuseKey = "win.challenge.refuse.doc";
const std::string kBusyKey = "win.challenge.busy.tip";

// The pop-up's slide: in, a pause, out again.
constexpr float kSlideSeconds = 0.2f;
// With the two slides of 0.2 s, the pop-up is on screen for about 0.2 + 1.0 + 0.2 = 1.4 s.
constexpr float kPopPauseSeconds = 1.0f;
const glm::vec2 kPopShown{0.0f, 0.0f};
const glm::vec2 kPopHidden{0.0f, 400.0f};
// The full view's closing animation before it hides.
constexpr float kOffSeconds = 0.3f;
// The friends page's root object, as the home page opens it.
constexpr const char* kFriendPageName = "FriendPagePresenter";
// More popups than the home page ever stacks: the back-key stack answers "closed" for
// ever while it is switched off, so closing them all needs a bound.
constexpr int kMostStackedPopups = 16;

// The hub's audio slot may be empty, and calling an empty function would throw.
void Play(const std::string& clip) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
}

void SetText(const engine::Ref<engine::UiText>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

std::string Localized(const std::string& key) {
  return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

// Returns the tween so that the caller can keep it for `Kill` and attach the next step to its end.
engine::Ref<engine::Tween> Slide(const engine::Ref<engine::RectTransform>& rect, glm::vec2 to) {
  auto tween = engine::tweens::Property(rect, &engine::RectTransform::AnchoredPosition,
                                        &engine::RectTransform::SetAnchoredPosition, to, kSlideSeconds);
  tween->SetEase(engine::Ease::Linear);
  return tween;
}

std::int32_t OwnCups() { return static_cast<std::int32_t>(Utilities::LoginTeam::CurrentCup()); }

}  // namespace

// The result is null when the layout fails to load, which is logged, or when no panel is
// instantiated, so the caller has to check it.
engine::Ref<UIFriendMatchView> UIFriendMatchView::Create(const engine::Ref<engine::Transform>& parent) {
  PATCHABLE_STATIC(UIFriendMatchView, Create, parent);
  engine::PackedLayoutAsset::RegisterLoader();
  const auto handle = engine::Assets::Load<engine::LayoutAsset>(kLayout);
  if (!handle->Succeeded()) {
    PLDebug::LogError(std::string("No friend-battle panel layout: ") + handle->Error());
    return nullptr;
  }
  const auto panel = handle->ResultAs<engine::LayoutAsset>()->Instantiate(parent);
  return panel ? panel->GetComponent<UIFriendMatchView>() : nullptr;
}

// Fills only the parts that are still empty: references set by the layout win, and a second run
// keeps what the first one found. A path that matches nothing is tolerated, since later uses test
// each part.
void UIFriendMatchView::FindParts() {
  auto object = [this](engine::Ref<engine::SceneObject>& part, const char* path) {
    if (!part) part = HomeParts::Object(*this, path);
  };
  auto find = [this]<class T>(engine::Ref<T>& part, const char* path) {
    if (!part) part = HomeParts::Find<T>(*this, path);
  };
  object(BgView, "BgView");
  object(TopView, "TopView");
  find(_yesBtn, "BgView/Window/Body/YesButton");
  find(_noBtn, "BgView/Window/Body/NoButton");
  find(_closeBtn, "BgView/Window/Body/CloseButton");
  find(_bgIconImage, "BgView/Window/Body/Icon");
  find(_bgNickname, "BgView/Window/Body/Name");
  find(_bgCupText, "BgView/Window/Body/Cups/Value");
  find(_winAnimation, "BgView/Window");
  find(_topIconImage, "TopView/Body/Icon");
  find(_topNickname, "TopView/Body/Name");
  find(_topMsgText, "TopView/Body/Message");
}

void UIFriendMatchView::Init() {
  PATCHABLE(Init);
  FindParts();
  // An empty record, not null: `OnAccept` reads `MatchData->uid` without a test, and `RefuseOther`
  // sends nothing while the uid is empty.
  MatchData = engine::MakeRef<Datas::FriendMatchData>();
  // This flag and `_buttonsHooked` let `Init` run again without subscribing twice, which would
  // handle one challenge or click two times.
  if (!_listening) {
    SignalBus::OnRequestFriendMatch.Add(this, &UIFriendMatchView::RequestFriendMatch);
    SignalBus::OnReplyFriendMatch.Add(this, &UIFriendMatchView::ReplyFriendMatch);
    _listening = true;
  }
  refuseMsg = Localized(kRefuseKey);
  if (!_buttonsHooked) {
    if (_yesBtn) _yesBtn->onClick.Add(this, &UIFriendMatchView::OnAccept);
    if (_noBtn) _noBtn->onClick.Add(this, &UIFriendMatchView::OnRefuse);
    if (_closeBtn) _closeBtn->onClick.Add(this, &UIFriendMatchView::OnRefuse);
    _buttonsHooked = true;
  }
  // An agreed rematch goes straight on to the hero selection with the stored friend.
  auto http = HttpService::Instance();
  if (http->FriendReMatch) {
    // Without a stored friend the empty record from above is passed on, so the selection does not
    // get a null.
    if (http->friendMatchData) MatchData = http->friendMatchData;
    OpenCardSelection(MatchData, false);
  }
}

// The hub and the tweens can outlast the panel, so its handlers are removed and the running clock
// and slide are stopped before the base clean-up.
void UIFriendMatchView::OnDestroy() {
  SignalBus::OnRequestFriendMatch.Remove(this, &UIFriendMatchView::RequestFriendMatch);
  SignalBus::OnReplyFriendMatch.Remove(this, &UIFriendMatchView::ReplyFriendMatch);
  StopAnswerClock();
  if (_popTween) _popTween->Kill();
  MonoBase::OnDestroy();
}

// ---- A friend's challenge -------------------------------------------------------------

void UIFriendMatchView::RequestFriendMatch(engine::Ref<Datas::FriendMatchData> friendMatchData) {
  PATCHABLE(RequestFriendMatch, friendMatchData);
  // Without a uid there is nobody to send an answer to, so such a challenge is dropped.
  if (!friendMatchData || friendMatchData->uid.empty()) return;
  // A player who cannot battle now refuses at once with the busy text. The panel does not open and
  // `MatchData` keeps its earlier value.
  if (!HttpService::Instance()->CanMatch) {
    Services::ChatService::Instance()->BattleResponseFriendsMatch(friendMatchData->uid, 0,
                                                                  Localized(kBusyKey));
    return;
  }
  Managers::MobileTaskManager::Instance().CloseTopViewWrapper();
  Play("AL_switch");
  if (_bgIconImage)
    _bgIconImage->sprite = Services::ConfigResourceLoader::Instance()->GetDefaultUserIconImage();
  SetText(_bgNickname, friendMatchData->nick);
  // In a challenge `value` carries the challenger's cups; in `ReplyFriendMatch` the same field
  // carries the answer.
  SetText(_bgCupText, std::to_string(friendMatchData->value));
  MatchData = friendMatchData;
  // `Open` hides both parts, so `BgView` has to be switched on after it, not before.
  Open();
  HomeParts::SetActive(BgView, true);
  // Nothing waits for ever: a challenge left unanswered is refused as the close button
  // would, so the challenger hears back.
  StopAnswerClock();
  engine::Weak<UIFriendMatchView> weak(this);
  // The clock remembers which challenge it was started for. After `_answerSeconds` it refuses only
  // if that same record is still in `MatchData` and the window is still showing; otherwise it does
  // nothing.
  const auto answered = friendMatchData;
  _answerTween = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(_answerSeconds, [weak, answered] {
    auto self = weak.Lock();
    if (self && self->MatchData == answered && self->BgView && self->BgView->ActiveSelf()) self->OnRefuse();
  });
}

// The answer is 1 with the player's own cups as JSON, where a refusal is 0 with plain text.
// `Close` leaves `MatchData` alone, so the friend is still there for the hero selection.
void UIFriendMatchView::OnAccept() {
  StopAnswerClock();
  Play("AL_Normal_Click");
  PLDebug::Log("Accept the friend's challenge: " + MatchData->uid);
  Datas::ChatDataMsg reply;
  reply.Cup = OwnCups();
  Services::ChatService::Instance()->BattleResponseFriendsMatch(MatchData->uid, 1, engine::ToJson(reply));
  Close();
  OpenCardSelection(MatchData, false);
}

// Serves the refuse button, the close button and the answer clock alike. The answer goes out at
// once; only the hiding waits, so that the "Off" clip can be seen.
void UIFriendMatchView::OnRefuse() {
  StopAnswerClock();
  Play("AL_Normal_Click");
  RefuseOther(refuseMsg);
  if (_winAnimation) _winAnimation->Play("Off");
  engine::Weak<UIFriendMatchView> weak(this);
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kOffSeconds, [weak] {
    if (auto self = weak.Lock()) self->Close();
  });
}

void UIFriendMatchView::RefuseOther(const std::string& msg) {
  PATCHABLE(RefuseOther, msg);
  if (MatchData && !MatchData->uid.empty())
    Services::ChatService::Instance()->BattleResponseFriendsMatch(MatchData->uid, 0, msg);
}

// The member is emptied before the kill, so repeated calls find nothing to do. That happens
// regularly: `OnAccept` stops the clock and then `Close` stops it again.
void UIFriendMatchView::StopAnswerClock() {
  if (auto tween = std::exchange(_answerTween, nullptr)) tween->Kill();
}

// ---- The answer to the player's own challenge -------------------------------------------

void UIFriendMatchView::ReplyFriendMatch(engine::Ref<Datas::FriendMatchData> friendMatchData) {
  PATCHABLE(ReplyFriendMatch, friendMatchData);
  if (!friendMatchData) return;
  // Here `value` is the answer: 0 is a refusal, shown as the pop-up with the friend's message, and
  // 1 is an acceptance, which goes straight to the hero selection. Other values are ignored.
  switch (friendMatchData->value) {
    case 0:
      Open();
      if (_topIconImage)
        _topIconImage->sprite = Services::ConfigResourceLoader::Instance()->GetDefaultUserIconImage();
      SetText(_topNickname, friendMatchData->nick);
      SetText(_topMsgText, friendMatchData->msg);
      HomeParts::SetActive(TopView, true);
      TopPop();
      return;
    case 1:
      MatchData = friendMatchData;
      Play("AL_Normal_Click");
      // True because the player sent this challenge; accepting a friend's challenge and a rematch
      // both pass false.
      OpenCardSelection(friendMatchData, true);
      return;
    default: return;
  }
}

void UIFriendMatchView::TopPop() {
  PATCHABLE(TopPop);
  Play("AL_switch");
  auto rect = TopView ? TopView->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // An earlier slide still running would move the same rectangle against the new one. The position
  // is then reset, so each pop-up starts from its hidden place.
  if (_popTween) _popTween->Kill();
  rect->SetAnchoredPosition(kPopHidden);
  engine::Weak<UIFriendMatchView> weak(this);
  _popTween = Slide(rect, kPopShown);
  // The steps are chained: the slide in ends, the pause runs, the slide out starts, and its end
  // closes the panel. Each step locks the panel again, so the chain stops if the panel is gone.
  _popTween->OnComplete([weak, rect] {
    Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kPopPauseSeconds, [weak, rect] {
      auto self = weak.Lock();
      if (!self) return;
      // Kept in the same member as the slide in, so `OnDestroy` and a new `TopPop` can kill
      // whichever slide is running.
      self->_popTween = Slide(rect, kPopHidden);
      self->_popTween->OnComplete([weak] {
        if (auto again = weak.Lock()) again->Close();
      });
    });
  });
}

// ---- Views --------------------------------------------------------------------------------

void UIFriendMatchView::OpenCardSelection(const engine::Ref<Datas::FriendMatchData>& data,
                                          bool isSelfChallenge) {
  // Either the home page or its selection screen may be absent. That is logged and nothing is
  // closed, so the player stays where they were.
  auto home = ::MainPageController::Instance();
  auto selection = home ? home->CardSelectPresenter : nullptr;
  if (!selection) {
    PLDebug::LogWarning("UIFriendMatchView: no hero selection for the friend battle");
    return;
  }
  // The friend and both flags are set before `Open`, so the selection already knows it is a friend
  // battle when it appears.
  selection->FriendData = data;
  selection->_isFriendMatch = true;
  selection->_isSelfChallenge = isSelfChallenge;
  // The challenger is usually still on the friends page, and either player may have a
  // popup open (the settings, an offer): the hero selection would open hidden under them.
  if (auto page = engine::SceneObject::Find(kFriendPageName))
    if (auto view = page->GetComponent<UIFriendPageView>()) view->Close();
  // Stops at the first call that reports nothing closed, or after 16 calls.
  auto& backKey = Managers::MobileTaskManager::Instance();
  for (int closed = 0; closed < kMostStackedPopups; ++closed)
    if (!backKey.CloseTopViewWrapper()) break;
  if (home->HomePagePresenter) home->HomePagePresenter->Close();
  selection->Open(Managers::BattleType::NormalMode);
}

// Starting with both parts hidden keeps a challenge window and a refusal pop-up from showing
// together. The caller switches on the part it wants afterwards.
void UIFriendMatchView::Open() {
  PATCHABLE(Open);
  HomeParts::SetActive(BgView, false);
  HomeParts::SetActive(TopView, false);
  MonoBase::Open();
}

void UIFriendMatchView::Close() {
  PATCHABLE(Close);
  // However the panel is closed, the clock must stop with it, or it would keep running for a
  // challenge no longer on screen.
  StopAnswerClock();
  MonoBase::Close();
}

}  // namespace Pelorin::Match3::Views
