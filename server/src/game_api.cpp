/*
 * Turns an HTTP request into one reply. Handle sorts requests into pack files, login, server
 * information and script calls, and refuses whatever fits none of these. Login and script calls
 * share one path: check the request, open a store transaction, let a script work on the account
 * document, then save and commit. A return before the commit leaves the transaction uncommitted.
 * Replies to numbered calls are stored in the same transaction as the account, so a repeated
 * request does not run twice. Settle follows the same path for a finished battle, but is entered
 * from C++ and not from HTTP.
 */
#include "game_api.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "handler_scripts.h"
#include "store.h"

namespace zintaro::server {

namespace json = boost::json;

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxDeviceIdLength = 128;
constexpr std::size_t kMaxSeqLength = 20;

// Codes of refusals made before any handler runs.
constexpr int kMalformed = 400;
constexpr int kNoLogin = 401;
constexpr int kUnknown = 404;
constexpr int kSeqReused = 409;
constexpr int kServerError = 500;

// The lambda takes unsigned char because isalnum is undefined for negative values, which a plain
// char can hold for bytes above 127. Since '/' and '?' fail the test, Route::Parse needs no
// separate check for extra segments or a query.
bool IsName(std::string_view text) {
  return !text.empty() && text.size() <= kMaxNameLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.size() <= kMaxSeqLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

// Goes through the JSON serializer so that quotes and control characters are escaped. Some refusal
// texts repeat the request target, which could otherwise break the envelope.
std::string Quoted(std::string_view text) { return json::serialize(json::value(json::string(text))); }

// Puts the code in both the HTTP status and the envelope. Refusals made by a script differ: they
// travel with HTTP status 200, except code 500.
HttpResponseOut Refusal(int code, std::string_view why) {
  return {.status = code, .contentType = "application/json", .body = Envelope(code, Quoted(why))};
}

/// A body is a JSON object, or nothing at all (which reads as the empty object), or
/// a JSON object enciphered under `cipher`.
std::optional<json::object> ParseBody(std::string_view body, const std::optional<BodyCipher>& cipher = {}) {
  if (body.empty()) return json::object();
  boost::system::error_code error;
  json::value value = json::parse(body, error);
  // The cipher is tried only after plain parsing has failed. A body such as [1] parses, so it is
  // never deciphered and is refused below for not being an object.
  if (error && cipher) {
    if (const auto plain = cipher->Decipher(body)) {
      error.clear();
      value = json::parse(*plain, error);
    }
  }
  if (error || !value.is_object()) return std::nullopt;
  return std::move(value.get_object());
}

// The prefix is matched exactly, capitals and space included. A missing or different header gives
// an empty string, which HandleCall looks up like any other token.
std::string BearerToken(const HttpRequestIn& request) {
  const std::string header = request.Header("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string();
}

/// Addresses of the pack are plain relative paths: no "..", no escapes, no absolute path.
bool IsSafeAddress(std::string_view address) {
  // Two dots are refused anywhere, so even "a..b.png" fails. The character list below leaves out
  // '%', ':' and '\', which rules out escapes and drive letters.
  if (address.empty() || address.front() == '/' || address.find("..") != std::string_view::npos) return false;
  return std::ranges::all_of(address, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/';
  });
}

// The comparison is case-sensitive, so ".PNG" is sent as plain bytes, and so is a file without an
// extension, such as one named by its hash.
std::string ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".txt" || extension == ".lua") return "text/plain; charset=utf-8";
  if (extension == ".png") return "image/png";
  if (extension == ".svg") return "image/svg+xml";
  if (extension == ".wav") return "audio/wav";
  return "application/octet-stream";
}

// Handlers the server runs for itself: a client asking for them would settle its own battles.
bool IsInternal(std::string_view path) { return path == "BattleService/settleMatch"; }

