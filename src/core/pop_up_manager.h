// A one-at-a-time queue of named open actions: the first queued one is open, and
// removing it opens the next.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Pelorin::Utilities {

class PopUpManager : public engine::Object {
 public:
  /// The one queue of the process.
  static engine::Ref<PopUpManager> Ins();

  /// Queues a named open action unless the name is empty or queued already; opens it when nothing is open.
  void AddPopWin(const std::string& name, std::function<void()> action);
  /// Removes the named entry, then opens the first one left (closed when none is).
  void removePopWin(const std::string& name);
  bool IsHaveWin(const std::string& name) const;
  int GetWinIndex(const std::string& name) const;

  bool isOpen = false;

 private:
  std::vector<std::pair<std::string, std::function<void()>>> actions;
};

}  // namespace Pelorin::Utilities
