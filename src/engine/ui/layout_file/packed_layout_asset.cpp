#include "engine/ui/layout_file/packed_layout_asset.h"

#include <lua.hpp>

#include <fmt/format.h>

#include <exception>
#include <span>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// The pack entry of a path that layouts write from the content folder ("art/ui/panel.svg",
/// "layouts/kit/init.lua"): the packer addresses most folders by the path below them, so
/// the path is tried as it is and then without its top folder.
const CatalogueEntry* FindEntry(const std::string& path) {
  const auto& catalogue = Assets::CurrentCatalogue();
  if (const auto* entry = catalogue.Find(path)) return entry;
  const auto slash = path.find('/');
  return slash == std::string::npos ? nullptr : catalogue.Find(path.substr(slash + 1));
}

/// The bytes of a pack entry, digest-checked by the store; none when absent.
std::optional<std::string> PackBytes(const std::string& address, std::string* error = nullptr) {
  if (!Assets::IsInitialised()) return std::nullopt;
  const auto* entry = FindEntry(address);
  if (!entry) return std::nullopt;
  std::string why;
  auto bytes = Assets::Store()->Read(*entry, &why);
  if (!bytes && error) *error = why;
  return bytes;
}

/// package.searchers entry: "a.b" is the pack's "a/b.lua" or "a/b/init.lua".
int SearchPack(lua_State* L) {
  std::string name = luaL_checkstring(L, 1);
  for (auto& c : name)
    if (c == '.') c = '/';
  for (const auto& address : {name + ".lua", name + "/init.lua"}) {
    auto code = PackBytes(address);
    if (!code) continue;
    if (luaL_loadbufferx(L, code->data(), code->size(), ("@" + address).c_str(), "t") != LUA_OK)
      return lua_error(L);
    lua_pushstring(L, address.c_str());
    return 2;
  }
  lua_pushfstring(L, "no module '%s' in the content", name.c_str());
  return 1;
}

/// The picture of a request as a sprite: on the sheet when one is named and it fits there,
/// else on a texture of its own; none when the pack lacks it or it does not decode.
Ref<Sprite> DecodeSprite(const SpriteRequest& r, const std::string& key, SpriteSheet* sheet) {
  std::string error;
  auto bytes = PackBytes(r.address, &error);
  if (!bytes) {
    LogFormat(LogLevel::Error, "layout sprite {}: {}", r.address,
              error.empty() ? "not in the content" : error);
    return nullptr;
  }
  std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  auto image = Image::Decode(data, r.size);
  if (!image) {
    LogFormat(LogLevel::Error, "layout sprite {}: not a picture", r.address);
    return nullptr;
  }
  if (sheet) {
    if (auto shared = sheet->Add(key, *image, {0.5f, 0.5f}, r.border)) return shared;
  }
  return Sprite::Create(Texture::CreatePacked(std::move(*image), r.address), {}, {0.5f, 0.5f}, r.border);
}

/// The sprite of a request, shared by every layout that asks for the same picture while one
/// of them holds it: quads of one texture join into one draw call, and one picture is in
/// memory once. A picture on a sheet stays with its sheet.
Ref<Sprite> SharedSprite(const SpriteRequest& r, const std::string& key) {
  if (!r.sheet.empty()) {
    auto& sheet = SpriteSheet::Named(r.sheet);
    if (auto known = sheet.Find(key)) return known;
    return DecodeSprite(r, key, &sheet);
  }
  static std::map<std::string, Weak<Sprite>, std::less<>> shared;
  const std::string sharedKey =
      fmt::format("{}#{},{},{},{}", key, r.border.x, r.border.y, r.border.z, r.border.w);
  if (auto it = shared.find(sharedKey); it != shared.end()) {
    if (auto alive = it->second.Lock()) return alive;
  }
  auto sprite = DecodeSprite(r, key, nullptr);
  if (sprite) shared[sharedKey] = sprite;
  return sprite;
}

}  // namespace

