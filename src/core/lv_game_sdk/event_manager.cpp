/*
 * Handlers sit in one static map from name to list, so adding, removing and sending all work on
 * the same shared state.
 */
#include "core/lv_game_sdk/event_manager.h"

#include <algorithm>

namespace LurvikGames::LvGameSDK {

// Indexing creates the list for a new name; adding the same key twice stores two handlers.
void EventManager::AddEvent(const std::string& eventName, Handler eventHandler) {
  Events[eventName].push_back(std::move(eventHandler));
}

void EventManager::DeleteEvent(const std::string& eventName) { Events.erase(eventName); }

void EventManager::DeleteEvent(const std::string& eventName, const void* key) {
  auto it = Events.find(eventName);
  if (it == Events.end()) return;
  auto& handlers = it->second;
  auto found =
      std::find_if(handlers.begin(), handlers.end(), [key](const Handler& h) { return h.key == key; });
  // Takes out the first match alone, so a key added twice needs two calls.
  if (found != handlers.end()) handlers.erase(found);
}

void EventManager::SendEvent(const std::string& eventName, const engine::Ref<engine::Object>& o) {
  auto it = Events.find(eventName);
  if (it == Events.end()) return;
  // A copy: a handler may add or remove handlers of the same name.
  const auto handlers = it->second;
  for (const auto& h : handlers)
    if (h.call) h.call(o);
}

}  // namespace LurvikGames::LvGameSDK
