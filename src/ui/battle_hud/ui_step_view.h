// The step counter of one player panel: up to three step marks, each in its slot.
// `Init` fixes how many marks are in use for the battle; `UpdateStep` shows the
// steps left, and flights to a step aim at `GetStepPos`.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"

namespace Pelorin::Match3::Views {

class UIStepView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step1ParentGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step2ParentGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step3ParentGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step1Go;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step2Go;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _step3Go;

  /// Prepares the slots for at most `maxStep` steps (0 or less leaves them as they are).
  void Init(std::int32_t maxStep);
  /// Shows the steps left; a negative count changes nothing.
  void UpdateStep(std::int32_t stepLeft);
  /// Shows or hides mark `stepIndex` (0 = first) of the marks in use.
  void SetStep(std::int32_t stepIndex, bool isActive);
  /// World position of mark `stepIndex`, counted from 1.
  glm::vec3 GetStepPos(std::int32_t stepIndex);
  void SetImgColorDark();
  void SetImgColorBright();

  /// The marks in use, first mark first.
  std::int32_t LogicStepCount() const { return _logicStep.Count(); }

  void Awake() override;

 private:
  void FindParts();
  void TintImages(glm::vec4 color);

  engine::List<engine::Ref<engine::UiImage>> _imgs = engine::List<engine::Ref<engine::UiImage>>::New();
  engine::List<engine::Ref<engine::SceneObject>> _logicStep =
      engine::List<engine::Ref<engine::SceneObject>>::New();
};

}  // namespace Pelorin::Match3::Views
