/*
 * Begin chooses the starting strip, and the caller then repeats Step until it returns false.
 * Between steps the intended position is kept in `_cur`, while the decision to place a successor
 * or hand over is read from the strip's actual position. The static helpers use none of this state
 * and serve the views directly.
 */
#include "ui/search/roll_strips.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

namespace {
// Past this y the current strip's successor is placed above it, one period up.
constexpr float kFollowFromY = -1800;

float YOf(const RollStrips::Strip& rect) { return rect ? rect->AnchoredPosition().y : 0; }
}  // namespace

void RollStrips::Park(const Strip& strip, float y) {
  if (strip) strip->SetAnchoredPosition({0, y});
}

engine::Ref<engine::Tween> RollStrips::DropColumn(const Strip& column, engine::SceneObject& owner,
                                                  std::function<void()> onUpdate,
                                                  std::function<void()> onComplete) {
  constexpr float kDropSeconds = 1;
  // The tween is given only an end value and reads its start from the column, so the column has to
  // stand at the top before the tween is made.
  Park(column, kDropStartY);
  if (!column) return nullptr;
  auto tween =
      engine::tweens::To([column] { return YOf(column); },
                         [column](float y) { column->SetAnchoredPosition({0, y}); }, kDropEndY, kDropSeconds);
  tween->SetEase(engine::Ease::OutQuad).SetLink(owner);
  if (onUpdate) tween->OnUpdate(std::move(onUpdate));
  if (onComplete) tween->OnComplete(std::move(onComplete));
  return tween;
}

RollStrips::Strip RollStrips::Next(const std::vector<Strip>& parents, std::int32_t curIdx,
                                   std::int32_t& nextIdx) {
  // With three strips, index 2 wraps to 0. An empty list gives index 0 and no strip, so the result
  // must be checked before the index is used.
  nextIdx = curIdx + 1 >= static_cast<std::int32_t>(parents.size()) ? 0 : curIdx + 1;
  return parents.empty() ? nullptr : parents[static_cast<std::size_t>(nextIdx)];
}

void RollStrips::TakeSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                            std::vector<engine::Ref<engine::Sprite>>& pool) {
  const auto it =
      std::find_if(pool.begin(), pool.end(), [&](const auto& s) { return s && s->Name() == name; });
  // An unknown name changes neither image nor pool. A match leaves the pool even when there is no
  // image to show it on.
  if (it == pool.end()) return;
  if (image) image->sprite = *it;
  pool.erase(it);
}

bool RollStrips::Begin(const std::vector<Strip>& parents, float startY) {
  if (parents.empty()) return false;
  _cur = {0, startY};
  // The upper bound is left out of the draw: five strips give 0 to 2, two strips give 0 or 1.
  _index = engine::Random::Range(0, static_cast<int>(std::min<std::size_t>(3, parents.size())));
  _current = parents[static_cast<std::size_t>(_index)];
  _following = nullptr;
  Park(_current, _cur.y);
  return true;
}

bool RollStrips::Step(float distance, float endPosY, const NextStrip& next) {
  if (!_current) return false;
  const float y = YOf(_current);
  // `endPosY` has to lie below -1800, or this band is empty and no successor is ever placed. For
  // an end of -2000, a current strip at -1900 and a distance of 10, the successor goes to 90 and
  // the current one to -1910, exactly 2000 apart.
  if (endPosY < y && y < kFollowFromY) {
    _following = next(_index, _followingIndex);
    // Exactly one period above the current strip once this step's move is made.
    Park(_following, _cur.y - endPosY - distance);
  } else {
    // The successor takes over from where it was parked, so any overshoot carries on: a strip that
    // ran to -2005 hands over to one at -5, which this same step then moves on.
    if (y <= endPosY) {
      _current = _following;
      _index = _followingIndex;
      _cur = {0, YOf(_current)};
    }
    _following = nullptr;
  }
  _cur.y -= distance;
  Park(_current, _cur.y);
  return true;
}

}  // namespace Pelorin::Match3::Views
