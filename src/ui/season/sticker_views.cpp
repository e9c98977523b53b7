/*
 * Runs the native side of the sticker screens: a progress bar, a prize cell whose rewards fly to a
 * target, a drag item that relays input and overlaps to its script, and access to the sticker and
 * compensation records in the HTTP service's initial info. The bar runs a text tween and a width
 * routine side by side for the same time, and the routine is what notifies listeners. The prize
 * cell stores its commodity in init, FlyPrize picks a flight from it, and the end of the flight
 * destroys the copies before reporting.
 */
#include "ui/season/sticker_views.h"

#include <charconv>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/season/season_goods.h"

namespace Pelorin::Match3::Views {

using Datas::IdType;
using Services::ConfigResourceLoader;
using G = SeasonGoods;

// ---- Progress bar.

float UIStickersProg::Width(std::int32_t val, std::int32_t max) const {
  // Maps val/max linearly onto the width range: with widths 20 to 220, 3 of 10 gives 20 + 0.3 *
  // 200 = 80. The guard keeps a zero goal from dividing by zero. A val above max is not clamped
  // here, so Grow clamps it beforehand.
  if (max <= 0) return _minWidth;
  return _minWidth + static_cast<float>(val) / static_cast<float>(max) * (_maxWidth - _minWidth);
}

void UIStickersProg::Init() {
  PATCHABLE(Init);
  if (_progressRtsfm) _progressImg = _progressRtsfm->Owner().GetComponent<engine::UiImage>();
  if (_progressImg) _imgType = _progressImg->type;
  // Starts the bar at its minimum width with the text "0/0".
  SetDefProgre(0, 0);
}

// Sets the bar at once, without animation or callbacks. The arguments are max then val, the
// reverse of SetData. A val above max restarts at 0, so 7 of 5 reads "0/5", whereas Grow would
// fill the bar.
void UIStickersProg::SetDefProgre(std::int32_t max, std::int32_t val) {
  PATCHABLE(SetDefProgre, max, val);
  if (val > max) val = 0;
  if (_progressRtsfm) {
    float width = Width(val, max);
    if (width - _minWidth > _maxWidth - _minWidth) width = 0.0f;
    _progressRtsfm->SetSizeDelta({width, _progressRtsfm->SizeDelta().y});
  }
  if (_progressText) _progressText->SetText(fmt::format("{0}/{1}", val, max));
}

void UIStickersProg::SetData(std::int32_t val, std::int32_t max) {
  PATCHABLE(SetData, val, max);
  Grow(val, max, true);
}

void UIStickersProg::SetDataWithoutCallback(std::int32_t val, std::int32_t max) {
  PATCHABLE(SetDataWithoutCallback, val, max);
  Grow(val, max, false);
}

void UIStickersProg::Grow(std::int32_t val, std::int32_t max, bool needCallback) {
  if (val > max) val = max;
  // Has to run before the routine starts, as it sets the finish flag that the routine reads at its
  // end. Without a rect the text still counts up, but no routine runs and so no callback fires.
  FadeChangeCoin(val, max);
  if (!_progressRtsfm) return;
  // Growth starts from the width now on screen, so a new value that arrives during a run does not
  // make the bar jump back.
  const glm::vec2 from = _progressRtsfm->SizeDelta();
  _routineHandle =
      engine::StartRoutine(*this, TweenMoveToPos(from, {Width(val, max), from.y}, kSeconds, needCallback));
}

void UIStickersProg::FadeChangeCoin(std::int32_t val, std::int32_t max) {
  PATCHABLE(FadeChangeCoin, val, max);
  // Two live tweens would both write the label.
  if (_coinTweener) _coinTweener->Kill();
  // The text reads "value/max"; the count-up starts from the value shown.
  const std::string shown = _progressText ? _progressText->Text() : std::string();
  std::int32_t current = 0;
  // Parsing stops at the slash, so "3/10" gives 3; empty or non-numeric text leaves current at 0.
  // With val 7 the label then counts from 3 to 7.
  std::from_chars(shown.data(), shown.data() + shown.size(), current);
  std::int32_t target = val;
  // Reaching max marks this run as a finishing one, which makes TweenMoveToPos call
  // OnProgressComplete rather than OnProgressUpdata.
  if (val >= max) {
    _isFinishProgess = true;
    target = max;
  }
  engine::Weak<UIStickersProg> weak(this);
  _coinTweener = engine::tweens::To([current] { return current; },
                                    [weak, max](int value) {
                                      if (auto self = weak.Lock(); self && self->_progressText)
                                        self->_progressText->SetText(fmt::format("{0}/{1}", value, max));
                                    },
                                    target, kSeconds);
}

engine::Routine UIStickersProg::TweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay,
                                               bool needCallback) {
  PATCHABLE_ROUTINE(TweenMoveToPos, pos, v2Pos, delay, needCallback);
  const std::int32_t move = ++_moves;
  float elapsed = 0.0f;
  // The clock starts a frame late, so the frame that requested the growth adds no time.
  co_await engine::NextFrame();
  while (true) {
    elapsed += engine::Time::DeltaTime();
    const bool done = elapsed >= delay;
    // The last step writes the exact target, so a long frame cannot overshoot. It also keeps a
    // delay of 0 from reaching the division, since done is then true on the first pass.
    if (_progressRtsfm) _progressRtsfm->SetSizeDelta(done ? v2Pos : pos + (v2Pos - pos) * (elapsed / delay));
    if (done) break;
    co_await engine::NextFrame();
  }
  // Another resize that is still running ends with this one; this routine simply ends.
  if (move != _moves && _routineHandle && _routineHandle->IsRunning())
    engine::RoutineScheduler::Main().Stop(_routineHandle);
  if (!needCallback) co_return;
  if (_isFinishProgess) {
    // Cleared before the callback, so a listener that starts another finishing run from inside it
    // does not lose the new flag.
    _isFinishProgess = false;
    if (OnProgressComplete) OnProgressComplete();
  } else if (OnProgressUpdata) {
    OnProgressUpdata();
  }
}

