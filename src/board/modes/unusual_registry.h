// Which special element each element type builds; the types without a class build none.
#pragma once

#include "board/modes/base_unusual_element.h"

namespace Pelorin::Match3::Tools {

class UnusualRegistry {
 public:
  UnusualRegistry() = delete;

  /// A new element for the type, or none for a type without a class.
  static engine::Ref<BaseUnusualElement> Create(Types::UnusualType unusualType);
};

}  // namespace Pelorin::Match3::Tools
