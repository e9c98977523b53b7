#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/render/skyline.h"

namespace engine {
namespace {

constexpr int kGap = 2;

std::map<std::string, Ref<SpriteAtlas>, std::less<>>& Registry() {
  static std::map<std::string, Ref<SpriteAtlas>, std::less<>> atlases;
  return atlases;
}

/// The widest an atlas page is made, and the tallest it is made when another width fits.
constexpr int kMaxSide = 4096;
/// Page widths are tried in steps of this many pixels.
constexpr int kWidthStep = 64;

using Placement = glm::ivec2;

/// Tallest first, each picture on the lowest place of the skyline of a page `width` wide;
/// the page's height in `height`.
std::vector<Placement> PlaceOnWidth(const std::vector<SpriteAtlas::Entry>& entries,
                                    const std::vector<std::size_t>& order, int width, int& height) {
  Skyline skyline(width);
  std::vector<Placement> at(entries.size());
  height = 0;
  for (std::size_t i : order) {
    const int w = entries[i].image.Width() + kGap, h = entries[i].image.Height() + kGap;
    skyline.Lowest(w, at[i]);
    skyline.Raise(at[i].x, w, at[i].y + h);
    height = std::max(height, at[i].y + entries[i].image.Height());
  }
  return at;
}

// The page of the smallest area among the widths, in whole steps of kWidthStep, that take
// the widest picture (a page no taller than kMaxSide when one can be): a few tall pictures
// beside many small ones leave little empty, as shelves would not, and a width between two
// powers of two often holds one more column of them than the narrower one.
std::vector<Placement> Shelve(const std::vector<SpriteAtlas::Entry>& entries, std::vector<std::size_t>& order,
                              glm::ivec2& size) {
  order.resize(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = entries[a].image.Height(), hb = entries[b].image.Height();
    return ha != hb ? ha > hb : a < b;
  });
  int widest = 1;
  for (const auto& e : entries) widest = std::max(widest, e.image.Width() + kGap);
  std::vector<Placement> best;
  long bestArea = 0;
  bool bestFits = false;
  const int narrowest = (widest + kWidthStep - 1) / kWidthStep * kWidthStep;
  for (int width = narrowest; width <= std::max(kMaxSide, narrowest * 2); width += kWidthStep) {
    int height = 0;
    auto at = PlaceOnWidth(entries, order, width, height);
    const long area = static_cast<long>(width) * height;
    const bool fits = height <= kMaxSide;
    if (best.empty() || (fits && !bestFits) || (fits == bestFits && area < bestArea)) {
      best = std::move(at);
      bestArea = area;
      bestFits = fits;
      size = {width, height};
    }
  }
  return best;
}

}  // namespace

Ref<SpriteAtlas> SpriteAtlas::Pack(std::string name, std::vector<Entry> entries) {
  Ref<SpriteAtlas> atlas(new SpriteAtlas());
  atlas->_name = std::move(name);
  std::vector<std::size_t> order;
  glm::ivec2 size;
  const auto at = Shelve(entries, order, size);
  Image page(std::max(size.x, 1), std::max(size.y, 1));
  for (std::size_t i = 0; i < entries.size(); ++i) page.Blit(entries[i].image, at[i].x, at[i].y);
  atlas->_texture = Texture::CreatePacked(std::move(page), atlas->_name);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (atlas->_sprites.count(e.name))
      throw ArgumentError("atlas " + atlas->_name + " has two sprites named " + e.name);
    Rect rect{static_cast<float>(at[i].x), static_cast<float>(at[i].y), static_cast<float>(e.image.Width()),
              static_cast<float>(e.image.Height())};
    Ref<Sprite> s = Sprite::Create(atlas->_texture, rect, e.pivot, e.border);
    s->SetName(e.name);
    atlas->_sprites.emplace(e.name, std::move(s));
  }
  return atlas;
}

Ref<SpriteAtlas> SpriteAtlas::FromSprites(std::string name, std::vector<Ref<Sprite>> sprites) {
  Ref<SpriteAtlas> atlas(new SpriteAtlas());
  atlas->_name = std::move(name);
  for (auto& s : sprites) {
    if (!s) continue;
    if (atlas->_sprites.count(s->Name()))
      throw ArgumentError("atlas " + atlas->_name + " has two sprites named " + s->Name());
    atlas->_sprites.emplace(s->Name(), s);
  }
  return atlas;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = _sprites.find(name);
  if (it == _sprites.end()) return nullptr;
  return it->second->Clone(it->first + "(Clone)");
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<Ref<Sprite>> out;
  for (const auto& [name, s] : _sprites) out.push_back(s->Clone(name + "(Clone)"));
  return out;
}

void SpriteAtlas::Register(const Ref<SpriteAtlas>& atlas) {
  if (atlas) Registry()[atlas->Name()] = atlas;
}

namespace {
SpriteAtlas::RequestHandler& Requests() {
  static SpriteAtlas::RequestHandler handler;
  return handler;
}
}  // namespace

Ref<SpriteAtlas> SpriteAtlas::Find(std::string_view name) {
  auto& r = Registry();
  if (auto it = r.find(name); it != r.end()) return it->second;
  if (!Requests()) return nullptr;
  Ref<SpriteAtlas> handed;
  Requests()(std::string(name), [&handed](Ref<SpriteAtlas> atlas) { handed = std::move(atlas); });
  if (handed) Register(handed);
  return handed;
}

void SpriteAtlas::SetRequestHandler(RequestHandler handler) { Requests() = std::move(handler); }

void SpriteAtlas::OnDestroy() {
  auto& r = Registry();
  if (auto it = r.find(_name); it != r.end() && it->second.Get() == this) r.erase(it);
  _sprites.clear();
  _texture.Reset();
}

}  // namespace engine
