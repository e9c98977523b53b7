/*
 * Holds one mutex-guarded queue of functions that Post fills and Drain empties. Install hooks
 * Drain into the application's input phase once, however often it is called. A separate thread id,
 * set at static initialisation, answers IsCurrent.
 */
#include "engine/platform/main_thread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace engine {

namespace {
struct Queue {
  std::mutex lock;
  std::deque<std::function<void()>> jobs;
};
Queue& TheQueue() {
  static Queue q;
  return q;
}
// Static initialisation runs on the thread that starts the program.
std::thread::id mainId = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> fn) {
  // An empty function would throw when Drain called it, so it is dropped here.
  if (!fn) return;
  auto& q = TheQueue();
  std::lock_guard g(q.lock);
  q.jobs.push_back(std::move(fn));
}

std::size_t MainThread::Drain() {
  std::deque<std::function<void()>> jobs;
  {
    auto& q = TheQueue();
    std::lock_guard g(q.lock);
    // Swapping under the lock lets the jobs run without it, so a job can call Post without
    // deadlocking and its new entry waits for the next drain.
    jobs.swap(q.jobs);
  }
  for (auto& job : jobs) {
    try {
      job();
    } catch (const std::exception& e) {
      LogException("main-thread dispatch", e);
    }
  }
  // Jobs that threw are counted too.
  return jobs.size();
}

std::size_t MainThread::QueuedCount() {
  auto& q = TheQueue();
  std::lock_guard g(q.lock);
  return q.jobs.size();
}

void MainThread::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Application::AddSystem(Phase::Input, "main-thread dispatch", [] { Drain(); }, -10);
}

bool MainThread::IsCurrent() noexcept { return std::this_thread::get_id() == mainId; }
void MainThread::BindToCurrentThread() noexcept { mainId = std::this_thread::get_id(); }

}  // namespace engine
