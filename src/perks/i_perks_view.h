// What every perk view offers the perks presenter and the perk scripts: its identity,
// its button art and animator, whether its use may still be called off, and the three
// steps every perk takes (set-up, use, moving its button between layers).
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {
class Animator;
class Button;
class Sprite;
class Transform;
class UiImage;
}  // namespace engine

namespace Pelorin::Match3::Views {

class IPerksView {
 public:
  virtual ~IPerksView() = default;

  virtual std::int32_t GetPerksId() = 0;
  virtual void SetPerksId(std::int32_t value) = 0;
  virtual glm::vec3 GetScale() = 0;
  virtual void SetScale(glm::vec3 value) = 0;
  virtual engine::Ref<engine::Sprite> GetBlueIcon() = 0;
  virtual void SetBlueIcon(engine::Ref<engine::Sprite> value) = 0;
  virtual engine::Ref<engine::Sprite> GetRedIcon() = 0;
  virtual void SetRedIcon(engine::Ref<engine::Sprite> value) = 0;
  virtual engine::Ref<engine::UiImage> GetIconImg() = 0;
  virtual void SetIconImg(engine::Ref<engine::UiImage> value) = 0;
  virtual engine::Ref<engine::Button> GetBtn() = 0;
  virtual void SetBtn(engine::Ref<engine::Button> value) = 0;
  virtual engine::Ref<engine::Animator> GetAnim() = 0;
  virtual void SetAnim(engine::Ref<engine::Animator> value) = 0;
  virtual bool GetIsCancelAvailable() = 0;
  virtual void SetIsCancelAvailable(bool value) = 0;

  /// Sets the view up for its side: `isSelf` for the local player's perk.
  virtual void Init(bool isSelf) = 0;
  /// Starts the perk's use.
  virtual void ExecutePerks() = 0;
  /// Moves the perk's button under `parent`, keeping where it is on screen.
  virtual void SetParent(engine::Ref<engine::Transform> parent) = 0;
};

}  // namespace Pelorin::Match3::Views
