#include "core/pop_up_manager.h"

#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Utilities {

engine::Ref<PopUpManager> PopUpManager::Ins() {
  PATCHABLE_STATIC(PopUpManager, Ins);
  static const engine::Ref<PopUpManager> instance = engine::MakeRef<PopUpManager>();
  return instance;
}

void PopUpManager::AddPopWin(const std::string& name, std::function<void()> action) {
  PATCHABLE(AddPopWin, name, action);
  if (name.empty() || !action || IsHaveWin(name)) return;
  actions.emplace_back(name, std::move(action));
  if (isOpen) return;
  isOpen = true;
  auto open = actions.back().second;  // a copy: the action may change the queue
  open();
}

void PopUpManager::removePopWin(const std::string& name) {
  PATCHABLE(removePopWin, name);
  if (const int at = GetWinIndex(name); at >= 0) actions.erase(actions.begin() + at);
  if (actions.empty()) {
    isOpen = false;
    return;
  }
  auto open = actions.front().second;
  open();
}

bool PopUpManager::IsHaveWin(const std::string& name) const {
  PATCHABLE(IsHaveWin, name);
  return GetWinIndex(name) >= 0;
}

int PopUpManager::GetWinIndex(const std::string& name) const {
  PATCHABLE(GetWinIndex, name);
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].first == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Pelorin::Utilities
