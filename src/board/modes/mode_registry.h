// Which rule object each play mode id builds. Ids without a class build none: their
// rules, if any, live in the battle scripts.
#pragma once

#include "board/modes/base_mode_element.h"

namespace Pelorin::Match3::Tools {

class ModeRegistry {
 public:
  ModeRegistry() = delete;

  /// A new rule object for the mode, or none for an id without a class.
  static engine::Ref<BaseModeElement> Create(Types::ModeType modeType);
};

}  // namespace Pelorin::Match3::Tools
