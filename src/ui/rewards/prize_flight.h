// The flights a granted good's piece makes on its way to its counter, for every screen
// that flies goods: a coin darts out and homes in while it shrinks; any other good
// tilts, shakes, springs out and upright, then travels to the counter. And how a piece
// is dressed as the good it stands for.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "engine/scene/scene_object.h"

#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"

namespace Pelorin::Match3::Views::PrizeFlight {

/// How far pieces scatter around their origin: one unit of the art's scale, which the
/// home canvas measures as 100 pixels.
inline constexpr float kScatter = 100.0f;
/// Flown icons are fitted into a square of this many canvas pixels.
inline constexpr float kIconBox = 120.0f;

/// A scatter point around `origin`, up to `kScatter` away in x and y (z kept).
glm::vec3 ScatterAround(glm::vec3 origin);

/// A card piece shows hero card `id` (when the tables know it) at `scale`.
void DressCard(const engine::Ref<engine::SceneObject>& piece, std::int32_t id, glm::vec3 scale);
/// A perk piece shows the perk's prize icon; `click` lets a tap show its tooltip.
void DressPerk(const engine::Ref<engine::SceneObject>& piece, const engine::Ref<Datas::IdConfig>& row,
               bool click);
/// An icon piece receives the good's icon, fitted into `kIconBox`. Its image stays
/// hidden until the icon arrives: an image without a picture draws a white block.
void DressIcon(const engine::Ref<engine::SceneObject>& piece, const engine::Ref<Datas::IdConfig>& row);

/// A coin on `sequence`: out to `scatter` in 0.4 to 0.6 s, then to `target` in 0.8 to
/// 1.2 s while it shrinks to nothing, both eased in-out sine, as is the whole sequence.
void Coin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target);

/// A coin that lands at a quarter of its size, `picture` fading out over the last fifth
/// of its way home.
void FadingCoin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
                const engine::Ref<engine::Graphic>& picture, glm::vec3 scatter, glm::vec3 target);

/// Any other good: a 1 s tilt, a shake at 0.2 s, out to `scatter` and upright at 0.5 s,
/// then to `target` over 0.8 s from 0.8 s, shrinking on the way when `shrink`.
void Good(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target, bool shrink);

/// A slower good that fades as it lands: a 1 s tilt, a shake at 0.2 s, out to `scatter`
/// over 1 s from 0.5 s, then upright and to `target` over 1 s from 1 s, shrinking to a
/// quarter and fading every picture of `piece` over its last half second.
void FadingGood(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::SceneObject>& piece,
                glm::vec3 scatter, glm::vec3 target);

}  // namespace Pelorin::Match3::Views::PrizeFlight
