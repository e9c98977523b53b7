/*
 * Checks how work passes between the pool, its Pending results and the main thread's queue. A
 * job's value, exception or cancellation is kept in its Pending, where Wait, Get and Status expose
 * it. Callbacks given to Then wait in the queue until MainThread::Drain runs them. The queue is
 * shared, so tests that count or inspect posts drain it first.
 */
#include "engine/platform/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/main_thread.h"

namespace engine {
namespace {

TEST(ThreadPool, ResultsFailuresAndCancellation) {
  auto sum = ThreadPool::Run([] { return 2 + 3; });
  EXPECT_EQ(sum.Get(), 5);
  EXPECT_EQ(sum.Status(), PendingStatus::Succeeded);

  auto failing = ThreadPool::Run([]() -> int { throw std::runtime_error("bad"); });
  EXPECT_THROW(failing.Get(), std::runtime_error);
  EXPECT_EQ(failing.Status(), PendingStatus::Faulted);

  CancellationSource early;
  // Cancelled before the job is handed over, so the job must never start. Wait then returns
  // normally, while Get throws.
  early.Cancel();
  std::atomic<bool> ran{false};
  auto skipped = ThreadPool::Run([&] { ran = true; }, early.Token());
  skipped.Wait();
  EXPECT_EQ(skipped.Status(), PendingStatus::Cancelled);
  EXPECT_FALSE(ran);
  EXPECT_THROW(skipped.Get(), OperationCancelledError);
}

TEST(ThreadPool, ACancelWakesAWaitingLoopAtOnce) {
  CancellationSource source;
  std::atomic<int> rounds{0};
  auto loop = ThreadPool::Run(
      [&](const CancellationToken& token) {
        while (!token.WaitFor(std::chrono::milliseconds(10000))) ++rounds;
        // Ends the job with the cancellation exception, which must show as Cancelled and not as
        // Faulted.
        token.ThrowIfCancellationRequested();
      },
      source.Token());
  // Gives the job time to enter its wait. If it has not started by then it is skipped, and the
  // same status and zero rounds hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto start = std::chrono::steady_clock::now();
  source.Cancel();
  loop.Wait();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(loop.Status(), PendingStatus::Cancelled);
  EXPECT_EQ(rounds, 0);
}

TEST(ThreadPool, ThenRunsOnTheMainThreadFromTheDispatcherOnly) {
  MainThread::Drain();
  auto value = ThreadPool::Run([] { return std::string("text"); });
  value.Wait();
  std::vector<std::string> seen;
  value.Then([&](const Pending<std::string>& p) {
    EXPECT_TRUE(MainThread::IsCurrent());
    seen.push_back(p.Get());
  });
  EXPECT_TRUE(seen.empty());  // never inside the call, even when already done
  MainThread::Drain();
  EXPECT_EQ(seen, std::vector<std::string>{"text"});

  auto slow = Pending<int>::Make();
  slow.Then([&](const Pending<int>& p) { seen.push_back(std::to_string(p.Get())); });
  // The thread completes its own copy, yet the callback was set on the original: copies share one
  // state.
  std::thread([slow] { slow.Complete(7); }).join();
  MainThread::Drain();
  EXPECT_EQ(seen.back(), "7");
}

TEST(MainThread, PostsFromADrainRunInTheNextOne) {
  MainThread::Drain();
  int count = 0;
  std::function<void()> again = [&] {
    ++count;
    MainThread::Post(again);
  };
  MainThread::Post(again);
  MainThread::Post([] { throw std::runtime_error("logged, not fatal"); });
  // The job that throws is counted too, while the one posted during this drain is left for the
  // next.
  EXPECT_EQ(MainThread::Drain(), 2u);
  EXPECT_EQ(count, 1);
  MainThread::Drain();
  EXPECT_EQ(count, 2);
  while (MainThread::QueuedCount() > 0) {
    // Breaks the cycle: the next re-post queues an empty function, so the loop can end and nothing
    // queued refers to this scope's locals.
    again = [] {};
    MainThread::Drain();
  }
}

}  // namespace
}  // namespace engine
