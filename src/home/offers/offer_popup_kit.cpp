/*
 * Supplies the shared steps of the offer popups as static functions that keep no state of their
 * own. The popup passes in its timer, its labels, its buttons and its list of cells, and the
 * functions write back into them. A pack first has its parts found and its templates hidden, then
 * gets its goods turned into cells, a countdown started and its buttons wired. Timers and cells
 * belong to the popup, which hands them back to be killed or destroyed. Missing parts are skipped,
 * so a layout may leave some out.
 */
#include "home/offers/offer_popup_kit.h"

#include "config/config_resource_loader.h"
#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "home/cards/ui_card_view.h"
#include "home/home_parts.h"
#include "home/offers/ui_login_gift_items.h"
#include "home/shop/shop_text.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Tools::SignalBus;

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int64_t kDayMs = 24 * kHourMs;
constexpr const char* kPackage = "package";

// One body serves both script list types, which only need entries with `id()` and `count()`. Order
// is kept and an empty list gives an empty vector.
template <class Entry>
std::vector<OfferPopupKit::Good> Collect(const OrlamEngine::Lua::LuaList<Entry>& list) {
  std::vector<OfferPopupKit::Good> goods;
  for (int i = 0; i < list.Count(); ++i)
    if (auto entry = list.Item(i)) goods.push_back({entry->id(), entry->count()});
  return goods;
}

}  // namespace

std::string OfferPopupKit::TimeText(std::int64_t leftMs, Clock clock) {
  // Integer division truncates towards zero, as the parts of a signed span do.
  const auto days = leftMs / kDayMs;
  const auto hours = leftMs % kDayMs / kHourMs;
  if (clock == Clock::DaysOrHours && days >= 1)
    return ::Pelorin::Tools::LocalizedFormat("offer.time.dh", "{0}D {1}H", {days, hours});
  // With 90061000 ms left, days is 1 and hours is 1. The day form gives "1D 1H", while this line
  // gives 1 * 24 + 1 hours, so "25H 1M 1S".
  return ::Pelorin::Tools::LocalizedFormat(
      "offer.time.hms", "{0}H {1}M {2}S",
      {days * 24 + hours, leftMs % kHourMs / kMinuteMs, leftMs % kMinuteMs / kSecondMs});
}

std::string OfferPopupKit::CountdownLine(const std::string& key, std::int64_t leftMs, Clock clock) {
  return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key) + TimeText(leftMs, clock);
}

void OfferPopupKit::StartCountdown(Ref<engine::Tween>& timer, const Ref<engine::UiText>& label,
                                   const std::string& key, std::function<std::int64_t()> endTimeMs,
                                   Clock clock, std::function<void()> onOver) {
  // Filling a popup twice would otherwise leave two timers writing to the same label.
  Kill(timer);
  engine::Weak<engine::UiText> weakLabel(label.Get());
  // The handle lives in the popup; the step reaches it through this shared cell, so a
  // step that ends the countdown kills exactly the timer that runs it.
  auto handle = std::make_shared<Ref<engine::Tween>>();
  // The end time is asked for again on each step, so a changed end time moves the countdown. It is
  // read before the label is checked, so `endTimeMs` must still work once the label is gone.
  auto step = [weakLabel, handle, key, endTimeMs = std::move(endTimeMs), clock, onOver = std::move(onOver)] {
    const auto left = endTimeMs() - engine::Time::NowMs();
    auto text = weakLabel.Lock();
    if (!text) return Kill(*handle);
    // The line is written before the end is tested, so the label shows the final zero time before
    // `onOver` runs.
    text->SetText(CountdownLine(key, left, clock));
    if (left > 0) return;
    // The timer stops before `onOver`, which may close the popup. Only the shared cell is reset
    // here; the popup's own `timer` still refers to the killed tween until `Kill` clears it.
    Kill(*handle);
    if (onOver) onOver();
  };
  timer = ::Pelorin::Tools::LurvikTools::Instance()->DOLoopExec(1.0f, step, true);
  *handle = timer;
  // Without this direct call the label would keep its old text for the first second. An offer
  // already over therefore runs `onOver` before `StartCountdown` returns.
  step();
}

void OfferPopupKit::Kill(Ref<engine::Tween>& tween) {
  if (tween) tween->Kill(false);
  // The reset makes a second call on the same handle do nothing.
  tween.Reset();
}

void OfferPopupKit::LogPackage(std::int32_t goodsId, std::int32_t eventType) {
  auto custom = engine::Map<std::string, std::string>::New();
  custom.Set("EventDesc", kPackage);
  // This channel takes text values only, while the analytics properties below keep both numbers as
  // numbers.
  custom.Set("goodsid", std::to_string(goodsId));
  custom.Set("event_type", std::to_string(eventType));
  if (SignalBus::OnLogCustom) SignalBus::OnLogCustom(Types::StatisticsType::Brindles, kPackage, custom);
  auto props = ::Pelorin::Tools::AnalyticsProps::New();
  props.Set("EventDesc", engine::ScriptValue(std::string(kPackage)));
  props.Set("goodsid", engine::ScriptValue(goodsId));
  props.Set("event_type", engine::ScriptValue(eventType));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent(kPackage, props);
}

