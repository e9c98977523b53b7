/*
 * Gives the portrait rolls their shared part lookup, strip parking and scroll clock. The parts
 * must be found before the strips are collected, and `_preTime` must be set when a roll starts,
 * before its first step is measured.
 */
#include "ui/search/ui_roll_strips_view.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "ui/search/roll_strips.h"

namespace Pelorin::Match3::Views {

void UIRollStripsView::FindStripParts() {
  auto at = [this]<class T>(engine::Ref<T>& field, const char* path) {
    if (field) return;
    if (const auto found = GetTransform()->Find(path)) field = found->Owner().template GetComponent<T>();
  };
  at(_parent0, "Strip0");
  at(_parent1, "Strip1");
  at(_parent2, "Strip2");
  at(_image0, "Strip0");
  at(_image1, "Strip1");
  at(_image2, "Strip2");
  at(_userIcons, "Column");
}

void UIRollStripsView::CollectStrips() {
  for (const auto& strip : {_parent0, _parent1, _parent2})
    if (strip) _parents.push_back(strip);
}

void UIRollStripsView::ParkStrips(bool withColumn) {
  for (const auto& strip : {_parent0, _parent1, _parent2}) RollStrips::Park(strip, _nextPosY);
  if (withColumn) RollStrips::Park(_userIcons, _nextPosY);
}

float UIRollStripsView::StepDistance(float speed) {
  const double now = engine::Time::TimeSinceStart();
  // Elapsed time sets the distance, so frame rate does not change the speed: 0.02 s at 2500 units
  // per second gives 50 units.
  const auto distance = static_cast<float>((now - _preTime) * speed);
  _preTime = now;
  return distance;
}

}  // namespace Pelorin::Match3::Views
