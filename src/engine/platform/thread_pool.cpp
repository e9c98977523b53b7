#include "engine/platform/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {
// Heartbeat loops park a worker for their whole connection, so the pool is never
// smaller than a few threads even on a two-core machine.
constexpr unsigned kMinWorkers = 4;

struct Pool {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> workers;
  bool stopping = false;

  void StartIfNeeded() {
    if (!workers.empty()) return;
    stopping = false;
    const unsigned n = std::max(kMinWorkers, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i) workers.emplace_back([this] { Work(); });
  }

  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock g(lock);
        wake.wait(g, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and the queue has run dry
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      try {
        job();
      } catch (const std::exception& e) {
        LogException("thread pool", e);
      }
    }
  }

  void Stop() {
    std::vector<std::thread> joining;
    {
      std::lock_guard g(lock);
      stopping = true;
      joining.swap(workers);
    }
    wake.notify_all();
    for (auto& t : joining) t.join();
  }
};

// Never destroyed: a worker parked in a long wait must not hold up the program's
// exit. An orderly stop is `ThreadPool::Shutdown`.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}
}  // namespace

void ThreadPool::Enqueue(std::function<void()> job) {
  auto& p = ThePool();
  {
    std::lock_guard g(p.lock);
    p.StartIfNeeded();
    p.jobs.push_back(std::move(job));
  }
  p.wake.notify_one();
}

void ThreadPool::Shutdown() { ThePool().Stop(); }

}  // namespace engine
