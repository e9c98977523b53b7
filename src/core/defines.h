// The game's named constants: tuning numbers, asset labels and addresses, view and
// layout names, sound names, animation states, localisation keys, analytics names,
// server paths, preference keys and colours, in nested groups that the scripts read
// by member name. Fixed members never change; the run-time ones start at the values
// below and keep whatever code or scripts assign for the rest of the process.
// The members are listed once, in defines.def.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Datas {

// Address endings of assets whose file kind belongs to the engine: object templates
// and scenes are layouts, atlases and tuning assets are JSON descriptions.
#define ZIN_TEMPLATE_EXT ".lua"
#define ZIN_SCENE_EXT ".lua"
#define ZIN_ATLAS_EXT ".json"
#define ZIN_TUNING_EXT ".json"

class Defines {
 public:
  Defines() = delete;

  /// The steps of the loading progress bar.
  enum class PctEnum : std::int32_t {
    ConstConfigPct = 0,
    UpgradingPct = 1,
    VersionPct = 2,
    PagePct = 3,
    CheckDevicePct = 4,
    UserLoginPct = 5,
    UserIconPct = 6,
    TutorialPct = 7,
    InitInfoPct = 8,
    ShopInitPct = 9,
    ActivityPct = 10,
    SeasonPct = 11,
    GiftPct = 12,
    UpdateConfigPct = 13,
    SeasonPassPct = 14,
    ScenePct = 15,
    PrepareComplete = 16,
    SceneStartPct = 17,
    PapaLadderUserDataPct = 18,
    HotFixDataPct = 19,
  };

  /// The share of the loading bar that each step fills.
  class PctVal {
   public:
    PctVal() = delete;
    /// The share of step `pct`; 0 for a number that is no step or fills nothing.
    static float GetVal(int pct);
  };

  /// The account file of this device, under the persistent data folder.
  ZIN_HIDDEN static std::string AccountFilePath();

#define DEFINES_GROUP(name) \
  class name {              \
   public:                  \
    name() = delete;
#define DEFINES_END \
  }                 \
  ;
#define DEFINES_CONST(type, name, value) static constexpr type name = value;
// Texts are defined once, in a file written from defines.def at build time: defined
// here, each would be built and destroyed in every file that includes this header.
#define DEFINES_TEXT(name, value) static const std::string name;
#define DEFINES_VAR(type, name, value) static inline type name = value;
#define DEFINES_VAR_TEXT(name, value) static std::string name;
#include "core/defines.def"
#undef DEFINES_GROUP
#undef DEFINES_END
#undef DEFINES_CONST
#undef DEFINES_TEXT
#undef DEFINES_VAR
#undef DEFINES_VAR_TEXT
};

}  // namespace Pelorin::Match3::Datas
