// The battle link's binary frames as the server reads and writes them. Every frame
// opens with a header (its length, param, seq, protocol, symbol, priority); frames
// from a client go on with the sender's game id, user id and room, then the body.
// All numbers are big-endian; a text is a 16-bit byte count and its bytes. Clients
// pad their frames with zeros: the length says where a frame ends.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zintaro::server {

/// A frame that ends before its fields, or whose length runs past the message.
class FrameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Protocol numbers of the link, both ways.
namespace protocol {
inline constexpr std::int16_t CustomData = 2003;
inline constexpr std::int16_t BattleInfo = 3000;  // to a client: the start record; from one: join
inline constexpr std::int16_t Start = 3001;       // to: both are ready; from: this one is ready
inline constexpr std::int16_t RoundSwitch = 3002;
inline constexpr std::int16_t Surrender = 3019;
inline constexpr std::int16_t GameHide = 3020;
inline constexpr std::int16_t GameResume = 3021;
inline constexpr std::int16_t Heartbeat = 3100;
inline constexpr std::int16_t MatchAI = 3101;
inline constexpr std::int16_t OpCancelMatch = 3102;
inline constexpr std::int16_t BattleOver = 3601;
inline constexpr std::int16_t OpDisconnected = 3603;
inline constexpr std::int16_t OpReconnected = 3604;
inline constexpr std::int16_t Error = 4000;
}  // namespace protocol

/// Reads one frame's fields in order; reading past the frame throws `FrameError`.
class FrameReader {
 public:
  /// Bounds the frame by its length field.
  explicit FrameReader(std::string_view message);
  std::int16_t Short();
  std::int32_t Int();
  std::int64_t Long();
  std::uint8_t Byte();
  bool Bool() { return Byte() != 0; }
  std::string Text();

 private:
  std::string_view Take(std::size_t count);
  std::string_view _frame;
  std::size_t _at = 0;
};

class FrameWriter {
 public:
  /// Starts a frame: the header with the given protocol and seq, an empty symbol.
  FrameWriter(std::int16_t protocol, std::int32_t seq);
  FrameWriter& Short(std::int16_t value);
  FrameWriter& Int(std::int32_t value);
  FrameWriter& Long(std::int64_t value);
  FrameWriter& Byte(std::uint8_t value);
  FrameWriter& Bool(bool value) { return Byte(value ? 1 : 0); }
  /// Throws `FrameError` for a text longer than 32767 bytes.
  FrameWriter& Text(std::string_view value);
  /// The frame with its length filled in.
  std::string Finish();

 private:
  std::string _bytes;
};

/// The header and the sender's fields of a client's frame.
struct ClientFrame {
  std::int32_t param = 0;
  std::int32_t seq = 0;
  std::int16_t protocol = 0;
  std::string symbol;
  std::uint8_t priority = 0;
  std::int16_t gid = 0;
  std::string uid;
  std::string roomNo;
};

/// Reads a client frame's header and sender; the reader is left at the body.
ClientFrame ReadClientFrame(FrameReader& reader);

}  // namespace zintaro::server
