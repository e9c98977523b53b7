/*
 * Binds home views and tab pages to their layout parts by path in Awake, then passes Init and many
 * entry points to script functions of the same name. Three pieces of behaviour run here.
 * CrownChange starts a routine that either builds one tween sequence for all swarms or, without
 * gains, runs the completion callback directly; landed pieces go to the script's DesObj and the
 * sequence's end to FinishFlyCrown. The wait overlay shares its Open and Close between a spinner
 * routine and a timed prompt. The notification view passes its layout request to the configuration
 * loader.
 */
#include "home/home_views.h"

#include <algorithm>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/home_side_columns.h"
#include "home/login_team.h"
#include "home/offers/ui_login_gift_items.h"
#include "home/offers/ui_super_sale_views.h"
#include "home/shop/ui_shop_product_base_view.h"
#include "net/http_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/rewards/ver2_activity_manager.h"
#include "ui/season/sticker_views.h"
#include "ui/team/ui_team_views.h"

namespace Pelorin::Match3::Views {

namespace {
using Tools::SignalBus;
/// The spinner turns this many degrees a second, clockwise.
constexpr float kSpinDegreesPerSecond = -100.0f;
constexpr double kPromptSeconds = 2.0;

// The crown fly's timing (seconds) and swarms.
constexpr float kFlyDelaySeconds = 1.0f;
// Applies when something was lost and nothing gained; a result with no change at all waits
// kFlyDelaySeconds instead.
constexpr float kLossDelaySeconds = 0.1f;
// Each piece first scatters for 0.4 to 0.6 s, then flies for 0.8 to 1.2 s, so landings fall
// between 1.2 and 1.8 s into the sequence.
constexpr float kFirstLegMin = 0.4f, kFirstLegMax = 0.6f;
constexpr float kFlightMin = 0.8f, kFlightMax = 1.2f;
constexpr float kCoinPanelSeconds = 2.0f;
/// Crowns and points spread this far (canvas pixels) around where they appear, coins
/// this far in world units around theirs.
constexpr float kSpread = 100.0f;
constexpr float kCoinSpread = 1.0f;
constexpr std::int32_t kSmallSwarmUpTo = 25, kSmallSwarm = 10, kLargeSwarm = 15;
/// Landed objects have shrunk to this (and flat: z 0).
constexpr glm::vec3 kLandedScale{0.8f, 0.8f, 0.0f};

// Skips the sound while nothing is set on the audio signal.
void PlayAudio(const char* clip) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
}
}  // namespace

void UIMainPageCrownFly::Awake() {
  auto rect = [this](const char* path) { return HomeParts::Find<engine::RectTransform>(*this, path); };
  auto transform = [this](const char* path) {
    auto object = HomeParts::Object(*this, path);
    return object ? object->GetTransform() : nullptr;
  };
  _coinTemplate = HomeParts::Object(*this, "CoinTemplate");
  _coinStartTrans = transform("CoinStart");
  _coinEndTrans = transform("CoinEnd");
  _crownTemplate = rect("CrownTemplate");
  _crownEndTrans = rect("CrownEnd");
  _papaTemplate = rect("PapaTemplate");
  _papaEndTrans = rect("PapaEnd");
  _crownStartTrans = HomeParts::Object(*this, "CrownStart");
  _papaStartTrans = HomeParts::Object(*this, "PapaStart");
  _coinObj = HomeParts::Object(*this, "CoinPanel");
  // The start points for crowns and ladder points are read once, here; moving the markers later
  // does not move the swarms' origin. The coin markers are read at each flight instead.
  if (auto start = rect("CrownStart")) _insRectV2 = start->AnchoredPosition();
  if (auto start = rect("PapaStart")) _inspapRectV2 = start->AnchoredPosition();
  // flyCrown writes this sprite back to the template before copying it, so replacing papsprite
  // changes the picture of the next swarm.
  if (auto papa = HomeParts::Find<engine::UiImage>(*this, "PapaTemplate")) papsprite = papa->sprite;
}

void UIMainPageCrownFly::OnDestroy() {
  if (CoinTween) CoinTween->Kill();
  // The signal must let go of this handler before the view is gone, or it would call into a
  // destroyed object.
  SignalBus::OnSettingFlyCoin.Remove(this, &UIMainPageCrownFly::SettingFlyCoin);
  MonoBase::OnDestroy();
}

void UIMainPageCrownFly::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

