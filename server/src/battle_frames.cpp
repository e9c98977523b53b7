/*
 * Decodes and encodes battle link frames through one pair of big-endian helpers. The reader cuts
 * the message to its length field once; each field then goes through Take, which checks the bounds
 * and moves the cursor, so fields must be read in wire order. The writer holds the length's place
 * with a zero, appends fields in call order, and Finish fills the length in last.
 */
#include "battle_frames.h"

namespace zintaro::server {

namespace {

// The count travels as a signed 16-bit number, and FrameReader::Text refuses a negative one.
constexpr std::size_t kMaxText = 0x7FFF;

template <class T>
T BigEndian(std::string_view bytes) {
  // Gathered unsigned, so the sign appears only in the final cast: FF FE gives 0xFFFE, then -2 as
  // an int16.
  std::uint64_t value = 0;
  for (unsigned char c : bytes) value = (value << 8) | c;
  return static_cast<T>(value);
}

template <class T>
void PutBigEndian(std::string& out, T value) {
  const auto bits = static_cast<std::uint64_t>(value);
  for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>(bits >> shift));
}

}  // namespace

FrameReader::FrameReader(std::string_view message) {
  if (message.size() < 2) throw FrameError("a frame shorter than its length field");
  const auto length = static_cast<std::uint16_t>(BigEndian<std::uint16_t>(message.substr(0, 2)));
  if (length > message.size() - 2) throw FrameError("a frame cut off before its length");
  // A view, not a copy: the message must outlive the reader.
  _frame = message.substr(0, 2 + length);
  _at = 2;
}

std::string_view FrameReader::Take(std::size_t count) {
  // _at never passes the frame's end, so this subtraction cannot wrap, as adding a huge count
  // could.
  if (count > _frame.size() - _at) throw FrameError("a frame ends before its fields");
  const auto bytes = _frame.substr(_at, count);
  _at += count;
  return bytes;
}

std::int16_t FrameReader::Short() { return BigEndian<std::int16_t>(Take(2)); }
std::int32_t FrameReader::Int() { return BigEndian<std::int32_t>(Take(4)); }
std::int64_t FrameReader::Long() { return BigEndian<std::int64_t>(Take(8)); }
std::uint8_t FrameReader::Byte() { return BigEndian<std::uint8_t>(Take(1)); }

std::string FrameReader::Text() {
  const std::int16_t count = Short();
  if (count < 0) throw FrameError("a text with a negative length");
  return std::string(Take(static_cast<std::size_t>(count)));
}

FrameWriter::FrameWriter(std::int16_t protocol, std::int32_t seq) {
  // Fifteen bytes, with seq at offsets 6 to 9, where BattleRooms::SendTo overwrites it.
  Short(0).Int(0).Int(seq).Short(protocol).Text("").Byte(0);
}

FrameWriter& FrameWriter::Short(std::int16_t value) { return PutBigEndian(_bytes, value), *this; }
FrameWriter& FrameWriter::Int(std::int32_t value) { return PutBigEndian(_bytes, value), *this; }
FrameWriter& FrameWriter::Long(std::int64_t value) { return PutBigEndian(_bytes, value), *this; }
FrameWriter& FrameWriter::Byte(std::uint8_t value) { return PutBigEndian(_bytes, value), *this; }

FrameWriter& FrameWriter::Text(std::string_view value) {
  if (value.size() > kMaxText) throw FrameError("a text longer than 32767 bytes");
  Short(static_cast<std::int16_t>(value.size()));
  _bytes.append(value);
  return *this;
}

std::string FrameWriter::Finish() {
  // The length leaves out its own two bytes: a frame without a body is 15 bytes and says 13.
  const std::size_t length = _bytes.size() - 2;
  if (length > 0xFFFF) throw FrameError("a frame too long for its length field");
  _bytes[0] = static_cast<char>(length >> 8);
  _bytes[1] = static_cast<char>(length & 0xFF);
  return _bytes;
}

ClientFrame ReadClientFrame(FrameReader& reader) {
  ClientFrame frame;
  frame.param = reader.Int();
  frame.seq = reader.Int();
  frame.protocol = reader.Short();
  frame.symbol = reader.Text();
  frame.priority = reader.Byte();
  frame.gid = reader.Short();
  frame.uid = reader.Text();
  frame.roomNo = reader.Text();
  return frame;
}

}  // namespace zintaro::server
