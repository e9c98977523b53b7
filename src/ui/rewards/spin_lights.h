// What dresses the spin popup's wheels: the lamp ring (an idle blink, a chase while
// the wheel turns, a flash on the prize) and one prize slot of a wheel.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UISpinLightView : public MonoBase {
 public:
  /// The lamps in ring order; the layout's "Lamp<n>" children when left unset.
  std::vector<engine::Ref<engine::UiImage>> SpinLight;
  glm::vec4 DefColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::Sequence> LightNormalSequence;
  engine::RoutineHandle _ctLighrRot;
  engine::Ref<engine::Tween> Light;
  engine::Ref<engine::Tween> Light1;

  void Awake() override;
  void OnDestroy() override;
  /// Every lamp dark, then the idle blink.
  void Init() override;
  /// Neighbouring lamps alternate every 0.3 s, back and forth for ever.
  void LightNormalType();
  /// A light runs backwards round the ring, a lamp every 0.3 s, each fading out over 1 s.
  void LighrRotTypes();
  void StopRot();
  /// Every lamp flashes twice; the idle blink starts again after 0.2 s.
  void DrawPrize();
  void Close() override;

  static constexpr float kBlinkSeconds = 0.3f;
  static constexpr float kChaseStepSeconds = 0.3f;
  static constexpr float kFadeSeconds = 1.0f;

 private:
  engine::Routine IEChase();
  void KillTweens();
  engine::Ref<engine::Tween> _idleAgain;
};

/// One prize slot of a wheel: a card for a card prize, else the good's icon and count.
class UISpinPrizeView : public engine::Component {
 public:
  engine::Ref<engine::UiImage> _PrizeImage;
  engine::Ref<engine::UiText> _PrizeCount;
  engine::Ref<engine::SceneObject> _cardTemplate;

  void Awake() override;
  void Init(engine::Ref<LuaDatas::SpinCommodity> spinCommodity);

 private:
  engine::Ref<engine::SceneObject> _card;
};

}  // namespace Pelorin::Match3::Views
