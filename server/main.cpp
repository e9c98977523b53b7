// The local game server.
//   zintaro_server [--listen ADDRESS] [--port N] [--port-file FILE] [--store FILE]
//                  [--handlers DIR] [--tables DIR] [--content DIR] [--offer DIR] [--link-lag MS]
//                  [--battle-seed N] [--room-seed N] [--app-version VERSION] [--hold-cups]
//                  [--clock-offset MS] [--rewards FILE]
// It listens on the loopback address unless told otherwise; port 0 picks a free
// port, which --port-file writes once the server is ready for requests. The store
// is created when missing. --battle-seed fixes the series of battles the server deals
// (the rooms' seeds, leaders and modes, and the robot battles' start records), so that
// a test run can be played again; --room-seed gives every room the one seed, so that a
// battle of a run can be played again on its own. --app-version names the newest app
// version, which the server information offers (the shipped one by default): a client
// that runs an older one shows its update prompt. --offer names the content pack offered
// as the client's download (the --content pack by default, which the client ships too,
// so that there is nothing to update). --hold-cups makes every settlement leave
// the players' cups as they were, so that a long measurement meets the same home page
// (the same features unlocked) after each battle. --clock-offset runs the clock that the
// days, weeks and seasons go by MS milliseconds ahead of the real one (behind when
// negative), so that a test run meets no day's or week's end of its own making.
// --rewards names a JSON file of rewards the operator leaves for the players: a list of
// entries {rid, title, claimType, rewardList: [{id, count}], startTime, endTime} (the
// times optional, in milliseconds), each left once on every account that logs in while
// it lasts, for the home page's reward popup to collect. A file that does not read or
// holds a bad entry stops the server before it starts, saying why.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <chrono>

#include <optional>
#include <random>

#include "battle_rooms.h"
#include "chat_rooms.h"
#include "game_api.h"
#include "handler_scripts.h"
#include "http_listener.h"
#include "store.h"

namespace {

using namespace zintaro::server;

struct Options {
  std::string address = "127.0.0.1";
  int port = 18080;
  std::string portFile;
  std::string store = "zintaro-server.db";
  std::string handlers = ZIN_SERVER_HANDLERS;
  std::string tables = ZIN_SERVER_TABLES;
  std::string content = ZIN_SERVER_CONTENT;
  std::string offer;  // the --content pack when empty
  int linkLagMs = 0;
  std::optional<std::uint64_t> battleSeed;
  std::optional<std::int32_t> roomSeed;
  std::string appVersion = std::string(kDefaultAppVersion);
  bool holdCups = false;
  std::int64_t clockOffsetMs = 0;
  std::string rewards;  // none when empty
};

int Usage(std::string_view why) {
  std::fprintf(
      stderr,
      "zintaro_server: %.*s\nusage: zintaro_server [--listen ADDRESS] [--port N] [--port-file FILE] "
      "[--store FILE] [--handlers DIR] [--tables DIR] [--content DIR] [--offer DIR] [--link-lag MS]\n"
      "       [--battle-seed N] [--room-seed N] [--app-version VERSION] [--hold-cups] [--clock-offset MS]\n",
      static_cast<int>(why.size()), why.data());
  return 2;
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& why) {
  const std::pair<std::string_view, std::string*> texts[] = {
      {"--listen", &options.address}, {"--port-file", &options.portFile},
      {"--store", &options.store},    {"--handlers", &options.handlers},
      {"--tables", &options.tables},  {"--content", &options.content},
      {"--offer", &options.offer},    {"--app-version", &options.appVersion},
      {"--rewards", &options.rewards}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--hold-cups") {
      options.holdCups = true;
      continue;
    }
    if (i + 1 >= argc) return why = "missing value after " + std::string(arg), false;
    const std::string value = argv[++i];
    if (arg == "--link-lag") {
      char* end = nullptr;
      const long lag = std::strtol(value.c_str(), &end, 10);
      if (*end || lag < 0 || lag > 60000) return why = "not a lag in milliseconds: " + value, false;
      options.linkLagMs = static_cast<int>(lag);
      continue;
    }
    if (arg == "--battle-seed") {
      char* end = nullptr;
      const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end || value[0] == '-') return why = "not a seed: " + value, false;
      options.battleSeed = seed;
      continue;
    }
    if (arg == "--room-seed") {
      char* end = nullptr;
      const long seed = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end || seed < 1 || seed > 0x7FFFFFFF)
        return why = "not a room seed: " + value, false;
      options.roomSeed = static_cast<std::int32_t>(seed);
      continue;
    }
    if (arg == "--clock-offset") {
      // A century either way is room for any test; more is a typing error.
      constexpr long long kMaxOffsetMs = 100LL * 366 * 86'400'000;
      char* end = nullptr;
      errno = 0;
      const long long offset = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end || errno == ERANGE || offset > kMaxOffsetMs || offset < -kMaxOffsetMs)
        return why = "not a clock offset in milliseconds: " + value, false;
      options.clockOffsetMs = offset;
      continue;
    }
    if (arg == "--port") {
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (*end || port < 0 || port > 65535) return why = "not a port: " + value, false;
      options.port = static_cast<int>(port);
      continue;
    }
    bool known = false;
    for (const auto& [name, target] : texts)
      if (arg == name) *target = value, known = true;
    if (!known) return why = "unknown option " + std::string(arg), false;
  }
  return true;
}