// Only forwards the callback: _onAnimationComplete, which RunCompletion reads, is not set by this
// method.
void UIMainPageCrownFly::OnComplete(std::function<void()> onComplete) {
  PATCHABLE(OnComplete, onComplete);
  CallLua("OnComplete", onComplete);
}

engine::Ref<engine::Transform> UIMainPageCrownFly::GetCoinIconTransform() {
  PATCHABLE(GetCoinIconTransform);
  return CallLua<engine::Ref<engine::Transform>>("GetCoinIconTransform");
}

// Reached from each piece's landing and again from the end of the sequence for pieces still alive;
// the script decides how a piece is removed.
void UIMainPageCrownFly::DesObj(engine::Ref<engine::SceneObject> flyCeown) {
  PATCHABLE(DesObj, flyCeown);
  CallLua("DesObj", flyCeown);
}

void UIMainPageCrownFly::FinishFlyCrown() {
  PATCHABLE(FinishFlyCrown);
  CallLua("FinishFlyCrown");
}

void UIMainPageCrownFly::CrownChange(std::int32_t val) {
  PATCHABLE(CrownChange, val);
  // The scheduler is global and not owned by this view, so the routine is started with a link to
  // it.
  engine::RoutineScheduler::Main().Start(IECrownChange(), engine::ObjectLink::To(*this));
}

std::int32_t UIMainPageCrownFly::CrownCount(std::int32_t val) {
  PATCHABLE_STATIC(UIMainPageCrownFly, CrownCount, val);
  // Losses produce no pieces: -5 gives 0, while 25 gives 10 and 26 gives 15.
  if (val <= 0) return 0;
  return val <= kSmallSwarmUpTo ? kSmallSwarm : kLargeSwarm;
}

engine::Routine UIMainPageCrownFly::IECrownChange() {
  // The routine's frame outlives the call that started it, so it holds a strong reference across
  // its waits.
  engine::Ref<UIMainPageCrownFly> self(this);
  const std::int32_t amounts[] = {self->_fadeCrown, self->_fadeCoin, self->_fadePapa};
  const bool gained = std::ranges::any_of(amounts, [](std::int32_t a) { return a > 0; });
  const bool changed = std::ranges::any_of(amounts, [](std::int32_t a) { return a != 0; });
  // One gain is enough to choose the flight. With crowns +30 and coins -5, crowns fly and
  // CrownCount turns the coins into an empty swarm. This branch leaves without RunCompletion,
  // because the end of the flight is reported through FinishFlyCrown.
  if (gained) {
    co_await engine::WaitSeconds(kFlyDelaySeconds);
    self->flyCrown();
    co_return;
  }
  // No gain from here on: pure losses wait 0.1 s, three zeros wait 1 s.
  co_await engine::WaitSeconds(changed ? kLossDelaySeconds : kFlyDelaySeconds);
  // The completion callback runs before the counter signals below, and is the last step when
  // nothing changed.
  self->RunCompletion();
  if (!changed) co_return;
  // Only losses: nothing flies, and the counters take the new totals at once.
  if (SignalBus::OnMainPageFinishCrown) SignalBus::OnMainPageFinishCrown();
  using Utilities::LoginTeam;
  if (SignalBus::OnCoinFromServer) SignalBus::OnCoinFromServer(LoginTeam::Coin());
  if (SignalBus::OnCrownFromServer) SignalBus::OnCrownFromServer(static_cast<int>(LoginTeam::CurrentCup()));
  // Unlike coins and crowns, which are sent as new totals, ladder points are sent as the change
  // itself, so a loss goes out as a negative number.
  if (SignalBus::OnMainPageFlyScore) SignalBus::OnMainPageFlyScore(self->_fadePapa);
}

void UIMainPageCrownFly::RunCompletion() {
  // The field is emptied before the call, so a second run does nothing and a callback that stores
  // a new one does not have it wiped.
  auto callback = std::exchange(_onAnimationComplete, nullptr);
  if (callback) callback();
}

