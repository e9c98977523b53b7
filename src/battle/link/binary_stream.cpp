/*
 * Moves integers and raw strings in and out of a byte buffer at a position that advances with each
 * field. A write first makes room for its bytes, then stores them; a read on an open reader first
 * checks that enough bytes are left, and throws FrameError otherwise. Seeking back lets a caller
 * overwrite a field written earlier, such as a length known only at the end.
 */
#include "battle/link/binary_stream.h"

#include <algorithm>

namespace Pelorin::Match3::Tools {

namespace {

template <class T>
void PutBigEndian(std::vector<std::uint8_t>& buffer, std::size_t at, T value) {
  // Unsigned, so the shifts bring in zeros for negative values too. The lowest byte goes last:
  // 0x0102 is stored as 01 02, and -2 in 16 bits as FF FE.
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = sizeof(T); i-- > 0;) {
    buffer[at + i] = static_cast<std::uint8_t>(bits & 0xFF);
    bits = static_cast<decltype(bits)>(bits >> 8);
  }
}

}  // namespace

// Makes the buffer at least `end` bytes long and never shrinks it: an end of 300 gives 512. Even
// an end of 0 allocates the first 256.
void BinaryWriter::Reserve(std::size_t end) {
  std::size_t capacity = std::max(_buffer.size(), kInitialCapacity);
  while (capacity < end) capacity *= 2;
  if (capacity != _buffer.size()) _buffer.resize(capacity, 0);
}

void BinaryWriter::WriteInt16(std::int16_t value) {
  Reserve(_position + 2);
  PutBigEndian(_buffer, _position, value);
  _position += 2;
}

void BinaryWriter::WriteInt32(std::int32_t value) {
  Reserve(_position + 4);
  PutBigEndian(_buffer, _position, value);
  _position += 4;
}

void BinaryWriter::WriteInt64(std::int64_t value) {
  Reserve(_position + 8);
  PutBigEndian(_buffer, _position, value);
  _position += 8;
}

void BinaryWriter::WriteUInt8(std::uint8_t value) {
  Reserve(_position + 1);
  _buffer[_position++] = value;
}

void BinaryWriter::WriteBytes(const std::string& bytes) {
  Reserve(_position + bytes.size());
  std::copy(bytes.begin(), bytes.end(), _buffer.begin() + static_cast<std::ptrdiff_t>(_position));
  _position += bytes.size();
}

void BinaryWriter::Seek(std::int32_t position) {
  if (position < 0) throw FrameError("seek before the start of the frame");
  Reserve(static_cast<std::size_t>(position));
  _position = static_cast<std::size_t>(position);
}

void BinaryReader::Need(std::size_t count) const {
  // The position never passes the size, so the subtraction cannot wrap, and a huge count cannot
  // overflow as it could in a sum.
  if (_bytes.size() - _position < count) throw FrameError("the frame ends before its fields");
}

std::int16_t BinaryReader::ReadInt16() {
  if (_closed) return -99;
  Need(2);
  const auto value = static_cast<std::uint16_t>((_bytes[_position] << 8) | _bytes[_position + 1]);
  _position += 2;
  return static_cast<std::int16_t>(value);
}

std::int32_t BinaryReader::ReadInt32() {
  if (_closed) return -9999;
  Need(4);
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | _bytes[_position++];
  return static_cast<std::int32_t>(value);
}

std::int64_t BinaryReader::ReadInt64() {
  if (_closed) return -999999;
  Need(8);
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | _bytes[_position++];
  return static_cast<std::int64_t>(value);
}

std::uint8_t BinaryReader::ReadUInt8() {
  if (_closed) return 0;
  Need(1);
  return _bytes[_position++];
}

std::string BinaryReader::ReadBytes(std::int32_t count) {
  if (_closed) return {};
  if (count < 0) throw FrameError("a negative string length");
  Need(static_cast<std::size_t>(count));
  std::string bytes(
      _bytes.begin() + static_cast<std::ptrdiff_t>(_position),
      _bytes.begin() + static_cast<std::ptrdiff_t>(_position + static_cast<std::size_t>(count)));
  _position += static_cast<std::size_t>(count);
  return bytes;
}

void BinaryReader::Close() noexcept {
  _closed = true;
  _bytes.clear();
  _bytes.shrink_to_fit();
  _position = 0;
}

}  // namespace Pelorin::Match3::Tools
