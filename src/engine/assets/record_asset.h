// Text entries read as described records: a JSON file in the content becomes an
// object of any class with a description (a tuning asset, a settings record), with
// no loader code of its own. Keys follow the JSON record rules; missing keys keep
// the class's start values.
#pragma once

#include <exception>
#include <string>

#include "engine/assets/asset_loaders.h"
#include "engine/script/json_record.h"

namespace engine {

/// Lets `Assets::Load<T>` read entries of `kind` as JSON records of `T`. The kind's
/// plain text loader stays its default.
template <class T>
void RegisterRecordAsset(const std::string& kind = "text") {
  AssetLoaders::RegisterBuiltIns();
  AssetLoaders::Register<T>(kind, [](const AssetSource& source, std::string& error) -> Ref<Object> {
    try {
      return FromJson<T>(source.bytes);
    } catch (const std::exception& e) {
      error = source.entry.address + ": " + e.what();
      return nullptr;
    }
  });
}

}  // namespace engine
