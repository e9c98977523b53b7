/*
 * Turns a root object and a path into one small action or lookup on a HUD part. Every call
 * resolves its path through Part, and those that want a component go on through PartComponent. A
 * null root, an unknown path or an absent component ends in a null that is tested, so the setters
 * do nothing and the getters hand back an empty reference or a zero position. Nothing is cached
 * here: each call searches again.
 */
#include "ui/battle_hud/ui_parts.h"

#include "core/defines.h"
#include "engine/anim/clip_player.h"
#include "engine/script/patch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Match3::Views {

namespace {
// An empty path means the root itself, so a script can address the view's own object. The pointer
// is borrowed from the scene: use it at once and do not store it.
engine::SceneObject* Part(const engine::Ref<engine::SceneObject>& root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty()) return root.Get();
  auto found = root->GetTransform()->Find(path);
  return found ? &found->Owner() : nullptr;
}

// Null means either that the part is missing or that it has no `T`; callers cannot tell the two
// apart.
template <class T>
engine::Ref<T> PartComponent(const engine::Ref<engine::SceneObject>& root, const std::string& path) {
  auto* part = Part(root, path);
  return part ? part->GetComponent<T>() : nullptr;
}
}  // namespace

void UIParts::SetText(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                      const std::string& text) {
  PATCHABLE_STATIC(UIParts, SetText, root, path, text);
  if (auto label = PartComponent<engine::UiText>(root, path)) label->SetText(text);
}

void UIParts::SetActive(const engine::Ref<engine::SceneObject>& root, const std::string& path, bool active) {
  PATCHABLE_STATIC(UIParts, SetActive, root, path, active);
  if (auto* part = Part(root, path)) part->SetActive(active);
}

void UIParts::SetDark(const engine::Ref<engine::SceneObject>& root, const std::string& path, bool dark) {
  PATCHABLE_STATIC(UIParts, SetDark, root, path, dark);
  // Through the tint, so each graphic keeps its own colour underneath.
  auto* part = Part(root, path);
  if (!part) return;
  // Both cases write the tint, so going bright replaces whatever tint a graphic had before instead
  // of restoring it.
  for (const auto& graphic : part->GetComponentsInChildren<engine::Graphic>(false))
    graphic->tint = dark ? Datas::Defines::ColorVal::DarkColor : Datas::Defines::ColorVal::BrightColor;
}

engine::Ref<engine::SceneObject> UIParts::Object(const engine::Ref<engine::SceneObject>& root,
                                                 const std::string& path) {
  PATCHABLE_STATIC(UIParts, Object, root, path);
  return engine::Ref<engine::SceneObject>(Part(root, path));
}

engine::Ref<engine::Button> UIParts::Button(const engine::Ref<engine::SceneObject>& root,
                                            const std::string& path) {
  PATCHABLE_STATIC(UIParts, Button, root, path);
  return PartComponent<engine::Button>(root, path);
}

glm::vec3 UIParts::WorldPos(const engine::Ref<engine::SceneObject>& root, const std::string& path) {
  PATCHABLE_STATIC(UIParts, WorldPos, root, path);
  auto* part = Part(root, path);
  // Zero is also a possible real position, so a caller that must know whether the part exists has
  // to ask Object.
  return part ? part->GetTransform()->Position() : glm::vec3(0.0f);
}

void UIParts::OnClick(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                      std::function<void()> onClick) {
  PATCHABLE_STATIC(UIParts, OnClick, root, path, onClick);
  auto button = PartComponent<engine::Button>(root, path);
  if (!button) return;
  // Clearing first keeps repeated calls from stacking: after two calls a click runs only the
  // second action. An empty `onClick` just removes the earlier ones.
  button->onClick.Clear();
  if (onClick) button->onClick.Add(std::move(onClick));
}

void UIParts::Play(const engine::Ref<engine::SceneObject>& root, const std::string& path,
                   const std::string& clip) {
  PATCHABLE_STATIC(UIParts, Play, root, path, clip);
  if (auto player = PartComponent<engine::ClipPlayer>(root, path)) player->Play(clip);
}

engine::Ref<UIStepView> UIParts::StepView(const engine::Ref<engine::SceneObject>& root,
                                          const std::string& path) {
  PATCHABLE_STATIC(UIParts, StepView, root, path);
  return PartComponent<UIStepView>(root, path);
}

engine::Ref<UIProgressView> UIParts::ProgressView(const engine::Ref<engine::SceneObject>& root,
                                                  const std::string& path) {
  PATCHABLE_STATIC(UIParts, ProgressView, root, path);
  return PartComponent<UIProgressView>(root, path);
}

engine::Ref<UIPreScoreView> UIParts::PreScoreView(const engine::Ref<engine::SceneObject>& root,
                                                  const std::string& path) {
  PATCHABLE_STATIC(UIParts, PreScoreView, root, path);
  return PartComponent<UIPreScoreView>(root, path);
}

}  // namespace Pelorin::Match3::Views
