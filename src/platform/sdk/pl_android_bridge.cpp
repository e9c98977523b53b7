/*
 * Forwards the message text to the script as it came, without parsing it.
 */
#include "platform/sdk/pl_android_bridge.h"

#include "engine/script/patch.h"

namespace Pelorin::Tools {

void PLAndroidBridge::ReceiveAndroidMsgToGame(const std::string& msg) {
  PATCHABLE(ReceiveAndroidMsgToGame, msg);
  CallLua("ReceiveAndroidMsgToGame", msg);
}

}  // namespace Pelorin::Tools
