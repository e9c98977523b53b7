// The cipher, digest and text-encoding steps the game's bodies and files need:
// AES in cipher-block chaining with PKCS7 padding, standard Base64 with padding,
// and MD5 for comparing files against a known digest (not for security).
// Safe to call from several threads at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

/// A cipher step that failed: a wrong key or IV length, a cipher text that is not
/// whole blocks, bad padding.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Crypto {
 public:
  using ByteSpan = std::span<const std::uint8_t>;

  /// The key picks AES-128, -192 or -256 (16, 24 or 32 bytes); the IV has 16 bytes.
  ZIN_HIDDEN static std::vector<std::uint8_t> AesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
  ZIN_HIDDEN static std::vector<std::uint8_t> AesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

  ZIN_HIDDEN static std::string Base64Encode(ByteSpan bytes);
  /// Empty for text that is not standard Base64 with its "=" padding.
  static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

  /// 32 lower-case hexadecimal digits.
  ZIN_HIDDEN static std::string Md5Hex(ByteSpan bytes);

  ZIN_HIDDEN static ByteSpan BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }
};

}  // namespace engine
