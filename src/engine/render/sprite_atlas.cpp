#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <numeric>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kGap = 2;

std::map<std::string, Ref<SpriteAtlas>, std::less<>>& Registry() {
  static std::map<std::string, Ref<SpriteAtlas>, std::less<>> atlases;
  return atlases;
}

struct Placement {
  int x = 0, y = 0;
};

// Tallest first onto shelves of a power-of-two width: simple and tight enough for
// the few dozen pictures an atlas holds.
std::vector<Placement> Shelve(const std::vector<SpriteAtlas::Entry>& entries, std::vector<std::size_t>& order,
                              glm::ivec2& size) {
  order.resize(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = entries[a].image.Height(), hb = entries[b].image.Height();
    return ha != hb ? ha > hb : a < b;
  });
  long area = 0;
  int widest = 1;
  for (const auto& e : entries) {
    area += static_cast<long>(e.image.Width() + kGap) * (e.image.Height() + kGap);
    widest = std::max(widest, e.image.Width() + kGap);
  }
  int width = 64;
  while (width < widest || static_cast<long>(width) * width < area) width *= 2;
  std::vector<Placement> at(entries.size());
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    const auto& img = entries[i].image;
    if (x + img.Width() > width) x = 0, y += shelf + kGap, shelf = 0;
    at[i] = {x, y};
    x += img.Width() + kGap;
    shelf = std::max(shelf, img.Height());
  }
  size = {width, y + shelf};
  return at;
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
  atlas->_texture = Texture::Create(std::move(page), atlas->_name);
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

void SpriteAtlas::ClearRegistry() { Registry().clear(); }

void SpriteAtlas::OnDestroy() {
  auto& r = Registry();
  if (auto it = r.find(_name); it != r.end() && it->second.Get() == this) r.erase(it);
  _sprites.clear();
  _texture.Reset();
}

}  // namespace engine
