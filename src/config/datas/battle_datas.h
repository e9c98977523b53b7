// The battle's tuning asset: board timings, special-item counts, the round banner and
// step-marker animations, the battle-over delays and the robot's parameters. Plain
// data: the battle controller holds one, the presenters read its fields directly and
// the scripts may read and write every field. A new asset has the defaults below; the
// shipped values come from the battle's tuning file. Times are seconds, distances
// world units of the battle scene. Fields marked "scripts" have no compiled reader.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace Pelorin::Match3::Datas {

class BattleDatas : public engine::Object {
 public:
  float SwapMoveDuration = 0.15f;       // an item's move in a swap; the finger hints reuse it
  float SpecialMatchedDuration = 0.2f;  // scripts
  float SpecialMatchedWaitTime = 0.8f;  // scripts
  float SpecialShowTime = 0.2f;         // scripts
  float DropSpeedMin = 6.0f;            // start speed of a falling item, units a second
  float DropwaitTime = 0.2f;            // scripts
  float DropIntervalTime = 0.1f;        // first fill: tier i starts i times this late
  float DropAcceleratedSpeed = 70.0f;   // units a second squared
  float ItemExplodeDelay = 0.2f;        // explosion start to its completion step
  float ItemRemoveDelay = 2.0f;         // scripts
  /// A lightning hits one draw of Range(Min, Max) cells; Max is not included.
  std::int32_t LightningCountMin = 8;
  std::int32_t LightningCountMax = 12;
  // Waits after a cascade's special-item check, by the kind that went off.
  float CheckSpecialMonsterDelay = 0.5f;
  float CheckSpecialCupidHeartDelay = 0.5f;
  float CheckSpecialLightningDelay = 0.4f;
  float CheckSpecialBombDelay = 0.2f;
  float CheckSpecialRocketDelay = 0.2f;
  float CheckSpecialDiamondDelay = 0.5f;
  float CheckSpecialMusicalNoteDelay = 0.2f;
  float CheckPufferExplodeDelay = 0.7f;
  float CheckCuttlefishDyeDelay = 1.3f;
  float CheckCommonDelay = 0.0f;  // the starting wait of every check
  float CheckRainbowDelay = 0.0f;
  float CheckArrowUnitDelay = 1.2f;
  float CheckSpecialSkullDelay = 1.0f;
  float CompressInterval = 0.06f;     // per step of the board's compress animation
  float CheckSpecialInterval = 0.0f;  // between explosion passes; 0 or less waits one frame
  /// A monster hits Min cells when Min equals Max (no draw), else one draw of Range(Min, Max).
  std::int32_t MonsterCountMin = 2;
  std::int32_t MonsterCountMax = 4;
  float ButterflyExplodeInterval = 0.1f;  // the i-th butterfly goes off i times this late
  float Round_TurnDuration = 2.75f;       // the round banner
  float Round_Turn_RoundAudioDelay = 0.1f;
  float Round_Turn_TurnAudioDelay = 1.3f;
  float RoundTurnDuration = 1.35f;  // the "RoundTurn" banner
  float RoundTurnAudioDelay = 0.1f;
  float TurnDuration = 1.35f;  // the "Turn" banner
  float TurnAudioDelay = 0.1f;
  float TipHideRecallDelay = 0.25f;
  float BattleOverItemChangeInterval = 0.05f;   // between cells when the items are replaced at the end
  float BattleOverChangeDelay = 1.0f;           // scripts
  float BattleOverDelay = 2.0f;                 // scripts
  glm::vec4 DarkColor{0.7f, 0.7f, 0.7f, 1.0f};  // RGBA; scripts
  // The matchmaking search screen (scripts).
  float BattleSearchIconFlyTime = 0.64f;
  engine::Ease BattleSearchIconFlyEase = engine::Ease::Linear;
  float BattleSearchTextFlyTime = 0.64f;
  engine::Ease BattleSearchTextEase = engine::Ease::Linear;
  float BattleSearchIconScaleTime = 0.64f;
  engine::Ease BattleSearchIconScaleEase = engine::Ease::Linear;
  glm::vec3 BattleSearchIconScale{0.4f, 0.4f, 0.4f};
  float BattleSearchIconFlyStartTime = 1.0f;
  float BattleSearchMaskDisTime = 2.0f;
  // The round tip's step markers.
  float EndRoundForStepDelay = 0.1f;
  float StepDistance = 1.0f;
  float StepMoveDelay = 0.7f;
  float StepMoveBackDistance = 1.0f;
  float StepMoveBackDuration = 0.5f;
  engine::Ease StepMoveBackEase = engine::Ease::OutCubic;
  float StepMoveForwardDuration = 0.8f;
  engine::Ease StepMoveForwardEase = engine::Ease::InCubic;
  float StepHideDelay = 0.0f;  // scripts
  float StepMagnifyFactor = 1.3f;
  float StepMagnifyDuration = 0.5f;
  engine::Ease StepMagnifyEase = engine::Ease::OutCubic;
  float StepShrinkDuration = 0.8f;
  engine::Ease StepShrinkEase = engine::Ease::OutCubic;
  float StepMoveInterval = 0.1f;
  float StepDestroyDelay = 1.0f;
  // The result screen (scripts).
  float WinStartStar = 0.17f;
  float WinResultStar = 1.0f;
  float WinResultTopUiMove = 1.0f;
  float WinTitle = 0.8f;
  float WinVS = 0.1f;
  float resView = 0.3f;
  float WinDoubleCup = 0.5f;
  float ShowNumber = 0.32f;
  float WinCoin = 0.9f;
  float WinDoubleCoin = 0.5f;
  float WinADBtn = 0.8f;
  float OverAni = 2.0f;  // match-over animation start to the next step
  // The robot opponent (scripts).
  std::int32_t AILevelParam1 = 8;
  float AILevelParam2 = 0.6f;
  float AILevelParam3 = 1.8f;
  float AILevelParam4 = 0.085f;
  std::int32_t AIComboMaxParam = 10;
  std::int32_t AIComboParam1 = 3;
  float AIComboParam2 = 0.6f;
  float AILevelRatio = 0.2f;
  float AIComboRatio = 0.8f;
};

}  // namespace Pelorin::Match3::Datas
