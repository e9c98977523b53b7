/*
 * Turns a message and an account into a libcurl SMTP transfer and drives it from the frame loop.
 * `Send` runs the checks, then fills a heap-allocated Mail that owns the curl handles and adds it
 * to one shared multi handle. `Poll` moves the transfers on, turns each ended one into a Finished
 * record and then runs the completions. A transfer that could not start goes straight to that
 * ready list. The shared state sits in one Outbox without a lock, so the calls belong on one
 * thread.
 */
#include "engine/net/mailer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/net/curl_support.h"
#include "engine/net/network_system.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// ---- checks: nothing from a caller may end a header line early ----

bool HasControl(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// Needs exactly one '@' with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" throw.
// The refused punctuation would change the meaning of the "<...>" envelope form or of the
// comma-separated To line.
void CheckAddress(std::string_view address, const char* field) {
  const auto at = address.find('@');
  const bool ok = !address.empty() && !HasControl(address) && at != std::string_view::npos && at > 0 &&
                  at + 1 < address.size() && address.find('@', at + 1) == std::string_view::npos &&
                  address.find_first_of(" <>,;:\"()[]\\") == std::string_view::npos;
  if (!ok)
    throw ArgumentError(std::string("not a mail address in ") + field + ": \"" + std::string(address) + "\"");
}

// A tab passes here, though HasControl refuses it. Reading bytes as unsigned lets UTF-8 through;
// as negative chars they would fall below 0x20 and be refused.
void CheckHeaderText(std::string_view text, const char* field) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t') || c == 0x7f)
      throw ArgumentError(std::string("the mail ") + field + " holds a line break or control character");
}

void CheckAttachment(const fs::path& path) {
  std::error_code ec;
  // With the error code, a failed lookup gives false instead of a filesystem exception, so callers
  // see an `ArgumentError` either way.
  if (!fs::is_regular_file(path, ec)) throw ArgumentError("no such attachment file: " + path.string());
  CheckHeaderText(path.filename().string(), "attachment name");
}

void CheckServer(const SmtpAccount& account) {
  // The name is pasted into the transfer's URL, where one of these characters would end the host
  // part early or turn it into something else.
  if (account.server.empty() || HasControl(account.server) ||
      account.server.find_first_of("/@ ?#") != std::string::npos)
    throw ArgumentError("not a mail server name: \"" + account.server + "\"");
  if (account.port <= 0 || account.port > 65535)
    throw ArgumentError("not a port: " + std::to_string(account.port));
  CheckHeaderText(account.user, "user name");
}

// ---- the message's text ----

std::string Base64(std::string_view in) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Three bytes form 24 bits, read out as four 6-bit indexes from the top: "Man" gives "TWFu".
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                       (static_cast<unsigned char>(in[i + 1]) << 8) | static_cast<unsigned char>(in[i + 2]);
    for (int s : {18, 12, 6, 0}) out += kAlphabet[(v >> s) & 63];
  }
  // One or two bytes are left; zero bits fill the gap and '=' pads to four characters: "M" gives
  // "TQ==", "Ma" gives "TWE=".
  if (i < in.size()) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// A subject beyond ASCII goes as an encoded word, which every mail reader decodes.
std::string EncodeHeaderText(std::string_view text) {
  // One byte outside ASCII encodes the whole text: "é" (C3 A9) becomes "=?UTF-8?B?w6k=?=".
  for (unsigned char c : text)
    if (c >= 0x80) return "=?UTF-8?B?" + Base64(text) + "?=";
  return std::string(text);
}

std::string MailDate(std::time_t t) {
  std::tm tm{};
  // The time is broken down in UTC, which is what makes the fixed +0000 in the format correct.
  gmtime_r(&t, &tm);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  return buffer;
}

std::string QuotedParameter(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // A quote or backslash would otherwise end or alter the quoted string, so a"b is written as
    // "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The attachment's disposition carries its file times: created, last written, last read.
std::string Disposition(const fs::path& path) {
  struct statx info{};
  std::time_t created = 0, modified = 0, read = 0;
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_ATIME, &info) == 0) {
    modified = info.stx_mtime.tv_sec;
    read = info.stx_atime.tv_sec;
    created =
        (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : modified;  // not every file system keeps it
  }
  return "Content-Disposition: attachment; filename=" + QuotedParameter(path.filename().string()) +
         "; creation-date=" + QuotedParameter(MailDate(created)) +
         "; modification-date=" + QuotedParameter(MailDate(modified)) +
         "; read-date=" + QuotedParameter(MailDate(read));
}

std::string JoinRecipients(const std::vector<std::string>& to) {
  std::string out;
  for (const auto& address : to) out += (out.empty() ? "" : ", ") + address;
  return out;
}

// ---- the transfer ----

struct Mail {
  // Owns everything one transfer uses. libcurl keeps pointers to the lists, the MIME tree and the
  // error buffer rather than copies, so this object must stay alive and in place until the handle
  // has left the multi handle.
  CURL* easy = nullptr;
  curl_slist* recipients = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  Mailer::Completion done;
  char error[CURL_ERROR_SIZE] = {};
  std::string url, from;

  ~Mail() {
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (recipients) curl_slist_free_all(recipients);
    if (easy) curl_easy_cleanup(easy);
  }
};

// Holds a result apart from its Mail, so the curl handles are already freed when the completion
// runs.
struct Finished {
  Mailer::Completion done;
  bool sent;
  std::string error;
};

struct Outbox {
  // Created by the first `Send` and kept through `Shutdown`, so later mails reuse it.
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Mail>> sending;
  std::vector<Finished> ready;
};

Outbox& TheOutbox() {
  static Outbox outbox;
  return outbox;
}

