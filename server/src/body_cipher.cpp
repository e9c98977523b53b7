/*
 * Finds a cipher key through a content pack's catalogue and uses it to turn request bodies into
 * plain text and back. FromContent reads catalogue, settings file and key in turn and hands the
 * key to WithKey, whose length check comes before a cipher is built. Decipher and Encipher share
 * Run for the AES step and put Base64 around its raw bytes. A failing step comes out as an empty
 * optional, or as an empty string from Encipher.
 */
#include "body_cipher.h"

#include <openssl/evp.h>

#include <boost/json.hpp>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace zintaro::server {

namespace {

namespace json = boost::json;

constexpr std::size_t kIvLength = 16;
// OpenSSL gets the key as a bare pointer and reads 32 bytes from it for AES-256, so a shorter key
// would be read past its end.
constexpr std::size_t kKeyLength = 32;
constexpr std::string_view kSettingsAddress = "NetSettings.json";
constexpr std::string_view kKeyField = "CipherKey";

// An empty file gives an empty string rather than none; the JSON parse that follows refuses it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<json::value> ParseJson(std::string_view text) {
  boost::system::error_code error;
  json::value value = json::parse(text, error);
  if (error) return std::nullopt;
  return value;
}

/// The SHA-256 name under which the pack keeps `address`, from its catalogue.
std::optional<std::string> FileOf(const json::value& catalogue, std::string_view address) {
  const auto* object = catalogue.if_object();
  const auto* entries = object ? object->if_contains("entries") : nullptr;
  if (!entries || !entries->is_array()) return std::nullopt;
  for (const auto& entry : entries->get_array()) {
    const auto* fields = entry.if_object();
    const auto* at = fields ? fields->if_contains("address") : nullptr;
    const auto* sha = fields ? fields->if_contains("sha256") : nullptr;
    if (at && at->is_string() && at->get_string() == address && sha && sha->is_string())
      return std::string(sha->get_string());
  }
  return std::nullopt;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// AES-256-CBC over `in`; none when OpenSSL refuses (a wrong padding on the way back).
std::optional<std::string> Run(bool encipher, std::string_view in, std::string_view key,
                               std::string_view iv) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, k, v, encipher ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes when enciphering: 16 bytes in give 32 out, and 20 also give 32. The
  // extra room holds that last block.
  std::vector<unsigned char> out(in.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0, last = 0;
  // Final writes behind what Update wrote, and on the way back it is the step that checks the
  // padding.
  if (EVP_CipherUpdate(context.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
    return std::nullopt;
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written + last));
}

// Takes whole groups of four characters only. 24 characters ending in "==" decode to 18 bytes, of
// which the last 2 stand for padding, leaving 16.
std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  const int n =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // The block decoder counts the padding's bytes too.
  const std::size_t padding = (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  // For 16 bytes this writes 24 characters and then a closing NUL, which lands on the string's own
  // terminator.
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

}  // namespace

std::optional<BodyCipher> BodyCipher::WithKey(std::string key) {
  if (key.size() != kKeyLength) return std::nullopt;
  return BodyCipher(std::move(key));
}

std::optional<BodyCipher> BodyCipher::FromContent(const std::filesystem::path& contentDir) {
  const auto catalogueText = ReadFile(contentDir / "catalogue.json");
  const auto catalogue = catalogueText ? ParseJson(*catalogueText) : std::nullopt;
  const auto file = catalogue ? FileOf(*catalogue, kSettingsAddress) : std::nullopt;
  const auto settingsText = file ? ReadFile(contentDir / "files" / *file) : std::nullopt;
  const auto settings = settingsText ? ParseJson(*settingsText) : std::nullopt;
  const auto* object = settings ? settings->if_object() : nullptr;
  const auto* key = object ? object->if_contains(kKeyField) : nullptr;
  if (!key || !key->is_string()) return std::nullopt;
  // The key's characters are its bytes as they stand: no hex or Base64 is undone, so the text
  // itself must be 32 bytes long.
  return WithKey(std::string(key->get_string()));
}

std::optional<std::string> BodyCipher::Decipher(std::string_view body) const {
  // The shortest body that can decipher has 40 characters: 16 of IV and 24 of Base64 for one AES
  // block.
  if (body.size() <= kIvLength) return std::nullopt;
  const auto cipher = Base64Decode(body.substr(kIvLength));
  if (!cipher) return std::nullopt;
  return Run(false, *cipher, _key, body.substr(0, kIvLength));
}

std::string BodyCipher::Encipher(std::string_view plain, std::string_view iv) const {
  // Success gives at least the IV, so an empty answer can only mean a failure.
  if (iv.size() != kIvLength) return {};
  const auto cipher = Run(true, plain, _key, iv);
  return cipher ? std::string(iv) + Base64Encode(*cipher) : std::string();
}

}  // namespace zintaro::server
