/*
 * Keeps an image's sprite in step with an atlas and a sprite name, and animates it by changing
 * that name. The setters ignore a repeated value and otherwise look the sprite up again. In the
 * animation, Update gathers time, StepIndex moves the index according to the play mode, and
 * ChangeAnimation clamps the index, builds the name and goes through SetSpriteName.
 */
#include "script_host/ui_controls/ui_atlas_image.h"

#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "fmt/format.h"

namespace OrlamEngine::UI {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Cuts the first such suffix, so that a sprite named "icon_3(Clone)" still matches the wanted name
// "icon_3" in Awake.
std::string WithoutClone(std::string name) {
  if (const auto at = name.find(kCloneSuffix); at != std::string::npos) name.erase(at, kCloneSuffix.size());
  return name;
}

}  // namespace

void UIAtlasImage::SetAtlas(engine::Ref<engine::SpriteAtlas> atlas) {
  PATCHABLE(SetAtlas, atlas);
  if (atlas == m_SpriteAtlas) return;
  m_SpriteAtlas = std::move(atlas);
  ChangeSprite();
}

void UIAtlasImage::SetSpriteName(std::string name) {
  PATCHABLE(SetSpriteName, name);
  if (name == m_SpriteName) return;
  m_SpriteName = std::move(name);
  ChangeSprite();
}

void UIAtlasImage::ChangeSprite() {
  PATCHABLE(ChangeSprite);
  sprite = m_SpriteAtlas && !m_SpriteName.empty() ? m_SpriteAtlas->GetSprite(m_SpriteName)
                                                  : engine::Ref<engine::Sprite>();
}

void UIAtlasImage::Awake() {
  engine::UiImage::Awake();
  if (sprite) {
    // A sprite already assigned under the right name is kept, which saves a lookup.
    if (WithoutClone(sprite->Name()) != m_SpriteName) ChangeSprite();
  } else if (m_SpriteAtlas && !m_SpriteName.empty()) {
    ChangeSprite();
  }
}

void UIAtlasImage::PopulateMesh(engine::UiMesh& mesh) const {
  if (!m_SpriteAtlas || m_SpriteName.empty()) return;
  engine::UiImage::PopulateMesh(mesh);
}

void UIAtlasImageAnimation::Awake() {
  UIAtlasImage::Awake();
  // A rate of 8 gives 0.125 seconds a frame; the test avoids a division by zero, and Update does
  // not step at rate 0.
  if (frameRate != 0) frameTime = 1.0f / static_cast<float>(frameRate);
  if (autoPlayOnAwake) {
    isPlaying = true;
    ChangeAnimation();
  }
}

void UIAtlasImageAnimation::ChangeAnimation() {
  PATCHABLE(ChangeAnimation);
  if (spriteIndex > spriteEndIndex) spriteIndex = spriteEndIndex;
  // The start is applied last, so it wins if the start lies above the end.
  if (spriteIndex < spriteStartIndex) spriteIndex = spriteStartIndex;
  std::string name = fmt::format("{0}{1}", spriteNamePrefix, spriteIndex);
  // Returning here also skips the resize, so the native size is applied only when the frame's name
  // changes.
  if (name == m_SpriteName) return;
  SetSpriteName(std::move(name));
  if (isSetNativeSize) SetNativeSize();
}

void UIAtlasImageAnimation::Update() {
  if (!isPlaying || frameRate <= 0) return;
  // Unscaled: a slowed game must not slow the interface's animations.
  elapseTime += engine::Time::UnscaledDeltaTime();
  if (elapseTime < frameTime) return;
  if (StepIndex()) ChangeAnimation();
  // At most one frame a step: the time beyond it is dropped.
  elapseTime = 0;
}

// With frames 0 to 3, stepping on from 3 gives 4: Loop goes to 0, Pingpong turns back to 2, and
// Once stops, leaving the last sprite on screen. Pingpong coming down from 0 reaches -1 and turns
// to 1, so neither end frame is shown twice. With a single frame the turn lands outside the range,
// and ChangeAnimation clamps it back.
bool UIAtlasImageAnimation::StepIndex() {
  spriteIndex += isForward ? 1 : -1;
  if (spriteIndex > spriteEndIndex) {
    switch (playMode) {
      case UIAtlasImageAnimationMode::Pingpong:
        spriteIndex = spriteEndIndex - 1;
        isForward = false;
        break;
      case UIAtlasImageAnimationMode::Loop: spriteIndex = spriteStartIndex; break;
      case UIAtlasImageAnimationMode::Once: isPlaying = false; break;
    }
  }
  if (spriteIndex < spriteStartIndex) {
    if (playMode != UIAtlasImageAnimationMode::Pingpong) {
      isPlaying = false;
      return false;
    }
    spriteIndex = spriteStartIndex + 1;
    isForward = true;
  }
  return isPlaying;
}

void UIAtlasImageAnimation::Play() {
  PATCHABLE(Play);
  isPlaying = true;
}

void UIAtlasImageAnimation::PlayAt(std::int32_t index) {
  PATCHABLE(PlayAt, index);
  isPlaying = true;
  spriteIndex = index;
  ChangeAnimation();
}

void UIAtlasImageAnimation::Stop() {
  PATCHABLE(Stop);
  isPlaying = false;
  // Playing again after a stop waits a full frame time before the next step.
  elapseTime = 0;
}

void UIAtlasImageAnimation::StopAt(std::int32_t index) {
  PATCHABLE(StopAt, index);
  isPlaying = false;
  spriteIndex = index;
  elapseTime = 0;
  ChangeAnimation();
}

}  // namespace OrlamEngine::UI
