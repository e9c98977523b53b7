// The request body cipher that the client can speak: sixteen characters of IV, then the
// Base64 of the JSON enciphered with AES-256-CBC (PKCS#7 padding) under the key of the
// client's own network settings. The key is read from the content pack the server
// offers, so client and server always share it; no key is built in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zintaro::server {

class BodyCipher {
 public:
  /// The key of the settings entry "NetSettings.json" of the content pack in
  /// `contentDir` (its catalogue and files); none when the pack has no usable key.
  static std::optional<BodyCipher> FromContent(const std::filesystem::path& contentDir);
  /// A cipher over a key of exactly 32 bytes; none for any other key.
  static std::optional<BodyCipher> WithKey(std::string key);

  /// The plain text of an enciphered body; none when it is not one under this key.
  std::optional<std::string> Decipher(std::string_view body) const;
  /// Enciphers `plain` with `iv` (16 characters); for tests and tools.
  std::string Encipher(std::string_view plain, std::string_view iv) const;

 private:
  explicit BodyCipher(std::string key) : _key(std::move(key)) {}
  std::string _key;
};

}  // namespace zintaro::server