float UIStickersProg::GetProgress() {
  PATCHABLE(GetProgress);
  return _progress;
}

// ---- Prize cell.

void UIStickerPrizeItem::init(engine::Ref<LuaDatas::BaseCommodity> baseCommodity) {
  PATCHABLE(init, baseCommodity);
  _baseCommodity = baseCommodity;
  _flyObjs.clear();
  // The null commodity is already stored by now, so a later FlyPrize reports at once.
  if (!baseCommodity) return;
  const std::int32_t id = baseCommodity->id(), count = baseCommodity->count();
  if (_clickInfo) {
    // One tap handler for the cell, whatever it shows now.
    engine::Weak<UIStickerPrizeItem> weak(this);
    // The cell can be filled again; without the removal, one tap would also open the info of the
    // earlier prize.
    _clickInfo->onClick.Remove(engine::HandlerKey::Of(this));
    _clickInfo->onClick.Add(engine::HandlerKey::Of(this), [weak, id, count] {
      if (auto self = weak.Lock(); self && self->uIClickInfoView)
        self->uIClickInfoView->showClickInfo(id, count, 1.0f);
    });
  }
  if (_prizeCount) {
    // A count of 3 reads "x 3"; zero or less blanks the label and hides it.
    _prizeCount->SetText(count > 0 ? fmt::format("x {0}", count) : std::string());
    G::Show(_prizeCount, count > 0);
  }
  switch (G::KindOf(id)) {
    case IdType::Expression:
      if (_prizeImage) _prizeImage->SetEnabled(false);
      G::Show(_prizecard, false);
      G::MakeEmote(ExpImgTemplate, _ExpTrans, id);
      return;
    case IdType::Card:
      if (_prizeImage) _prizeImage->SetEnabled(false);
      if (_prizecard) {
        _prizecard->Init(ConfigResourceLoader::Instance()->GetCardConfig(id), 0, true, nullptr, nullptr);
        G::Show(_prizecard, true);
      }
      return;
    default:
      G::Show(_prizecard, false);
      if (_prizeImage) _prizeImage->SetEnabled(true);
      G::LoadIcon(_prizeImage, id);
  }
}

// Kinds without a flight, and a cell without a commodity, report straight away, so the listener
// does not wait for an animation that never starts.
void UIStickerPrizeItem::FlyPrize() {
  PATCHABLE(FlyPrize);
  if (!_baseCommodity) return ReportCollected();
  switch (G::KindOf(_baseCommodity->id())) {
    case IdType::coin: return FlyCoin(_baseCommodity->count());
    case IdType::Card: return FlyCard(_baseCommodity);
    case IdType::Firecount:
    case IdType::Firetime:
    // One picture flies, whatever the count.
    case IdType::Spin: return FlyImage(1);
    default: ReportCollected();
  }
}

