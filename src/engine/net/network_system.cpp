/*
 * Hooks the network clients into the application's loop and ties the clock hold to their traffic.
 * Each turn polls HTTP, mail and sockets in that order, then takes or ends the hold to match what
 * is still busy.
 */
#include "engine/net/network_system.h"

#include "engine/app/application.h"
#include "engine/net/http_client.h"
#include "engine/net/mailer.h"
#include "engine/net/websocket_client.h"
#include "engine/platform/main_thread.h"

namespace engine {

namespace {
struct Installation {
  int system = 0;
  Ref<ClockHold> hold;
};
Installation& I() {
  static Installation installation;
  return installation;
}

void UpdateHold() {
  auto& i = I();
  // Runs after the step, so a completion that sends a follow-up request keeps the existing hold
  // instead of dropping it for a turn.
  if (NetworkSystem::IsBusy()) {
    if (!i.hold) i.hold = Application::Hold("network traffic in flight");
  } else if (i.hold) {
    i.hold->End();
    i.hold.Reset();
  }
}
}  // namespace

void NetworkSystem::Install() {
  MainThread::Install();  // sockets and workers hand their results over through it
  auto& i = I();
  // A nonzero id means the step is already registered, so repeated calls from senders add nothing.
  if (i.system) return;
  i.system = Application::AddSystem(Phase::Input, "network", [] {
    Step();
    UpdateHold();
  });
  Application::Quitting.Add([] { Shutdown(); });
}

void NetworkSystem::Uninstall() {
  auto& i = I();
  if (i.system) Application::RemoveSystem(i.system);
  i.system = 0;
  if (i.hold) i.hold->End();
  i.hold.Reset();
}

void NetworkSystem::Step() {
  HttpClient::Poll();
  Mailer::Poll();
  WebSocketClient::PollAll();
}

bool NetworkSystem::IsBusy() {
  return HttpClient::InFlightCount() > 0 || Mailer::InFlightCount() > 0 ||
         WebSocketClient::ConnectingCount() > 0;
}

void NetworkSystem::Shutdown() {
  HttpClient::Shutdown();
  Mailer::Shutdown();
  if (auto& hold = I().hold) {
    hold->End();
    hold.Reset();
  }
}

}  // namespace engine
