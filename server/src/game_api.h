// The game's API over HTTP: every POST /Service/method is answered with the reply
// envelope {"code": ..., "data": ...}. A login issues the token that every later
// request must carry as "Authorization: Bearer ..."; a request that repeats the
// "Cmd-Seq" of its login gets the first answer again without running twice; an
// unknown path or a body that is not a JSON object (plain, or enciphered with the
// client's body cipher) is refused with an envelope.
// GET /content/<path> serves the content pack the server offers as the client's
// download (its catalogue.json, catalogue.hash and files/<sha256>): the pack it reads
// unless told to offer another. The server information (RegionService/getServerInfo)
// is answered without a token.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle_rooms.h"
#include "body_cipher.h"
#include "chat_rooms.h"
#include "http_types.h"

namespace zintaro::server {

class Store;
class HandlerScripts;

/// The one request that needs no token; its answer carries the token.
inline constexpr std::string_view kLoginPath = "UserService/login";
/// What the client asks before it logs in: the app version on offer and the server's state.
inline constexpr std::string_view kServerInfoPath = "RegionService/getServerInfo";

/// The app version on offer unless the server is told another: the one the client ships.
inline constexpr std::string_view kDefaultAppVersion = "1.0.0";

class GameApi {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970

  /// With `rooms`, a sign-up enters the battle rooms' queue and answers the link's address.
  GameApi(Store& store, HandlerScripts& scripts, std::filesystem::path contentDir, Clock clock,
          BattleRooms* rooms = nullptr);
  /// From now on a login answers the player's chat address (`imUrl`) with a ticket of `chat`.
  void AttachChat(ChatRooms* chat) { _chat = chat; }
  /// The newest app version; a client that runs an older one offers the player the update.
  void SetAppVersion(std::string version) { _appVersion = std::move(version); }
  /// The content pack offered under /content/ from now on, in place of the one read.
  void OfferContent(std::filesystem::path packDir) { _offerDir = std::move(packDir); }
  HttpResponseOut Handle(const HttpRequestIn& request);
  /// Settles one side of a finished battle between two players, in one transaction.
  std::optional<SettleResult> Settle(const SettleRequest& request);

 private:
  struct Route;
  HttpResponseOut HandleContent(std::string_view address) const;
  HttpResponseOut HandleLogin(const Route& route, const HttpRequestIn& request);
  HttpResponseOut HandleCall(const Route& route, const HttpRequestIn& request);
  /// The server information, asked before any login: the app version on offer.
  HttpResponseOut HandleServerInfo() const;
  /// What the battle rooms add to a successful answer (the sign-up's link address).
  std::string AfterCall(const Route& route, const std::string& uid, const HttpRequestIn& request,
                        const std::string& dataJson);

  Store& _store;
  HandlerScripts& _scripts;
  std::filesystem::path _contentDir;
  std::filesystem::path _offerDir;    // the pack served as the download
  std::optional<BodyCipher> _cipher;  // enciphered bodies are read only with the pack's key
  Clock _clock;
  BattleRooms* _rooms;
  ChatRooms* _chat = nullptr;
  std::string _appVersion = std::string(kDefaultAppVersion);
};

/// The reply envelope as text.
std::string Envelope(int code, std::string_view dataJson);

}  // namespace zintaro::server
