// Sends an e-mail with attachments through an SMTP server that the caller names, and
// reports the result through `OnMailSent`. The server's certificate is always checked;
// the password is never written to a log.
#pragma once

#include <functional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Tools {

class MailUtility : public engine::Object {
 public:
  /// true: the server took the mail; false: sending failed. Set by the caller, kept.
  std::function<void(bool)> OnMailSent;

  static engine::Ref<MailUtility> CreateInstance();
  /// The instance, or none before `CreateInstance`.
  static engine::Ref<MailUtility> GetInstance();
  static void DestroyInstance();

  /// A bad address, a line break in a header field or a missing attachment throws
  /// before anything is sent; a send that cannot start reports false.
  void SendMail(const std::string& title, const std::string& content, const std::string& fromMail,
                const std::string& pwd, const std::string& toMail, const std::string& server,
                std::int32_t port, engine::List<std::string> attachments,
                engine::List<std::string> receivers);

 private:
  void Report(bool sent);
  static inline engine::Ref<MailUtility> _instance;
};

}  // namespace Pelorin::Tools
