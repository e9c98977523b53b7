/*
 * Returns the platform's own verdict on the server certificate unchanged, after the patch hook.
 */
#include "net/web_request_cert.h"

#include "engine/script/patch.h"

namespace Pelorin::Tools {

bool WebRequestCert::ValidateCertificate(const std::vector<std::uint8_t>& certificateData) {
  PATCHABLE(ValidateCertificate, certificateData);
  return PlatformAccepts(certificateData);
}

}  // namespace Pelorin::Tools
