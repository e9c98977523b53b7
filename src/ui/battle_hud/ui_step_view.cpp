/*
 * Fills in the slot and mark links that the layout left empty and keeps a list of the marks in
 * use, which the other operations index. `Init` builds that list and switches the slots;
 * `UpdateStep` goes through `SetStep` to show or hide marks in it, and `GetStepPos` reads a mark's
 * position from it. Until `Init` has run with a positive count the list is empty, so `SetStep`
 * changes nothing and `GetStepPos` logs an error and answers zero.
 */
#include "ui/battle_hud/ui_step_view.h"

#include <array>
#include <string>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;

namespace {

// A layout that does not link the slots names them "Step1" .. "Step3", each holding its "Mark".
engine::Ref<engine::SceneObject> ChildAt(const engine::SceneObject& root, const std::string& path) {
  auto found = root.GetTransform()->Find(path);
  return found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UIStepView::Awake() { FindParts(); }

// Runs from `Awake` and again from `Init`, so `Init` does not depend on `Awake` having come first.
// Fields that are already set are kept, so the layout's own links win over the names.
void UIStepView::FindParts() {
  auto& root = Owner();
  const std::array<engine::Ref<engine::SceneObject>*, 3> parents{&_step1ParentGo, &_step2ParentGo,
                                                                 &_step3ParentGo};
  const std::array<engine::Ref<engine::SceneObject>*, 3> marks{&_step1Go, &_step2Go, &_step3Go};
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const std::string slot = "Step" + std::to_string(i + 1);
    if (!*parents[i]) *parents[i] = ChildAt(root, slot);
    if (!*marks[i]) *marks[i] = ChildAt(root, slot + "/Mark");
  }
}

void UIStepView::Init(std::int32_t maxStep) {
  PATCHABLE(Init, maxStep);
  FindParts();
  // Both lists are emptied first, so a second `Init` replaces the entries instead of doubling
  // them.
  _imgs.Clear();
  for (const auto& image : Owner().GetComponentsInChildren<engine::UiImage>(false)) _imgs.Add(image);
  _logicStep.Clear();
  if (maxStep <= 0) return;
  const std::array<engine::Ref<engine::SceneObject>, 3> parents{_step1ParentGo, _step2ParentGo,
                                                                _step3ParentGo};
  const std::array<engine::Ref<engine::SceneObject>, 3> marks{_step1Go, _step2Go, _step3Go};
  // There are three slots, so larger counts are capped: 5 uses all three, while 2 shows the first
  // two slots and hides the third.
  const std::int32_t inUse = maxStep >= 3 ? 3 : maxStep;
  for (std::int32_t i = 0; i < 3; ++i) {
    SetActive(parents[static_cast<std::size_t>(i)], i < inUse);
    // A mark that was not found is still added as null, so that list index i goes on meaning mark
    // i + 1.
    if (i < inUse) _logicStep.Add(marks[static_cast<std::size_t>(i)]);
  }
}

void UIStepView::UpdateStep(std::int32_t stepLeft) {
  PATCHABLE(UpdateStep, stepLeft);
  // With 2 steps left, index 2 is hidden (2 > 2 fails) and indexes 1 and 0 are shown. `SetStep`
  // drops the indexes beyond the marks in use.
  if (stepLeft < 0) return;
  // Marks 3, 2, 1 in that order: mark k shows while at least k steps are left.
  for (std::int32_t index = 2; index >= 0; --index) SetStep(index, stepLeft > index);
}

void UIStepView::SetStep(std::int32_t stepIndex, bool isActive) {
  PATCHABLE(SetStep, stepIndex, isActive);
  if (stepIndex < 0 || stepIndex >= _logicStep.Count()) return;
  SetActive(_logicStep[stepIndex], isActive);
}

glm::vec3 UIStepView::GetStepPos(std::int32_t stepIndex) {
  PATCHABLE(GetStepPos, stepIndex);
  // Counted from 1 here, but from 0 in `SetStep`. An index of 4 or more becomes 3, which still has
  // to pass the check against the marks in use: with two marks, asking for 4 ends in the zero
  // answer.
  if (stepIndex <= 0) {
    PLDebug::LogError("Step Pos Error!");
    return glm::vec3(0.0f);
  }
  if (stepIndex >= 4) {
    PLDebug::LogError("Step Pos Greater than 3!");
    stepIndex = 3;
  }
  // A mark that is not in use has no place: answering zero beats reading past the list.
  if (stepIndex > _logicStep.Count() || !_logicStep[stepIndex - 1]) {
    PLDebug::LogError("Step Pos " + std::to_string(stepIndex) + " is beyond the " +
                      std::to_string(_logicStep.Count()) + " marks in use");
    return glm::vec3(0.0f);
  }
  return _logicStep[stepIndex - 1]->GetTransform()->Position();
}

// Reaches the images that the last `Init` gathered; one added to the panel afterwards is not
// tinted until `Init` runs again.
void UIStepView::TintImages(glm::vec4 color) {
  // Through the tint, so the slots and marks keep the colours the layout gave them.
  for (const auto& image : _imgs)
    if (image) image->tint = color;
}

void UIStepView::SetImgColorDark() {
  PATCHABLE(SetImgColorDark);
  TintImages(Datas::Defines::ColorVal::DarkColor);
}

void UIStepView::SetImgColorBright() {
  PATCHABLE(SetImgColorBright);
  TintImages(Datas::Defines::ColorVal::BrightColor);
}

}  // namespace Pelorin::Match3::Views
