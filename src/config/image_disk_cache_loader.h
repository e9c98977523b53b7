// Shows a picture file of the persistent data folder (a downloaded avatar, a cached
// banner) in the image of its own scene object, at the moment its load point names.
// A missing, empty or undecodable file leaves the image as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"

namespace Pelorin::Tools {

class ImageDiskCacheLoader : public engine::Component {
 public:
  enum class LoadPointType : std::int32_t {
    None = 0,  ///< never by itself
    InAwake = 1,
    InStart = 2,
    Async = 3,  ///< one frame after it starts
  };

  /// The file, relative to the persistent data folder.
  ZIN_SERIALIZED std::string _diskShortPath;
  /// The size a vector picture is drawn at; a bitmap keeps its own.
  ZIN_SERIALIZED glm::ivec2 _imgSize{1, 1};
  ZIN_SERIALIZED LoadPointType _loadPointType = LoadPointType::None;

  /// The persistent data folder with "/" separators.
  static std::string GetDiskCacheMainPath();
  /// `_diskShortPath` without surrounding white space.
  std::string GetDiskShortPath() const;
  /// Empty when there is no short path, else the main path, "/" and the short path.
  std::string GetFullImgPath() const;
  /// The image of the scene object, looked up again when the kept one has gone.
  engine::Ref<engine::UiImage> Getimage();
  LoadPointType GetloadPointType() const { return _loadPointType; }

  /// A sprite over the whole picture in `path`, pivot in the middle; null for a missing,
  /// empty or undecodable file.
  static engine::Ref<engine::Sprite> LoadIOImage(const std::string& path, glm::ivec2 size);
  /// Waits one frame, then hands a loaded sprite to `onComplete` (nothing for none).
  ZIN_HIDDEN static engine::Routine AsyncLoadIOImage(
      std::string path, glm::ivec2 size, std::function<void(engine::Ref<engine::Sprite>)> onComplete);

  void Awake() override;
  void Start() override;

 private:
  void ShowNow();
  engine::Ref<engine::UiImage> m_image;
};

}  // namespace Pelorin::Tools
