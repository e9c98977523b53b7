// A layout node's world parts: effects and board pieces drawn by cameras rather than
// canvases (sprites, particles, trails and lines), their place in the world and their
// colliders.
#include <lua.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/layout_reader.h"

namespace engine::detail {

namespace {

engine::Color ToColor(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

/// One material per built-in shader, shared by every layout renderer that names it:
/// pieces that share a material (and a sheet) join into one draw call, and a property
/// set on it (the board items' "_Sat") reaches all of them at once.
const Ref<Material>& SharedShaderMaterial(const std::string& shader) {
  static std::map<std::string, Ref<Material>, std::less<>> materials;
  auto it = materials.find(shader);
  if (it == materials.end()) it = materials.emplace(shader, Material::Create(shader)).first;
  return it->second;
}

/// Sorting layer and order, and the shared look: "additive" for what glows and sparks,
/// or a "shader" by name.
void RendererCommon(LayoutReader& r, int t, Renderer& renderer) {
  if (r.Has(t, "layer")) renderer.SetSortingLayerName(r.String(t, "layer", ""));
  renderer.SetSortingOrder(static_cast<int>(r.Number(t, "order", 0)));
  if (r.Bool(t, "additive", false))
    renderer.SetSharedMaterial(SharedShaderMaterial("Sprites/Additive"));
  else if (r.Has(t, "shader"))
    renderer.SetSharedMaterial(SharedShaderMaterial(r.String(t, "shader", "")));
}

void WorldSprite(LayoutReader& r, int t, SceneObject& object) {
  auto sprite = object.AddComponent<SpriteRenderer>();
  r.Section(t, "sprite", [&](int s) { sprite->SetSprite(r.SpriteAt(s)); });
  sprite->SetColor(ToColor(r.Color(t, "color", glm::vec4(1.0f))));
  RendererCommon(r, t, *sprite);
}

/// A number or {min, max}.
RandomRange Range(LayoutReader& r, int t, const char* key, RandomRange fallback) {
  LuaStackGuard guard{r.L};
  int type = lua_getfield(r.L, t, key);
  if (type == LUA_TNIL) return fallback;
  if (type == LUA_TNUMBER) return RandomRange(static_cast<float>(lua_tonumber(r.L, -1)));
  const glm::vec2 range = r.Vector<2>(t, key, {});
  return RandomRange(range.x, range.y);
}

void Particles(LayoutReader& r, int t, SceneObject& object) {
  auto particles = object.AddComponent<ParticleSystem>();
  ParticleSettings s;
  s.duration = r.Float(t, "duration", s.duration);
  s.looping = r.Bool(t, "loop", s.looping);
  s.playOnAwake = r.Bool(t, "playOnAwake", s.playOnAwake);
  s.maxParticles = static_cast<int>(r.Number(t, "max", s.maxParticles));
  s.rateOverTime = r.Float(t, "rate", s.rateOverTime);
  r.Section(t, "bursts", [&](int b) {  // { {seconds, count}, ... }
    r.ForEach(b, [&](int burst) {
      glm::vec2 v = r.VectorAt<2>(burst, "a burst");
      s.bursts.push_back({v.x, static_cast<int>(v.y)});
    });
  });
  s.startLifetime = Range(r, t, "lifetime", s.startLifetime);
  s.startSpeed = Range(r, t, "speed", s.startSpeed);
  s.startSize = Range(r, t, "size", s.startSize);
  s.startRotation = Range(r, t, "rotation", s.startRotation);
  s.startColor = ToColor(r.Color(t, "color", glm::vec4(1.0f)));
  s.endColor = ToColor(r.Color(t, "endColor", glm::vec4(1, 1, 1, 0)));
  s.endSizeFactor = r.Float(t, "endSize", s.endSizeFactor);
  s.gravity = r.Float(t, "gravity", s.gravity);
  s.coneAngle = r.Float(t, "cone", s.coneAngle);
  s.shapeRadius = r.Float(t, "radius", s.shapeRadius);
  s.worldSpace = r.Bool(t, "worldSpace", s.worldSpace);
  particles->SetSettings(std::move(s));
  r.Section(t, "sprite", [&](int sp) { particles->SetSprite(r.SpriteAt(sp)); });
  if (r.Has(t, "seed")) particles->SetSeed(static_cast<std::uint32_t>(r.Number(t, "seed", 1)));
  RendererCommon(r, t, *particles);
}

/// The texture of a trail's or line's picture: they stretch the whole texture along
/// themselves, so a picture that shares a sheet's page with others is refused.
Ref<Texture> StretchedTexture(LayoutReader& r, const Ref<Sprite>& sprite, const char* what) {
  if (!sprite) return nullptr;
  const auto& texture = sprite->GetTexture();
  const Rect& rect = sprite->TextureRect();
  if (texture && (rect.width < texture->Width() || rect.height < texture->Height()))
    r.Fail(std::string(what) + " stretches its whole texture: its picture cannot be on a sheet");
  return texture;
}

void Trail(LayoutReader& r, int t, SceneObject& object) {
  auto trail = object.AddComponent<TrailRenderer>();
  trail->SetTime(r.Float(t, "time", trail->Time()));
  trail->SetMinVertexDistance(r.Float(t, "minDistance", trail->MinVertexDistance()));
  trail->SetStartWidth(r.Float(t, "startWidth", trail->StartWidth()));
  trail->SetEndWidth(r.Float(t, "endWidth", trail->EndWidth()));
  trail->SetStartColor(ToColor(r.Color(t, "color", glm::vec4(1.0f))));
  trail->SetEndColor(ToColor(r.Color(t, "endColor", glm::vec4(1, 1, 1, 0))));
  r.Section(t, "sprite", [&](int sp) {
    if (auto texture = StretchedTexture(r, r.SpriteAt(sp), "a trail")) trail->SetTexture(texture);
  });
  RendererCommon(r, t, *trail);
}

void Line(LayoutReader& r, int t, SceneObject& object) {
  auto line = object.AddComponent<LineRenderer>();
  std::vector<glm::vec3> points;
  r.Section(t, "points",
            [&](int p) { r.ForEach(p, [&](int v) { points.push_back(r.VectorAt<3>(v, "a point")); }); });
  if (!points.empty()) line->SetPositions(std::move(points));
  line->SetUseWorldSpace(r.Bool(t, "worldSpace", false));
  line->SetStartWidth(r.Float(t, "startWidth", line->StartWidth()));
  line->SetEndWidth(r.Float(t, "endWidth", line->EndWidth()));
  line->SetStartColor(ToColor(r.Color(t, "color", glm::vec4(1.0f))));
  line->SetEndColor(ToColor(r.Color(t, "endColor", r.Color(t, "color", glm::vec4(1.0f)))));
  r.Section(t, "sprite", [&](int sp) {
    if (auto texture = StretchedTexture(r, r.SpriteAt(sp), "a line")) line->SetTexture(texture);
  });
  RendererCommon(r, t, *line);
}

}  // namespace

void ReadWorldParts(LayoutReader& r, int index, SceneObject& object) {
  r.Section(index, "sprite", [&](int t) { WorldSprite(r, t, object); });
  r.Section(index, "particles", [&](int t) { Particles(r, t, object); });
  r.Section(index, "trail", [&](int t) { Trail(r, t, object); });
  r.Section(index, "line", [&](int t) { Line(r, t, object); });
  if (r.Has(index, "euler")) object.GetTransform()->SetLocalEulerAngles(r.Vector<3>(index, "euler", {}));
  // A world piece's offset from its parent, in world units (a beam's origin at one end, say).
  if (r.Has(index, "position")) object.GetTransform()->SetLocalPosition(r.Vector<3>(index, "position", {}));
  r.Section(index, "collider", [&](int t) {
    auto box = object.AddComponent<BoxCollider2D>();
    box->size = r.Vector<2>(t, "size", box->size);
  });
}

}  // namespace engine::detail
