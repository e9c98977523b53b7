// The outcome of a content check or download, as the updater scripts hear it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Pelorin::Match3::Services {

enum class UpdateState : std::int32_t { NoNeedUpdate = 1, UpdateFailed = 2, UpdateSuccessed = 3 };

/// Told the outcome of a check or download.
using UpdateStateAction = std::function<void(UpdateState)>;
/// Told how far an update got: a point's name and its JSON text.
using SavePointAction = std::function<void(const std::string&, const std::string&)>;

}  // namespace Pelorin::Match3::Services
