/*
 * Reads the player's perks from the server data's Lua list, looks up their config rows, and
 * supplies their pictures and names. Nothing read from the stock or the config is cached here:
 * each query walks the list again, so it sees the current data, at the cost of a full pass.
 * `AddIfMissing` is the one method that writes to the stock.
 */
#include "home/perks/perks_stock.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/script/lua_state.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Tools {

namespace {

using Services::ConfigResourceLoader;
using Services::HttpService;

// Perk pictures are drawn at the size of the largest slot that shows them.
constexpr glm::ivec2 kIconSize{192, 192};

// Null until the server data has arrived, which callers have to allow for.
engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::BaseCommodity>> StockList() {
  auto info = HttpService::Instance()->InitInfo;
  return info ? info->item() : nullptr;
}

}  // namespace

std::vector<engine::Ref<Datas::BaseCommodity>> PerksStock::Entries() {
  std::vector<engine::Ref<Datas::BaseCommodity>> entries;
  auto stock = StockList();
  if (!stock) return entries;
  // Each result is built from an entry's id and count alone, and empty slots are skipped, so
  // positions here may differ from those in the stock list.
  for (int i = 0; i < stock->Count(); ++i)
    if (auto entry = stock->Item(i))
      entries.push_back(Datas::BaseCommodity::Make(entry->id(), entry->count()));
  return entries;
}

engine::Ref<Datas::BaseCommodity> PerksStock::Find(std::int32_t id) {
  for (auto& entry : Entries())
    if (entry->id == id) return entry;
  return nullptr;
}

void PerksStock::AddIfMissing(std::int32_t id, std::int32_t count) {
  // An entry that already exists keeps its count; `count` is not added to it.
  if (Find(id)) return;
  auto stock = StockList();
  auto state = stock ? stock->State() : nullptr;
  if (!state) return;
  auto entry = state->NewTable();
  entry->Set("count", count);
  entry->Set("id", id);
  // Lua lists count from 1, so with three entries the new one goes to key 4.
  stock->SetAt(std::int64_t{stock->Count()} + 1, entry);
}

engine::Ref<Datas::PropConfig> PerksStock::Row(std::int32_t id) {
  for (auto& row : Rows())
    if (row->id == id) return row;
  return nullptr;
}

std::vector<engine::Ref<Datas::PropConfig>> PerksStock::Rows() {
  std::vector<engine::Ref<Datas::PropConfig>> rows;
  auto table = ConfigResourceLoader::Instance()->PropConfigs;
  if (!table) return rows;
  // Empty rows are dropped, so an index into the result is not a table index; look rows up by id.
  for (int i = 0; i < table.Count(); ++i)
    if (auto row = table[i]) rows.push_back(row);
  return rows;
}

namespace {
engine::Ref<engine::Sprite> Draw(const std::string& address) {
  if (!engine::Assets::IsInitialised()) return nullptr;
  // Created on the first call that gets past the check above, then reused for every later picture.
  static const auto sprites = engine::PackedLayoutAsset::PackSprites();
  engine::SpriteRequest request;
  request.address = address;
  request.size = kIconSize;
  auto sprite = sprites(request);
  if (!sprite) ::Pelorin::Tools::PLDebug::LogWarning("LoadAsset Failed->" + address);
  return sprite;
}
}  // namespace

engine::Ref<engine::Sprite> PerksStock::Icon(const std::string& icon) {
  // An empty name gives no picture and no warning; "bomb" would become "art/perks/bomb.svg".
  return icon.empty() ? nullptr : Draw("art/perks/" + icon + ".svg");
}

engine::Ref<engine::Sprite> PerksStock::HomeIcon(const std::string& icon) {
  return icon.empty() ? nullptr : Draw("art/home/" + icon + ".svg");
}

void PerksStock::ShowIcon(const engine::Ref<engine::UiImage>& image,
                          const engine::Ref<Datas::PropConfig>& row) {
  if (!image || !image->IsAlive() || !row) return;
  // When no sprite can be drawn, the image keeps the picture it had.
  if (auto sprite = Icon(row->icon.value_or(""))) image->sprite = sprite;
}

std::string PerksStock::Name(std::int32_t id) {
  // A perk the id table does not list yet goes by its perk table key.
  auto config = ConfigResourceLoader::Instance()->GetIdConfig(id);
  // For an unlisted id 7 the key is "perk.name.7".
  const auto key = config ? config->localizeKey.value_or("") : "perk.name." + std::to_string(id);
  return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

}  // namespace Pelorin::Match3::Tools
