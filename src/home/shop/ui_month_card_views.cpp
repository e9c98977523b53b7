/*
 * Runs the month card's daily claim and the spending of a protection card on the lose screen, with
 * one prize flight shared by both views. The server's reply to a claim raises the signals for the
 * card and the coin balance, starts the flights and switches the panel to its claimed state. On
 * the lose screen the flight's end step removes the pieces and then spends the card, so there the
 * flight drives what happens next. Delayed and server callbacks hold the view weakly, because it
 * may be gone when they run.
 */
#include "home/shop/ui_month_card_views.h"

#include <algorithm>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/shop/shop_rows.h"
#include "platform/analytics/event_analytics_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;
using engine::Ref;
using Services::HttpService;
using Tools::SignalBus;
using Utilities::Match3Util;

constexpr std::int64_t kDayMs = 86'400'000;
// The analytics channel of the game's own reports.
constexpr auto kBrindles = static_cast<Types::StatisticsType>(3);
// Pieces scatter this far around the start point: one unit of the art's scale, which
// is 100 canvas pixels. The home canvas measures the world in pixels; the battle's
// canvas is scaled down into the camera's world, so the scatter follows the canvas.
constexpr float kScatterPixels = 100.0f;
constexpr float kIconBox = 120.0f;
// Seconds from a fly's start to its end step.
constexpr float kFlySeconds = 2.0f;
// Most pieces one good flies; what is granted is applied whatever flies.
constexpr std::int32_t kMaxPieces = 20;

// The number of pieces is for show and does not follow the amount: 100 coins fly as 10 pieces, 101
// as 20, and a count of 0 still gives 10.
std::int32_t CoinPieces(std::int32_t count) { return count <= 100 ? 10 : 20; }

// Builds a new record with the good's id and count, so the lock time is not written into the entry
// passed in. The lock runs to the last second of the current UTC day.
Ref<Datas::Commodity> ProtectCardUntilDayEnd(const Datas::Commodity& entry) {
  auto card = engine::MakeRef<Datas::Commodity>();
  card->id = entry.id;
  card->count = entry.count;
  card->lockTime = UIBuyMonthCardView::EndOfUtcDay(engine::Time::NowMs());
  return card;
}

template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

Ref<engine::Tween> Eased(Ref<engine::Tween> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

/// The prize fly both views share: `count` copies of the coin or prize object scatter
/// around the start point and fly to the end point; `loadIcon` gives a prize piece
/// the good's icon. The view's end step runs two seconds after the call.
template <class View>
void FlyPrizes(View& view, std::int32_t idType, const Ref<Datas::Commodity>& commodity, bool loadIcon) {
  namespace tw = engine::tweens;
  // Returning here also leaves the end step unscheduled, so FinishFly does not follow a call
  // without a commodity or a start point.
  if (!commodity || !view._startTranfore) return;
  const bool coin = idType == static_cast<std::int32_t>(IdType::coin);
  // This writes the piece count into the caller's record: an entry of 250 coins leaves with count
  // 20. Code that needs the granted amount must read it before the flight.
  if (coin) commodity->count = view.PrizeCount(commodity->count);
  view._flyPrizeSequence = tw::MakeSequence();
  const auto& original = coin ? view._flyCoinPrefan : view._prizeImgObj;
  const auto origin = view._startTranfore->Position();
  const auto target = view._endTranfore ? view._endTranfore->Position() : origin;
  // A canvas scale of 1 scatters pieces up to 100 world units to each side, a scale of 0.01 up to
  // 1 unit.
  const float scatterBy = kScatterPixels * view._startTranfore->LossyScale().x;
  // A missing piece object skips the loop but not the end step below, so the view's FinishFly
  // still comes.
  for (std::int32_t i = 0; original && i < std::min(commodity->count, kMaxPieces); ++i) {
    const glm::vec3 scatter{engine::Random::Range(origin.x - scatterBy, origin.x + scatterBy),
                            engine::Random::Range(origin.y - scatterBy, origin.y + scatterBy), origin.z};
    auto piece = engine::SceneObject::Instantiate(original, view._startTranfore);
    piece->SetActive(true);
    auto t = piece->GetTransform();
    t->SetPosition(origin);
    auto& sequence = *view._flyPrizeSequence;
    if (coin) {
      // Random times spread the coins out. The move home is inserted where the outward one ends,
      // so the slowest coin lands at 0.6 + 1.2 = 1.8 seconds, before the end step destroys it at
      // 2. Longer ranges need a larger kFlySeconds.
      const float out = engine::Random::Range(0.4f, 0.6f);
      const float home = engine::Random::Range(0.8f, 1.2f);
      sequence.Insert(0.0f, tw::Move(t, scatter, out));
      sequence.Insert(out, Eased(tw::Move(t, target, home), engine::Ease::InOutSine));
      sequence.Insert(out, Eased(tw::Scale(t, 0.0f, home), engine::Ease::InOutSine));
      sequence.SetEase(engine::Ease::InOutSine);
    } else {
      if (loadIcon) {
        auto loader = Services::ConfigResourceLoader::Instance();
        auto row = ShopRows::Goods(commodity->id);
        auto image = piece->template GetComponent<engine::UiImage>();
        if (row && row->icon && image)
          loader->LoadAssetAsync(piece, Services::AssetType::ConfigImage, *row->icon,
                                 [image](Ref<engine::Sprite> sprite) {
                                   if (image && sprite)
                                     ::Pelorin::Tools::LurvikTools::Instance()->ApplyImgByConstantVal(
                                         sprite, image, kIconBox, kIconBox);
                                 });
      }
      // A prize piece first tilts and shakes in place, scatters and straightens from 0.5 to 0.8
      // seconds, then flies until 1.6, which also ends before the end step.
      sequence.Insert(0.0f, tw::LocalRotate(t, {0.0f, 0.0f, -5.0f}, 1.0f));
      sequence.Insert(0.2f, tw::ShakePosition(t, 0.2f, glm::vec3(5.0f), 50, false));
      sequence.Insert(0.5f, Eased(tw::Move(t, scatter, 0.3f), engine::Ease::OutExpo));
      sequence.Insert(0.5f, Eased(tw::LocalRotate(t, glm::vec3(0.0f), 0.3f), engine::Ease::OutExpo));
      sequence.Insert(0.8f, tw::Move(t, target, 0.8f));
    }
    // The list collects pieces from successive calls, so one EndPrizeFly removes the pieces of
    // several goods.
    view._flyCoinList.push_back(piece);
  }
  engine::Weak<View> weak(&view);
  view._finishTween = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kFlySeconds, [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  });
}

