// Set-up shared by the clients built on libcurl: one global initialisation, and the
// certificate policy (peer and host verified, the system's authorities plus the
// configured extra file). Private to the network module's sources.
#pragma once

#include <curl/curl.h>

namespace engine::curl {

/// Initialises libcurl once per process.
void EnsureGlobalInit();
/// Switches on full certificate verification on `easy`, with the extra authorities.
void ApplyTlsPolicy(CURL* easy);

}  // namespace engine::curl
