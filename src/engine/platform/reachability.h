// Whether the device can reach the internet, as the game asks before it offers an
// advert. A desktop counts as connected; a test or tool may say otherwise.
#pragma once

namespace engine {

class Reachability {
 public:
  static bool IsInternetReachable() noexcept { return _reachable; }
  static void SetInternetReachable(bool reachable) noexcept { _reachable = reachable; }

 private:
  static inline bool _reachable = true;
};

}  // namespace engine
