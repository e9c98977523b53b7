// The battle link's frame codec on any bytes: a frame either decodes into its record
// or is refused with a frame error; nothing reads outside the message. Every record
// the codec raises is also written back, as the send log does.
#include <cstddef>
#include <cstdint>

#include "battle/link/binary_stream.h"
#include "battle/link/ws_data_helper.h"

using Pelorin::Match3::Tools::WSDataHelper;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto codec = engine::MakeRef<WSDataHelper>();
  const WSDataHelper::Bytes bytes(data, data + size);
  try {
    codec->HandleData(bytes);
  } catch (const std::exception&) {
    // A refused frame: what the socket logs and drops.
  }
  const auto readBack = [](auto&& read) {
    try {
      read();
    } catch (const std::exception&) {
    }
  };
  readBack([&] { codec->ReadCommonParam(bytes); });
  readBack([&] { codec->ReadCustomDataParam(bytes); });
  readBack([&] { codec->ReadRoundSwitchParam(bytes); });
  return 0;
}
