// The round counter board above the board: one cell per round, coloured by who
// has played it. The board's script draws it; the cells and markers below are the
// pieces it switches.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/lua_script_instance_behaviour.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// One round's cell: passed, current or not reached yet, in the colour of a side.
class UIRoundEachView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _blueNormalImgGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _redNormalImgGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _grayNormalImgGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _blueHighlightImgGo;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _redHighlightImgGo;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _roundText;

  void SetSelfCurrent();
  void SetOtherCurrent();
  void SetSelfPassed();
  void SetOtherPassed();
  void SetSelfUnreached();
  void SetOtherUnreached();
  void SetDisabled();
  void SetRoundText(std::int32_t round);

 private:
  /// Blue normal, red normal, gray, blue highlight, red highlight.
  void Show(bool blue, bool red, bool gray, bool blueHighlight, bool redHighlight);
};

/// A round marker: small, big (the current round) or used.
class UIRoundView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _smallRound;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _bigRound;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _blackRound;

  void Init();
  void HideRound();
  void ShowRound();
  void UsedRound();
  void Open();
  void Close();

 private:
  void Show(bool small, bool big, bool black);
};

class UIRoundboardView : public MonoBase {
 public:
  engine::List<engine::Ref<UIRoundEachView>> _rounds = engine::List<engine::Ref<UIRoundEachView>>::New();
  std::int32_t _totalRound = 0;

  engine::Ref<OrlamEngine::Lua::LuaScriptInstanceBehaviour> luaView() const {
    return Owner().GetComponent<OrlamEngine::Lua::LuaScriptInstanceBehaviour>();
  }

  void Init() override;
  void SetRoundCount(std::int32_t count);
  void SetRound(std::int32_t roundNum);
};

}  // namespace Pelorin::Match3::Views
