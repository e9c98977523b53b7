// Set-up shared by the clients built on libcurl: one global initialisation, and the
// certificate policy (peer and host verified, the system's authorities plus the
// configured extra file, and the request's own handler asked after that check).
// Private to the network module's sources.
#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/core/object.h"
#include "engine/net/certificate_handler.h"

namespace engine::curl {

/// What a transfer's TLS handshake checks beyond the standard policy; it must live
/// as long as the transfer.
struct TlsCheck {
  Ref<CertificateHandler> handler;  // none: the standard policy alone
  std::string host;                 // the name the certificate must bear
};

/// Initialises libcurl once per process.
void EnsureGlobalInit();
/// Switches on full certificate verification on `easy`, with the extra authorities.
void ApplyTlsPolicy(CURL* easy);
/// The same, and `check`'s handler is asked about every server certificate.
void ApplyTlsPolicy(CURL* easy, const TlsCheck& check);

}  // namespace engine::curl
