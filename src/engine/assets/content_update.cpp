/*
 * Checks content addresses, fetches catalogues and downloads missing files one at a time. Download
 * builds a Job holding the files still needed, and Next fetches one, has the store verify and keep
 * it, then calls itself from the fetch callback until the list ends or a file fails. `_busy`
 * covers the whole of that chain and admits one download at a time; FetchCatalogue neither reads
 * nor sets it.
 */
#include "engine/assets/content_update.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// The host of "scheme://[user@]host[:port]/...", brackets kept for IPv6.
std::string_view HostOf(std::string_view rest) {
  // The path, query and fragment are cut off first, so an '@' or ':' in them cannot be taken for
  // part of the host: "u@h:80/a@b" gives "h".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // Without a closing bracket, find gives npos, npos + 1 wraps to 0 and the host comes out empty,
  // which IsAllowedContentUrl refuses.
  if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

bool IsLoopbackHost(std::string_view host) {
  const std::string h = Lower(host);
  if (h == "localhost" || h == "[::1]") return true;
  if (h.rfind("127.", 0) != 0) return false;
  // The prefix alone is not enough: "127.a.b" is a name that could resolve to any machine, so only
  // digits and dots may follow.
  return std::all_of(h.begin(), h.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

}  // namespace

bool IsAllowedContentUrl(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  const std::string scheme = Lower(url.substr(0, colon));
  const auto host = HostOf(url.substr(colon + 3));
  if (host.empty()) return false;
  return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

Fetcher MakeHttpFetcher(int totalTimeoutMs) {
  return [totalTimeoutMs](const std::string& url, std::function<void(FetchResult)> done) {
    auto request = HttpRequest::Get(url);
    request.totalTimeoutMs = totalTimeoutMs;
    HttpClient::Send(std::move(request), [done = std::move(done)](const HttpResult& r) {
      FetchResult f;
      f.status = r.status;
      f.ok = r.IsAnswered() && r.status >= 200 && r.status < 300;
      if (f.ok) f.body = r.Text();
      // An answer such as 404 leaves `error` empty, and the callers then build "status 404" from
      // the status.
      if (!r.IsAnswered()) f.error = std::string(ToString(r.outcome)) + ": " + r.error;
      done(std::move(f));
    });
  };
}

// The state of one download, shared by the chain of fetch callbacks. `next` indexes the file being
// fetched; `total` and `done` count bytes, not files.
struct ContentUpdate::Job {
  std::string filesUrl;
  std::vector<CatalogueEntry> files;  // one per digest, in catalogue order
  std::size_t next = 0;
  std::int64_t total = 0;
  std::int64_t done = 0;
  Progress progress;
  Done finished;
};

ContentUpdate::ContentUpdate(Ref<ContentStore> store, Fetcher fetcher)
    : _store(std::move(store)), _fetcher(std::move(fetcher)) {}

void ContentUpdate::FetchCatalogue(const std::string& url, CatalogueDone done) {
  if (!IsAllowedContentUrl(url)) {
    done(false, {}, {}, "refused address (https, or http on loopback only): " + url);
    return;
  }
  // The callback holds only `done` and not this object, so it does not depend on the ContentUpdate
  // still existing when the answer comes.
  _fetcher(url, [done = std::move(done)](FetchResult r) {
    if (!r.ok) return done(false, {}, {}, r.error.empty() ? fmt::format("status {}", r.status) : r.error);
    if (r.body.empty()) return done(false, {}, {}, "the catalogue arrived empty");
    std::string error;
    auto c = Catalogue::Parse(r.body, &error);
    // A body that does not parse is still passed on as `text`; the other failures pass an empty
    // one.
    if (!c) return done(false, {}, r.body, error);
    done(true, *c, r.body, {});
  });
}

std::vector<std::string> ContentUpdate::MissingEntries(const Catalogue& catalogue) const {
  std::vector<std::string> out;
  for (const auto& e : catalogue.Entries())
    if (!_store->HasLocally(e)) out.push_back(e.address);
  return out;
}

std::int64_t ContentUpdate::DownloadSize(const Catalogue& catalogue,
                                         const std::vector<std::string>& addresses) const {
  // Two missing entries of 500 bytes with one digest plus another of 200 give 700. Addresses the
  // catalogue lacks add nothing here, whereas Download fails on them.
  std::set<std::string> counted;
  std::int64_t total = 0;
  for (const auto& a : addresses)
    if (const auto* e = catalogue.Find(a); e && !_store->HasLocally(*e) && counted.insert(e->sha256).second)
      total += e->size;
  return total;
}

void ContentUpdate::Download(const std::string& filesUrl, const Catalogue& catalogue,
                             const std::vector<std::string>& addresses, Progress progress, Done done) {
  if (_busy) return done(false, "a download is already running");
  if (!IsAllowedContentUrl(filesUrl))
    return done(false, "refused address (https, or http on loopback only): " + filesUrl);
  auto job = std::make_shared<Job>();
  job->filesUrl = filesUrl;
  while (!job->filesUrl.empty() && job->filesUrl.back() == '/') job->filesUrl.pop_back();
  job->progress = std::move(progress);
  job->finished = std::move(done);
  std::set<std::string> seen;
  for (const auto& a : addresses) {
    const auto* e = catalogue.Find(a);
    if (!e) return job->finished(false, "not in the catalogue: " + a);
    if (_store->HasLocally(*e) || !seen.insert(e->sha256).second) continue;
    job->files.push_back(*e);
    job->total += e->size;
  }
  // Set only after every address has been found, so the early returns above leave the object free
  // for another download.
  _busy = true;
  // The Ref keeps this object alive while callbacks are pending. With nothing to fetch, Next
  // reports success at once, before Download returns.
  Next(Ref<ContentUpdate>(this), std::move(job));
}

void ContentUpdate::Next(const Ref<ContentUpdate>& self, std::shared_ptr<Job> job) {
  if (job->next == job->files.size()) {
    // Cleared before `finished` runs, so that callback may start the next download itself.
    _busy = false;
    return job->finished(true, {});
  }
  const CatalogueEntry entry = job->files[job->next];
  _fetcher(job->filesUrl + "/" + entry.sha256, [self, job, entry](FetchResult r) {
    std::string error;
    if (!r.ok)
      error = entry.address + ": " + (r.error.empty() ? fmt::format("status {}", r.status) : r.error);
    else
      self->_store->StoreDownloaded(entry, r.body, &error);
    // The result of StoreDownloaded is judged by `error` alone, so each of its failing paths must
    // set a message.
    if (!error.empty()) {
      LogFormat(LogLevel::Warning, "ContentUpdate: {}", error);
      self->_busy = false;
      return job->finished(false, error);
    }
    job->done += entry.size;
    ++job->next;
    // With files of 300 and 100 bytes this reports 0.75 and then 1. A total of 0, from empty
    // files, reports 1 instead of dividing by zero.
    if (job->progress)
      job->progress(job->total > 0 ? static_cast<float>(static_cast<double>(job->done) / job->total) : 1.0f);
    self->Next(self, job);
  });
}

}  // namespace engine