void UIMainPageCrownFly::flyCrown() {
  PATCHABLE(flyCrown);
  // Has to exist before FlySwarm and FlyCoins run, since both insert their tweens into it. All
  // swarms are inserted from time 0, so they fly together, not one after another.
  FlyCrowmSequence = engine::tweens::MakeSequence();
  FlyCrowmSequence->SetEase(engine::Ease::InOutSine);
  const std::int32_t crowns = CrownCount(_fadeCrown);
  const std::int32_t coins = CrownCount(_fadeCoin);
  const std::int32_t points = CrownCount(_fadePapa);
  if (crowns > 0) {
    FlySwarm(_crownTemplate, crowns, _insRectV2, _crownEndTrans);
    PlayAudio("MC_fly_crown");
  }
  if (coins > 0) {
    FlyCoins(coins);
    PlayAudio("Fly_Coins");
  }
  // With the ladder off, points neither fly nor send their score signal from here.
  if (points > 0 && Services::HttpService::Instance()->PapaLadderState) {
    if (_papaTemplate)
      if (auto image = _papaTemplate->Owner().GetComponent<engine::UiImage>()) image->sprite = papsprite;
    FlySwarm(_papaTemplate, points, _inspapRectV2, _papaEndTrans);
    // Copied so that the delayed call needs nothing from the view, which may be gone or hold new
    // amounts by then. The 1 s delay ends shortly before the earliest landing at 1.2 s.
    const std::int32_t papa = _fadePapa;
    ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kFlyDelaySeconds, [papa] {
      if (SignalBus::OnMainPageFlyScore) SignalBus::OnMainPageFlyScore(papa);
    });
    PlayAudio("MC_fly_crown");
  }
  // The view owns the sequence, so a strong reference in its callback would form a cycle and keep
  // both alive.
  engine::Weak<UIMainPageCrownFly> weak(this);
  FlyCrowmSequence->OnComplete([weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The last piece lands as the sequence ends, and the sequence's end is heard first:
    // whatever is still there goes the way the landed ones went.
    for (const auto& piece : self->flyCeownList)
      if (piece && piece->IsAlive()) self->DesObj(piece);
    // Comes after the sweep, so the script ends the flight once the remaining live pieces have
    // been handed to DesObj.
    self->FinishFlyCrown();
  });
}

// Every copy starts at the same point and gets two legs on the shared sequence: out to a random
// spot, then on to the end marker. With a first leg of 0.5 s and a flight of 1.0 s, a piece turns
// at 0.5 s and lands at 1.5 s.
void UIMainPageCrownFly::FlySwarm(const engine::Ref<engine::RectTransform>& original, std::int32_t count,
                                  glm::vec2 start, const engine::Ref<engine::RectTransform>& end) {
  if (!original || !end) return;
  using engine::RectTransform;
  // Anchored positions are relative to an element's anchors and parent, so the end marker has to
  // share the frame of the copies, which are placed under this view's transform.
  const glm::vec2 target = end->AnchoredPosition();
  engine::Weak<UIMainPageCrownFly> weak(this);
  for (std::int32_t i = 0; i < count; ++i) {
    // The two axes are drawn separately, so pieces fill a square: a start of (0, 200) gives x from
    // -100 to 100 and y from 100 to 300.
    const glm::vec2 spread{engine::Random::Range(start.x - kSpread, start.x + kSpread),
                           engine::Random::Range(start.y - kSpread, start.y + kSpread)};
    auto copy = engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&original->Owner()),
                                                 GetTransform());
    auto rect = copy ? engine::RefCast<RectTransform>(copy->GetTransform()) : nullptr;
    // A copy without a RectTransform has no anchored position to animate, so it gets no tweens.
    if (!rect) continue;
    copy->SetActive(true);
    rect->SetAnchoredPosition(start);
    const float first = engine::Random::Range(kFirstLegMin, kFirstLegMax);
    const float flight = engine::Random::Range(kFlightMin, kFlightMax);
    FlyCrowmSequence->Insert(0.0f,
                             engine::tweens::Property(rect, &RectTransform::AnchoredPosition,
                                                      &RectTransform::SetAnchoredPosition, spread, first));
    auto land = engine::tweens::Property(rect, &RectTransform::AnchoredPosition,
                                         &RectTransform::SetAnchoredPosition, target, flight);
    // Each piece is handed over as it lands, without waiting for the rest of the swarm.
    land->SetEase(engine::Ease::InOutSine).OnComplete([weak, copy] {
      if (auto self = weak.Lock()) self->DesObj(copy);
    });
    // Placed at the moment the first leg ends; an earlier start would have two tweens writing the
    // same position.
    FlyCrowmSequence->Insert(first, land);
    auto shrink = engine::tweens::Scale(rect, kLandedScale, flight);
    shrink->SetEase(engine::Ease::InOutSine);
    // Shares start and length with the flight, so the piece reaches its final scale just as it
    // lands.
    FlyCrowmSequence->Insert(first, shrink);
    // Recorded so that the end of the sequence can find pieces whose own landing callback has not
    // been heard.
    flyCeownList.push_back(copy);
  }
}

