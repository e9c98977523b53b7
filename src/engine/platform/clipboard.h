// The system clipboard (text only). With no window (headless runs) a private
// clipboard inside the process stands in, so copying still round-trips.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
};

}  // namespace engine
