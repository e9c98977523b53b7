// Decoding a fetched picture for the image tasks of both transports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Pelorin::Tools {

/// The picture in `bytes` as a texture named after the last part of `url`; none
/// when the bytes hold no picture the engine can read.
engine::Ref<engine::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& url);

}  // namespace Pelorin::Tools