// The same two legs as FlySwarm, but in world space: coins move by plain transform position, and
// their scatter is at most 1 world unit per axis.
void UIMainPageCrownFly::FlyCoins(std::int32_t count) {
  if (!_coinTemplate || !_coinStartTrans || !_coinEndTrans) return;
  const glm::vec3 start = _coinStartTrans->Position();
  const glm::vec3 target = _coinEndTrans->Position();
  engine::Weak<UIMainPageCrownFly> weak(this);
  for (std::int32_t i = 0; i < count; ++i) {
    // Only x and y scatter; z stays at the start marker's depth.
    const glm::vec3 spread{start.x + engine::Random::Range(-kCoinSpread, kCoinSpread),
                           start.y + engine::Random::Range(-kCoinSpread, kCoinSpread), start.z};
    auto coin = engine::SceneObject::Instantiate(_coinTemplate, _coinStartTrans);
    if (!coin) continue;
    coin->SetActive(true);
    auto t = coin->GetTransform();
    // Set in world space after parenting, so an offset stored in the template does not shift the
    // coin's start.
    t->SetPosition(start);
    const float first = engine::Random::Range(kFirstLegMin, kFirstLegMax);
    const float flight = engine::Random::Range(kFlightMin, kFlightMax);
    FlyCrowmSequence->Insert(0.0f, engine::tweens::Move(t, spread, first));
    auto land = engine::tweens::Move(t, target, flight);
    land->SetEase(engine::Ease::InOutSine).OnComplete([weak, coin] {
      if (auto self = weak.Lock()) self->DesObj(coin);
    });
    FlyCrowmSequence->Insert(first, land);
    auto shrink = engine::tweens::Scale(t, kLandedScale, flight);
    shrink->SetEase(engine::Ease::InOutSine);
    FlyCrowmSequence->Insert(first, shrink);
    flyCeownList.push_back(coin);
  }
}

void UIMainPageCrownFly::SettingFlyCoin() {
  PATCHABLE(SettingFlyCoin);
  // Restarts the countdown: calls at 0 s and 1.5 s hide the panel at 3.5 s, where the first timer
  // would have hidden it at 2 s.
  if (CoinTween) CoinTween->Kill();
  HomeParts::SetActive(_coinObj, true);
  // The timer may fire after the view is gone, so it holds the view weakly and then does nothing.
  engine::Weak<UIMainPageCrownFly> weak(this);
  CoinTween = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kCoinPanelSeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    HomeParts::SetActive(self->_coinObj, false);
    if (self->CoinTween) self->CoinTween->Kill();
  });
}

void UIHomeUserView::Awake() {
  _userImg = HomeParts::Find<engine::UiImage>(*this, "Avatar/Picture");
  _userCrown = HomeParts::Find<engine::UiText>(*this, "Cups/Value");
  _userCoin = HomeParts::Find<engine::UiText>(*this, "Coins/Value");
  _settingBtn = HomeParts::Find<engine::Button>(*this, "SettingButton");
  // The whole cups counter is the button, while for coins only the "Plus" child takes the tap.
  _clickInfo = HomeParts::Find<engine::Button>(*this, "Cups");
  _clickCoin = HomeParts::Find<engine::Button>(*this, "Coins/Plus");
  _SettingRedPoint = HomeParts::Object(*this, "SettingButton/RedPoint");
}

void UIHomeUserView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UILoadingView::Awake() {
  LoadingBGImg = HomeParts::Object(*this, "Background");
  LoadingImg = HomeParts::Object(*this, "Spinner");
  PrompImg = HomeParts::Object(*this, "Prompt");
  // The label lies inside the prompt object, so switching PrompImg on or off covers the text too.
  Prompttext = HomeParts::Find<engine::UiText>(*this, "Prompt/Body/Label");
  Tips = HomeParts::Find<UITipsView>(*this, "Tips");
}

void UILoadingView::Init() {
  PATCHABLE(Init);
  if (Tips) Tips->Init();
  // From here on Instance and ShowWait reach this overlay. The reference is weak, so they find
  // none once the overlay is gone, and a later Init of another overlay replaces it.
  instance = this;
  Close();
}

