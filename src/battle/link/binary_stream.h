// Big-endian readers and writers over a frame's bytes, as the battle link's codec
// and its scripts use them. The writer's buffer grows like a memory stream's
// (256 bytes, then doubling) and is handed out whole, zero padding included.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Pelorin::Match3::Tools {

/// A frame that ends before its fields do, or a string count that is negative.
class FrameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BinaryWriter : public engine::Object {
 public:
  static constexpr std::size_t kInitialCapacity = 256;

  void WriteInt16(std::int16_t value);
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteUInt8(std::uint8_t value);
  void WriteBytes(const std::string& bytes);
  std::int32_t Position() const noexcept { return static_cast<std::int32_t>(_position); }
  void Seek(std::int32_t position);
  /// The whole buffer, its capacity long; the frame is the first `len` + 2 bytes.
  const std::vector<std::uint8_t>& Buffer() const noexcept { return _buffer; }
  /// Hands the whole buffer over without copying it; the writer is empty after.
  std::vector<std::uint8_t> TakeBuffer() noexcept {
    auto buffer = std::move(_buffer);
    _buffer.clear();
    _position = 0;
    return buffer;
  }

 private:
  void Reserve(std::size_t end);
  std::vector<std::uint8_t> _buffer;
  std::size_t _position = 0;
};

class BinaryReader : public engine::Object {
 public:
  BinaryReader() = default;
  explicit BinaryReader(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}

  std::int16_t ReadInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  std::uint8_t ReadUInt8();
  std::string ReadBytes(std::int32_t count);
  /// Releases the bytes; later reads answer the codec's defaults.
  void Close() noexcept;
  bool CanRead() const noexcept { return !_closed; }
  std::int32_t Position() const noexcept { return static_cast<std::int32_t>(_position); }

 private:
  void Need(std::size_t count) const;
  std::vector<std::uint8_t> _bytes;
  std::size_t _position = 0;
  bool _closed = false;
};

}  // namespace Pelorin::Match3::Tools
