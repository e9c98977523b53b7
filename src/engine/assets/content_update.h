// Downloads a newer catalogue and the files it adds or changes into the local cache.
// Every file is checked against the digest the catalogue gives it before it is kept;
// a cut-off or wrong file is a failure of the download and is never stored. The
// transport is a `Fetcher`, so the game plugs in the engine's HTTP and tests a fake.
// Addresses must be https, or plain http on the loopback interface only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/content_store.h"
#include "engine/core/object.h"

namespace engine {

struct FetchResult {
  bool ok = false;  // a 2xx answer arrived whole
  int status = 0;   // HTTP status, 0 when none arrived
  std::string body;
  std::string error;  // transport error or time-out, when not ok
};

/// Fetches `url`; calls `done` on the main thread, never inside the call.
using Fetcher = std::function<void(const std::string& url, std::function<void(FetchResult)> done)>;

/// Fetches through the engine's HTTP client: a 2xx answer that arrived whole is ok;
/// any other status, a transport error or a time-out is not.
Fetcher MakeHttpFetcher(int totalTimeoutMs = 0);

/// True for https URLs, and for http URLs whose host is loopback (localhost, 127.x, ::1).
bool IsAllowedContentUrl(std::string_view url);

class ContentUpdate : public Object {
 public:
  using CatalogueDone = std::function<void(bool ok, const Catalogue& catalogue, const std::string& text,
                                           const std::string& error)>;
  using Progress = std::function<void(float fraction)>;
  using Done = std::function<void(bool ok, const std::string& error)>;

  ContentUpdate(Ref<ContentStore> store, Fetcher fetcher);

  /// Fetches and parses a catalogue. `text` is the body exactly as it came, for the
  /// caller to keep. An empty body is a failure.
  void FetchCatalogue(const std::string& url, CatalogueDone done);

  /// Addresses of `catalogue` whose files are held neither in the pack nor in the cache,
  /// in catalogue order.
  std::vector<std::string> MissingEntries(const Catalogue& catalogue) const;
  /// Bytes to download for `addresses` (files already held count 0; a digest shared by
  /// several entries counts once).
  std::int64_t DownloadSize(const Catalogue& catalogue, const std::vector<std::string>& addresses) const;

  /// Downloads the files of `addresses` from "<filesUrl>/<sha256>", one after another,
  /// and stores those that verify. `done(true)` only when every one arrived and verified;
  /// files stored before a failure stay in the cache (they are correct) but the caller
  /// must not switch to the new catalogue.
  void Download(const std::string& filesUrl, const Catalogue& catalogue,
                const std::vector<std::string>& addresses, Progress progress, Done done);

  bool IsBusy() const noexcept { return _busy; }

 private:
  struct Job;
  void Next(const Ref<ContentUpdate>& self, std::shared_ptr<Job> job);
  Ref<ContentStore> _store;
  Fetcher _fetcher;
  bool _busy = false;
};

}  // namespace engine
