/*
 * Joins a random initialisation vector and AES cipher text into one HTTP body, and takes such a
 * body apart again. InitWithKey has to succeed first, since the body methods take the key from
 * KEYBYTES and a missing key is refused as an error. The direct, callback and pool variants share
 * the two private methods EncryptHttp and DecryptHttp, which go through the general AES steps
 * below. Those steps catch and log their own exceptions, so a failure is normally reported by the
 * innermost step that met it.
 */
#include "net/pl_encryption.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/secure_random.h"
#include "engine/platform/thread_pool.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

// The AES block size, and also the number of characters in front of each body, as every vector
// character is one byte.
constexpr std::size_t kIvLength = 16;
constexpr std::size_t kKeyLength = 32;  // bytes of an AES-256 key

/// The refusal of a missing argument, named as the callers know it.
std::invalid_argument Missing(const char* parameter) {
  return std::invalid_argument(fmt::format("Value cannot be null. (Parameter '{}')", parameter));
}

// An array that is present but has no bytes counts as missing too.
bool IsMissing(const std::optional<PLEncryption::Bytes>& bytes) { return !bytes || bytes->empty(); }

/// What the log shows of a text meant for enciphering: never the text itself.
std::string Withheld(const std::string& plainText) {
  return fmt::format("[{} characters withheld]", plainText.size());
}

PLEncryption::Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

void LogError(const std::string& line) { engine::Log(engine::LogLevel::Error, line); }

}  // namespace

void PLEncryption::Init() {
  PATCHABLE_STATIC(PLEncryption, Init);
  KEYBYTES = BytesOf(KEY);
}

bool PLEncryption::InitWithKey(const std::string& key) {
  PATCHABLE_STATIC(PLEncryption, InitWithKey, key);
  // One character becomes one key byte, so 32 characters give the 256 bits. The unsigned type
  // matters because isalnum is undefined for negative values, and the 0x80 bound keeps out letters
  // that only a locale would accept.
  const bool usable = key.size() == kKeyLength && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                        return c < 0x80 && std::isalnum(c) != 0;
                      });
  if (!usable) {
    // The key itself never reaches the log.
    LogError(
        fmt::format("the cipher key setting is not {} letters and digits ({} characters); bodies "
                    "stay unenciphered",
                    kKeyLength, key.size()));
    return false;
  }
  KEY = key;
  // KEY alone has no effect on the ciphers; Init has to copy it into KEYBYTES.
  Init();
  return true;
}

std::string PLEncryption::RandomIV() {
  std::string iv(kIvLength, '0');
  // Drawn from the 36 digits and lower-case letters, so the vector can stand in the body as plain
  // text. The zeros it was filled with are all overwritten.
  for (char& c : iv) c = CHARS[engine::SecureRandom::Below(static_cast<std::uint32_t>(CHARS.size()))];
  return iv;
}

std::string PLEncryption::EncryptHttp(const std::string& json) {
  try {
    const std::string iv = RandomIV();
    // The fresh vector makes equal texts give different bodies. With 20 bytes of JSON, padding
    // gives 32 cipher bytes, Base64 makes 44 characters of them, and the body has 60.
    return iv + Encryption2Base64ByAES(json, KEYBYTES, BytesOf(iv));
  } catch (const std::exception& error) {
    LogError(fmt::format("EncryptHttp Error->{0}\n{1}", error.what(), Withheld(json)));
    return {};
  }
}

std::string PLEncryption::DecryptHttp(const std::string& body) {
  // Split outside the try block so that the handler can log both parts. The bounds allow for short
  // bodies: 10 characters all go to ivText and rest stays empty.
  const std::string ivText = body.substr(0, std::min(body.size(), kIvLength));
  const std::string rest = body.size() > kIvLength ? body.substr(kIvLength) : std::string();
  try {
    if (body.size() < kIvLength) throw std::length_error("a body starts with 16 characters of IV");
    auto cipher = engine::Crypto::Base64Decode(rest);
    // The decoder reports bad input by an absent value, so it is turned into an exception to reach
    // the common handler.
    if (!cipher) throw std::invalid_argument("the cipher text is not Base64");
    return DecryptionByAES(*cipher, KEYBYTES, BytesOf(ivText));
  } catch (const std::exception& error) {
    LogError(fmt::format("DecryptHttp Error->{0}\n{1}{2}", error.what(), ivText, rest));
    return {};
  }
}

std::string PLEncryption::SyncEncryptHttp(const std::string& json) {
  PATCHABLE_STATIC(PLEncryption, SyncEncryptHttp, json);
  return EncryptHttp(json);
}

std::string PLEncryption::SyncDecryptHttp(const std::string& body) {
  PATCHABLE_STATIC(PLEncryption, SyncDecryptHttp, body);
  return DecryptHttp(body);
}

void PLEncryption::EncryptHttp(const std::string& json, const std::function<void(std::string)>& onComplete) {
  PATCHABLE_STATIC(PLEncryption, EncryptHttp, json, onComplete);
  // The work is done on the calling thread, and the callback runs before this method returns.
  // Without a callback the result is dropped.
  std::string body = EncryptHttp(json);
  if (onComplete) onComplete(std::move(body));
}

// The worker runs no patch slot and touches no script: it reads only the key bytes.
engine::Ref<PendingText> PLEncryption::AsyncEncryptHttp(const std::string& json) {
  PATCHABLE_STATIC(PLEncryption, AsyncEncryptHttp, json);
  // The text is captured by copy, because the caller's string may be gone when the worker runs.
  return engine::MakeRef<PendingText>(engine::ThreadPool::Run([json] { return EncryptHttp(json); }));
}

