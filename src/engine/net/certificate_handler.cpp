/*
 * Lends the handler the certificate and the platform's verdict for one ValidateCertificate call,
 * then clears both.
 */
#include "engine/net/certificate_handler.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

bool CertificateHandler::ValidateCertificate(const std::vector<std::uint8_t>& certificateData) {
  return PlatformAccepts(certificateData);
}

bool CertificateHandler::PlatformAccepts(const std::vector<std::uint8_t>& certificateData) const {
  // Comparing bytes ties the verdict to one certificate; between checks _underCheck is empty, so
  // the answer is false.
  return _platformAccepted && !_underCheck.empty() && certificateData == _underCheck;
}

namespace detail {

bool AskCertificateHandler(CertificateHandler& handler, const std::vector<std::uint8_t>& certificateData,
                           bool platformAccepted) {
  handler._underCheck = certificateData;
  handler._platformAccepted = platformAccepted;
  bool accepted = false;
  try {
    accepted = handler.ValidateCertificate(certificateData);
  } catch (const std::exception& error) {
    LogException("certificate check", error);  // a handler that fails has accepted nothing
  }
  handler._underCheck.clear();
  handler._platformAccepted = false;
  // An override that returns true after a platform refusal still yields false.
  return accepted && platformAccepted;
}

}  // namespace detail

}  // namespace engine