/// The Host header when it is a plain host and port, else the loopback address.
std::string LinkHost(const HttpRequestIn& request, std::string_view fallback) {
  const std::string host = request.Header("Host");
  const bool plain = !host.empty() && host.size() <= 255 && std::ranges::all_of(host, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
  return plain ? host : std::string(fallback);
}

// Gives zero when the key is absent or the value is not a signed integer, so 3.0 held as a double
// also reads as 0. Script answers are unaffected, because the conversion from Lua writes whole
// numbers as integers.
template <class T>
T IntField(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  return value && value->is_int64() ? static_cast<T>(value->as_int64()) : T{};
}

std::string TextField(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// Built from the script's "signup" object, not from the client's body. Absent fields become zero
// or empty text.
BattlePlayer PlayerOf(const std::string& uid, const json::object& signup) {
  BattlePlayer player{.uid = uid,
                      .nickName = TextField(signup, "nickName"),
                      .icon = TextField(signup, "icon"),
                      .countryCode = TextField(signup, "countryCode"),
                      .cup = IntField<std::int32_t>(signup, "cup"),
                      .maxCup = IntField<std::int32_t>(signup, "maxCup"),
                      .cardId = IntField<std::int32_t>(signup, "cardId"),
                      .skinId = IntField<std::int32_t>(signup, "skinId"),
                      .charge = IntField<std::int16_t>(signup, "charge"),
                      .perks = {}};
  // Entries that are not integers are skipped and the rest keep their order: [3, "x", 5] gives 3
  // and 5.
  if (const json::value* perks = signup.if_contains("perks"); perks && perks->is_array())
    for (const auto& id : perks->get_array())
      if (id.is_int64()) player.perks.push_back(static_cast<std::int16_t>(id.as_int64()));
  return player;
}

BattleRules RulesOf(const json::object& rules) {
  BattleRules out;
  out.rounds = IntField<std::int16_t>(rules, "rounds");
  out.time = IntField<std::int16_t>(rules, "time");
  out.step = IntField<std::int16_t>(rules, "step");
  out.colorNum = IntField<std::int16_t>(rules, "colorNum");
  return out;
}

}  // namespace

// The service and method of a POST target. Path() joins them again without the leading slash, the
// form used for comparisons and stored replies.
struct GameApi::Route {
  std::string service;
  std::string method;
  std::string Path() const { return service + "/" + method; }

  /// "/Service/method" and nothing else: no query, no further segments.
  static std::optional<Route> Parse(std::string_view target) {
    if (!target.starts_with('/')) return std::nullopt;
    target.remove_prefix(1);
    const auto slash = target.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // Only the first slash splits. "/UserService/login" gives "UserService" and "login", while
    // "/A/b/c" gives the method "b/c", which IsName then rejects.
    Route route{std::string(target.substr(0, slash)), std::string(target.substr(slash + 1))};
    if (!IsName(route.service) || !IsName(route.method)) return std::nullopt;
    return route;
  }
};

// The data is inserted as it stands, so it must already be JSON text; plain words have to pass
// through Quoted first. Empty data becomes null. Doubled braces are fmt's way of writing one
// brace: code 404 with "\"no such file\"" gives {"code":404,"data":"no such file"}.
std::string Envelope(int code, std::string_view dataJson) {
  return fmt::format(R"({{"code":{},"data":{}}})", code, dataJson.empty() ? "null" : dataJson);
}

// _offerDir and _cipher read the member _contentDir, not the parameter, which has been moved from
// by then. This relies on _contentDir being declared before them in the class.
GameApi::GameApi(Store& store, HandlerScripts& scripts, std::filesystem::path contentDir, Clock clock,
                 BattleRooms* rooms)
    : _store(store),
      _scripts(scripts),
      _contentDir(std::move(contentDir)),
      _offerDir(_contentDir),
      _cipher(BodyCipher::FromContent(_contentDir)),
      _clock(std::move(clock)),
      _rooms(rooms) {
  // The source holds a reference to the store, so the store must outlive any script call that
  // lists players. It reads stored documents, so a running handler does not see its own unsaved
  // changes in that list.
  _scripts.SetPlayerSource([&store] {
    std::vector<std::pair<std::string, std::string>> players;
    for (auto& account : store.ListAccounts()) players.emplace_back(account.uid, std::move(account.doc));
    return players;
  });
}

HttpResponseOut GameApi::Handle(const HttpRequestIn& request) {
  if (request.method.empty()) return Refusal(kMalformed, "malformed HTTP request");
  constexpr std::string_view kContent = "/content/";
  // Content is matched before the POST check because it is the one kind of request answered to
  // GET.
  if (request.method == "GET" && request.target.starts_with(kContent))
    return HandleContent(std::string_view(request.target).substr(kContent.size()));
  if (request.method != "POST") return Refusal(kUnknown, "no such request: " + request.target);
  auto route = Route::Parse(request.target);
  // An internal handler gets the same answer as an unknown path. Settle still reaches it by
  // calling the scripts directly.
  if (!route || IsInternal(route->Path())) return Refusal(kUnknown, "no such request: " + request.target);
  // Login and server information have to branch off before HandleCall, which demands a token.
  if (route->Path() == kLoginPath) return HandleLogin(*route, request);
  if (route->Path() == kServerInfoPath) return HandleServerInfo();
  return HandleCall(*route, request);
}

HttpResponseOut GameApi::HandleContent(std::string_view address) const {
  if (!IsSafeAddress(address)) return Refusal(kUnknown, "no such file");
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(_offerDir, error);
  const auto file = std::filesystem::weakly_canonical(_offerDir / address, error);
  // Compares whole path elements after links are resolved. With root /srv/pack, the file
  // /srv/pack/a.json uses up the root and passes; /srv/pack2/a.json differs at the second element
  // and is refused, as is a link that leads out of the pack.
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (error || rootEnd != root.end() || !std::filesystem::is_regular_file(file, error))
    return Refusal(kUnknown, "no such file");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return {.status = 200, .contentType = ContentType(file), .body = bytes.str()};
}

HttpResponseOut GameApi::HandleLogin(const Route& route, const HttpRequestIn& request) {
  // No cipher is passed, so a login body is read as plain JSON only.
  auto body = ParseBody(request.body);
  if (!body) return Refusal(kMalformed, "the request body must be a JSON object");
  const json::value* device = body->if_contains("deviceId");
  if (!device || !device->is_string() || device->get_string().empty() ||
      device->get_string().size() > kMaxDeviceIdLength)
    return Refusal(kMalformed, "a login needs a deviceId");
  const std::string deviceId(device->get_string());

  // One reading of the clock serves the new account, the token and the script, so all three carry
  // the same time.
  const std::int64_t now = _clock();
  Store::Transaction transaction(_store);
  Account account = _store.FindAccountByDevice(deviceId).value_or(Account{});
  // An empty uid marks an account that was not found. Creation happens inside the transaction, so
  // a login the script refuses returns without committing the new account.
  if (account.uid.empty()) account = _store.CreateAccount(deviceId, now);
  const std::string token = _store.IssueToken(account.uid, now);
  const HandlerAnswer answer = _scripts.Run({.service = route.service,
                                             .method = route.method,
                                             .bodyJson = json::serialize(*body),
                                             .uid = account.uid,
                                             .isNewAccount = account.isNew,
                                             .nowMs = now},
                                            account.doc);
  // A script's refusal is a normal HTTP answer whose code stands in the envelope. Only 500 is
  // shown as the HTTP status too.
  if (answer.code != 200) {
    std::printf("login of a device -> %d %s\n", answer.code, answer.message.c_str());
    return {.status = answer.code == kServerError ? kServerError : 200,
            .body = Envelope(answer.code, answer.dataJson)};
  }
  json::value data = json::parse(answer.dataJson);
  if (!data.is_object()) return Refusal(kServerError, "the login handler must answer an object");
  // Set after the script has run, so these fields replace any of the same name in its answer.
  data.get_object()["token"] = token;
  data.get_object()["uid"] = account.uid;
  data.get_object()["isNew"] = account.isNew;
  if (_chat)
    data.get_object()["imUrl"] = "ws://" + LinkHost(request, "127.0.0.1") + std::string(ChatRooms::kPath) +
                                 _chat->IssueTicket(account.uid);
  _store.SaveAccount(account);
  transaction.Commit();
  std::printf("login uid=%s new=%d\n", account.uid.c_str(), account.isNew ? 1 : 0);
  return {.status = 200, .body = Envelope(200, json::serialize(data))};
}

// Uses neither the store nor the scripts, so it can answer before any account exists. systemTime
// is in milliseconds, as the clock gives it.
HttpResponseOut GameApi::HandleServerInfo() const {
  json::object info;
  info["version"] = _appVersion;
  info["forceUpdate"] = 0;
  info["IsUpdating"] = false;
  info["systemTime"] = _clock();
  return {.status = 200, .body = Envelope(200, json::serialize(info))};
}

// The token is checked first, so a caller without a login gets 401 whether or not the handler
// exists. The body is parsed only once the handler is known.
HttpResponseOut GameApi::HandleCall(const Route& route, const HttpRequestIn& request) {
  const std::string token = BearerToken(request);
  const auto uid = _store.UidOfToken(token);
  if (!uid) return Refusal(kNoLogin, "log in first");
  if (!_scripts.Has(route.service, route.method))
    return Refusal(kUnknown, "no such request: /" + route.Path());
  auto body = ParseBody(request.body, _cipher);
  if (!body) return Refusal(kMalformed, "the request body must be a JSON object");
  const std::string seq = request.Header("Cmd-Seq");
  if (!seq.empty() && !IsDigits(seq)) return Refusal(kMalformed, "Cmd-Seq must be a number");

  if (!seq.empty()) {
    // Replies are found by token and number together. If number 7 was first used for one path and
    // now comes with another, the answer is 409; with the same path, the stored reply is returned
    // and no script runs.
    if (auto first = _store.FindReply(token, seq)) {
      if (first->path != route.Path()) return Refusal(kSeqReused, "Cmd-Seq " + seq + " was another request");
      std::printf("uid=%s seq=%s /%s answered again\n", uid->c_str(), seq.c_str(), route.Path().c_str());
      return {.status = first->status, .body = first->body};
    }
  }

  Store::Transaction transaction(_store);
  Account account = _store.FindAccount(*uid).value_or(Account{});
  if (account.uid.empty()) return Refusal(kNoLogin, "no such account");
  const HandlerAnswer answer = _scripts.Run({.service = route.service,
                                             .method = route.method,
                                             .bodyJson = json::serialize(*body),
                                             .uid = account.uid,
                                             .isNewAccount = false,
                                             .nowMs = _clock()},
                                            account.doc);
  // Runs before the reply is stored, so the stored text includes the battle link. A repeated
  // sign-up therefore gets its first ticket back and does not enter the queue again.
  const std::string dataJson =
      answer.code == 200 ? AfterCall(route, *uid, request, answer.dataJson) : answer.dataJson;
  const StoredReply reply{.path = route.Path(),
                          .status = answer.code == kServerError ? kServerError : 200,
                          .body = Envelope(answer.code, dataJson)};
  // The account is saved only on success, but the reply is stored for refusals as well, so
  // repeating a refused request gives the same refusal. Both must come before the commit.
  if (answer.code == 200) _store.SaveAccount(account);
  if (!seq.empty()) _store.SaveReply(token, seq, reply);
  transaction.Commit();
  std::printf("uid=%s seq=%s /%s -> %d%s%s\n", uid->c_str(), seq.empty() ? "-" : seq.c_str(),
              route.Path().c_str(), answer.code, answer.message.empty() ? "" : " ", answer.message.c_str());
  return {.status = reply.status, .body = reply.body};
}

std::string GameApi::AfterCall(const Route& route, const std::string& uid, const HttpRequestIn& request,
                               const std::string& dataJson) {
  // Without battle rooms the script's answer passes through untouched, "signup" and "rules"
  // included.
  if (!_rooms) return dataJson;
  const std::string path = route.Path();
  if (path == "UserService/cancelMatch" || path == "MatchService/cancelMatch") {
    _rooms->Cancel(uid);
    return dataJson;
  }
  // A search that waited long enough on the client's clock ends in the robot's battle,
  // which may be asked for before the server's own wait is over.
  if (path == "MatchMoreService/getMatchBattleInitInfo") {
    _rooms->PlayRobot(uid);
    return dataJson;
  }
  if (path != "MatchService/applyMatch") return dataJson;
  json::value data = json::parse(dataJson);
  auto* object = data.if_object();
  const json::value* signup = object ? object->if_contains("signup") : nullptr;
  const json::value* rules = object ? object->if_contains("rules") : nullptr;
  // Both objects are needed to enter the queue. An answer that lacks either goes to the client
  // unchanged.
  if (!signup || !signup->is_object() || !rules || !rules->is_object()) return dataJson;
  // A friend battle pairs the player only with the friend the chat link saw it agree with.
  const json::value* friendBattle = signup->get_object().if_contains("friendBattle");
  const bool isFriendBattle = friendBattle && friendBattle->is_bool() && friendBattle->get_bool();
  const std::string partner = isFriendBattle && _chat ? _chat->PartnerOf(uid) : std::string();
  const std::string ticket = _rooms->SignUp(PlayerOf(uid, signup->get_object()), RulesOf(rules->get_object()),
                                            isFriendBattle, partner);
  // These two are meant for the rooms, and the client gets "url" in their place. The pointers
  // signup and rules are invalid from here on, so SignUp has to read them first.
  object->erase("signup");
  object->erase("rules");
  (*object)["url"] = "ws://" + LinkHost(request, "127.0.0.1") + "/battle?ticket=" + ticket;
  return json::serialize(data);
}

// Returns nothing when the account is unknown or the script does not answer 200; in both cases the
// transaction is left uncommitted.
std::optional<SettleResult> GameApi::Settle(const SettleRequest& request) {
  Store::Transaction transaction(_store);
  Account account = _store.FindAccount(request.uid).value_or(Account{});
  if (account.uid.empty()) return std::nullopt;
  json::object body{{"roomNo", request.roomNo},   {"cardId", request.cardId},
                    {"myScore", request.myScore}, {"oppositeScore", request.oppositeScore},
                    {"win", request.win},         {"concede", request.concede}};
  const HandlerAnswer answer = _scripts.Run({.service = "BattleService",
                                             .method = "settleMatch",
                                             .bodyJson = json::serialize(body),
                                             .uid = account.uid,
                                             .isNewAccount = false,
                                             .nowMs = _clock()},
                                            account.doc);
  std::printf("uid=%s battle %s settled -> %d\n", account.uid.c_str(), request.roomNo.c_str(), answer.code);
  if (answer.code != 200) return std::nullopt;
  _store.SaveAccount(account);
  // The commit comes before the answer is read, so the settlement stands even if the data is not
  // an object. The caller then gets a default SettleResult.
  transaction.Commit();
  const json::value data = json::parse(answer.dataJson);
  const auto* fields = data.if_object();
  if (!fields) return SettleResult{};
  const json::value* high = fields->if_contains("isHighScore");
  return SettleResult{.rewardCup = IntField<std::int16_t>(*fields, "rewardCup"),
                      .coins = IntField<std::int16_t>(*fields, "coins"),
                      .star = IntField<std::int16_t>(*fields, "star"),
                      .cup = IntField<std::int32_t>(*fields, "cup"),
                      .maxCup = IntField<std::int32_t>(*fields, "maxCup"),
                      .isHighScore = high && high->is_bool() && high->get_bool()};
}

}  // namespace zintaro::server
