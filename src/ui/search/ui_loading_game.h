// The loading screen's element card: when the screen starts it shows the battle's
// special board element (its picture and description) and clears the flag that
// asked for the fixed loading screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Views {

class UILoadingGame : public engine::Component {
 public:
  // Found by their usual names when the layout leaves them empty.
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _itemIcon;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _docTxt;

  void Start() override;

  /// The element a start record's description names: 501 unless it names another.
  static std::int32_t ElementId(const std::string& elementDesc);
};

}  // namespace Pelorin::Match3::Views
