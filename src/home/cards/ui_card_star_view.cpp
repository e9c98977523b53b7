/*
 * Lights the star row in compiled code first, then calls the script, which may restyle the result;
 * the crown calls go to the script alone. The colour of the three images is the only record of
 * what is lit, and the count is read back from it.
 */
#include "home/cards/ui_card_star_view.h"

#include <algorithm>
#include <array>

#include "engine/script/patch.h"
#include "home/cards/ui_card_display_view.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {
// A dimmed star keeps its shape as a dark socket.
constexpr glm::vec4 kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDim{0.18f, 0.15f, 0.35f, 0.85f};
}  // namespace

void UICardStarView::Awake() {
  _star1 = HomeParts::Find<engine::UiImage>(*this, "Star1");
  _star2 = HomeParts::Find<engine::UiImage>(*this, "Star2");
  _star3 = HomeParts::Find<engine::UiImage>(*this, "Star3");
}

void UICardStarView::Light(std::int32_t star) {
  // A row in a page made while hidden is asked before it wakes.
  if (!_star1) Awake();
  // Missing images are skipped. With `star` 2, indices 0 and 1 are lit and index 2 is dimmed.
  const std::array<engine::Ref<engine::UiImage>, 3> stars{_star1, _star2, _star3};
  for (std::int32_t i = 0; i < 3; ++i)
    if (stars[static_cast<std::size_t>(i)])
      stars[static_cast<std::size_t>(i)]->color = i < star ? kLit : kDim;
}

void UICardStarView::SetStar(std::int32_t star) {
  PATCHABLE(SetStar, star);
  // Clamped for the compiled row only: a count of 5 lights three stars but reaches the script as
  // 5.
  Light(std::clamp(star, 0, 3));
  CallLua("SetStar", star);
}

void UICardStarView::SetStar(std::int32_t star, Types::CardGradeType grade) {
  PATCHABLE(SetStar, star, grade);
  Light(std::clamp(star, 0, 3));
  CallLua("SetStar", star, grade);
}

void UICardStarView::SetCrown(std::int32_t crown) {
  PATCHABLE(SetCrown, crown);
  CallLua("SetCrown", crown);
}

void UICardStarView::SetUR(std::int32_t crown) {
  PATCHABLE(SetUR, crown);
  CallLua("SetUR", crown);
}

std::int32_t UICardStarView::LitStars() const {
  std::int32_t lit = 0;
  // Compares exactly with `kLit`, so a star tinted any other colour is not counted.
  for (const auto& s : {_star1, _star2, _star3})
    if (s && s->color == kLit) ++lit;
  return lit;
}

}  // namespace Pelorin::Match3::Views
