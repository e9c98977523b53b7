#include "engine/net/network_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "loopback_server.h"

namespace engine {
namespace {

// A headless loop must not step while a request is in flight, and steps again once
// its completion has been delivered.
TEST(NetworkSystem, HoldsTheHeadlessClockWhileARequestIsInFlight) {
  Application::Reset();
  NetworkSystem::Uninstall();
  NetworkSystem::Install();
  Application::SetHeadless(true);
  testing::LoopbackServer server;

  auto request = HttpRequest::Get(server.HttpBase() + "/silent");
  request.totalTimeoutMs = 300;
  std::optional<std::int64_t> completedAtFrame;
  HttpClient::Send(request, [&](const HttpResult& r) {
    EXPECT_EQ(r.outcome, HttpOutcome::TotalTimeout);
    completedAtFrame = Time::FrameCount();
  });
  const auto start = Time::FrameCount();
  Application::RunTurn();
  EXPECT_EQ(Application::HoldCount(), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!completedAtFrame && std::chrono::steady_clock::now() < deadline) Application::RunTurn();
  ASSERT_TRUE(completedAtFrame);
  EXPECT_LE(*completedAtFrame - start, 1);  // at most the step before the first poll saw it
  EXPECT_EQ(Application::HoldCount(), 0);   // let go in the turn that delivered it
  Application::RunTurn();
  EXPECT_GT(Time::FrameCount(), *completedAtFrame);

  NetworkSystem::Uninstall();
  Application::Reset();
}

}  // namespace
}  // namespace engine
