// The rate-the-game prompt's settings: the game's store id on iOS. They ship as the
// tuning asset "Lv_PraiseView/LvPraiseViewSettings.json".
#pragma once

#include <string>

#include "engine/core/object.h"

class LvPraiseViewSettings : public engine::Object {
 public:
  static inline const std::string kAddress = "Lv_PraiseView/LvPraiseViewSettings";

  std::string m_IOSAppId = "{Your IOS App Id}";

  /// The loaded settings, kept after the first use; the defaults when none ship.
  static engine::Ref<LvPraiseViewSettings> Instance();
  const std::string& GetIOSAppId() const { return m_IOSAppId; }
};
