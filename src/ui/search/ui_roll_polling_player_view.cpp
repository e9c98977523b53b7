/*
 * Two movements make up the search animation. A routine scrolls the strips frame by frame and
 * shows made-up opponents as it goes; EndRolling then drops the portrait column over them and ends
 * on the real opponent. Both write the same labels, and `_isRollingAvailable` keeps the routine
 * from doing so once the drop has begun. A view has at most one routine, one drop and one delayed
 * stop tracked at a time, and starting a roll cancels what an earlier one left running.
 */
#include "ui/search/ui_roll_polling_player_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_records.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "net/http_service.h"
#include "ui/search/roll_strips.h"

namespace Pelorin::Match3::Views {

namespace {

using engine::RectTransform;
using engine::Ref;

// During the end drop a made-up opponent shows every 250 units; the real one from -750 on.
constexpr float kRealOpponentY = -750;
constexpr float kDropStep = 250;

float YOf(const Ref<RectTransform>& rect) { return rect ? rect->AnchoredPosition().y : 0; }

// The player's current cups from the login; none before login.
bool OwnCups(std::int32_t& cups) {
  const auto& login = Services::HttpService::Instance()->LoginResult;
  if (!login || !login->IsValid()) return false;
  try {
    const auto team = login->team();
    if (!team) return false;
    cups = team->g_cup();
    return true;
  } catch (const std::exception&) {
    // A record that throws while being read is treated like a missing login, so a bad field costs
    // the made-up labels and not the whole roll.
    return false;
  }
}

}  // namespace

void UIRollPollingPlayerView::Awake() { FindParts(); }

void UIRollPollingPlayerView::FindParts() {
  FindStripParts();
  if (_parents.empty()) CollectStrips();
  // The list is filled only while empty, so a repeated call adds no duplicates. It keeps the order
  // of the column's children, on which SetOpponentIcon relies when it takes the last one.
  if (_iconImgs.empty() && _userIcons) {
    const auto& column = _userIcons;
    for (int i = 0; i < column->ChildCount(); ++i)
      if (auto image = column->GetChild(i)->Owner().GetComponent<engine::UiImage>())
        _iconImgs.push_back(image);
  }
}

void UIRollPollingPlayerView::InitRolling(std::function<void()> onComplete, Ref<engine::UiImage> otherFlagImg,
                                          Ref<engine::UiText> otherName, Ref<engine::UiText> otherScore) {
  PATCHABLE(InitRolling, onComplete, otherFlagImg, otherName, otherScore);
  _otherFlagImg = std::move(otherFlagImg);
  _otherNameText = std::move(otherName);
  _otherScoreText = std::move(otherScore);
  // The callback runs at once, before this method returns, so whatever it needs must be ready
  // before the call.
  if (onComplete) onComplete();
}

void UIRollPollingPlayerView::InitRolling4Test() {
  PATCHABLE(InitRolling4Test);
  InitRolling([] { Pelorin::Tools::PLDebug::Log(std::string("Init Rolling Complete")); }, nullptr, nullptr,
              nullptr);
}

void UIRollPollingPlayerView::StartRolling() {
  PATCHABLE(StartRolling);
  // A delayed stop may still be pending from an earlier EndRolling. Left alive, it would halt the
  // new roll a moment after it began.
  if (_lateTweener) _lateTweener->Kill();
  StopCTRolling();
  _ctMoving = engine::StartRoutine(*this, IERolling());
}

// One step a frame; distance follows game time, so the roll's speed does not depend
// on the frame rate. A step shows at most one made-up opponent and carries the rest.
engine::Routine UIRollPollingPlayerView::IERolling() {
  // An earlier drop that is still running would go on writing opponents into the labels during
  // this roll.
  if (_iconsTweener) _iconsTweener->Kill();
  ParkStrips(true);
  _preTime = engine::Time::TimeSinceStart();
  RollStrips strips;
  if (!strips.Begin(_parents, _curPosY)) co_return;
  _isRollingAvailable = true;
  float distance = 0;
  const auto next = [this](std::int32_t cur, std::int32_t& nextIdx) { return GetNext(cur, nextIdx); };
  for (;;) {
    const float d = StepDistance(_speed);
    // After EndRolling the strips keep moving until the delayed stop, but opponents are no longer
    // changed from here.
    if (_isRollingAvailable) {
      distance += d;
      // With an offset of 600, a total of 620 shows one opponent and carries 20, while exactly 600
      // waits for the next step. A long frame that reaches 1300 carries 700, so the following step
      // shows another.
      if (distance > _offsetY) {
        distance -= _offsetY;
        ChangeOpponent();
      }
    }
    // The loop ends by itself only when the strips run out; otherwise StopCTRolling has to end it.
    if (!strips.Step(d, _endPosY, next)) co_return;
    co_await engine::NextFrame();
  }
}

Ref<RectTransform> UIRollPollingPlayerView::GetNext(std::int32_t curIdx, std::int32_t& nextIdx) {
  PATCHABLE(GetNext, curIdx, nextIdx);
  return RollStrips::Next(_parents, curIdx, nextIdx);
}

void UIRollPollingPlayerView::StopCTRolling() {
  PATCHABLE(StopCTRolling);
  if (_ctMoving) engine::StopRoutine(_ctMoving);
  _ctMoving = nullptr;
}

void UIRollPollingPlayerView::MadeUpCupsRange(std::int32_t ownCups, std::int32_t& low, std::int32_t& high) {
  PATCHABLE_STATIC(UIRollPollingPlayerView, MadeUpCupsRange, ownCups, low, high);
  // Ties go to even, as the cups of 10 show: 1.5 rounds to 2, 2.5 would round to 2.
  const auto spread = static_cast<std::int32_t>(std::nearbyint(ownCups * 0.15));
  // For 1000 cups the spread is 150 and the range 850 to 1150.
  low = std::max(0, ownCups - spread);
  high = ownCups + spread;
  // Newcomers see opponents of a made-up beginner's range.
  if (high <= 100) {
    low = 60;
    high = 120;
  }
}

void UIRollPollingPlayerView::ChangeOpponent() {
  PATCHABLE(ChangeOpponent);
  if (Tools::SignalBus::OnPlayAudioOnce) Tools::SignalBus::OnPlayAudioOnce("VS_match_in", 0.25f);
  std::int32_t own = 0;
  const auto loader = Services::ConfigResourceLoader::Instance();
  // By now the sound has played, so it is heard even when the labels stay unchanged. The check for
  // names also keeps the draw below from indexing an empty list.
  if (!OwnCups(own) || loader->NameConfigs.empty()) return;
  std::int32_t low = 0, high = 0;
  // The draw leaves out the upper end, so a range of 60 to 120 shows at most 119.
  MadeUpCupsRange(own, low, high);
  // Drawn in this order: cups, name, country.
  const std::int32_t cups = engine::Random::Range(low, high);
  const auto& names = loader->NameConfigs;
  const auto& name =
      names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  ShowLabel(name, loader->GetRandomCountryFlagSprite(), cups);
}

void UIRollPollingPlayerView::ShowLabel(const std::string& name, Ref<engine::Sprite> flag,
                                        std::int32_t cups) {
  if (_otherNameText) _otherNameText->SetText(name);
  if (_otherFlagImg) _otherFlagImg->sprite = std::move(flag);
  if (_otherScoreText) _otherScoreText->SetText(std::to_string(cups));
}

void UIRollPollingPlayerView::SetOpponent() {
  PATCHABLE(SetOpponent);
  const auto& op = Datas::BattleInfo::OpInfo;
  // Without an opponent record, or without a text for the name, the drop is stopped where it
  // stands.
  if (op && _otherNameText) {
    ShowLabel(op->NickName, Services::ConfigResourceLoader::Instance()->GetCountryFlagSprite(op->CountryCode),
              op->Cup);
    return;
  }
  if (_iconsTweener) _iconsTweener->Kill();
}

void UIRollPollingPlayerView::EndRolling() {
  PATCHABLE(EndRolling);
  _isRollingAvailable = false;
  if (_iconsTweener) _iconsTweener->Kill();
  // The tween and the timer can outlive this view, so their callbacks lock a weak reference and do
  // nothing once it is gone.
  engine::Weak<UIRollPollingPlayerView> weak(this);
  auto column = _userIcons;
  // The update callback is called many times and cannot change its own captures, so its progress
  // lives in shared values behind pointers.
  auto prevY = std::make_shared<float>(RollStrips::kDropStartY);
  auto last = std::make_shared<bool>(false);
  _iconsTweener = RollStrips::DropColumn(
      column, Owner(),
      [weak, column, prevY, last] {
        auto self = weak.Lock();
        if (!self) return;
        // The mark starts at 250 and falls by 250 with each change, so made-up opponents appear at
        // about 0, -250 and -500. Lowering the mark by a fixed step, not to `y`, keeps a late
        // frame from shifting the later changes.
        const float y = YOf(column);
        // Once set, this stays set: each further update down to -1000 writes the real opponent
        // again, and no made-up one can follow.
        if (y <= kRealOpponentY) *last = true;
        if (*last) {
          self->SetOpponent();
        } else if (y - *prevY <= -kDropStep) {
          *prevY -= kDropStep;
          self->ChangeOpponent();
        }
      },
      [weak] {
        auto self = weak.Lock();
        if (self && self->OnRollingEnded) self->OnRollingEnded();
      });
  // A second EndRolling restarts the delay, so a single stop is pending.
  if (_lateTweener) _lateTweener->Kill();
  // The strips scroll on for 0.2 seconds while the column comes down, and only then are they
  // stopped and parked.
  _lateTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(RollStrips::kParkDelay, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    self->StopCTRolling();
    self->ParkStrips(false);
  });
}

void UIRollPollingPlayerView::StopRolling() {
  PATCHABLE(StopRolling);
  // Cleared first, so an abandoned roll does not notify its owner. The owner has to set the
  // callback again before a later roll if it wants to hear of its end.
  OnRollingEnded = nullptr;
  _isRollingAvailable = false;
  if (_iconsTweener) _iconsTweener->Kill();
  StopCTRolling();
}

void UIRollPollingPlayerView::SetOpponentIcon(Ref<engine::Sprite> iconSprite) {
  PATCHABLE(SetOpponentIcon, iconSprite);
  // The last image is the one in view when the drop ends. This has to be called after the images
  // are collected, since with none the sprite is discarded.
  if (!_iconImgs.empty() && _iconImgs.back()) _iconImgs.back()->sprite = std::move(iconSprite);
}

void UIRollPollingPlayerView::SetLongSprite(const std::string& name, const Ref<engine::UiImage>& image,
                                            std::vector<Ref<engine::Sprite>>& pool) {
  PATCHABLE(SetLongSprite, name, image, pool);
  RollStrips::TakeSprite(name, image, pool);
}

}  // namespace Pelorin::Match3::Views