void UILoadingView::OpenWait() {
  PATCHABLE(OpenWait);
  // Prompt and spinner share one overlay, so a prompt still on show is hidden before the wait
  // appears.
  HomeParts::SetActive(PrompImg, false);
  HomeParts::SetActive(LoadingBGImg, true);
  Open();
  // One spinner at a time; it runs on the global scheduler, so only Close stops it.
  if (IEwaitloading) engine::RoutineScheduler::Main().Stop(IEwaitloading);
  // The handle is kept so that Close can stop the spinner; the routine switches the spinner image
  // on itself.
  IEwaitloading = engine::RoutineScheduler::Main().Start(IESpin());
}

void UILoadingView::CloseWait() {
  PATCHABLE(CloseWait);
  HomeParts::SetActive(LoadingBGImg, false);
  HomeParts::SetActive(LoadingImg, false);
  Close();
}

void UILoadingView::ShowWait(bool open) {
  auto loading = Instance();
  if (!loading) return;
  if (open)
    loading->OpenWait();
  else
    loading->CloseWait();
}

void UILoadingView::OpenPromp(std::string proText) {
  PATCHABLE(OpenPromp, proText);
  Open();
  // A prompt shows without the dark background that OpenWait turns on.
  HomeParts::SetActive(LoadingBGImg, false);
  engine::RoutineScheduler::Main().Start(IEPrompt(std::move(proText)));
}

void UILoadingView::Close() {
  PATCHABLE(Close);
  if (IEwaitloading) engine::RoutineScheduler::Main().Stop(IEwaitloading);
  // Clearing the handle keeps a later Close or OpenWait from stopping a routine that has already
  // been stopped.
  IEwaitloading = nullptr;
  MonoBase::Close();
}

// Turns the spinner once a frame with no end of its own: it runs until Close stops it or the view
// or spinner image is gone.
engine::Routine UILoadingView::IESpin() {
  engine::Ref<UILoadingView> self(this);
  HomeParts::SetActive(LoadingImg, true);
  for (;;) {
    // Checked every frame, because the strong reference keeps the view's memory but not its place
    // in the scene.
    if (!self->engine::Object::IsAlive() || !self->LoadingImg || !self->LoadingImg->IsAlive()) {
      // With the view alive but its spinner gone, the wait is closed so the dark screen does not
      // stay up.
      if (self->engine::Object::IsAlive()) self->CloseWait();
      co_return;
    }
    auto t = self->LoadingImg->GetTransform();
    auto euler = t->LocalEulerAngles();
    // Scaled by frame time, so the speed does not depend on frame rate: a 0.02 s frame turns it by
    // -2 degrees, a full turn takes 3.6 s.
    euler.z += kSpinDegreesPerSecond * engine::Time::DeltaTime();
    t->SetLocalEulerAngles(euler);
    co_await engine::NextFrame();
  }
}

// Takes the text by value, because the routine's frame outlives the caller's string.
engine::Routine UILoadingView::IEPrompt(std::string proText) {
  engine::Ref<UILoadingView> self(this);
  if (self->Prompttext) self->Prompttext->SetText(proText);
  HomeParts::SetActive(self->PrompImg, true);
  co_await engine::WaitSeconds(kPromptSeconds);
  // The view may have been destroyed during the wait; its parts must not be touched then.
  if (!self->engine::Object::IsAlive()) co_return;
  HomeParts::SetActive(self->PrompImg, false);
  if (self->Prompttext) self->Prompttext->SetText("");
  // Goes through this class's Close, which also stops a spinner that is still running.
  self->Close();
}

void NotificationView::LoadItemPrefab(ItemLoaded onLoaded) {
  PATCHABLE(LoadItemPrefab, onLoaded);
  // The callback is moved into the request, so it must not be used here afterwards.
  Services::ConfigResourceLoader::Instance()->LoadNotificationItemResource(std::move(onLoaded));
}

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

void UIHomePagePresenter::Awake() {
  _playBtn = Views::HomeParts::Find<engine::Button>(*this, "PlayButton");
  UIOnfire = Views::HomeParts::Find<Views::UIMainPageOnfireView>(*this, "Onfire");
  _uICupProgressView = Views::HomeParts::Find<Views::UICupProgressView>(*this, "CupProgress");
  _initMask = Views::HomeParts::Object(*this, "InitMask");
  UIProtectCardTimeDown = Views::HomeParts::Find<Views::UIMainProtectCardView>(*this, "ProtectCard");
  // Of the two side columns only the gift column is looked up; _homeActivityView is left as it
  // was.
  _homeGiftBtnView = Views::HomeParts::Find<Views::HomePageGiftView>(*this, "GiftColumn");
}

