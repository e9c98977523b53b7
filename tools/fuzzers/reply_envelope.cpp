// The game server's reply envelope on any text: it reads into a reply or is refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/s_common_result.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Pelorin::Match3::Datas::SCommonResult::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
  }
  return 0;
}
