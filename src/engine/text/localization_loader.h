// Fills the localisation tables from the content: the locale list at
// "Text/locales.json" and every other JSON file under "Text/" as a table, read in
// catalogue (address) order, so a later file with the same table name wins.
#pragma once

#include <string>
#include <vector>

#include "engine/text/localization.h"

namespace engine {

inline constexpr const char* kLocaleListAddress = "Text/locales.json";

/// Loads the tables (blocking). A file that does not load or parse is logged as
/// an error and skipped; returns false when the locale list could not be read.
bool LoadLocalizationContent(Localization& tables);

}  // namespace engine