void OfferPopupKit::PlayAudio(const std::string& clip) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
}

void OfferPopupKit::OnClick(const Ref<engine::Button>& button, std::function<void()> onClick) {
  if (!button) return;
  // Popups are filled more than once, and without the clear one click would run the action once
  // per fill.
  button->onClick.Clear();
  button->onClick.Add([onClick = std::move(onClick)] {
    PlayAudio("AL_Normal_Click");
    onClick();
  });
}

void OfferPopupKit::SetInteractable(const Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

std::string OfferPopupKit::AvailableText(std::int32_t remaining, std::int32_t limit) {
  return ShopText::Format("win.gift.dialy.deal.available", {remaining, limit});
}

bool OfferPopupKit::ShowBuysLeft(const Ref<engine::UiText>& label, const Ref<engine::Button>& buyButton,
                                 std::int32_t remaining, std::int32_t limit) {
  if (label) label->SetText(AvailableText(remaining, limit));
  // With 2 of 3 buys left the button works again and the answer is false. With 0 of 3 the button
  // is left as it is, because the caller is about to close.
  if (remaining <= 0) return true;
  SetInteractable(buyButton, true);
  return false;
}

// `parts` is const, but its members are references, so each assignment lands in the popup's own
// field. Parts already set by the layout are kept.
void OfferPopupKit::FindPackParts(const engine::Component& view, const PackParts& parts) {
  if (!parts.cardParent) parts.cardParent = HomeParts::Object(view, "Window/Goods");
  if (!parts.prizeParent) parts.prizeParent = HomeParts::Object(view, "Window/Goods");
  if (!parts.prizeTemplate)
    parts.prizeTemplate = HomeParts::Find<UILoginGiftPrizeItemView>(view, "PrizeTemplate");
  if (!parts.cardTemplate) parts.cardTemplate = HomeParts::Find<UICardView>(view, "CardTemplate");
  if (!parts.timeText) parts.timeText = HomeParts::Find<engine::UiText>(view, "Window/TimeLeft");
  if (!parts.limitText) parts.limitText = HomeParts::Find<engine::UiText>(view, "Window/Available");
  if (!parts.closeButton) parts.closeButton = HomeParts::Find<engine::Button>(view, "Window/CloseButton");
  if (!parts.buyButton) parts.buyButton = HomeParts::Find<engine::Button>(view, "Window/BuyButton");
  if (!parts.anim) parts.anim = view.Owner().GetComponent<engine::ClipPlayer>();
  // The templates stay hidden; their copies are the cells.
  if (parts.prizeTemplate) parts.prizeTemplate->Owner().SetActive(false);
  if (parts.cardTemplate) parts.cardTemplate->Owner().SetActive(false);
}

void OfferPopupKit::ShowGoods(const CellParts& parts, const std::vector<Good>& goods, PrizeFill fill,
                              std::vector<Ref<engine::SceneObject>>& cells) {
  // Both containers may be the same "Window/Goods" object, so both are hidden before any cell is
  // made. Hiding one later could hide cells already shown.
  for (const auto& container : {parts.cardParent, parts.prizeParent})
    if (container) container->SetActive(false);
  auto loader = Services::ConfigResourceLoader::Instance();
  for (const auto& good : goods) {
    if (Utilities::Match3Util::GetIdType(good.id) == Datas::IdType::Card) {
      // A good whose template or container is missing gets no cell, and the rest still follow.
      if (!parts.cardTemplate || !parts.cardParent) continue;
      parts.cardParent->SetActive(true);
      auto object = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&parts.cardTemplate->Owner()),
                                                     parts.cardParent->GetTransform());
      // The template is hidden, so its copy has to be switched on.
      object->SetActive(true);
      auto cell = object->GetComponent<UICardView>();
      cell->Init(loader->GetCardConfig(good.id), 0, true, nullptr, nullptr);
      cell->showCount(good.count);
      // Cells are appended and old ones stay, so a popup that refills must call `DestroyCells`
      // first.
      cells.push_back(object);
      continue;
    }
    if (!parts.prizeTemplate || !parts.prizeParent) continue;
    parts.prizeParent->SetActive(true);
    auto object = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&parts.prizeTemplate->Owner()),
                                                   parts.prizeParent->GetTransform());
    object->SetActive(true);
    object->GetComponent<UILoginGiftPrizeItemView>()->Show(good.id, good.count, fill == PrizeFill::Commodity);
    cells.push_back(object);
  }
}

void OfferPopupKit::DestroyCells(std::vector<Ref<engine::SceneObject>>& cells) {
  for (auto& cell : cells)
    if (cell) cell->DestroyNow();
  // The list is emptied so that no handle to a destroyed cell is left for the next fill.
  cells.clear();
}

std::vector<OfferPopupKit::Good> OfferPopupKit::GoodsOf(
    const OrlamEngine::Lua::LuaList<LuaDatas::BaseCommodity>& list) {
  return Collect(list);
}

std::vector<OfferPopupKit::Good> OfferPopupKit::GoodsOf(
    const OrlamEngine::Lua::LuaList<LuaDatas::RewardListItem>& list) {
  return Collect(list);
}

}  // namespace Pelorin::Match3::Views