void BuildMime(Mail& m, const MailMessage& message) {
  m.mime = curl_mime_init(m.easy);
  curl_mimepart* text = curl_mime_addpart(m.mime);
  // libcurl copies the body here, so the caller's message need not outlive `Send`.
  curl_mime_data(text, message.body.data(), message.body.size());
  curl_mime_type(text, "text/plain; charset=utf-8");
  curl_mime_encoder(text, "quoted-printable");
  for (const auto& path : message.attachments) {
    curl_mimepart* part = curl_mime_addpart(m.mime);
    // Only the path is stored; the contents are read during the transfer, so the file must still
    // be there while the mail is being sent.
    curl_mime_filedata(part, path.c_str());
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
    // The final 1 hands the header list to the part, so freeing the MIME tree frees it as well.
    curl_mime_headers(part, curl_slist_append(nullptr, Disposition(path).c_str()), 1);
  }
}

void Configure(Mail& m, const MailMessage& message, const SmtpAccount& account) {
  auto* e = m.easy;
  m.url =
      (account.implicitTls ? "smtps://" : "smtp://") + account.server + ":" + std::to_string(account.port);
  m.from = "<" + message.from + ">";
  curl_easy_setopt(e, CURLOPT_URL, m.url.c_str());
  // `Poll` gets back from a curl handle to its Mail through this pointer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &m);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));  // STARTTLS or nothing
  curl::ApplyTlsPolicy(e);
  // Without a user name no credentials are set, and the password is ignored.
  if (!account.user.empty()) {
    curl_easy_setopt(e, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, account.password.c_str());
  }
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 15000L);
  // Limits the whole transfer, connecting included; libcurl reads 0 as no limit.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(account.timeoutMs));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m.error);
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, m.from.c_str());
  // These envelope recipients decide who gets the mail; the To line below is only what the reader
  // sees.
  for (const auto& address : message.to)
    m.recipients = curl_slist_append(m.recipients, ("<" + address + ">").c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, m.recipients);
  for (const std::string& line :
       {"Date: " + MailDate(std::time(nullptr)), "From: " + message.from, "To: " + JoinRecipients(message.to),
        "Subject: " + EncodeHeaderText(message.subject)})
    m.headers = curl_slist_append(m.headers, line.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, m.headers);
  BuildMime(m, message);
  curl_easy_setopt(e, CURLOPT_MIMEPOST, m.mime);
}

}  // namespace

void Mailer::Validate(const MailMessage& message) {
  CheckAddress(message.from, "from");
  if (message.to.empty()) throw ArgumentError("a mail needs a recipient");
  for (const auto& address : message.to) CheckAddress(address, "to");
  CheckHeaderText(message.subject, "subject");
  for (const auto& path : message.attachments) CheckAttachment(path);
}

void Mailer::Send(const MailMessage& message, const SmtpAccount& account, Completion done) {
  // Both checks come before any state changes, so a throw leaves nothing queued and `done` is
  // never called.
  Validate(message);
  CheckServer(account);
  // Puts `Poll` into the frame loop; without it a mail would wait until someone polled by hand.
  NetworkSystem::Install();
  auto& box = TheOutbox();
  curl::EnsureGlobalInit();
  if (!box.multi) box.multi = curl_multi_init();
  auto m = std::make_unique<Mail>();
  m->done = std::move(done);
  m->easy = curl_easy_init();
  Configure(*m, message, account);
  if (curl_multi_add_handle(box.multi, m->easy) != CURLM_OK) {
    // Queued rather than called here, so that the completion still comes from a later `Poll`. The
    // Mail itself is freed on return.
    box.ready.push_back({std::move(m->done), false, "cannot start sending the mail"});
    return;
  }
  // The vector may move its pointers as it grows, but the Mail stays at the address curl was
  // given.
  box.sending.push_back(std::move(m));
}

void Mailer::Poll() {
  auto& box = TheOutbox();
  // With nothing being sent curl is left alone, but queued failures are still delivered below.
  if (box.multi && !box.sending.empty()) {
    int active = 0;
    curl_multi_perform(box.multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(box.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Mail* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      // Read before the handle is removed, since removal makes `msg` invalid.
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(box.multi, msg->easy_handle);
      // The transfer's own error text is preferred as more specific; the general text for the code
      // is the fallback. It is copied now because the buffer goes with the Mail two lines on.
      std::string error = code == CURLE_OK ? "" : (raw->error[0] ? raw->error : curl_easy_strerror(code));
      box.ready.push_back({std::move(raw->done), code == CURLE_OK, std::move(error)});
      // Destroys the Mail and with it the easy handle, which is why the removal from the multi
      // handle comes first.
      std::erase_if(box.sending, [raw](const auto& m) { return m.get() == raw; });
    }
  }
  // Taken out of the outbox before any completion runs: one that calls `Send` may add to the ready
  // list, and that entry waits for the next poll instead of disturbing this loop.
  auto finished = std::move(box.ready);
  box.ready.clear();
  for (auto& f : finished) {
    if (!f.done) continue;
    // A standard exception from one completion is logged, and the remaining ones still run.
    try {
      f.done(f.sent, f.error);
    } catch (const std::exception& e) {
      LogException("mail completion", e);
    }
  }
}

std::size_t Mailer::InFlightCount() {
  // Results awaiting delivery count too, so the clock hold lasts until they are handed over.
  auto& box = TheOutbox();
  return box.sending.size() + box.ready.size();
}

void Mailer::Shutdown() {
  auto& box = TheOutbox();
  // Handles must leave the multi handle before clearing the vector frees them.
  for (auto& m : box.sending) curl_multi_remove_handle(box.multi, m->easy);
  box.sending.clear();
  box.ready.clear();
}

}  // namespace engine
