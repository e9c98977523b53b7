// The art card's marks: a row of one to three stars, a crown or the UR mark, each a
// `UIArtCardSetStar` (its own version for skins). How each mark is drawn is the
// scripts'; these forward by name.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/graphics/ui_image.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Types {
enum class StarType : std::int32_t { None = 0, StarView = 1, Crown = 2, UR = 3 };
}

namespace Pelorin::Match3::Views {

class UIArtCardSetStar : public MonoBase {
 public:
  std::vector<engine::Ref<engine::UiImage>> _imgs;
  std::vector<engine::Ref<engine::UiImage>> _bgs;
  Types::StarType _starType = Types::StarType::None;

  void SetStar();
};

class UIArtCardStarView : public MonoBase {
 public:
  engine::Ref<UIArtCardSetStar> _star1Obj;
  engine::Ref<UIArtCardSetStar> _star2Obj;
  engine::Ref<UIArtCardSetStar> _star3Obj;
  engine::Ref<UIArtCardSetStar> _crownObj;
  engine::Ref<UIArtCardSetStar> _uiSkinStar1Obj;
  engine::Ref<UIArtCardSetStar> _uiSkinStar2Obj;
  engine::Ref<UIArtCardSetStar> _uiSkinStar3Obj;
  engine::Ref<UIArtCardSetStar> _uiSkinCrownObj;
  bool isSkin = false;

  void SetStar(std::int32_t star);
  void SetCrown(std::int32_t crown);
  void SetUR(std::int32_t crown);
  void SetMark(Types::StarType starType, std::int32_t mark);
  void CloseAllStar();
};

}  // namespace Pelorin::Match3::Views
