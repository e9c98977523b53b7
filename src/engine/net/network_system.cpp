#include "engine/net/network_system.h"

#include "engine/net/http_client.h"
#include "engine/net/mailer.h"
#include "engine/net/websocket_client.h"
#include "engine/platform/main_thread.h"

namespace engine {

void NetworkSystem::Step() {
  HttpClient::Poll();
  Mailer::Poll();
  WebSocketClient::PollAll();
  MainThread::Drain();
}

bool NetworkSystem::IsBusy() {
  return HttpClient::InFlightCount() > 0 || Mailer::InFlightCount() > 0 ||
         WebSocketClient::ConnectingCount() > 0;
}

void NetworkSystem::Shutdown() {
  HttpClient::Shutdown();
  Mailer::Shutdown();
}

}  // namespace engine
