/*
 * Runs HTTP requests on one libcurl multi handle without blocking the caller. Send configures a
 * Transfer and adds it to the running map; Poll drives the transfers, turns finished ones into
 * results and calls their completions. Refused, failed and aborted requests take the same ready
 * list, so completions run from Poll and not from inside Send or Abort. The shared client has no
 * lock, so calls must not overlap across threads, and transfers advance only while Poll keeps
 * being called.
 */
#include "engine/net/http_client.h"

#include <chrono>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/net/curl_support.h"
#include "engine/net/network_system.h"
#include "engine/net/url.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kDefaultConnectTimeoutMs = 30000;

// Owns what one request needs until it ends. libcurl holds raw pointers to this object and into
// its fields, so it lives on the heap and must not move, and its easy handle must leave the multi
// handle before the destructor runs.
struct Transfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpCompletion done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpResult result;
  char error[CURL_ERROR_SIZE] = {};
  curl::TlsCheck tls;
  Clock::time_point started = Clock::now();

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

struct Finished {
  HttpCompletion done;
  HttpResult result;
};

struct Client {
  CURLM* multi = nullptr;
  HttpRequestId nextId = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> running;  // by id: a fixed order
  std::vector<Finished> ready;                                 // delivered by the next poll

  // Creates the multi handle on first use. Abort, Poll and Shutdown read the field directly,
  // because a running transfer implies that it exists.
  CURLM* Multi() {
    if (!multi) {
      curl::EnsureGlobalInit();
      multi = curl_multi_init();
    }
    return multi;
  }
};

Client& TheClient() {
  static Client client;
  return client;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  auto& body = transfer.result.body;
  const std::size_t cap = transfer.request.maxBodyBytes;
  // With a cap of 1000 bytes and 900 held, a chunk of 200 would make 1100, so it is refused whole.
  // A cap of 0 means no limit.
  if (cap > 0 && body.size() + size * count > cap) return 0;  // curl ends the transfer with a write error
  body.insert(body.end(), data, data + size * count);
  return size * count;
}

// Keeps the headers of the final answer only: a redirect or a 100 Continue starts over.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = static_cast<Transfer*>(user)->result.headers;
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // "Content-Type: text/html" plus its line end is stored as "Content-Type" and "text/html". The
    // blank line that closes the headers has no colon and is skipped, and repeated names stay
    // separate entries.
    auto value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// A GET that carries a body takes the POST path and gets its method name back through
// CURLOPT_CUSTOMREQUEST, as PUT or DELETE do. A body given with HEAD is not sent.
void SetMethodAndBody(Transfer& t) {
  auto* e = t.easy;
  const auto& r = t.request;
  if (r.method == "GET" && r.body.empty()) {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    return;
  }
  if (r.method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    return;
  }
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // libcurl does not copy these bytes; they must stay unchanged in the Transfer's request until
  // the transfer ends.
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(r.body.data()));
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
}

void SetHeaders(Transfer& t) {
  for (const auto& [name, value] : t.request.headers) {
    // A header text with a line break would smuggle further headers.
    if (name.find_first_of("\r\n:") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
      LogFormat(LogLevel::Warning, "dropped the header \"{}\" of a request to {}: it holds a line break",
                name, t.request.url);
      continue;
    }
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  }
  // A header name with nothing after the colon tells libcurl to leave out the Expect header it may
  // add by itself.
  if (!t.request.expectContinue) t.headers = curl_slist_append(t.headers, "Expect:");
  // libcurl keeps the pointer to the list, so it is freed in ~Transfer and not here.
  curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
}

void Configure(Transfer& t) {
  auto* e = t.easy;
  const auto& r = t.request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  // Lets Poll get back from a finished easy handle to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  // Keeps libcurl from using signals for time-outs, which is unsuitable in a process with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");  // never redirected onto plain http
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");           // decode whatever the server compressed
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  // Zero or a negative value selects the default of 30000 ms, whereas the total time stays
  // unlimited unless it is set.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                   r.connectTimeoutMs > 0 ? static_cast<long>(r.connectTimeoutMs) : kDefaultConnectTimeoutMs);
  if (r.totalTimeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeoutMs));
  if (!r.keepAlive) curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  // The handler must be in place before ApplyTlsPolicy, which tests it to choose the set-up and
  // then keeps the address of t.tls.
  t.tls.handler = r.certificateHandler;
  if (const auto url = Url::Parse(r.url)) t.tls.host = url->host;
  curl::ApplyTlsPolicy(e, t.tls);
  SetMethodAndBody(t);
  SetHeaders(t);
}

// A time-out before the connection (and its TLS handshake) was up is a connect time-out.
bool WasConnected(CURL* e, bool secure) {
  curl_off_t connected = 0, handshaken = 0;
  curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connected);
  curl_easy_getinfo(e, CURLINFO_APPCONNECT_TIME_T, &handshaken);
  // Plain http has no TLS handshake time, hence the flag. A time-out with the connection up but no
  // handshake done counts as a connect time-out for https and as a total time-out for http.
  return connected > 0 && (!secure || handshaken > 0);
}

