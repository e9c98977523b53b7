// The pictures and names of hero cards on the home screens: the grade backs, the
// hero portraits and their silhouettes, drawn from the home art at card size and
// shared while some view shows them.
#pragma once

#include <cstdint>
#include <string>

#include "config/datas/config_rows.h"
#include "engine/render/sprite.h"

namespace Pelorin::Match3::Tools {

class CardPictures {
 public:
  CardPictures() = delete;

  /// "GradeBack_{grade}", the legend grade (4) drawn as 6; none for an unknown grade.
  static engine::Ref<engine::Sprite> GradeBack(std::int32_t grade);
  /// The card picture `name` ("card_101", "card_101_lock"); none (logged once) when missing.
  static engine::Ref<engine::Sprite> CardImage(const std::string& name);
  /// The card's name in the selected language.
  static std::string CardName(const Datas::CardConfig& card);
  /// The grade back's number for `grade`.
  static std::int32_t GradeBackNumber(std::int32_t grade) { return grade == 4 ? 6 : grade; }
};

}  // namespace Pelorin::Match3::Tools
