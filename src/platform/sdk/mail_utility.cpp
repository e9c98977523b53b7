/*
 * Builds a mail from the caller's fields, checks it and hands it to the mailer, whose answer comes
 * back through `Report` to `OnMailSent`. One shared instance is made by `CreateInstance` and
 * dropped by `DestroyInstance`. The one handler serves every send and gets only a success flag, so
 * it cannot tell two mails apart.
 */
#include "platform/sdk/mail_utility.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/net/mailer.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

engine::Ref<MailUtility> MailUtility::CreateInstance() {
  PATCHABLE_STATIC(MailUtility, CreateInstance);
  // A repeated call returns the existing instance, with its `OnMailSent` still set.
  if (!_instance) _instance = engine::MakeRef<MailUtility>();
  return _instance;
}

engine::Ref<MailUtility> MailUtility::GetInstance() {
  PATCHABLE_STATIC(MailUtility, GetInstance);
  return _instance;
}

void MailUtility::DestroyInstance() {
  PATCHABLE_STATIC(MailUtility, DestroyInstance);
  _instance.Reset();
}

// An exception from the handler stops here as a warning, so it cannot escape into the mailer's
// callback.
void MailUtility::Report(bool sent) {
  try {
    if (OnMailSent) OnMailSent(sent);
  } catch (const std::exception& e) {
    PLDebug::LogWarning(PLDebug::FillFormat("Mail Send Complete Error:{0}", {e.what()}));
  }
}

void MailUtility::SendMail(const std::string& title, const std::string& content, const std::string& fromMail,
                           const std::string& pwd, const std::string& toMail, const std::string& server,
                           std::int32_t port, engine::List<std::string> attachments,
                           engine::List<std::string> receivers) {
  PATCHABLE(SendMail, title, content, fromMail, pwd, toMail, server, port, attachments, receivers);
  engine::MailMessage message;
  message.from = fromMail;
  message.to.push_back(toMail);
  // Both lists may be null; `toMail` is then the only recipient and nothing is attached.
  if (receivers)
    for (int i = 0; i < receivers.Count(); ++i) message.to.push_back(receivers[i]);
  message.subject = title;
  message.body = content;
  if (attachments)
    for (int i = 0; i < attachments.Count(); ++i) message.attachments.emplace_back(attachments[i]);
  // Refuses a bad field here, so the error reaches the caller and nothing goes out.
  engine::Mailer::Validate(message);

  engine::SmtpAccount account;
  account.server = server;
  account.port = port;
  account.user = fromMail;
  account.password = pwd;
  // Port 465 expects TLS from the first byte; for other ports the flag stays false.
  account.implicitTls = port == 465;
  PLDebug::Log(fmt::format("mail \"{}\" from {} to {} recipient(s) through {}:{}", title, fromMail,
                           message.to.size(), server, port));
  // The callback holds a strong reference, so the answer still reaches `OnMailSent` if
  // `DestroyInstance` runs while the mail is under way.
  engine::Ref<MailUtility> self(this);
  try {
    engine::Mailer::Send(message, account, [self](bool sent, const std::string& error) {
      if (!sent) PLDebug::Log("error:" + error);
      self->Report(sent);
    });
  } catch (const std::exception& e) {
    // A send that could not start still answers: the caller would wait for ever.
    PLDebug::LogWarning(std::string("the mail could not be sent: ") + e.what());
    Report(false);
  }
}

}  // namespace Pelorin::Tools
