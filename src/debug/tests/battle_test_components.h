// Components for test battles: end a battle with chosen scores, list the possible swaps,
// force the kind of every new item, cancel the own hero's skill, choose the next
// battle's perks and replay the cup-milestone reports of the result screen. The rest
// only mark objects of the test scenes for their scripts.
#pragma once

#include <cstdint>
#include <string>

#include "board/board_types.h"
#include "core/signal_bus_types.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {
class CellView;
}

namespace Pelorin::Test {

/// Ends the running battle at once with the scores typed in.
class TestGameOver : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _resultPanel;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _selfScore;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _otherScore;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn1;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn2;

  void Awake() override;
  void Start() override;
  void Open();
  /// Refuses equal scores; otherwise hands both to the quick end and ends the battle.
  void Check();
  void Close();

  /// The script module of the quick end, by battle kind.
  static std::string QuickEndModule(bool solo);
};

/// Logs every possible swap of the board, on the own turn.
class TestSwaps : public engine::Component {
 public:
  void Start() override;
  void OnClick();
};

/// From a click on, every item the board creates is of this kind and colour.
class TestDropItem : public engine::Component {
 public:
  Match3::Types::ItemType IType{};
  Match3::Types::ColorType CType{};

  void Start() override;
  void OnClick();

 private:
  void OnPreItemCreate(engine::Ref<Match3::Views::CellView> cell, Match3::Types::ItemType& itemType,
                       Match3::Types::ColorType& colorType, Match3::Types::Direction& direction, int x, int y,
                       bool isFirst);
};

// Components that only mark objects of the test scenes for their scripts.
class TestChangeColor : public engine::Component {};
class TestChangeSpecial : public engine::Component {};
class TestEnergy : public engine::Component {};
class TestExchange : public engine::Component {};
class TestFXTitle : public engine::Component {};
class TestHammer : public engine::Component {};
class TestNextStep : public engine::Component {};
class TestOpenBtns : public engine::Component {};
class TestRecoverPerks : public engine::Component {};
class TestResult : public engine::Component {};
class TestShuffle : public engine::Component {};
class TestShuffle1000 : public engine::Component {};
class TestSwitchback : public engine::Component {};
class TestTimeLeft : public engine::Component {};
class TestResult2 : public Match3::Views::MonoBase {};

}  // namespace Pelorin::Test

/// Cancels the own hero's skill from its button or the A key.
class TestCancelSkill : public engine::Component {
 public:
  Pelorin::Match3::Types::ItemType IType{};
  ZIN_SERIALIZED engine::Ref<engine::Sprite> Blue;
  ZIN_SERIALIZED engine::Ref<engine::Sprite> Red;
  engine::Ref<engine::UiImage> _backImg;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void CancelSkill();

 private:
  void OnKey(const engine::InputEvent& event);
  bool _keyPressed = false;
};

/// Sets the next battle's perks to these.
class TestPerks : public engine::Component {
 public:
  std::int32_t Perks0Id = 0;
  std::int32_t Perks1Id = 0;

  void Start() override;
  void OnClick();
};

/// Replays the cup-milestone reports of a battle result with a typed cup count.
class TestLogResult : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::InputField> _input;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn;

  void Start() override;
  /// Steps the stored cup mark up by tens to `resultCup`, logging each milestone.
  void OnClick(std::int32_t resultCup);

  /// The milestone a cup mark reaches: "70" to "290" by tens, "300" from 300, none below 70.
  static std::string MilestoneName(std::int32_t cups);
};
