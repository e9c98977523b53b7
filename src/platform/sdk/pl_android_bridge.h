// The receiver of the messages that the phone's platform side sends to the game: the
// view hands each one to the function of the same name in its script.
#pragma once

#include <string>

#include "script_host/views/mono_base.h"

namespace Pelorin::Tools {

class PLAndroidBridge : public Match3::Views::MonoBase {
 public:
  /// The scene object the platform side addresses its messages to.
  static inline const std::string kObjectName = "PLAndroidBridge";

  void ReceiveAndroidMsgToGame(const std::string& msg);
};

}  // namespace Pelorin::Tools
