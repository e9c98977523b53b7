// ConfigResourceLoader: the players' pictures: flags, default icons, built-in avatars.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_sheet.h"
#include "engine/script/patch.h"
#include "engine/ui/ui_renderer.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

namespace {

// The countries a made-up or robot opponent may come from.
const std::vector<std::string> kCountryCodes = {"US", "CA", "BR", "CH", "SG", "MY", "BE", "CZ", "FR", "DE",
                                                "GB", "GR", "IN", "IL", "IT", "JP", "KR", "NL", "NZ", "NO",
                                                "PL", "PT", "RO", "RU", "SK", "ES", "SE", "TR", "UA"};

const std::string kEmptyFlag = "ui/flags/empty.svg";

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Codes become file names: only letters reach the address.
bool IsCountryCode(const std::string& code) {
  return !code.empty() && code.size() <= 3 &&
         std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

engine::Ref<engine::Sprite> ConfigResourceLoader::Picture(const std::string& address) {
  if (const auto it = _pictureCache.find(address); it != _pictureCache.end()) return it->second;
  engine::Ref<engine::Sprite> sprite;
  const auto handle = engine::Assets::Load<engine::Sprite>(address);
  if (handle->Succeeded()) sprite = handle->ResultAs<engine::Sprite>();
  // Flags and avatars sit on the interface's panels: on its sheet they draw in one call
  // with them, and the picture is kept once (the loaded one goes with its handle).
  if (sprite && sprite->GetTexture()) {
    auto& sheet = engine::SpriteSheet::Named(engine::UiRenderer::kSheet);
    if (auto shared =
            sheet.Add(address, sprite->GetTexture()->GetImage(), sprite->Pivot(), sprite->Border())) {
      shared->SetName(sprite->Name());
      sprite = shared;
      handle->ReleaseHandle();
    }
  }
  _pictureCache.emplace(address, sprite);
  return sprite;
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetCountryFlagSprite(const std::string& code) {
  PATCHABLE(GetCountryFlagSprite, code);
  // Every flag goes on the interface's sheet with the first one asked for: the search
  // roll's made-up opponents come from any of the countries, and a flag first met in a
  // late battle would add its picture then, long after the game has settled. The empty
  // flag comes last, so its presence says that all of them are there.
  if (!_pictureCache.contains(kEmptyFlag)) {
    for (const auto& country : kCountryCodes) Picture("ui/flags/" + country + ".svg");
    Picture(kEmptyFlag);
  }
  // No country, no flag: the empty flag is blank, so a name label shows nothing beside it.
  if (code.empty()) return Picture(kEmptyFlag);
  const std::string upper = Upper(code);
  auto sprite = IsCountryCode(upper) ? Picture("ui/flags/" + upper + ".svg") : nullptr;
  if (!sprite) Pelorin::Tools::PLDebug::LogErrorFormat("GetCountryFlagSprite---->{0}", {code});
  return sprite;
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetCountryFlagSprite() {
  PATCHABLE(GetCountryFlagSprite);
  const auto& login = HttpService::Instance()->LoginResult;
  const std::string city = login ? login->city().value_or("") : std::string();
  return GetCountryFlagSprite(city.empty() ? "US" : city);
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetFlagSprite() {
  PATCHABLE(GetFlagSprite);
  // The flag the scripts chose counts only once someone is logged in.
  const auto http = HttpService::Instance();
  const bool chosen = http->LoginResult && !http->FlagName.empty();
  return GetCountryFlagSprite(chosen ? http->FlagName : std::string("US"));
}

void ConfigResourceLoader::InitRandomCountryCodes() {
  PATCHABLE(InitRandomCountryCodes);
  _countryCodes = kCountryCodes;
}

std::string ConfigResourceLoader::GetRandomCountryCode() {
  PATCHABLE(GetRandomCountryCode);
  if (_countryCodes.empty()) {
    Pelorin::Tools::PLDebug::LogErrorFormat("_countryCodes is empty", {});
    return "US";
  }
  return _countryCodes[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(_countryCodes.size())))];
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetRandomCountryFlagSprite() {
  PATCHABLE(GetRandomCountryFlagSprite);
  return GetCountryFlagSprite(GetRandomCountryCode());
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetDefaultOtherIconImage() {
  PATCHABLE(GetDefaultOtherIconImage);
  return Picture("ui/avatars/DefaultOtherIcon.svg");
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetDefaultUserIconImage() {
  PATCHABLE(GetDefaultUserIconImage);
  return Picture("ui/avatars/DefaultUserIcon.svg");
}

engine::Ref<engine::Sprite> ConfigResourceLoader::GetUserLocalIconImage(const std::string& name) {
  PATCHABLE(GetUserLocalIconImage, name);
  // Avatar names come from the server: keep them to plain file names.
  const bool plain = !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
  return plain ? Picture("ui/avatars/" + name + ".svg") : nullptr;
}

}  // namespace Pelorin::Match3::Services
