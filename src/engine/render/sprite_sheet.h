// Pictures that are drawn side by side, put into one texture as they are first asked
// for, so that the batcher joins them into one draw call: a named sheet holds each
// picture once (by key) on a page that grows downwards (by steps, so that a page holds
// little more than its pictures), each picture in the lowest spot it fits, beside tall
// ones too. A picture too large for a page is not taken; its caller keeps a texture of
// its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/image.h"
#include "engine/render/skyline.h"
#include "engine/render/sprite.h"

namespace engine {

class ZIN_HIDDEN SpriteSheet {
 public:
  static constexpr int kPageWidth = 2048;
  static constexpr int kMaxPageHeight = 2048;
  /// A page starts this tall and grows by whole steps of it, to what its shelves need.
  static constexpr int kPageStep = 256;
  /// Empty pixels around each picture, so that bilinear sampling does not bleed.
  static constexpr int kPadding = 2;

  /// The sheet called `name`, made on first use; it lives as long as the process.
  static SpriteSheet& Named(std::string_view name);
  /// Forgets every sheet (their sprites keep their pages alive while used).
  static void ClearAll();
  /// Drops, on every sheet, each page that nothing outside the sheet uses any more (no
  /// sprite of it and not its texture), with its pictures: what a scene that went had
  /// put there stops taking memory, and comes back when asked for again.
  static void ReleaseUnusedPages();

  /// The sprite of the picture kept under `key`, when it has been added.
  Ref<Sprite> Find(std::string_view key) const;
  /// Puts `image` on the sheet under `key` (a key added before gives its sprite back);
  /// empty when it does not fit on a page.
  Ref<Sprite> Add(const std::string& key, const Image& image, glm::vec2 pivot = {0.5f, 0.5f},
                  glm::vec4 border = {0, 0, 0, 0});

  int PageCount() const noexcept { return static_cast<int>(_pages.size()); }

 private:
  struct Page {
    Ref<Texture> texture;
    Skyline skyline{kPageWidth};  // the top of what is on it
  };
  explicit SpriteSheet(std::string name) : _name(std::move(name)) {}
  /// Where a picture of `size` (padding included) goes on `page`; false when it is full.
  static bool Place(Page& page, glm::ivec2 size, glm::ivec2& at);
  void DropUnusedPages();

  std::string _name;
  std::vector<Page> _pages;
  std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
};

}  // namespace engine
