// Waiting helpers for tests of the network clients: pump the frame-loop side until
// a condition holds or real time runs out.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"

namespace engine::testing {

inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    NetworkSystem::Step();
    MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace engine::testing