/// Stops the listener on SIGINT or SIGTERM, from a thread of its own.
std::thread WatchSignals(HttpListener& listener) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::thread([signals, &listener] {
    int received = 0;
    sigwait(&signals, &received);
    listener.Stop();
  });
}

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// The ticket of a battle link's address: "/battle?ticket=...".
std::string TicketOf(std::string_view target) {
  constexpr std::string_view kPrefix = "/battle?ticket=";
  return target.starts_with(kPrefix) ? std::string(target.substr(kPrefix.size())) : std::string();
}

/// The operator's rewards of `path`, given to the handlers; throws, naming the file, when
/// it does not read or is refused.
void LeaveRewards(HandlerScripts& scripts, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the rewards " + path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    scripts.LeaveRewards(text);
  } catch (const ScriptLoadError& refused) {
    throw std::runtime_error("the rewards " + path + ": " + refused.what());
  }
}

int Serve(const Options& options) {
  HandlerScripts scripts(options.handlers, options.tables);
  if (!options.rewards.empty()) LeaveRewards(scripts, options.rewards);
  Store store(options.store);
  if (options.battleSeed) scripts.Seed(*options.battleSeed);
  if (options.holdCups) scripts.HoldCups();
  // The rooms send through the listener, which is made after them.
  LinkActions links;
  GameApi* settler = nullptr;
  BattleRooms rooms(
      {.send = [&links](std::uint64_t id, std::string message) { links.send(id, std::move(message)); },
       .close = [&links](std::uint64_t id) { links.close(id); }},
      [&settler](const SettleRequest& request) { return settler->Settle(request); }, SteadyMs,
      options.battleSeed ? *options.battleSeed : std::random_device{}());
  if (options.roomSeed) rooms.FixRoomSeed(*options.roomSeed);
  ChatRooms chat(
      {.send = [&links](std::uint64_t id, std::string message) { links.send(id, std::move(message)); }},
      [&store](const std::string& uid) {
        const auto account = store.FindAccount(uid);
        return account ? ChatRooms::TeamIdOfDoc(account->doc) : std::string("0");
      },
      std::random_device{}());
  GameApi api(
      store, scripts, options.content, [offset = options.clockOffsetMs] { return NowMs() + offset; }, &rooms);
  api.AttachChat(&chat);
  api.SetAppVersion(options.appVersion);
  if (!options.offer.empty()) api.OfferContent(options.offer);
  settler = &api;
  // Battle and chat links share the listener; a link belongs to the side that took it.
  LinkHandlers battleLinks{.open =
                               [&rooms, &chat](std::uint64_t id, const HttpRequestIn& request) {
                                 if (request.target.starts_with(ChatRooms::kPath))
                                   return chat.Open(id, request.target);
                                 return rooms.Open(id, TicketOf(request.target));
                               },
                           .received =
                               [&rooms, &chat](std::uint64_t id, std::string message) {
                                 if (chat.Has(id)) return chat.Receive(id, message);
                                 rooms.Receive(id, message);
                               },
                           .closed =
                               [&rooms, &chat](std::uint64_t id) {
                                 if (chat.Has(id)) return chat.Closed(id);
                                 rooms.Closed(id);
                               },
                           .isText = [&chat](std::uint64_t id) { return chat.Has(id); },
                           .tick = [&rooms] { rooms.Tick(); },
                           .tickMs = 200};
  HttpListener listener(
      options.address, static_cast<std::uint16_t>(options.port),
      [&api](const HttpRequestIn& request) { return api.Handle(request); }, std::move(battleLinks));
  links = listener.Links();
  listener.SetLinkLag(std::chrono::milliseconds(options.linkLagMs));
  std::thread watcher = WatchSignals(listener);
  watcher.detach();
  if (!options.portFile.empty()) {
    const std::string temporary = options.portFile + ".part";
    std::ofstream(temporary) << listener.Port() << "\n";
    std::rename(temporary.c_str(), options.portFile.c_str());  // readers never see half a number
  }
  std::printf("listening on http://%s:%u\n", options.address.c_str(), listener.Port());
  listener.Run();
  std::printf("stopped\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options options;
  std::string why;
  if (!ParseOptions(argc, argv, options, why)) return Usage(why);
  try {
    return Serve(options);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "zintaro_server: %s\n", failure.what());
    return 1;
  }
}
