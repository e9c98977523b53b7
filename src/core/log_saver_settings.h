// The log saver's settings that ship with the content rather than the program: the
// password of the log archive, which whoever reads the archives must share. They
// are the tuning asset "LogSaverSettings.json"; changing the password needs a new
// content pack, not a new build.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Pelorin::Tools {

class LogSaverSettings : public engine::Object {
 public:
  static inline const std::string kAddress = "LogSaverSettings";

  /// The archive's password; empty when none ships, and then nothing is packed.
  std::string zipPassword;

  /// The shipped settings; the defaults (no password), and a warning, while no
  /// content holds them.
  static engine::Ref<LogSaverSettings> Load();
};

}  // namespace Pelorin::Tools