// Serves both the end step and the view's destruction. The sequence is killed before its pieces
// go, so it does not keep moving destroyed objects, and the emptied list leaves a second call
// nothing to destroy.
template <class View>
void EndPrizeFly(View& view) {
  if (view._flyPrizeSequence) view._flyPrizeSequence->Kill(false);
  for (auto& piece : view._flyCoinList)
    if (piece) piece->DestroyNow();
  view._flyCoinList.clear();
}

void KillTween(const Ref<engine::Tween>& tween) {
  if (tween) tween->Kill(false);
}

}  // namespace

// ---- The card-return panel.

void UIBattleCardReBack::Awake() {
  // Each entry holds a reference to a member, so assigning to part in the loop fills the view's
  // own field although the entry is bound as const.
  struct Named {
    Ref<engine::UiImage>& part;
    std::string_view path;
  };
  for (const auto& [part, path] :
       {Named{_lCardBg, "Window/Body/Left"}, Named{_rCardBg, "Window/Body/Right"},
        Named{_lCardPerson, "Window/Body/Left/Person"}, Named{_rCardPerson, "Window/Body/Right/Person"}})
    if (!part) part = HomeParts::Find<engine::UiImage>(*this, path);
  if (!UICardStarView) UICardStarView = HomeParts::Find<Views::UICardStarView>(*this, "Window/Body/Stars");
}

// ---- The home panel.

void UIBuyMonthCardView::Awake() {
  struct Named {
    Ref<engine::SceneObject>& part;
    std::string_view path;
  };
  for (const auto& [part, path] :
       {Named{_buyMonthCard, "Window/Buy"}, Named{_GetMonthCardPrize, "Window/Claim"},
        Named{_EndMonthPrize, "Window/Claimed"}, Named{_flyCoinPrefan, "CoinPiece"},
        Named{_prizeImgObj, "PrizePiece"}})
    if (!part) part = HomeParts::Object(*this, path);
  for (auto* piece : {&_flyCoinPrefan, &_prizeImgObj}) HomeParts::SetActive(*piece, false);
  if (!_buyBtn) _buyBtn = HomeParts::Find<engine::Button>(*this, "Window/Buy/BuyButton");
  if (!_getPrizeBtn) _getPrizeBtn = HomeParts::Find<engine::Button>(*this, "Window/Claim/ClaimButton");
  if (!_closeBtn) _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/CloseButton");
  if (!_monthCardTimeText) _monthCardTimeText = HomeParts::Find<engine::UiText>(*this, "Window/TimeLeft");
  if (!_startTranfore)
    if (auto start = HomeParts::Object(*this, "Window/FlyStart")) _startTranfore = start->GetTransform();
  // The end point is looked up by tag in the scene, not under this panel. If none is found, pieces
  // fly back to their start.
  if (!_endTranfore)
    if (auto bar = engine::SceneObject::FindWithTag("FlyTransform")) _endTranfore = bar->GetTransform();
}

