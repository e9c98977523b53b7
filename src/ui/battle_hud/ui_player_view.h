// One player's panel in a battle: name, avatar, score, steps, hero figure and the
// energy bar with its skill button. The drawing lives in the panel's script; this
// component is the typed door through which the HUD presenter reaches it, and holds
// what the compiled side needs (the side's battle record, the hero figure and the
// skill-charged glow).
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "battle/battle_records.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeletal_player.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/lua_binder_behaviour.h"
#include "ui/battle_hud/ui_back_img_scaler.h"
#include "ui/battle_hud/ui_pre_score_view.h"
#include "ui/battle_hud/ui_step_view.h"

namespace Pelorin::Match3::Views {

class UIPlayerView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userIdText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _userIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _scoreText;
  ZIN_SERIALIZED engine::Ref<UIStepView> _stepView;
  ZIN_SERIALIZED engine::Ref<UIPreScoreView> _preScoreView;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _roleParent;
  ZIN_SERIALIZED engine::Ref<UIBackImgScaler> _light;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _topIconGo;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _flyCardAnimation;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _skinEffectLayer;

  /// The hero figure of this side.
  engine::Ref<engine::SkeletalPlayer> Role;
  /// The battle record this panel shows.
  engine::Ref<Datas::PlayerData> PlayerData;
  /// The skill-charged glow; the panel's script provides it.
  engine::Ref<engine::SceneObject> FX_SkillFull_light;

  const engine::Ref<engine::Transform>& RoleParent() const noexcept { return _roleParent; }
  /// The local player's record, whichever panel is asked.
  static engine::Ref<Datas::PlayerData> User() { return Datas::BattleInfo::UserInfo; }
  /// The opponent's record, whichever panel is asked.
  static engine::Ref<Datas::PlayerData> Other() { return Datas::BattleInfo::OpInfo; }
  /// The panel's script binder, looked up on first use.
  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> luaView();

  void Init(engine::Ref<Datas::PlayerData> playerData);
  void InitEnergyCancelBtn(engine::Ref<engine::Transform> tsfm);
  void ShowIcon();
  void CloseIcon();
  void AddScore1();
  void AddScore(std::int32_t score);
  std::int32_t GetPreScore();
  void SetPreStepScore();
  void ChangePre(std::int32_t score);
  void ApplyScore();
  /// Writes the score into the score text, then tells the script.
  void SetScore(std::int32_t score);
  void UpdateStep(std::int32_t stepLeft);
  /// True when the bar has just become full.
  bool UpdateEnergy(std::int32_t energy);
  glm::vec3 GetPreScoreViewPos();
  glm::vec3 GetEnergyPos();
  glm::vec3 GetSkillBtnPos();
  glm::vec3 GetMultiplePos();
  glm::vec3 GetIconPos();
  glm::vec3 GetStepPos(std::int32_t stepIndex);
  /// Takes the hero figure of this side and lets the script place it.
  void CreateRole(engine::Ref<engine::SkeletalPlayer> role);
  void SetFront();
  void SetBack();
  void SetEnergyBright();
  void SetEnergyDark();
  void EnergyStoring();
  void EnergyFull();
  void EnergySkilling();
  void WaitForActivate();
  void IneractiveCancelBtn(bool isActive);
  void SetEnergyInteractable(bool isActive);
  void CoverRole(engine::Ref<engine::RectTransform> roleImg);
  void CoverEnergyView(engine::Ref<engine::RectTransform> energyLockedView);
  /// Moves the panel under `tsfm`, keeping its place on screen.
  void SetParent(engine::Ref<engine::Transform> tsfm);

 private:
  /// The panel's parts by their usual names, for a layout that did not link them.
  void FindParts();
  template <class... A>
  void Call(const std::string& funcName, const A&... values);
  template <class R, class... A>
  R Ask(const std::string& funcName, const A&... values);

  engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour> _luaView;
};

}  // namespace Pelorin::Match3::Views
