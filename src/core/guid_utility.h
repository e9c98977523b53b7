// Making and reading GUID texts.
#pragma once

#include <string>

#include "engine/platform/guid.h"

namespace OrlamEngine::Utility {

class GuidUtility {
 public:
  GuidUtility() = delete;

  /// A new random GUID as 32 lower-case hexadecimal digits.
  static std::string CreateNew();
  /// The GUID written in exactly that one-letter format ("N", "D", "B", "P" or "X"),
  /// else the all-zero GUID.
  static engine::Guid Parse(const std::string& input, const std::string& format);
};

}  // namespace OrlamEngine::Utility
