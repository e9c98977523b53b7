#include "ui/rewards/prize_flight.h"

#include "engine/platform/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views::PrizeFlight {
namespace {

namespace tw = engine::tweens;

engine::Ref<engine::Tween> Eased(engine::Ref<engine::Tween> tween, engine::Ease ease) {
  tween->SetEase(ease);
  return tween;
}

}  // namespace

void Coin(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target) {
  const float out = engine::Random::Range(0.4f, 0.6f);
  const float home = engine::Random::Range(0.8f, 1.2f);
  sequence->Insert(0.0f, tw::Move(piece, scatter, out));
  sequence->SetEase(engine::Ease::InOutSine);
  sequence->Insert(out, Eased(tw::Move(piece, target, home), engine::Ease::InOutSine));
  sequence->Insert(out, Eased(tw::Scale(piece, 0.0f, home), engine::Ease::InOutSine));
}

void Good(const engine::Ref<engine::Sequence>& sequence, const engine::Ref<engine::Transform>& piece,
          glm::vec3 scatter, glm::vec3 target, bool shrink) {
  sequence->Insert(0.0f, tw::LocalRotate(piece, {0.0f, 0.0f, -5.0f}, 1.0f));
  sequence->Insert(0.2f, tw::ShakePosition(piece, 0.2f, glm::vec3(5.0f), 50, false));
  sequence->Insert(0.5f, Eased(tw::Move(piece, scatter, 0.3f), engine::Ease::OutExpo));
  sequence->Insert(0.5f, Eased(tw::LocalRotate(piece, glm::vec3(0.0f), 0.3f), engine::Ease::OutExpo));
  if (shrink) sequence->Insert(0.8f, Eased(tw::Scale(piece, 0.0f, 0.8f), engine::Ease::InOutSine));
  sequence->Insert(0.8f, tw::Move(piece, target, 0.8f));
}

}  // namespace Pelorin::Match3::Views::PrizeFlight
