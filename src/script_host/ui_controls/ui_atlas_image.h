// Images whose sprite a script switches by name: `UIAtlasImage` shows the sprite of
// that name from its atlas, `UIAtlasImageAnimation` plays a frame animation through
// the sprites named prefix + index.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/ui/graphics/ui_image.h"

namespace OrlamEngine::UI {

class UIAtlasImage : public engine::UiImage {
 public:
  engine::Ref<engine::SpriteAtlas> m_SpriteAtlas;
  std::string m_SpriteName;

  const engine::Ref<engine::SpriteAtlas>& GetAtlas() const noexcept { return m_SpriteAtlas; }
  /// A different atlas shows its sprite of the current name.
  void SetAtlas(engine::Ref<engine::SpriteAtlas> atlas);
  const std::string& GetSpriteName() const noexcept { return m_SpriteName; }
  /// A different name looks its sprite up; the same name does nothing.
  void SetSpriteName(std::string name);
  /// Shows the atlas's sprite of the name; none without an atlas or a name.
  void ChangeSprite();

  void Awake() override;
  /// Draws nothing without an atlas or a name.
  void PopulateMesh(engine::UiMesh& mesh) const override;
};

enum class UIAtlasImageAnimationMode : std::int32_t { Once = 0, Loop = 1, Pingpong = 2 };

class UIAtlasImageAnimation : public UIAtlasImage {
 public:
  bool isSetNativeSize = false;
  std::int32_t frameRate = 8;
  bool autoPlayOnAwake = true;
  UIAtlasImageAnimationMode playMode = UIAtlasImageAnimationMode::Loop;
  std::string spriteNamePrefix;
  std::int32_t spriteIndex = 0;
  std::int32_t spriteStartIndex = 0;
  std::int32_t spriteEndIndex = 0;
  /// Seconds a frame, fixed when created: a later frame rate only stops or starts the stepping.
  float frameTime = 0;
  float elapseTime = 0;
  bool isPlaying = false;
  bool isForward = true;

  /// Shows the frame of `spriteIndex`, kept within the start and end frames.
  void ChangeAnimation();
  void Play();
  void PlayAt(std::int32_t index);
  void Stop();
  void StopAt(std::int32_t index);

  void Awake() override;
  void Update() override;

 private:
  /// Moves the index one frame; false when the animation stopped.
  bool StepIndex();
};

}  // namespace OrlamEngine::UI
