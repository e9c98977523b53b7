#include "engine/net/curl_support.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/net_settings.h"

namespace engine::curl {

namespace {

void AddExtraAuthorities(SSL_CTX* sslContext) {
  const auto& file = NetSettings::ExtraCaFile();
  if (file.empty()) return;
  X509_STORE* store = SSL_CTX_get_cert_store(sslContext);
  if (X509_STORE_load_file(store, file.c_str()) != 1) {
    ERR_clear_error();
    LogFormat(LogLevel::Error, "cannot read the extra certificate authorities {}", file.string());
  }
}

// Runs as libcurl builds each TLS context: adds the extra authorities to the
// system's instead of replacing them, which CURLOPT_CAINFO would do.
CURLcode PrepareContext(CURL*, void* sslContext, void*) {
  AddExtraAuthorities(static_cast<SSL_CTX*>(sslContext));
  return CURLE_OK;
}

std::vector<std::uint8_t> DerOf(X509* certificate) {
  unsigned char* der = nullptr;
  const int size = certificate ? i2d_X509(certificate, &der) : -1;
  if (size <= 0) return {};
  std::vector<std::uint8_t> bytes(der, der + size);
  OPENSSL_free(der);
  return bytes;
}

// Replaces OpenSSL's chain check with the same check plus the host name, then asks
// the handler. A failure leaves its error in the store, so libcurl refuses the
// connection whatever the handler says.
int VerifyWithHandler(X509_STORE_CTX* store, void* arg) {
  const auto& check = *static_cast<const TlsCheck*>(arg);
  X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(store);
  if (X509_VERIFY_PARAM_set1_ip_asc(param, check.host.c_str()) != 1) {
    ERR_clear_error();
    X509_VERIFY_PARAM_set1_host(param, check.host.c_str(), check.host.size());
  }
  const bool platformAccepted = X509_verify_cert(store) == 1;
  const auto der = DerOf(X509_STORE_CTX_get0_cert(store));
  if (detail::AskCertificateHandler(*check.handler, der, platformAccepted)) return 1;
  if (platformAccepted) X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

CURLcode PrepareCheckedContext(CURL*, void* sslContext, void* arg) {
  auto* context = static_cast<SSL_CTX*>(sslContext);
  AddExtraAuthorities(context);
  SSL_CTX_set_cert_verify_callback(context, &VerifyWithHandler, arg);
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
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &PrepareContext);
}

void ApplyTlsPolicy(CURL* easy, const TlsCheck& check) {
  ApplyTlsPolicy(easy);
  if (!check.handler) return;
  // A pooled connection or a resumed session would skip the handler's say.
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &PrepareCheckedContext);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, const_cast<TlsCheck*>(&check));
}

}  // namespace engine::curl
