/*
 * Turns the serialized short path into a full path under the data folder, decodes the file there
 * into a sprite and puts it on the image of the component's scene object. Awake and Start each
 * test the load point and act only on their own values. The immediate ones go through ShowNow
 * within the call; the delayed one runs the same LoadIOImage in a routine and sets the sprite from
 * a callback.
 */
#include "config/image_disk_cache_loader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/platform/data_folder.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

// White space inside the text stays: in " a b.png " the first other character is at 1 and the last
// at 7, so 7 characters are kept. White space alone gives an empty string, which GetFullImgPath
// treats as no path.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string ImageDiskCacheLoader::GetDiskCacheMainPath() {
  PATCHABLE_STATIC(ImageDiskCacheLoader, GetDiskCacheMainPath);
  auto path = engine::DataFolder::Path().string();
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string ImageDiskCacheLoader::GetDiskShortPath() const {
  PATCHABLE(GetDiskShortPath);
  return Trim(_diskShortPath);
}

std::string ImageDiskCacheLoader::GetFullImgPath() const {
  PATCHABLE(GetFullImgPath);
  const auto shortPath = GetDiskShortPath();
  return shortPath.empty() ? std::string() : GetDiskCacheMainPath() + "/" + shortPath;
}

engine::Ref<engine::UiImage> ImageDiskCacheLoader::Getimage() {
  PATCHABLE(Getimage);
  if (!m_image)
    if (auto owner = GetSceneObject()) m_image = owner->GetComponent<engine::UiImage>();
  return m_image;
}

engine::Ref<engine::Sprite> ImageDiskCacheLoader::LoadIOImage(const std::string& path, glm::ivec2 size) {
  PATCHABLE_STATIC(ImageDiskCacheLoader, LoadIOImage, path, size);
  if (path.empty()) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return nullptr;
  // An exception from decoding or from making the texture ends as the same null that a missing
  // file gives, so callers have one result to test.
  try {
    // A bitmap decodes at its own size; `size` only draws a vector picture.
    auto image = engine::Image::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), size);
    if (!image) return nullptr;
    return engine::Sprite::Create(engine::Texture::Create(std::move(*image), path), {}, {0.5f, 0.5f});
  } catch (const std::exception&) {
    return nullptr;
  }
}

engine::Routine ImageDiskCacheLoader::AsyncLoadIOImage(
    std::string path, glm::ivec2 size, std::function<void(engine::Ref<engine::Sprite>)> onComplete) {
  PATCHABLE_STATIC_ROUTINE(ImageDiskCacheLoader, AsyncLoadIOImage, path, size, onComplete);
  co_await engine::NextFrame();
  if (auto sprite = LoadIOImage(path, size); sprite && onComplete) onComplete(sprite);
}

void ImageDiskCacheLoader::ShowNow() {
  if (auto sprite = LoadIOImage(GetFullImgPath(), _imgSize))
    if (auto image = Getimage()) image->sprite = sprite;
}

void ImageDiskCacheLoader::Awake() {
  if (_loadPointType == LoadPointType::InAwake) ShowNow();
}

void ImageDiskCacheLoader::Start() {
  if (_loadPointType == LoadPointType::InStart) {
    ShowNow();
  } else if (_loadPointType == LoadPointType::Async) {
    // The callback holds the component weakly: if it has gone by the time the sprite is ready, the
    // sprite is dropped.
    engine::Weak<ImageDiskCacheLoader> self(this);
    engine::StartRoutine(*this,
                         AsyncLoadIOImage(GetFullImgPath(), _imgSize, [self](engine::Ref<engine::Sprite> s) {
                           if (auto me = self.Lock())
                             if (auto image = me->Getimage()) image->sprite = s;
                         }));
  }
}

}  // namespace Pelorin::Tools
