// A fan of copies of one card with their count, and the fan rule it shares with the
// card detail view: n = min(M, copies) cards on a circle of radius d about a pivot d
// below the anchor, `step` degrees apart, symmetric about upright, the middle card at
// the anchor and the first card turned furthest anticlockwise.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/datas/config_rows.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class CardFan {
 public:
  struct Place {
    glm::vec3 position;
    float degrees;  // about the z axis
  };
  /// The places of a fan of `copies` (2 or more) about `anchor`.
  static std::vector<Place> Layout(glm::vec3 anchor, float distance, std::int32_t copies,
                                   std::int32_t maxCount, float minDegree, float maxDegree);
  /// The angle between neighbours for `cards` cards (2 or more).
  static float Step(std::int32_t cards, float minDegree, float maxDegree);
};

class UIMultipleCardView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _cardTemplate;
  engine::Ref<engine::RectTransform> _countTextPanel;
  engine::Ref<engine::UiText> _countText;
  engine::Ref<UIClickInfoView> _clickInfoView;
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::SceneObject> _panel;
  engine::Ref<engine::UiText> _bottomCountTxt;
  float _maxDegree = 30.0f;
  float _minDegree = 7.0f;
  float _distance = 1.2f;
  std::int32_t _maxCount = 8;
  glm::vec2 _cardCountPos{95.0f, 142.0f};
  std::int32_t CardCount = 0;
  std::int32_t ItemId = 0;
  std::function<void(std::int32_t, std::int32_t)> OnClickInfo;

  /// Takes the parts the layout did not set from its children, by name.
  void Awake() override;
  using MonoBase::Init;
  void Init(engine::Ref<Datas::CardConfig> cardConfig, glm::vec3 position, std::int32_t cardCount,
            bool showTip, float tipScale, bool bottomCount, std::int32_t maxCount);
  engine::Ref<UICardView> GenerateCard(glm::vec3 position, glm::quat rotation);
  void ShowTip(bool showTip, float tipScale);

  /// The cards made by the last `Init`, first to last.
  const std::vector<engine::Ref<UICardView>>& Cards() const { return _cards; }

 private:
  std::vector<engine::Ref<UICardView>> _cards;
};

}  // namespace Pelorin::Match3::Views