void UIStickerPrizeItem::Fly(std::int32_t copies, const MakeCopy& make) {
  // A flight still under way is stopped before its handle is replaced.
  if (FlyPrizeSequence) FlyPrizeSequence->Kill();
  FlyPrizeSequence = engine::tweens::MakeSequence();
  FlyPrizeSequence->SetEase(engine::Ease::InOutSine);
  if (_startTranfore) {
    const glm::vec3 start = _startTranfore->Position();
    for (std::int32_t n = 0; n < std::min(copies, kMaxCopies); ++n) {
      // A null copy means the template is missing, and asking again would give the same answer, so
      // the loop ends.
      auto copy = make();
      if (!copy) break;
      copy->GetTransform()->SetPosition(start);
      // Each copy first spreads up to 1 unit from the start in x and y, at the same depth: a start
      // x of 5 gives 4 to 6.
      const glm::vec3 scatter{engine::Random::Range(start.x - 1.0f, start.x + 1.0f),
                              engine::Random::Range(start.y - 1.0f, start.y + 1.0f), start.z};
      // Drawn anew for each copy, so they do not move in step. With outward 0.5 and home 1.0, the
      // copy spreads until 0.5, then flies home while shrinking until 1.5; the longest possible
      // trip is 0.6 + 1.2 = 1.8 seconds.
      const float outward = engine::Random::Range(0.4f, 0.6f), home = engine::Random::Range(0.8f, 1.2f);
      FlyPrizeSequence->Insert(0.0f, engine::tweens::Move(copy->GetTransform(), scatter, outward));
      auto land = engine::tweens::Move(copy->GetTransform(), _endTranfore, home);
      land->SetEase(engine::Ease::InOutSine);
      FlyPrizeSequence->Insert(outward, land);
      auto shrink = engine::tweens::Scale(copy->GetTransform(), 0.0f, home);
      shrink->SetEase(engine::Ease::InOutSine);
      FlyPrizeSequence->Insert(outward, shrink);
      // Kept so that finishFly can destroy the copies, which by then are scaled to zero but still
      // exist.
      _flyObjs.push_back(copy);
    }
  }
  engine::Weak<UIStickerPrizeItem> weak(this);
  FlyPrizeSequence->OnComplete([weak] {
    if (auto self = weak.Lock()) self->finishFly();
  });
}

void UIStickerPrizeItem::FlyCoin(std::int32_t coinCount) {
  PATCHABLE(FlyCoin, coinCount);
  // Capturing this directly is enough here, because Fly calls the maker before it returns; only
  // the completion handler runs later and needs a weak reference.
  Fly(CoinCopies(coinCount), [this] {
    return _CoinPrefan ? engine::SceneObject::Instantiate(_CoinPrefan, _startTranfore) : nullptr;
  });
}

void UIStickerPrizeItem::FlyCard(engine::Ref<LuaDatas::BaseCommodity> commodity) {
  PATCHABLE(FlyCard, commodity);
  if (!commodity) return ReportCollected();
  const std::int32_t id = commodity->id();
  // One card flies per copy granted, up to the cap; the grant itself counts them all.
  Fly(commodity->count(), [this, id]() -> engine::Ref<engine::SceneObject> {
    if (!cardView) return nullptr;
    auto copy = engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&cardView->Owner()),
                                                 _startTranfore);
    // Makes the copy visible whatever state the card it was cloned from is in.
    copy->SetActive(true);
    if (auto card = copy->GetComponent<UICardView>())
      card->Init(ConfigResourceLoader::Instance()->GetCardConfig(id), 0, true, nullptr, nullptr);
    return copy;
  });
}

void UIStickerPrizeItem::FlyImage(std::int32_t cardcount) {
  PATCHABLE(FlyImage, cardcount);
  Fly(cardcount, [this]() -> engine::Ref<engine::SceneObject> {
    if (!_prizeImage) return nullptr;
    return engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&_prizeImage->Owner()),
                                            _startTranfore);
  });
}

void UIStickerPrizeItem::finishFly() {
  PATCHABLE(finishFly);
  if (FlyPrizeSequence) FlyPrizeSequence->Kill();
  for (auto& object : _flyObjs)
    if (object) object->Destroy();
  _flyObjs.clear();
  // Reported last, when the list is already empty, so a listener that refills the cell or starts
  // another flight does not mix with the old copies.
  ReportCollected();
}

void UIStickerPrizeItem::ReportCollected() {
  if (OnfinishCollectPrize) OnfinishCollectPrize();
}

void UIStickerPrizeItem::OnDestroy() {
  if (FlyPrizeSequence) FlyPrizeSequence->Kill();
  // Uses the same key as init, so only this cell's handler is removed.
  if (_clickInfo) _clickInfo->onClick.Remove(engine::HandlerKey::Of(this));
}

