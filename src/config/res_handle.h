// What the configuration service remembers of an asset it loaded, so that it can
// release both the asset and its load later.
#pragma once

#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Services {

class ResHandle : public engine::Object {
 public:
  /// The name the asset was asked for under.
  std::string ResName;
  engine::Ref<engine::AssetHandle> Handle;
  engine::Ref<engine::Object> Res;
};

}  // namespace Pelorin::Match3::Services
