#include "engine/render/raster_cache.h"

#include <zstd.h>
#include <zstd_errors.h>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {
namespace {

// The fastest zstd level: flat colours pack almost as well as at higher levels, and
// packing stays a small share of what drawing the picture took.
constexpr int kPackLevel = 1;

struct Packed {
  std::string key;
  int width = 0;
  int height = 0;
  std::vector<char> bytes;
};

// Most recently asked for first. Decoding may happen on any thread, so every use locks.
struct Cache {
  std::mutex mutex;
  std::list<Packed> entries;
  std::map<std::string, std::list<Packed>::iterator, std::less<>> byKey;
  std::size_t bytes = 0;
  std::size_t budget = RasterCache::kDefaultBudget;

  void DropOldestWhileOver(std::size_t limit) {
    while (bytes > limit && !entries.empty()) {
      bytes -= entries.back().bytes.size();
      byKey.erase(entries.back().key);
      entries.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

/// The pixels packed; empty when packing failed. Packing often happens while a scene
/// loads, when memory peaks, so it first tries a buffer a quarter of the pixels' size
/// (flat art needs far less) and reuses one packing context per thread.
std::vector<char> Pack(std::span<const std::uint8_t> pixels) {
  thread_local std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(),
                                                                               &ZSTD_freeCCtx);
  if (!context) return {};
  std::vector<char> bytes;
  for (const std::size_t room : {pixels.size() / 4 + 64, ZSTD_compressBound(pixels.size())}) {
    bytes.resize(room);
    const std::size_t size =
        ZSTD_compressCCtx(context.get(), bytes.data(), room, pixels.data(), pixels.size(), kPackLevel);
    if (!ZSTD_isError(size)) {
      bytes.resize(size);
      bytes.shrink_to_fit();
      return bytes;
    }
    if (ZSTD_getErrorCode(size) != ZSTD_error_dstSize_tooSmall) break;
  }
  return {};
}

}  // namespace

std::optional<Image> RasterCache::Find(const std::string& key) {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  auto it = c.byKey.find(key);
  if (it == c.byKey.end()) return std::nullopt;
  c.entries.splice(c.entries.begin(), c.entries, it->second);
  const Packed& p = *it->second;
  Image image(p.width, p.height);
  auto pixels = image.MutableBytes();
  thread_local std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(),
                                                                               &ZSTD_freeDCtx);
  const std::size_t got = context ? ZSTD_decompressDCtx(context.get(), pixels.data(), pixels.size(),
                                                        p.bytes.data(), p.bytes.size())
                                  : 0;
  if (!context || ZSTD_isError(got) || got != pixels.size()) {
    // Never expected of what this cache packed itself; drawing again is the safe answer.
    c.bytes -= p.bytes.size();
    c.entries.erase(it->second);
    c.byKey.erase(it);
    return std::nullopt;
  }
  return image;
}

void RasterCache::Keep(const std::string& key, const Image& image) {
  auto& c = TheCache();
  {
    std::lock_guard lock(c.mutex);
    if (c.budget == 0 || c.byKey.contains(key)) return;
  }
  auto bytes = Pack(image.Bytes());
  if (bytes.empty()) return;
  const std::size_t size = bytes.size();
  std::lock_guard lock(c.mutex);
  if (size > c.budget || c.byKey.contains(key)) return;
  c.entries.push_front({key, image.Width(), image.Height(), std::move(bytes)});
  c.byKey.emplace(key, c.entries.begin());
  c.bytes += size;
  c.DropOldestWhileOver(c.budget);
}

void RasterCache::SetBudget(std::size_t bytes) {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  c.budget = bytes;
  c.DropOldestWhileOver(bytes);
}

std::size_t RasterCache::PackedBytes() {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  return c.bytes;
}

std::size_t RasterCache::Count() {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  return c.entries.size();
}

void RasterCache::Clear() {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  c.DropOldestWhileOver(0);
}

}  // namespace engine
