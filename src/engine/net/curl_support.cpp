#include "engine/net/curl_support.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/net/net_settings.h"

namespace engine::curl {

namespace {
// Runs as libcurl builds each TLS context: adds the extra authorities to the
// system's instead of replacing them, which CURLOPT_CAINFO would do.
CURLcode AddExtraAuthorities(CURL*, void* sslContext, void*) {
  const auto& file = NetSettings::ExtraCaFile();
  if (file.empty()) return CURLE_OK;
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  if (X509_STORE_load_file(store, file.c_str()) != 1) {
    ERR_clear_error();
    LogFormat(LogLevel::Error, "cannot read the extra certificate authorities {}", file.string());
  }
  return CURLE_OK;
}
}  // namespace

void EnsureGlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ApplyTlsPolicy(CURL* easy) {
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraAuthorities);
}

}  // namespace engine::curl