// ---- Drag item.

void UIStickersDragItem::OnPointerDown(engine::PointerEventData& e) {
  CallLua("OnPointerDown", engine::Ref<engine::PointerEventData>(&e));
}

void UIStickersDragItem::OnDrag(engine::PointerEventData& e) {
  CallLua("OnDrag", engine::Ref<engine::PointerEventData>(&e));
}

void UIStickersDragItem::OnEndDrag(engine::PointerEventData& e) {
  CallLua("OnEndDrag", engine::Ref<engine::PointerEventData>(&e));
}

void UIStickersDragItem::OnOverlapStay(engine::Ref<engine::Collider2D> other) {
  PATCHABLE(OnOverlapStay, other);
  CallLua("OnOverlapStay", other);
}

void UIStickersDragItem::OnOverlapExit(engine::Ref<engine::Collider2D> other) {
  PATCHABLE(OnOverlapExit, other);
  CallLua("OnOverlapExit", other);
}

// The script is not told of the entry itself; it hears of the overlap from the next FixedUpdate
// on. Weak references keep the list from holding a destroyed collider alive.
void UIStickersDragItem::OnTriggerEnter2D(engine::Collider2D& other) {
  _overlaps.emplace_back(engine::Ref<engine::Collider2D>(&other));
}

void UIStickersDragItem::OnTriggerExit2D(engine::Collider2D& other) {
  // Also drops entries whose collider has died, which could no longer match by address.
  std::erase_if(_overlaps, [&](const engine::Weak<engine::Collider2D>& seen) {
    auto held = seen.Lock();
    return !held || held.Get() == &other;
  });
  // Sent after the entry is erased, so a later FixedUpdate reports no stay for a collider that has
  // left.
  OnOverlapExit(engine::Ref<engine::Collider2D>(&other));
}

void UIStickersDragItem::FixedUpdate() {
  // A copy: the script may end an overlap while it hears it.
  const auto overlaps = _overlaps;
  // Turns the recorded overlaps into one stay call per fixed step. Since the loop walks the copy,
  // an overlap ended during this pass may still get its stay call in it.
  for (const auto& seen : overlaps)
    if (auto other = seen.Lock()) OnOverlapStay(other);
}

// ---- Open book and box opening.

void UIOpenBookView::Init(std::int32_t bookId, engine::Ref<UIStickersBookItem> bookItem) {
  PATCHABLE(Init, bookId, bookItem);
  CallLua("Init", bookId, bookItem);
}

namespace {
// Null when the initial info or its compensation record is absent; the setters below then drop the
// write silently.
engine::Ref<LuaDatas::BookCompensation> CompensationOf() {
  auto info = Services::HttpService::Instance()->InitInfo;
  return info ? info->compensation() : nullptr;
}
}  // namespace

// Changes the count alone and leaves the goal and reward list as they are.
void UIOpenStrickBoxView::SetBookCompensation(std::int32_t compensationCount) {
  PATCHABLE(SetBookCompensation, compensationCount);
  if (auto compensation = CompensationOf()) compensation->compensationCount(compensationCount);
}

void UIOpenStrickBoxView::SetBookCompensation(
    std::int32_t compensationCount, std::int32_t compensationGoal,
    engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::BaseCommodity>> rewardList) {
  PATCHABLE(SetBookCompensation, compensationCount, compensationGoal, rewardList);
  auto compensation = CompensationOf();
  if (!compensation) return;
  // Written into the record held by the service's initial info, so GetBookCompensation hands out
  // the new values afterwards.
  compensation->compensationCount(compensationCount);
  compensation->compensationGoal(compensationGoal);
  compensation->rewardList(rewardList);
}

engine::Ref<LuaDatas::BookCompensation> UIOpenStrickBoxView::GetBookCompensation() {
  PATCHABLE(GetBookCompensation);
  return CompensationOf();
}

engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::StickersCommodity>> UIOpenStrickBoxView::GetStickers() {
  PATCHABLE(GetStickers);
  auto info = Services::HttpService::Instance()->InitInfo;
  if (!info) return nullptr;
  if (auto stickers = info->stickers()) return stickers;
  // A record without stickers gets an empty list, kept in the record.
  info->Set("stickers", info->State()->NewTable());
  // Read back from the record instead of returning the new table directly, so the caller gets the
  // stored list and what it adds there is seen by later calls.
  return info->stickers();
}

}  // namespace Pelorin::Match3::Views
