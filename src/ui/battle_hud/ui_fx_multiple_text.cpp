/*
 * Gives the tip a world text, reusing one found below it or creating one, and passes new strings
 * on to it.
 */
#include "ui/battle_hud/ui_fx_multiple_text.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

constexpr float kLabelPixels = 56.0f;
/// In front of the tip's badge.
constexpr int kLabelOrder = 410;

}  // namespace

void UIFXMultipleText::Awake() {
  _multipleTxt = GetSceneObject()->GetComponentInChildren<engine::WorldText>(true);
  // A label that already exists keeps its own size and order; the constants apply only to one
  // created here.
  if (_multipleTxt) return;
  auto label = engine::SceneObject::Create("MultipleText", GetTransform());
  _multipleTxt = label->AddComponent<engine::WorldText>();
  _multipleTxt->SetFontSize(kLabelPixels);
  _multipleTxt->SetSortingOrder(kLabelOrder);
}

void UIFXMultipleText::SetMultipleText(const std::string& text) {
  PATCHABLE(SetMultipleText, text);
  if (_multipleTxt) _multipleTxt->SetText(text);
}

}  // namespace Pelorin::Match3::Views
