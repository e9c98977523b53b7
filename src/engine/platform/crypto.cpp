/*
 * Wraps OpenSSL's EVP calls and adds a table-based Base64 codec. Both AES directions share one
 * helper that checks key and IV lengths before OpenSSL reads them. Cipher and digest failures are
 * thrown as CryptoError, while malformed Base64 comes back as an empty optional. No call leaves
 * state behind for the next one.
 */
#include "engine/platform/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include <fmt/format.h>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* AesCbcFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptoError(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", keySize));
  }
}

[[noreturn]] void Fail(const char* what) {
  // OpenSSL queues errors per thread. The oldest one is reported and the rest are cleared, so a
  // later failure does not pick up a stale reason.
  const unsigned long code = ERR_get_error();
  char reason[256] = "unknown reason";
  if (code) ERR_error_string_n(code, reason, sizeof reason);
  ERR_clear_error();
  throw CryptoError(fmt::format("{}: {}", what, reason));
}

std::vector<std::uint8_t> RunCipher(Crypto::ByteSpan input, Crypto::ByteSpan key, Crypto::ByteSpan iv,
                                    bool encrypt) {
  const EVP_CIPHER* cipher = AesCbcFor(key.size());
  // OpenSSL gets only a pointer to the IV, not its length, so a short one would be read past its
  // end.
  if (iv.size() != 16) throw CryptoError(fmt::format("an AES IV has 16 bytes, not {}", iv.size()));
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context ||
      EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    Fail("cipher set-up failed");
  // Padding adds 1 to 16 bytes, so one spare block is enough. Enciphering 16 bytes fills all 32:
  // the update writes 16 and the final step a whole block of padding. With 5 bytes the update
  // writes none and the final step 16.
  std::vector<std::uint8_t> out(input.size() + 16);
  int written = 0, last = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
      1)
    Fail(encrypt ? "enciphering failed" : "deciphering failed");
  // The final step writes behind what the update produced. When enciphering it adds the padding;
  // when deciphering it checks the padding and strips it, which is why the true size is known only
  // afterwards.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
    Fail(encrypt ? "enciphering failed" : "deciphering failed (wrong length or padding)");
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  // A character's position in the alphabet is its 6-bit value; "=" is not in the alphabet and so
  // gives -1.
  const auto at = kBase64.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::vector<std::uint8_t> Crypto::AesCbcEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) {
  return RunCipher(plain, key, iv, true);
}

std::vector<std::uint8_t> Crypto::AesCbcDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) {
  return RunCipher(cipher, key, iv, false);
}

std::string Crypto::Base64Encode(ByteSpan bytes) {
  std::string out;
  // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes form 24 bits, read as four 6-bit indexes, with absent bytes as zero. The single
    // byte 0x4D gives 0x4D0000, indexes 19 and 16, hence "TQ" and two "=".
    const std::uint32_t chunk = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
    out += kBase64[(chunk >> 18) & 63];
    out += kBase64[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Crypto::Base64Decode(std::string_view text) {
  // Empty text passes this test and decodes to an empty vector, which differs from the empty
  // optional for bad text.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool lastQuad = i + 4 == text.size();
    // Padding counts in the last group only; an "=" anywhere earlier reaches Base64Value and is
    // refused.
    const int pads = lastQuad ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (pads == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is not padding
    std::uint32_t chunk = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      // Padded places add zero bits to keep the others aligned. "TQ==" has two pads, so the chunk
      // is 0x4D0000 and only its top byte, 0x4D, is stored below.
      const bool padded = k >= 4 - static_cast<std::size_t>(pads);
      const int value = padded ? 0 : Base64Value(text[i + k]);
      if (value < 0) return std::nullopt;
      chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
    }
    out.push_back(static_cast<std::uint8_t>(chunk >> 16));
    if (pads < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
    if (pads < 1) out.push_back(static_cast<std::uint8_t>(chunk));
  }
  return out;
}

std::string Crypto::Md5Hex(ByteSpan bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) Fail("MD5 failed");
  std::string out;
  // Two digits per byte keep leading zeros, so 0x0a becomes "0a" and the 16-byte digest always
  // gives 32 characters.
  for (unsigned int i = 0; i < size; ++i) out += fmt::format("{:02x}", digest[i]);
  return out;
}

}  // namespace engine