void UIBuyMonthCardView::OnDestroy() {
  KillTween(_moonCardTimeDown);
  KillTween(_finishTween);
  EndPrizeFly(*this);
  MonoBase::OnDestroy();
}

void UIBuyMonthCardView::Init() {
  PATCHABLE(Init);
  Open();
}

void UIBuyMonthCardView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
}

void UIBuyMonthCardView::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
}

void UIBuyMonthCardView::MKTimeDown() { PATCHABLE(MKTimeDown); }

// Asks the server for today's prize. A failure is only logged, and the panel keeps the state it
// had.
void UIBuyMonthCardView::GetMonthCardDayPrize() {
  PATCHABLE(GetMonthCardDayPrize);
  auto param = engine::MakeRef<Datas::SWatchAdParam>();
  param->type = kClaimType;
  engine::Weak<UIBuyMonthCardView> weak(this);
  HttpService::Instance()->GetMonthCardDayPrize(
      param,
      [weak](Ref<Datas::SPurchaseCommodityResult> result) {
        if (auto self = weak.Lock()) self->OnClaimSuccess(result);
      },
      [](std::int32_t code, const std::string& text) {
        ::Pelorin::Tools::PLDebug::Log("GetMonthCardDayPrize failed: " + std::to_string(code) + " " + text);
      });
}

void UIBuyMonthCardView::OnClaimSuccess(Ref<Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(OnClaimSuccess, result);
  auto params = engine::Map<std::string, std::string>::New();
  params.Set("event_type", "2");
  Raise(SignalBus::OnLogCustom, kBrindles, std::string("month_card"), params);
  auto props = ::Pelorin::Tools::AnalyticsProps::New();
  props.Set("event_type", engine::ScriptValue(std::string("2")));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("month_card", props);
  // A reply without a body still counts as claimed: the panel changes state, but no goods fly and
  // OnMonthCardPrizeEnd is not raised.
  if (!result) return ShowClaimed();
  for (const auto& entry : result->productList) {
    if (!entry) continue;
    switch (Match3Util::GetIdType(entry->id)) {
      case IdType::ProtectCard:
        Raise(SignalBus::OnProtectCardFromServer, ProtectCardUntilDayEnd(*entry));
        FlyAnim(static_cast<std::int32_t>(IdType::ProtectCard), entry);
        break;
      // The coin entry feeds the flight alone. The balance below is set from the user's total, so
      // it does not matter that FlyPrizes rewrites this entry's count.
      case IdType::coin: FlyAnim(static_cast<std::int32_t>(IdType::coin), entry); break;
      default: break;
    }
  }
  // -1 is an answer without a coin total: the balance stays as it is.
  if (result->userProduct && result->userProduct->coin != -1)
    Raise(SignalBus::OnCoinFromServer, std::int64_t{result->userProduct->coin});
  Raise(SignalBus::OnMonthCardPrizeEnd);
  ShowClaimed();
}

// Unlike a claim, this makes no analytics report and sends no coin balance: coins and the month
// card just fly. A protection card is still announced with its lock time.
void UIBuyMonthCardView::FinishBox(std::vector<Ref<Datas::Commodity>> commodities) {
  PATCHABLE(FinishBox, commodities);
  for (const auto& entry : commodities) {
    if (!entry) continue;
    switch (const auto type = Match3Util::GetIdType(entry->id)) {
      case IdType::ProtectCard:
        FlyAnim(static_cast<std::int32_t>(type), entry);
        Raise(SignalBus::OnProtectCardFromServer, ProtectCardUntilDayEnd(*entry));
        break;
      case IdType::coin:
      case IdType::MonthlyCard: FlyAnim(static_cast<std::int32_t>(type), entry); break;
      default: break;
    }
  }
  ShowClaimed();
}

void UIBuyMonthCardView::FlyAnim(std::int32_t idType, Ref<Datas::Commodity> commodity) {
  PATCHABLE(FlyAnim, idType, commodity);
  FlyPrizes(*this, idType, commodity, true);
}

std::int32_t UIBuyMonthCardView::PrizeCount(std::int32_t Count) {
  PATCHABLE(PrizeCount, Count);
  return CoinPieces(Count);
}

void UIBuyMonthCardView::FinishFly() {
  PATCHABLE(FinishFly);
  _finishTween = nullptr;
  EndPrizeFly(*this);
}

