/*
 * Keeps packed pictures in one process-wide list, most recently asked for first, with a map from
 * key to list position. Find moves a hit to the front and unpacks it; Keep packs a new picture and
 * then evicts from the back. The byte total must change with each insertion and removal, because
 * eviction relies on it alone.
 */
#include "engine/render/raster_cache.h"

#include <list>
#include <map>
#include <mutex>

#include "engine/render/pixel_pack.h"

namespace engine {
namespace {

struct Packed {
  std::string key;
  PackedPixels pixels;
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
      bytes -= entries.back().pixels.ByteCount();
      // The map entry goes first, since the key is read from the list entry that pop_back
      // destroys.
      byKey.erase(entries.back().key);
      entries.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::optional<Image> RasterCache::Find(const std::string& key) {
  auto& c = TheCache();
  std::lock_guard lock(c.mutex);
  auto it = c.byKey.find(key);
  if (it == c.byKey.end()) return std::nullopt;
  // Splicing relinks the node without copying, so the iterator held in the map stays valid.
  c.entries.splice(c.entries.begin(), c.entries, it->second);
  auto image = it->second->pixels.Unpack();
  if (!image) {
    // Never expected of what this cache packed itself; drawing again is the safe answer.
    c.bytes -= it->second->pixels.ByteCount();
    c.entries.erase(it->second);
    c.byKey.erase(it);
  }
  return image;
}

void RasterCache::Keep(const std::string& key, const Image& image) {
  auto& c = TheCache();
  {
    std::lock_guard lock(c.mutex);
    if (c.budget == 0 || c.byKey.contains(key)) return;
  }
  // Packing runs outside the lock, so other threads can use the cache meanwhile. One of them may
  // keep the same key or lower the budget, hence the second check below.
  auto packed = PackedPixels::Pack(image);
  if (packed.IsEmpty()) return;
  const std::size_t size = packed.ByteCount();
  std::lock_guard lock(c.mutex);
  if (size > c.budget || c.byKey.contains(key)) return;
  c.entries.push_front({key, std::move(packed)});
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
