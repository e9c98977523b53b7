/*
 * Builds a sprite atlas from a JSON description in two stages. First every listed picture is read
 * from the content store and decoded; then the whole set is either packed into a texture of its
 * own or added to a named shared sheet. The first picture that fails ends the load, with the
 * reason passed back through `error`. Nothing is packed or put on a sheet before all pictures have
 * decoded.
 */
#include "engine/assets/atlas_loader.h"

#include <fmt/format.h>

#include <span>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_sheet.h"

namespace engine {
namespace {

// Anything but a two-element array gives the fallback, while an element that is not a number
// counts as 0: [96, "x"] gives (96, 0).
glm::vec2 Pair(const Json* value, glm::vec2 fallback) {
  const auto* array = value ? value->AsArray() : nullptr;
  if (!array || array->size() != 2) return fallback;
  return {static_cast<float>((*array)[0].AsNumber().value_or(0)),
          static_cast<float>((*array)[1].AsNumber().value_or(0))};
}

// All four values or none: an array of another length leaves the border at zero.
glm::vec4 Border(const Json* value) {
  const auto* array = value ? value->AsArray() : nullptr;
  glm::vec4 border{0.0f};
  if (array && array->size() == 4)
    for (int i = 0; i < 4; ++i)
      border[i] = static_cast<float>((*array)[static_cast<std::size_t>(i)].AsNumber().value_or(0));
  return border;
}

/// One picture of the atlas, decoded from the pack; an error names what failed.
std::optional<SpriteAtlas::Entry> ReadEntry(const Json& sprite, std::string& error) {
  const std::string name = sprite.StringOr("name", "");
  const std::string address = sprite.StringOr("address", "");
  if (name.empty() || address.empty()) {
    error = "every sprite needs a name and an address";
    return std::nullopt;
  }
  const auto* entry = Assets::CurrentCatalogue().Find(address);
  // Reads the store directly instead of going through `Assets::Load`, so the source picture gets
  // no entry in the shared table.
  auto bytes = entry ? Assets::Store()->Read(*entry, &error) : std::nullopt;
  if (!bytes) {
    // An address the catalogue does not know leaves `error` empty, hence the substitute text.
    error = fmt::format("sprite {}: {}", address, error.empty() ? "not in the content" : error);
    return std::nullopt;
  }
  const glm::vec2 size = Pair(sprite.Find("size"), glm::vec2(0.0f));
  // A missing size arrives here as (0, 0).
  auto image = Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                             glm::ivec2(size), &error);
  if (!image) {
    error = fmt::format("sprite {}: {}", address, error);
    return std::nullopt;
  }
  return SpriteAtlas::Entry{name, std::move(*image), Pair(sprite.Find("pivot"), {0.5f, 0.5f}),
                            Border(sprite.Find("border"))};
}

/// An atlas whose pictures go on a shared sheet, so that they draw in one call with the
/// other pictures there; a picture the sheet cannot take fails the atlas.
Ref<Object> OnSheet(const std::string& name, SpriteSheet& sheet,
                    const std::vector<SpriteAtlas::Entry>& entries, std::string& error) {
  std::vector<Ref<Sprite>> sprites;
  for (const auto& e : entries) {
    // The atlas name in the key keeps equal picture names apart on a shared sheet: "battle/coin"
    // and "shop/coin".
    auto sprite = sheet.Add(name + "/" + e.name, e.image, e.pivot, e.border);
    if (!sprite) {
      error = fmt::format("sprite {} is too large for a sheet", e.name);
      return nullptr;
    }
    // The sheet names its sprites by key; the atlas hands them out by their own name.
    sprites.push_back(sprite->Clone(e.name));
  }
  return SpriteAtlas::FromSprites(name, std::move(sprites));
}

}  // namespace

void RegisterAtlasLoader() {
  AssetLoaders::Register<SpriteAtlas>("atlas", [](const AssetSource& s, std::string& error) -> Ref<Object> {
    auto json = Json::Parse(s.bytes, &error);
    const auto* sprites = json ? json->Find("sprites") : nullptr;
    // Covers both a failed parse, which has its own message, and valid JSON without the list,
    // which gets the one below.
    if (!sprites || !sprites->AsArray()) {
      if (error.empty()) error = "an atlas needs a \"sprites\" list";
      return nullptr;
    }
    std::vector<SpriteAtlas::Entry> entries;
    for (const auto& sprite : *sprites->AsArray()) {
      auto entry = ReadEntry(sprite, error);
      if (!entry) return nullptr;
      entries.push_back(std::move(*entry));
    }
    // Turns an exception from packing or from the sheet into an ordinary load failure.
    try {
      const std::string name = Asset::NameOf(s.entry.address);
      const std::string sheet = json->StringOr("sheet", "");
      if (sheet.empty()) return SpriteAtlas::Pack(name, std::move(entries));
      return OnSheet(name, SpriteSheet::Named(sheet), entries, error);
    } catch (const std::exception& e) {
      error = e.what();
      return nullptr;
    }
  });
}

}  // namespace engine
