// A request owner's say on the server's certificate. The platform's standard check of
// the chain and the host name always runs first and its refusal stands: a handler
// may refuse more, never accept what that check refused.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class CertificateHandler;

namespace detail {
/// Asks `handler` about the certificate under check (its DER bytes), telling it
/// the platform's verdict. The TLS set-up calls it during the handshake.
bool AskCertificateHandler(CertificateHandler& handler, const std::vector<std::uint8_t>& certificateData,
                           bool platformAccepted);
}  // namespace detail

class CertificateHandler : public Object {
 public:
  /// The server's certificate as DER bytes; true accepts it. By default the platform's verdict.
  virtual bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData);

 protected:
  /// Whether the platform's standard validation of the chain and the host name accepted
  /// `certificateData`; false for bytes other than the certificate now under check.
  bool PlatformAccepts(const std::vector<std::uint8_t>& certificateData) const;

 private:
  friend bool detail::AskCertificateHandler(CertificateHandler&, const std::vector<std::uint8_t>&, bool);

  std::vector<std::uint8_t> _underCheck;
  bool _platformAccepted = false;
};

}  // namespace engine
