/*
 * Reads the locale list and then the table files named in the asset catalogue, handing their text
 * to `Localization` for parsing. A failure is logged with its address and does not stop the files
 * after it. The result reflects the locale list alone, so true does not mean that the tables
 * loaded.
 */
#include "engine/text/localization_loader.h"

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// The text of the file at `address`; none (with an error logged) when it does not load.
std::optional<std::string> Read(const std::string& address) {
  auto handle = Assets::Load<TextAsset>(address);
  auto text = handle->ResultAs<TextAsset>();
  std::optional<std::string> out;
  if (text)
    out = text->Text();
  else
    LogFormat(LogLevel::Error, "text: could not load {}: {}", address, handle->Error());
  // Released on both paths, and only after the text is copied out and the error has been read from
  // the handle.
  handle->ReleaseHandle();
  return out;
}

bool IsTableAddress(const std::string& address) {
  constexpr std::string_view prefix = "Text/", suffix = ".json";
  // The strict size comparison demands a name between the two parts, so "Text/.json" is not a
  // table.
  return address.size() > prefix.size() + suffix.size() && address.starts_with(prefix) &&
         address.ends_with(suffix) && address != kLocaleListAddress;
}

}  // namespace

bool LoadLocalizationContent(Localization& tables) {
  bool ok = false;
  if (auto list = Read(kLocaleListAddress)) {
    std::string error;
    ok = tables.LoadLocales(*list, &error);
    if (!ok) LogFormat(LogLevel::Error, "text: {}: {}", kLocaleListAddress, error);
  }
  for (const auto& entry : Assets::CurrentCatalogue().Entries()) {
    if (!IsTableAddress(entry.address)) continue;
    auto text = Read(entry.address);
    std::string error;
    if (text && !tables.LoadTable(*text, &error))
      LogFormat(LogLevel::Error, "text: {}: {}", entry.address, error);
  }
  return ok;
}

}  // namespace engine
