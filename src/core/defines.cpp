#include "core/defines.h"

#include <array>

#include "engine/platform/data_folder.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

namespace {
// Indexed by PctEnum; the steps together fill 0.8 of the bar, the rest is the scene's.
constexpr std::array<float, 19> kPctShares = {0.1f,  0.0f,  0.0f,  0.1f,  0.0f,  0.1f,  0.05f,
                                              0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f,
                                              0.05f, 0.0f,  0.0f,  0.0f,  0.05f};
}  // namespace

float Defines::PctVal::GetVal(int pct) {
  PATCHABLE_STATIC(Defines::PctVal, GetVal, pct);
  if (pct < 0 || pct >= static_cast<int>(kPctShares.size())) return 0.0f;
  return kPctShares[static_cast<std::size_t>(pct)];
}

std::string Defines::AccountFilePath() { return engine::DataFolder::Path().string() + "/account.json"; }

}  // namespace Pelorin::Match3::Datas
