/*
 * Builds a fan of one card by cloning a template, placing each clone by the circle geometry and
 * hanging the count panel on the last one. `Init` drives the order: it stores the count and id,
 * makes and fills the cards, sets the labels and finally arms the tip. Card taps and the tip
 * button come back through weak references, so their handlers do not keep the view alive.
 */
#include "home/cards/ui_multiple_card_view.h"

#include <algorithm>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

// One card would divide by zero, hence the minimum of two. With limits of 7 and 30 degrees, 4
// cards get min(7, 10) = 7, while 8 cards get min(7, 30/7), about 4.29, which keeps the whole fan
// within 30.
float CardFan::Step(std::int32_t cards, float minDegree, float maxDegree) {
  return std::min(minDegree, maxDegree / static_cast<float>(cards - 1));
}

std::vector<CardFan::Place> CardFan::Layout(glm::vec3 anchor, float distance, std::int32_t copies,
                                            std::int32_t maxCount, float minDegree, float maxDegree) {
  const std::int32_t n = std::min(maxCount, copies);
  const float step = Step(n, minDegree, maxDegree);
  const glm::vec3 pivot = anchor - glm::vec3(0.0f, distance, 0.0f);
  std::vector<Place> places;
  for (std::int32_t i = 0; i < n; ++i) {
    // Centres the fan on upright: 4 cards at a step of 7 get 10.5, 3.5, -3.5 and -10.5 degrees.
    const float degrees = static_cast<float>(n - 1) * 0.5f * step - static_cast<float>(i) * step;
    const float radians = glm::radians(degrees);
    // R(θ) applied to (0, d, 0): a positive angle turns anticlockwise, towards -x.
    places.push_back(
        {pivot + glm::vec3(-distance * std::sin(radians), distance * std::cos(radians), 0.0f), degrees});
  }
  return places;
}

void UIMultipleCardView::Awake() {
  if (!_panel) _panel = HomeParts::Object(*this, "Panel");
  if (!_cardTemplate) _cardTemplate = HomeParts::Object(*this, "CardTemplate");
  // The template stays hidden, so `GenerateCard` has to activate each copy.
  if (_cardTemplate) _cardTemplate->SetActive(false);
  if (!_countTextPanel) _countTextPanel = HomeParts::Find<engine::RectTransform>(*this, "CountPanel");
  if (!_countText) _countText = HomeParts::Find<engine::UiText>(*this, "CountPanel/Value");
  if (!btnClick) btnClick = HomeParts::Find<engine::Button>(*this, "Button");
}

void UIMultipleCardView::Init(engine::Ref<Datas::CardConfig> cardConfig, glm::vec3 position,
                              std::int32_t cardCount, bool showTip, float tipScale, bool bottomCount,
                              std::int32_t maxCount) {
  PATCHABLE(Init, cardConfig, position, cardCount, showTip, tipScale, bottomCount, maxCount);
  CardCount = cardCount;
  ItemId = cardConfig ? cardConfig->id : 0;
  GetTransform()->SetPosition(position);
  _maxCount = maxCount;
  auto fill = [&](const engine::Ref<UICardView>& card) {
    // The cards' own buttons are offered only when the tip is off. `CardCount` must already be set
    // here, since each card is given the full count.
    if (card) card->Init(cardConfig, CardCount, !showTip, nullptr, nullptr);
  };
  _cards.clear();
  // Zero copies or one still make a single upright card; this branch also keeps such counts away
  // from the fan, which needs two.
  if (cardCount <= 1) {
    if (_countTextPanel) _countTextPanel->Owner().SetActive(false);
    fill(GenerateCard(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
  } else {
    for (const auto& place :
         CardFan::Layout(position, _distance, cardCount, _maxCount, _minDegree, _maxDegree))
      fill(GenerateCard(place.position, glm::angleAxis(glm::radians(place.degrees), glm::vec3(0, 0, 1))));
  }
  if (_countTextPanel) _countTextPanel->Owner().SetActive(true);
  // The label gives the copies, not the cards drawn: 12 copies with a limit of 8 make 8 cards and
  // read 12.
  if (_countText) _countText->SetText(std::to_string(CardCount));
  if (_countTextPanel && !_cards.empty()) {
    // Under the last card and drawn after everything on it.
    _countTextPanel->SetParent(_cards.back()->GetTransform(), false);
    // Set after the change of parent, because an anchored position is relative to the parent.
    _countTextPanel->SetAnchoredPosition(_cardCountPos);
    _countTextPanel->SetAsLastSibling();
  }
  if (_bottomCountTxt) {
    _bottomCountTxt->Owner().SetActive(bottomCount);
    if (bottomCount) _bottomCountTxt->SetText("x" + std::to_string(CardCount));
  }
  // Has to follow the activation above, which would otherwise bring the panel back beside the
  // bottom label.
  if (bottomCount && _countTextPanel) _countTextPanel->Owner().SetActive(false);
  ShowTip(showTip, tipScale);
}

engine::Ref<UICardView> UIMultipleCardView::GenerateCard(glm::vec3 position, glm::quat rotation) {
  PATCHABLE(GenerateCard, position, rotation);
  // Null here is expected by `fill`, which skips it.
  if (!_cardTemplate || !_panel) return nullptr;
  auto object = engine::SceneObject::Instantiate(_cardTemplate, _panel->GetTransform(), false);
  object->SetActive(true);
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetRotation(rotation);
  auto card = object->GetComponent<UICardView>();
  if (!card) return nullptr;
  engine::Weak<UIMultipleCardView> weak(this);
  card->OnClickCard = [weak](std::int32_t cardId, std::int32_t count) {
    auto self = weak.Lock();
    if (self && self->OnClickInfo) self->OnClickInfo(cardId, count);
  };
  // The qualified name runs the base version without virtual dispatch; the overload with the card
  // data follows from `fill`.
  card->MonoBase::Init();
  object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  _cards.push_back(card);
  return card;
}

void UIMultipleCardView::ShowTip(bool showTip, float tipScale) {
  PATCHABLE(ShowTip, showTip, tipScale);
  if (!showTip || !btnClick) return;
  btnClick->Owner().SetActive(true);
  engine::Weak<UIMultipleCardView> weak(this);
  btnClick->onClick.Add([weak, tipScale] {
    auto self = weak.Lock();
    // Id and count are read at the click, while `tipScale` is fixed when the handler is added.
    if (self && self->_clickInfoView)
      self->_clickInfoView->showClickInfo(self->ItemId, self->CardCount, tipScale);
  });
}

}  // namespace Pelorin::Match3::Views