engine::Ref<PendingText> PLEncryption::AsyncDecryptHttp(const std::string& body) {
  PATCHABLE_STATIC(PLEncryption, AsyncDecryptHttp, body);
  return engine::MakeRef<PendingText>(engine::ThreadPool::Run([body] { return DecryptHttp(body); }));
}

std::optional<PLEncryption::Bytes> PLEncryption::EncryptionByAES(const std::string& plainText,
                                                                 const std::optional<Bytes>& key,
                                                                 const std::optional<Bytes>& IV) {
  PATCHABLE_STATIC(PLEncryption, EncryptionByAES, plainText, key, IV);
  try {
    // Empty text is refused here, although AES with padding could encipher it to one block.
    if (plainText.empty()) throw Missing("沒有要加密的文字");
    if (IsMissing(key)) throw Missing("沒有提供秘钥");
    if (IsMissing(IV)) throw Missing("沒有提供IV");
    return engine::Crypto::AesCbcEncrypt(engine::Crypto::BytesOf(plainText), *key, *IV);
  } catch (const std::exception& error) {
    // Only the length of the plain text is logged, whereas the deciphering methods log the cipher
    // text they were given.
    LogError(fmt::format("EncryptionByAES Error->{0}\n{1}", error.what(), Withheld(plainText)));
    return std::nullopt;
  }
}

std::string PLEncryption::DecryptionByAES(const std::optional<Bytes>& cipherText,
                                          const std::optional<Bytes>& key, const std::optional<Bytes>& IV) {
  PATCHABLE_STATIC(PLEncryption, DecryptionByAES, cipherText, key, IV);
  try {
    if (IsMissing(cipherText)) throw Missing("沒有要解密的內容");
    if (IsMissing(key)) throw Missing("沒有提供金鑰");
    if (IsMissing(IV)) throw Missing("沒有提供IV");
    const Bytes plain = engine::Crypto::AesCbcDecrypt(*cipherText, *key, *IV);
    return std::string(plain.begin(), plain.end());
  } catch (const std::exception& error) {
    // Raw cipher bytes are not printable, so the log shows them as Base64; an absent argument
    // shows as nothing.
    const std::string shown = cipherText ? engine::Crypto::Base64Encode(*cipherText) : std::string();
    LogError(fmt::format("DecryptionByAES Error->{0}\n{1}", error.what(), shown));
    return {};
  }
}

std::string PLEncryption::Encryption2Base64ByAES(const std::string& plainText,
                                                 const std::optional<Bytes>& key,
                                                 const std::optional<Bytes>& IV) {
  PATCHABLE_STATIC(PLEncryption, Encryption2Base64ByAES, plainText, key, IV);
  try {
    auto cipher = EncryptionByAES(plainText, key, IV);
    // An absent result was already logged by EncryptionByAES, so it becomes the empty text without
    // a second log line.
    return IsMissing(cipher) ? std::string() : engine::Crypto::Base64Encode(*cipher);
  } catch (const std::exception& error) {
    LogError(fmt::format("Encryption2Base64ByAES Error->{0}\n{1}", error.what(), Withheld(plainText)));
    return {};
  }
}

std::string PLEncryption::Decryption2StringByAES(const std::string& base64, const std::optional<Bytes>& key,
                                                 const std::optional<Bytes>& IV) {
  PATCHABLE_STATIC(PLEncryption, Decryption2StringByAES, base64, key, IV);
  try {
    auto cipher = engine::Crypto::Base64Decode(base64);
    if (!cipher) throw std::invalid_argument("the text is not Base64");
    // Arguments are checked in DecryptionByAES: empty Base64 that decodes to no bytes is refused
    // there as missing content.
    return DecryptionByAES(*cipher, key, IV);
  } catch (const std::exception& error) {
    LogError(fmt::format("Decryption2StringByAES Error->{0}\n{1}", error.what(), base64));
    return {};
  }
}

std::string PLEncryption::StringToBase64(const std::string& text) {
  PATCHABLE_STATIC(PLEncryption, StringToBase64, text);
  // Empty input is a valid case here and gives empty output without a log line, unlike in the AES
  // methods.
  if (text.empty()) return {};
  try {
    return engine::Crypto::Base64Encode(engine::Crypto::BytesOf(text));
  } catch (const std::exception& error) {
    LogError(fmt::format("StringToBase64 Error->{0}\n{1}", error.what(), Withheld(text)));
    return {};
  }
}

std::string PLEncryption::Base64ToString(const std::string& base64) {
  PATCHABLE_STATIC(PLEncryption, Base64ToString, base64);
  if (base64.empty()) return {};
  auto bytes = engine::Crypto::Base64Decode(base64);
  if (!bytes) {
    LogError(fmt::format("Base64ToString Error->{0}\n{1}", "the text is not Base64", base64));
    return {};
  }
  return std::string(bytes->begin(), bytes->end());
}

std::string PLEncryption::GetMD5HashFromFile(const std::string& fileName) {
  PATCHABLE_STATIC(PLEncryption, GetMD5HashFromFile, fileName);
  // Binary mode keeps the bytes as stored; text mode would change line ends on Windows and with
  // them the digest.
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    LogError("GetMD5HashFromFile() fail,error:could not open " + fileName);
    return {};
  }
  std::ostringstream bytes;
  // The whole file is held in memory, so the cost grows with its size. An empty file is no failure
  // and gives the digest of zero bytes.
  bytes << in.rdbuf();
  if (in.bad()) {
    LogError("GetMD5HashFromFile() fail,error:could not read " + fileName);
    return {};
  }
  return engine::Crypto::Md5Hex(engine::Crypto::BytesOf(bytes.str()));
}

}  // namespace Pelorin::Tools
