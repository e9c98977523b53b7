// A layout node's animations: named clips of curves and events, a state machine over
// clips, and a figure played by animation name on its bone tree.
#include <lua.hpp>

#include <string>
#include <utility>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_properties.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeletal_player.h"
#include "engine/render/renderer_properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/layout_reader.h"

namespace engine::detail {

namespace {

constexpr LayoutName<WrapMode> kWrapModes[] = {{"once", WrapMode::Once},
                                               {"loop", WrapMode::Loop},
                                               {"pingpong", WrapMode::PingPong},
                                               {"clamp", WrapMode::ClampForever}};

AnimationCurve Curve(LayoutReader& r, int c, const std::string& clipName) {
  if (!lua_istable(r.L, c)) r.Fail("clip " + clipName + ": a curve must be a table");
  AnimationCurve curve;
  curve.path = r.String(c, "path", "");
  curve.property = r.String(c, "property", "");
  if (!AnimationProperties::Find(curve.property))
    r.Fail("clip " + clipName + ": unknown property \"" + curve.property + "\"");
  if (r.Bool(c, "step", false)) curve.interpolation = KeyInterpolation::Step;
  r.Section(c, "keys", [&](int keys) {  // { {seconds, value}, ... }
    r.ForEach(keys, [&](int k) {
      glm::vec2 key = r.VectorAt<2>(k, "a key");
      curve.keys.push_back({key.x, key.y});
    });
  });
  return curve;
}

Ref<AnimationClip> Clip(LayoutReader& r, int c) {
  std::string name = r.String(c, "name", "");
  if (name.empty()) r.Fail("a clip needs a name");
  auto clip = MakeRef<AnimationClip>(name, r.Float(c, "length", 0));
  clip->SetDefaultWrapMode(r.Enum(c, "wrap", kWrapModes, WrapMode::Once));
  r.Section(c, "curves",
            [&](int list) { r.ForEach(list, [&](int v) { clip->AddCurve(Curve(r, v, name)); }); });
  r.Section(c, "events", [&](int list) {
    r.ForEach(list, [&](int e) {
      clip->AddEvent({r.Float(e, "time", 0), r.String(e, "function", ""), r.String(e, "parameter", "")});
    });
  });
  return clip;
}

}  // namespace

/// Named clips written in the layout: { default = "Default", play = true,
/// { name = "Default", length = 0.5, wrap = "once", curves = { { path = "Glow",
/// property = "scale.x", keys = { {0, 0.2}, {0.5, 1} } } }, events = { ... } }, ... }
void ReadClips(LayoutReader& r, int t, SceneObject& object) {
  RegisterRendererAnimationProperties();
  auto player = object.AddComponent<ClipPlayer>();
  r.ForEach(t, [&](int c) {
    if (!lua_istable(r.L, c)) r.Fail("a clip must be a table");
    player->AddClip(Clip(r, c));
  });
  if (r.Has(t, "default")) player->SetDefaultClip(r.String(t, "default", ""));
  player->SetPlayAutomatically(r.Bool(t, "play", false));
}

/// A state machine over clips written as for `clips`: { default = "Default",
/// triggers = { "Fall", ... }, clips = { ... }, transitions = { { from = "*", to = "Fall",
/// trigger = "Fall" }, { from = "Fall", to = "Default", exitTime = 1 } } }. Every clip is
/// a state of its own name.
void ReadAnimator(LayoutReader& r, int t, SceneObject& object) {
  RegisterRendererAnimationProperties();
  auto library = MakeRef<AnimationLibrary>();
  r.Section(t, "clips", [&](int list) {
    r.ForEach(list, [&](int c) {
      if (!lua_istable(r.L, c)) r.Fail("a clip must be a table");
      auto clip = Clip(r, c);
      library->AddState({clip->Name(), clip->Name(), 1.0f});
      library->AddClip(std::move(clip));
    });
  });
  r.Section(t, "triggers", [&](int list) {
    r.ForEach(list, [&](int v) {
      if (!lua_isstring(r.L, v)) r.Fail("a trigger must be a name");
      library->AddParameter({lua_tostring(r.L, v), AnimatorParameter::Type::Trigger, false});
    });
  });
  r.Section(t, "transitions", [&](int list) {
    r.ForEach(list, [&](int e) {
      AnimatorTransition transition;
      transition.from = r.String(e, "from", "*");
      transition.to = r.String(e, "to", "");
      if (!library->FindState(transition.to))
        r.Fail("a transition to an unknown state \"" + transition.to + "\"");
      transition.trigger = r.String(e, "trigger", "");
      transition.exitTime = r.Float(e, "exitTime", -1);
      library->AddTransition(std::move(transition));
    });
  });
  if (r.Has(t, "default")) library->SetDefaultState(r.String(t, "default", ""));
  object.AddComponent<Animator>()->SetController(library);
}

/// A figure played by animation name on its bone tree (the node's children):
/// { animation = "idle", loop = true, clips = { ... } }, clips written as for `clips`.
void ReadSkeleton(LayoutReader& r, int t, SceneObject& object) {
  RegisterRendererAnimationProperties();
  auto library = MakeRef<AnimationLibrary>();
  r.Section(t, "clips", [&](int list) {
    r.ForEach(list, [&](int c) {
      if (!lua_istable(r.L, c)) r.Fail("a clip must be a table");
      library->AddClip(Clip(r, c));
    });
  });
  auto player = object.AddComponent<SkeletalPlayer>();
  player->SetLibrary(library);
  if (r.Has(t, "animation")) player->SetAnimation(0, r.String(t, "animation", ""), r.Bool(t, "loop", true));
}

}  // namespace engine::detail