namespace {

/// A layout interpreter: the standard libraries, and a `require` that finds modules in the
/// pack only (no file paths, no native modules).
lua_State* NewInterpreter() {
  lua_State* L = luaL_newstate();
  if (!L) throw LayoutError("no memory for the layout interpreter");
  luaL_openlibs(L);
  lua_getglobal(L, "package");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "path");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "cpath");
  lua_newtable(L);
  lua_pushcfunction(L, &SearchPack);
  lua_rawseti(L, -2, 1);
  lua_setfield(L, -2, "searchers");
  lua_pop(L, 1);
  return L;
}

/// The interpreter every pack layout shares while any of them lives. Most layouts are
/// a line that picks their tree from a module of many (the board's item templates, the
/// effects' family, the kit): in one interpreter such a module runs once and is kept
/// once, where an interpreter a layout held it as many times as there were layouts.
std::shared_ptr<lua_State> SharedInterpreter() {
  static std::weak_ptr<lua_State> shared;
  if (auto alive = shared.lock()) return alive;
  std::shared_ptr<lua_State> made(NewInterpreter(), lua_close);
  shared = made;
  return made;
}

/// Pushes the layout's tree, kept in the registry under `tree`. The tree is data, the
/// same at every build, and building only reads it: the chunk runs once and its tree is
/// kept for the next copies (pools build the same layout many times, and running the
/// kit's functions cost more than reading their result). The chunk has globals of its
/// own, over the shared ones, so that one layout cannot change another's.
void PushTree(lua_State* L, int& tree, const std::string& code, const std::string& chunkName) {
  if (tree != 0) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, tree);
    return;
  }
  // Text only: a precompiled chunk could do anything.
  if (luaL_loadbufferx(L, code.data(), code.size(), ("@" + chunkName).c_str(), "t") != LUA_OK)
    throw LayoutError(chunkName + ": " + std::string(lua_tostring(L, -1) ? lua_tostring(L, -1) : "error"));
  lua_newtable(L);
  lua_newtable(L);
  lua_pushglobaltable(L);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
  if (lua_pcall(L, 0, 1, 0) != LUA_OK)
    throw LayoutError(chunkName + ": " + std::string(lua_tostring(L, -1) ? lua_tostring(L, -1) : "error"));
  if (!lua_istable(L, -1)) throw LayoutError(chunkName + ": a layout must return a table");
  lua_pushvalue(L, -1);
  tree = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

PackedLayoutAsset::PackedLayoutAsset(std::string code, std::string chunkName)
    : _code(std::move(code)), _chunkName(std::move(chunkName)) {
  _options.sprites = PackSprites();
}

PackedLayoutAsset::~PackedLayoutAsset() {
  if (_lua && _tree != 0) luaL_unref(_lua.get(), LUA_REGISTRYINDEX, _tree);
}

Ref<SceneObject> PackedLayoutAsset::Instantiate(const Ref<Transform>& parent) {
  lua_State* L = nullptr;
  int top = 0;
  try {
    if (!_lua) _lua = SharedInterpreter();
    L = _lua.get();
    top = lua_gettop(L);
    PushTree(L, _tree, _code, _chunkName);
    auto built = LayoutLoader::Build(L, -1, parent, _options);
    lua_settop(L, top);
    return built;
  } catch (const std::exception& e) {
    if (L) lua_settop(L, top);
    LogFormat(LogLevel::Error, "layout {}: {}", _chunkName, e.what());
    return nullptr;
  }
}

void PackedLayoutAsset::RegisterLoader() {
  AssetLoaders::RegisterBuiltIns();  // the plain text loader stays the kind's default
  AssetLoaders::Register<LayoutAsset>("layout", [](const AssetSource& s, std::string&) -> Ref<Object> {
    return MakeRef<PackedLayoutAsset>(s.bytes, s.entry.address);
  });
}

std::function<Ref<Sprite>(const SpriteRequest&)> PackedLayoutAsset::PackSprites() {
  auto cache = std::make_shared<std::map<std::string, Ref<Sprite>>>();
  return [cache](const SpriteRequest& r) -> Ref<Sprite> {
    const std::string key = r.address + "@" + std::to_string(r.size.x) + "x" + std::to_string(r.size.y);
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    auto sprite = SharedSprite(r, key);
    (*cache)[key] = sprite;
    return sprite;
  };
}

}  // namespace engine
