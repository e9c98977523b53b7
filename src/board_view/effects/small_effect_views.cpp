/*
 * Drives small visual parts through the engine: fade clips and tweens for the finger, colours and
 * widths for effect parts, a scrolling material offset and sorting orders for a group. The
 * components share no state and work on references that may be unset, so most steps check for null
 * first. Only the scrolling one runs every frame, from the offset and material that its Start sets
 * up.
 */
#include "board_view/effects/small_effect_views.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

// ---- FingerView

void FingerView::Awake() {
  MonoBase::Awake();
  // A player assigned beforehand is kept; only an empty reference is filled from the view's own
  // object.
  if (!_simpleAnim) _simpleAnim = GetSceneObject()->GetComponent<engine::ClipPlayer>();
}

void FingerView::Show(glm::vec3 position) {
  PATCHABLE(Show, position);
  Open();
  GetTransform()->SetPosition(position);
  if (_simpleAnim) _simpleAnim->Play("Fadein");
}

void FingerView::Hide() {
  PATCHABLE(Hide);
  if (_simpleAnim) _simpleAnim->Play("Fadeout");
}

void FingerView::Move(glm::vec3 toPos, float duration) {
  PATCHABLE(Move, toPos, duration);
  engine::tweens::Move(GetTransform(), toPos, duration)->SetEase(engine::Ease::Linear);
}

// ---- FXColorView

void FXColorView::ChangeColor(engine::Color color) {
  PATCHABLE(ChangeColor, color);
  if (_particles)
    for (const auto& p : _particles)
      if (p) p->Settings().startColor = color;
  if (_sprites)
    for (const auto& s : _sprites)
      if (s) s->SetColor(color);
  if (_trails)
    for (const auto& t : _trails)
      if (t) t->SetStartColor(color);
}

namespace {
// Replaces the x scale instead of multiplying it, so repeated calls do not accumulate; y is kept
// and z becomes 1.
void StretchX(const engine::Component& part, float x) {
  auto t = part.GetSceneObject()->GetTransform();
  t->SetLocalScale({x, t->LocalScale().y, 1.0f});
}
}  // namespace

void FXColorView::ChangeScaleX(float scaleFactor) {
  PATCHABLE(ChangeScaleX, scaleFactor);
  if (_particles)
    for (const auto& p : _particles)
      if (p) StretchX(*p, scaleFactor);
  if (!_sprites) return;
  for (const auto& s : _sprites) {
    if (!s) continue;
    // For a simple sprite with a size of 2, a texture rect 50 wide and a factor of 3, x becomes 2
    // * 100 / 50 * 3 = 12.
    float x = scaleFactor;
    // A simple sprite draws its own size: stretch it by its drawn width over its picture's.
    if (s->DrawMode() == engine::SpriteDrawMode::Simple && s->GetSprite() &&
        s->GetSprite()->TextureRect().width > 0)
      x = s->Size().x * 100.0f / s->GetSprite()->TextureRect().width * scaleFactor;
    StretchX(*s, x);
  }
}

// ---- CubeParticleMovement

std::string CubeParticleMovement::OffsetProperty(const std::string& textureName) {
  return textureName + "_Offset";
}

// Wraps before adding, so a result may lie just past 1 until the next call: 0.995 at speed 1 gives
// 1.005, then 0.005 + 0.01 = 0.015.
glm::vec2 CubeParticleMovement::Step(glm::vec2 offset, float xSpeed, float ySpeed) {
  for (int i = 0; i < 2; ++i) {
    if (offset[i] > 1) offset[i] -= 1;
    if (offset[i] < -1) offset[i] += 1;
  }
  return offset + glm::vec2(xSpeed, ySpeed) / 100.0f;
}

void CubeParticleMovement::Start() {
  PATCHABLE(Start);
  auto particles = GetSceneObject()->GetComponent<engine::ParticleSystem>();
  if (!particles) return;
  // A copy of the material of its own, so the scroll leaves the shared one alone.
  _mat = particles->SharedMaterial()->Clone();
  particles->SetSharedMaterial(_mat);
  // Scrolling starts from the offset already stored in the material.
  const glm::vec4 offset = _mat->GetVector(OffsetProperty(_mainTex));
  _offsetV2 = {offset.x, offset.y};
}

void CubeParticleMovement::Update() {
  PATCHABLE(Update);
  _offsetV2 = Step(_offsetV2, xSpeed, ySpeed);
  if (_mat) _mat->SetVector(OffsetProperty(_mainTex), {_offsetV2.x, _offsetV2.y, 0.0f, 0.0f});
}

// ---- RendererOrder

void RendererOrder::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  if (!_renderers || !_orders) return;
  // Sets absolute orders, so repeating a call changes nothing: order 100 with offsets 0 and 2
  // gives 100 and 102 each time.
  for (int i = 0; i < _renderers.Count() && i < _orders.Count(); ++i)
    if (_renderers[i]) _renderers[i]->SetSortingOrder(order + _orders[i]);
}

}  // namespace Pelorin::Match3::Views
