// The star row of a hero card: one to three stars lit for the card's star count.
// Its script may restyle it by grade; without a script the compiled row lights the
// stars itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/graphics/ui_image.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Types {
enum class CardGradeType : std::int32_t;
}

namespace Pelorin::Match3::Views {

class UICardStarView : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _star1;
  engine::Ref<engine::UiImage> _star2;
  engine::Ref<engine::UiImage> _star3;
  std::vector<engine::Ref<engine::UiImage>> _imgs;

  void Awake() override;
  /// Lights the first `star` stars (0 to 3) and dims the rest.
  void SetStar(std::int32_t star);
  void SetStar(std::int32_t star, Types::CardGradeType grade);
  void SetCrown(std::int32_t crown);
  void SetUR(std::int32_t crown);

  /// How many stars are lit now.
  std::int32_t LitStars() const;

 private:
  void Light(std::int32_t star);
};

}  // namespace Pelorin::Match3::Views