void UIBuyMonthCardView::ShowClaimed() {
  HomeParts::SetActive(_buyMonthCard, false);
  HomeParts::SetActive(_GetMonthCardPrize, false);
  HomeParts::SetActive(_EndMonthPrize, true);
}

// Rounds down to the start of the day, then goes to its last full second: 100,000,000 has its day
// start at 86,400,000 and gives 172,799,000. Integer division rounds toward zero, so negative
// times are shifted first: -1 has its day start at -86,400,000 and gives -1,000.
std::int64_t UIBuyMonthCardView::EndOfUtcDay(std::int64_t nowMs) {
  const auto dayStart = nowMs >= 0 ? nowMs / kDayMs * kDayMs : (nowMs - kDayMs + 1) / kDayMs * kDayMs;
  return dayStart + kDayMs - 1000;
}

// ---- The lose screen's offer.

void UIBattleMonthCardView::Awake() {
  if (!_propProtectBtn) _propProtectBtn = HomeParts::Find<engine::RectTransform>(*this, "ProtectButton");
  if (!_uIBattleCardReBack) _uIBattleCardReBack = HomeParts::Find<UIBattleCardReBack>(*this, "CardReBack");
  if (!_flyCoinPrefan) _flyCoinPrefan = HomeParts::Object(*this, "CoinPiece");
  if (!_prizeImgObj) _prizeImgObj = HomeParts::Object(*this, "PrizePiece");
  for (auto* piece : {&_flyCoinPrefan, &_prizeImgObj}) HomeParts::SetActive(*piece, false);
  if (!_startTranfore)
    if (auto start = HomeParts::Object(*this, "FlyStart")) _startTranfore = start->GetTransform();
  if (!_endTranfore)
    if (auto end = HomeParts::Object(*this, "FlyEnd")) _endTranfore = end->GetTransform();
}

void UIBattleMonthCardView::OnDestroy() {
  KillTween(_twpropProtect);
  // Stopping the pending end step also stops the RepairCard that FinishFly would start, so that
  // step does not spend a card for a destroyed view.
  KillTween(_finishTween);
  EndPrizeFly(*this);
  MonoBase::OnDestroy();
}

void UIBattleMonthCardView::Init() { PATCHABLE(Init); }

void UIBattleMonthCardView::RepairCard() {
  PATCHABLE(RepairCard);
  if (_uIBattleCardReBack) _uIBattleCardReBack->Owner().SetActive(true);
  auto http = HttpService::Instance();
  // The flag is set before OnProtectCard runs, so the callback already finds the battle marked as
  // protected.
  http->BattleUseProtectCard = true;
  if (OnProtectCard) OnProtectCard();
  engine::Weak<UIBattleMonthCardView> weak(this);
  ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kRepairSeconds, [weak] {
    // Runs 2.5 seconds later whether or not the view still exists: the card's count is set to 0
    // through the service, and just the closing needs the view. InitInfo is read at that moment,
    // and it or the card may be null.
    auto info = HttpService::Instance()->InitInfo;
    if (auto card = info ? info->protectionCard() : nullptr) card->count(0);
    if (auto self = weak.Lock()) self->Close();
  });
}

void UIBattleMonthCardView::DoAppear() {
  PATCHABLE(DoAppear);
  Slide(200.0f);
}

void UIBattleMonthCardView::DoDisappear() {
  PATCHABLE(DoDisappear);
  Slide(-200.0f);
}

void UIBattleMonthCardView::Slide(float y) {
  // Killing the earlier tween keeps an appearing and a disappearing slide from pulling the button
  // in opposite directions. The new one starts from the current height, so an interrupted slide
  // turns back from there.
  KillTween(_twpropProtect);
  if (!_propProtectBtn) return;
  const auto rect = _propProtectBtn;
  _twpropProtect = engine::tweens::To(std::function<float()>([rect] { return rect->AnchoredPosition().y; }),
                                      std::function<void(float)>([rect](float value) {
                                        rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                                      }),
                                      y, 0.2f);
}

void UIBattleMonthCardView::FlyAnim(std::int32_t idType, Ref<Datas::Commodity> commodity) {
  PATCHABLE(FlyAnim, idType, commodity);
  // The prize object shows the picture of its layout.
  FlyPrizes(*this, idType, commodity, false);
}

std::int32_t UIBattleMonthCardView::PrizeCount(std::int32_t Count) {
  PATCHABLE(PrizeCount, Count);
  return CoinPieces(Count);
}

void UIBattleMonthCardView::FinishFly() {
  PATCHABLE(FinishFly);
  _finishTween = nullptr;
  EndPrizeFly(*this);
  // Comes last, so the flown pieces are gone before the card-return panel appears.
  RepairCard();
}

}  // namespace Pelorin::Match3::Views
