// Enciphers and deciphers HTTP bodies in the layout the server shares: 16
// characters of initialisation vector in clear, then the Base64 text of the AES-256
// (cipher-block chaining, PKCS7) cipher text under the shared key. It also offers
// the AES and Base64 steps alone and the MD5 digest of a file. No operation throws:
// every failure is logged and gives the empty text (or none).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "net/pending_text.h"

namespace Pelorin::Tools {

class PLEncryption {
 public:
  PLEncryption() = delete;
  using Bytes = std::vector<std::uint8_t>;

  /// The key text shared with the server: 32 ASCII letters and digits, from the
  /// content's request settings (the start-up hands it to `InitWithKey`).
  static inline std::string KEY;
  /// The bytes of `KEY` once `Init` ran; absent before.
  static inline std::optional<Bytes> KEYBYTES;
  static inline const std::string CHARS = "0123456789abcdefghijklmnopqrstuvwxyz";

  static void Init();
  /// Takes the key text from the settings and runs `Init`; a text that is not 32 ASCII
  /// letters and digits is refused (logged without its value) and changes nothing.
  static bool InitWithKey(const std::string& key);

  static std::string SyncEncryptHttp(const std::string& json);
  static std::string SyncDecryptHttp(const std::string& body);
  static void EncryptHttp(const std::string& json, const std::function<void(std::string)>& onComplete);
  /// The same on a worker thread of the pool; the text is read from the result once done.
  static engine::Ref<PendingText> AsyncEncryptHttp(const std::string& json);
  static engine::Ref<PendingText> AsyncDecryptHttp(const std::string& body);

  static std::optional<Bytes> EncryptionByAES(const std::string& plainText, const std::optional<Bytes>& key,
                                              const std::optional<Bytes>& IV);
  static std::string DecryptionByAES(const std::optional<Bytes>& cipherText, const std::optional<Bytes>& key,
                                     const std::optional<Bytes>& IV);
  static std::string Encryption2Base64ByAES(const std::string& plainText, const std::optional<Bytes>& key,
                                            const std::optional<Bytes>& IV);
  static std::string Decryption2StringByAES(const std::string& base64, const std::optional<Bytes>& key,
                                            const std::optional<Bytes>& IV);
  static std::string StringToBase64(const std::string& text);
  static std::string Base64ToString(const std::string& base64);
  /// 32 lower-case hexadecimal digits; the empty text when the file cannot be read.
  static std::string GetMD5HashFromFile(const std::string& fileName);

 private:
  static std::string EncryptHttp(const std::string& json);
  static std::string DecryptHttp(const std::string& body);
  static std::string RandomIV();
};

}  // namespace Pelorin::Tools
