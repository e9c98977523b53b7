// The server's frame reader on any bytes: two players are in a battle, and each input
// is one message from one of them (its first byte picks which). A message is read or
// refused; the room never crashes, and a refused message changes nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle_frames.h"
#include "battle_rooms.h"

using namespace zintaro::server;

namespace {

std::string JoinFrame(std::int16_t protocol, const std::string& uid) {
  FrameWriter frame(protocol, 0);
  frame.Short(1).Text(uid).Text("");
  return frame.Finish();
}

struct Battle {
  std::int64_t now = 1000;
  BattleRooms rooms{{.send = [](BattleRooms::LinkId, std::string) {}, .close = [](BattleRooms::LinkId) {}},
                    [](const SettleRequest&) { return std::optional<SettleResult>(SettleResult{}); },
                    [this] { return now; },
                    7};

  Battle() {
    for (BattleRooms::LinkId link : {1, 2}) {
      const std::string uid = link == 1 ? "a" : "b";
      const std::string ticket = rooms.SignUp({.uid = uid, .cardId = 101}, {.rounds = 1});
      rooms.Open(link, ticket);
      rooms.Receive(link, JoinFrame(3000, uid));
    }
    for (BattleRooms::LinkId link : {1, 2}) rooms.Receive(link, JoinFrame(3001, link == 1 ? "a" : "b"));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh battle every so often: an input that ended the room leaves later ones a room to reach.
  static std::unique_ptr<Battle> battle;
  static int inputs = 0;
  if (!battle || ++inputs % 64 == 0) battle = std::make_unique<Battle>();
  if (size == 0) return 0;
  const BattleRooms::LinkId link = (data[0] & 1) ? 2 : 1;
  battle->rooms.Receive(link, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  battle->now += 100;
  battle->rooms.Tick();
  return 0;
}
