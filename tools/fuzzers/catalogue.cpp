// The content catalogue on any text: it parses into entries or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  try {
    engine::Catalogue::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  } catch (const std::exception&) {
  }
  return 0;
}