// Must run while the easy handle is still alive, since it reads the status and timings from it.
void Classify(Transfer& t, CURLcode code) {
  auto& r = t.result;
  r.seconds = SecondsSince(t.started);
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  // An error status such as 404 is still an answer; the other outcomes mean that the transfer
  // itself failed.
  if (code == CURLE_OK) {
    r.outcome = HttpOutcome::Answered;
    r.status = static_cast<int>(status);
    return;
  }
  // A partial answer is not handed out. Only its status survives, in startedStatus, which is 0
  // when no status line had arrived.
  r.body.clear();
  r.headers.clear();
  r.startedStatus = static_cast<int>(status);
  // libcurl does not fill the error buffer for every failure, so the general text for the code
  // stands in.
  r.error = t.error[0] ? t.error : curl_easy_strerror(code);
  if (code == CURLE_OPERATION_TIMEDOUT) {
    const auto url = Url::Parse(t.request.url);
    r.outcome = WasConnected(t.easy, url && url->IsSecure()) ? HttpOutcome::TotalTimeout
                                                             : HttpOutcome::ConnectTimeout;
  } else {
    r.outcome = HttpOutcome::TransportError;
    r.refused = code == CURLE_COULDNT_CONNECT;
  }
}

// Queues the failure instead of calling done, so the caller of Send has the id before the
// completion runs.
void FailLater(Client& c, HttpCompletion done, std::string why) {
  HttpResult r;
  r.outcome = HttpOutcome::TransportError;
  r.error = std::move(why);
  c.ready.push_back({std::move(done), std::move(r)});
}

}  // namespace

HttpRequestId HttpClient::Send(HttpRequest request, HttpCompletion done) {
  NetworkSystem::Install();
  auto& c = TheClient();
  const auto id = c.nextId++;
  const auto url = Url::Parse(request.url);
  // The prefix test turns away both ws and wss.
  if (!url || url->scheme.starts_with("ws")) {
    FailLater(c, std::move(done), "not an http or https address: " + request.url);
    return id;
  }
  if (auto refusal = PlainTransportRefusal(*url); !refusal.empty()) {
    FailLater(c, std::move(done), std::move(refusal));
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  // The request moves in before Configure, which gives libcurl pointers into the Transfer's own
  // copy.
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  Configure(*t);
  if (curl_multi_add_handle(c.Multi(), t->easy) != CURLM_OK) {
    FailLater(c, std::move(t->done), "cannot start the request");
    return id;
  }
  c.running.emplace(id, std::move(t));
  return id;
}

// Returns false for an unknown id and also for a request that has already finished but awaits
// delivery; that one keeps its real result.
bool HttpClient::Abort(HttpRequestId id) {
  auto& c = TheClient();
  auto it = c.running.find(id);
  if (it == c.running.end()) return false;
  auto& t = *it->second;
  // Erasing the entry below cleans up the easy handle, which libcurl requires to be out of the
  // multi handle first.
  curl_multi_remove_handle(c.multi, t.easy);
  HttpResult r;
  r.outcome = HttpOutcome::Aborted;
  r.error = "aborted";
  r.seconds = SecondsSince(t.started);
  c.ready.push_back({std::move(t.done), std::move(r)});
  c.running.erase(it);
  return true;
}

void HttpClient::Poll() {
  auto& c = TheClient();
  if (c.multi && !c.running.empty()) {
    int active = 0;
    curl_multi_perform(c.multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      // Read before the handle is removed, because removal invalidates the message.
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(c.multi, msg->easy_handle);
      auto it = c.running.find(raw->id);
      Classify(*raw, code);
      c.ready.push_back({std::move(raw->done), std::move(raw->result)});
      c.running.erase(it);
    }
  }
  // The list is taken out first, so a completion may call Send or Abort; what these add to c.ready
  // is delivered by the next Poll and does not disturb this loop.
  auto finished = std::move(c.ready);
  c.ready.clear();
  for (auto& f : finished) {
    if (!f.done) continue;
    // Caught per completion, so that one that throws does not keep the rest from being delivered.
    try {
      f.done(f.result);
    } catch (const std::exception& e) {
      LogException("http completion", e);
    }
  }
}

// Counts finished requests that await delivery too. Results that Poll is handing out at the moment
// are no longer included.
std::size_t HttpClient::InFlightCount() {
  auto& c = TheClient();
  return c.running.size() + c.ready.size();
}

// Drops running and undelivered requests without calling their completions. The multi handle and
// the id counter stay, so a later Send works and does not repeat an id.
void HttpClient::Shutdown() {
  auto& c = TheClient();
  for (auto& [id, t] : c.running) curl_multi_remove_handle(c.multi, t->easy);
  c.running.clear();
  c.ready.clear();
}

}  // namespace engine
