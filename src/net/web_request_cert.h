// The certificate handler that the engine-request tasks attach: a server certificate
// is accepted exactly when the platform's standard check of its chain and host name
// accepts it. Kept as a class of its own so that a build can pin its servers here.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/certificate_handler.h"

namespace Pelorin::Tools {

class WebRequestCert : public engine::CertificateHandler {
 public:
  bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override;
};

}  // namespace Pelorin::Tools
