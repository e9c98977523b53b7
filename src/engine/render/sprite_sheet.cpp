/*
 * Packs pictures added one at a time into growing texture pages and hands out one shared sprite
 * for each key. Add places a picture on the last page, or on a new one when it does not fit, and
 * draws it into the texture there. Sheets live in a map by name, made on first request; pages are
 * given back whole, once nothing outside the sheet holds the page's texture or a sprite on it.
 */
#include "engine/render/sprite_sheet.h"

#include <algorithm>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>>& Sheets() {
  static std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets;
  return sheets;
}
}  // namespace

SpriteSheet& SpriteSheet::Named(std::string_view name) {
  auto& sheets = Sheets();
  auto it = sheets.find(name);
  if (it == sheets.end())
    it = sheets.emplace(std::string(name), std::unique_ptr<SpriteSheet>(new SpriteSheet(std::string(name))))
             .first;
  return *it->second;
}

void SpriteSheet::ClearAll() { Sheets().clear(); }

void SpriteSheet::ReleaseUnusedPages() {
  for (auto& [name, sheet] : Sheets()) sheet->DropUnusedPages();
}

void SpriteSheet::DropUnusedPages() {
  for (auto page = _pages.begin(); page != _pages.end();) {
    const Texture* texture = page->texture.Get();
    std::uint32_t onPage = 0;
    bool used = false;
    for (const auto& [key, sprite] : _sprites) {
      if (sprite->GetTexture().Get() != texture) continue;
      ++onPage;
      // The map holds one reference to the sprite, so a count above one means a user outside.
      used = used || sprite->RefCount() > 1;
    }
    // The page's own reference and one a sprite of it: any more is someone else's.
    if (used || texture->RefCount() > 1 + onPage) {
      ++page;
      continue;
    }
    // Sprites go before the page, whose reference keeps the texture alive while they are compared
    // with it.
    std::erase_if(_sprites,
                  [texture](const auto& entry) { return entry.second->GetTexture().Get() == texture; });
    page = _pages.erase(page);
  }
}

Ref<Sprite> SpriteSheet::Find(std::string_view key) const {
  auto it = _sprites.find(key);
  return it == _sprites.end() ? nullptr : it->second;
}

bool SpriteSheet::Place(Page& page, glm::ivec2 size, glm::ivec2& at) {
  // Both tests come before Raise, so a picture that does not fit leaves the skyline as it was.
  if (!page.skyline.Lowest(size.x, at) || at.y + size.y > kMaxPageHeight) return false;
  page.skyline.Raise(at.x, size.x, at.y + size.y);
  // The page grows by whole steps, down to what its pictures need; what is on it stays put.
  const int needed = page.skyline.Height();
  if (needed > page.texture->Height()) {
    const int height = (needed + kPageStep - 1) / kPageStep * kPageStep;
    Image grown(kPageWidth, std::min(height, kMaxPageHeight));
    grown.Blit(page.texture->GetImage(), 0, 0);
    // The Texture object stays the same, so sprites already handed out show the grown page.
    page.texture->SetImage(std::move(grown));
  }
  return true;
}

Ref<Sprite> SpriteSheet::Add(const std::string& key, const Image& image, glm::vec2 pivot, glm::vec4 border) {
  // A key already known keeps its first picture; the new image, pivot and border are ignored.
  if (auto known = Find(key)) return known;
  const glm::ivec2 size = image.Size() + glm::ivec2(2 * kPadding);
  if (image.IsEmpty() || size.x > kPageWidth || size.y > kMaxPageHeight) return nullptr;
  glm::ivec2 at{0};
  if (_pages.empty() || !Place(_pages.back(), size, at)) {
    _pages.push_back(
        {Texture::Create(Image(kPageWidth, kPageStep), _name + "#" + std::to_string(_pages.size()))});
    if (!Place(_pages.back(), size, at)) return nullptr;
  }
  auto& texture = _pages.back().texture;
  // The skyline reserves the padding on all sides; the picture and its rectangle sit inside it.
  texture->UpdateRegion(image, at.x + kPadding, at.y + kPadding);
  auto sprite = Sprite::Create(texture,
                               {static_cast<float>(at.x + kPadding), static_cast<float>(at.y + kPadding),
                                static_cast<float>(image.Width()), static_cast<float>(image.Height())},
                               pivot, border);
  sprite->SetName(key);
  _sprites.emplace(key, sprite);
  return sprite;
}

}  // namespace engine
