// The utility kit's registry of handlers by event name, each taking one object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN EventManager {
 public:
  /// A handler and the key that removal finds it by.
  struct Handler {
    const void* key = nullptr;
    std::function<void(const engine::Ref<engine::Object>&)> call;
  };

  EventManager() = delete;
  static void AddEvent(const std::string& eventName, Handler eventHandler);
  /// Drops the name with all its handlers.
  static void DeleteEvent(const std::string& eventName);
  /// Drops the handler added under `key`, if the name holds it.
  static void DeleteEvent(const std::string& eventName, const void* key);
  /// Calls the name's handlers in the order they were added; nothing for an unknown name.
  static void SendEvent(const std::string& eventName, const engine::Ref<engine::Object>& o);

  static inline std::map<std::string, std::vector<Handler>> Events;
};

}  // namespace LurvikGames::LvGameSDK
