/*
 * Turns downloaded bytes into a texture, or returns null when they do not decode or the image is
 * empty.
 */
#include "net/fetched_picture.h"

#include "engine/render/image.h"

namespace Pelorin::Tools {

engine::Ref<engine::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& url) {
  auto image = engine::Image::Decode(bytes);
  if (!image || image->IsEmpty()) return nullptr;
  // The query is cut first because it may hold slashes: "pics/a.png?v=b/c" gives "a.png".
  const std::string path = url.substr(0, url.find_first_of("?#"));
  const auto slash = path.find_last_of('/');
  return engine::Texture::Create(std::move(*image),
                                 slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace Pelorin::Tools