void UIHomePagePresenter::Init() {
  PATCHABLE(Init);
  // Both services are stored before the script's Init, so that it can already read them from the
  // page.
  activityManager = Managers::Ver2ActivityManager::Instance();
  httpService = Services::HttpService::Instance();
  CallLua("Init");
}

void UIHomePagePresenter::OnClickDebug() {
  PATCHABLE(OnClickDebug);
  if (Managers::TutorialManager::OnTutorialStart)
    Managers::TutorialManager::OnTutorialStart(Datas::TutorialType::LadderRewardDoneRoleTip, nullptr);
}

void UIHomePagePresenter::CloseInitMask() {
  PATCHABLE(CloseInitMask);
  Views::HomeParts::SetActive(_initMask, false);
}

void UIHomePagePresenter::OnFireAnimationComplete(std::function<void()> onComplete) {
  PATCHABLE(OnFireAnimationComplete, onComplete);
  // Without the on-fire widget the callback is dropped and does not run, so a caller cannot count
  // on it in such a layout.
  if (UIOnfire) UIOnfire->OnAnimationComplete(std::move(onComplete));
}

engine::Ref<engine::LuaTable> UIHomePagePresenter::GetCupProgressView() {
  PATCHABLE(GetCupProgressView);
  return _uICupProgressView ? _uICupProgressView->ScriptTable() : nullptr;
}

// Defined here because the header only forward-declares the shop view types its references point
// to, and destroying such references may need the full types.
UIShopPagePresenter::~UIShopPagePresenter() = default;

void UIShopPagePresenter::Awake() {
  _uIShopregion = Views::HomeParts::Find<engine::ScrollRect>(*this, "ShopRegion");
  // If the list is missing, both parents stay empty, including _singleParent below.
  if (auto items = Views::HomeParts::Object(*this, "ShopRegion/ShopItems"))
    _itemParent = items->GetTransform();
  // Single goods share the one list of the page with the other offers.
  _singleParent = _itemParent;
  _superSaleView =
      Views::HomeParts::Find<Views::UIShopSuperSaleView>(*this, "ShopRegion/ShopItems/SuperSale");
}

void UIShopPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

// This class looks up no parts of its own; its Init only passes control to the script.
void UISelectShopPage::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITeamPagePresenter::Awake() {
  _teamLockView = Views::HomeParts::Find<Views::UITeamLockView>(*this, "Lock");
  _teamTopToggleView = Views::HomeParts::Find<Views::UITeamTopToggleView>(*this, "TopToggle");
  _teamTeamPageView = Views::HomeParts::Find<Views::UITeamTeamPageView>(*this, "Teams");
  // The search page is nested under the teams page, so hiding "Teams" hides the search as well,
  // while the lock and the chat are separate branches.
  _teamSearchPageView = Views::HomeParts::Find<Views::UITeamSearchPageView>(*this, "Teams/Search");
  _teamChatPageView = Views::HomeParts::Find<Views::UITeamChatPageView>(*this, "Chat");
}

void UITeamPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIBooksPagePresenter::Awake() {
  // The three looks are only bound here; nothing in this class chooses which one shows.
  _lockPanel = Views::HomeParts::Object(*this, "Locked");
  _canUnlockPanel = Views::HomeParts::Object(*this, "Ready");
  _unlockPanel = Views::HomeParts::Object(*this, "Shelf");
  _lockBanner = Views::HomeParts::Find<engine::UiText>(*this, "Locked/Body/Banner/Label");
  _unlockBtn = Views::HomeParts::Find<engine::Button>(*this, "Ready/Body/UnlockButton");
  // The row template sits outside "Shelf/Books/Content", the parent kept for the rows, so emptying
  // that list does not remove the template.
  _bookParentTemplate = Views::HomeParts::Find<Views::UIStickersBookParentItem>(*this, "Shelf/Templates/Row");
  if (auto list = Views::HomeParts::Object(*this, "Shelf/Books/Content")) _bookParent = list->GetTransform();
}

void UIBooksPagePresenter::Init() {
  PATCHABLE(Init);
  // Stored first, so the script's Init can use the server service at once.
  _httpServer = Services::HttpService::Instance();
  CallLua("Init");
}

}  // namespace Pelorin::Match3::Presenters
