/*
 * Looks a play mode id up in a fixed table and builds the rule object listed beside it, so a mode
 * gets its rules only by having a row there.
 */
#include "board/modes/mode_registry.h"

#include <functional>

#include "board/modes/board_marking_modes.h"
#include "board/modes/multiplier_modes.h"
#include "board/modes/score_hook_modes.h"
#include "board/modes/spawn_modes.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {

using Types::ModeType;

struct ModeClass {
  ModeType type;
  engine::Ref<BaseModeElement> (*make)();
};

// Gives each mode class a maker with the same signature, returning the base type, so that one
// plain function pointer type fits the whole table.
template <class M>
engine::Ref<BaseModeElement> Make() {
  return engine::MakeRef<M>();
}

// The row order does not matter as long as each id appears once; with two rows for one id, the
// first would win.
const ModeClass kModeClasses[] = {
    {ModeType::PopPopPop, &Make<ModePop>},
    {ModeType::ColorBoom, &Make<ModeColorBoom>},
    {ModeType::SharedEnergy, &Make<ModeShareEnergy>},
    {ModeType::LightningRounds, &Make<ModeLightningRounds>},
    {ModeType::ArcadeSlash, &Make<ModeArcadeSlash>},
    {ModeType::ScoreLadder, &Make<ModeScoreLadder>},
    {ModeType::VerticalMultiple, &Make<ModeVerticalMultiple>},
    {ModeType::BountyHunter, &Make<ModeBountyHunter>},
    {ModeType::LadderColumns, &Make<ModeLadderColumns>},
    {ModeType::Boosted, &Make<ModeBoosted>},
    {ModeType::ButterFlyEffect, &Make<ModeButterflyEffect>},
    {ModeType::RampUp, &Make<ModeRampUp>},
    {ModeType::GreenBest, &Make<ModeGreenBest>},
    {ModeType::LaserMatches, &Make<ModeLaserMatches>},
    {ModeType::ExtraMove, &Make<ModeExtraMove>},
    {ModeType::Bombing, &Make<ModeBombing>},
    {ModeType::CrushDown, &Make<ModeCrushDown>},
    {ModeType::ScoreMarket, &Make<ModeScoreMarket>},
    {ModeType::ColumnMania, &Make<ModeColumnMania>},
    {ModeType::ColorDiamonds, &Make<ModeColorDiamonds>},
    {ModeType::FreelyMove, &Make<ModeFreelyMove>},
    {ModeType::RedDanger, &Make<ModeRedDanger>},
    {ModeType::MovesMultiplier, &Make<ModeMovesMultiplier>},
    {ModeType::MusicalNote, &Make<ModeMusicalNote>},
};

}  // namespace

// Each successful call makes a new object and does not call its Init. The caller must be ready for
// null, which is the normal answer for an id that has no row.
engine::Ref<BaseModeElement> ModeRegistry::Create(ModeType modeType) {
  PATCHABLE_STATIC(ModeRegistry, Create, modeType);
  for (const auto& mode : kModeClasses)
    if (mode.type == modeType) return mode.make();
  return nullptr;
}

}  // namespace Pelorin::Match3::Tools
