// The table rows the shop's views look goods up in; none before the tables have
// loaded, so a view set up early shows its goods without their pictures.
#pragma once

#include <cstdint>

#include "config/config_resource_loader.h"

namespace Pelorin::Match3::Views::ShopRows {

inline engine::Ref<Datas::CardConfig> Card(std::int32_t id) {
  auto loader = Services::ConfigResourceLoader::Instance();
  return loader->CardConfigs ? loader->GetCardConfig(id) : nullptr;
}

inline engine::Ref<Datas::IdConfig> Goods(std::int32_t id) {
  auto loader = Services::ConfigResourceLoader::Instance();
  return loader->IdConfigs ? loader->GetIdConfig(id) : nullptr;
}

}  // namespace Pelorin::Match3::Views::ShopRows
