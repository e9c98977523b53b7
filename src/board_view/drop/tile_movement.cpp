#include "board_view/drop/tile_movement.h"

#include "board_view/effects/small_effect_views.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/graphics/ui_image.h"

namespace Pelorin::Match3::Managers {

using Views::CubeParticleMovement;

void TileMovement::Start() {
  PATCHABLE(Start);
  auto image = GetSceneObject()->GetComponent<engine::UiImage>();
  if (!image) return;
  _mat = image->material ? image->material->Clone() : engine::Material::Create("Sprites/Default");
  image->material = _mat;
  // Scrolling shows the texture's far edge beyond its near one.
  if (image->sprite && image->sprite->GetTexture())
    image->sprite->GetTexture()->SetWrap(engine::TextureWrap::Repeat);
  const glm::vec4 offset = _mat->GetVector(CubeParticleMovement::OffsetProperty(_mainTex));
  _offsetV2 = {offset.x, offset.y};
}

void TileMovement::Update() {
  PATCHABLE(Update);
  // The same per-frame step as the particles' scroll: a step a frame, not a second.
  _offsetV2 = CubeParticleMovement::Step(_offsetV2, xSpeed, ySpeed);
  if (_mat)
    _mat->SetVector(CubeParticleMovement::OffsetProperty(_mainTex), {_offsetV2.x, _offsetV2.y, 0.0f, 0.0f});
}

}  // namespace Pelorin::Match3::Managers
