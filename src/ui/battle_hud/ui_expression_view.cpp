/*
 * Fills the panel's empty fields by looking up fixed paths below its own object, then exposes the
 * panel to its script and passes calls on to it. The native side only finds parts and forwards;
 * what the panel does with them is up to the script.
 */
#include "ui/battle_hud/ui_expression_view.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

template <class T>
void FindIfMissing(engine::Ref<T>& field, engine::SceneObject& root, const char* path) {
  // A field that is already set wins over the path, and a path that leads nowhere leaves the field
  // empty.
  if (field) return;
  if (auto found = root.GetTransform()->Find(path)) field = found->Owner().template GetComponent<T>();
}

void FindIfMissing(engine::Ref<engine::Transform>& field, engine::SceneObject& root, const char* path) {
  // As a plain overload this is chosen over the template for transforms, which need no component
  // lookup.
  if (!field) field = root.GetTransform()->Find(path);
}

void FindIfMissing(engine::Ref<engine::SceneObject>& field, engine::SceneObject& root, const char* path) {
  if (field) return;
  if (auto found = root.GetTransform()->Find(path)) field = engine::Ref<engine::SceneObject>(&found->Owner());
}

}  // namespace

void UIExpressionView::FindParts() {
  auto& root = Owner();
  FindIfMissing(_chioseExpBtn, root, "ChooseButton");
  FindIfMissing(_expChooseView, root, "Chooser");
  FindIfMissing(_forbiddenBtn, root, "Chooser/Window/Body/Forbid");
  FindIfMissing(_allowedBtn, root, "Chooser/Window/Body/Allow");
  FindIfMissing(_chioseExpForbidImg, root, "ChooseButton/Forbidden");
  FindIfMissing(_closeChioseBtn, root, "Chooser/Window/Body/Close");
  FindIfMissing(_ExpImgParent, root, "Chooser/Window/Body/Images");
  FindIfMissing(_ExpTextParent, root, "Chooser/Window/Body/Texts");
  FindIfMissing(ExpImgTemplate, root, "Templates/ImageItem");
  FindIfMissing(ExpTextTemplate, root, "Templates/TextItem");
  FindIfMissing(_selfTextPorpView, root, "SelfText");
  FindIfMissing(_OtherTextPorpView, root, "OtherText");
}

void UIExpressionView::Init() {
  PATCHABLE(Init);
  // Comes before the script's Init, so the script already meets filled fields when it reads them
  // through the table.
  FindParts();
  // The script finds the view and its parts through "view".
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIExpressionView>(this));
  CallLua("Init");
}

void UIExpressionView::SetExpressionBtnRtsfm(glm::vec3 pos) {
  PATCHABLE(SetExpressionBtnRtsfm, pos);
  CallLua("SetExpressionBtnRtsfm", pos);
}

}  // namespace Pelorin::Match3::Views
