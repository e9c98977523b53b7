// The versus card of the search screen: both players' portraits, flags, names,
// stages and cups. Its script decides what it shows and how the icons fly; the
// compiled side forwards to it by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/datas/battle_datas.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UISearchView : public MonoBase {
 public:
  // All set by the layout and used by the script.
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _userIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _userFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userStageIndexText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userStageNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userCupText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherStageIndexText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherStageNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherCupText;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIcon;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIdText;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _otherIcon;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _otherIdText;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _selfCupView;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _otherCupView;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  engine::Ref<engine::Sequence> sequence;

  void Init() override;
  /// The stage the script names for a cup count; none without a script.
  std::optional<std::string> GetStage(std::int32_t cup);
  void FlyIcon(engine::Ref<engine::RectTransform> selfIconTrans,
               engine::Ref<engine::RectTransform> otherIconTrans);

 private:
  void FindParts();
};

}  // namespace Pelorin::Match3::Views
