/*
 * Gives each scripted hero view its script path and finds its child parts by name. Every Awake
 * sets the path first and then hands over to the base Awake, and each FindParts override lets the
 * base find its own parts before adding more.
 */
#include "heroes/scripted_hero_views.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

// Each view names its script before the base binds it.
void PaintPotView::Awake() {
  PATCHABLE(Awake);
  LuaScriptPath = "Game/Card/PaintPotView";
  BaseSkillView::Awake();
}

void PaintPotView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_notePosTsfm, "NotePos");
  FindPart(_color3NoteTemplate, "Color3Note");
  FindPart(_color4NoteTemplate, "Color4Note");
  FindPart(_color5NoteTemplate, "Color5Note");
  FindPart(_color6NoteTemplate, "Color6Note");
  FindPart(_color3FXTemplate, "Color3FX");
  FindPart(_color4FXTemplate, "Color4FX");
  FindPart(_color5FXTemplate, "Color5FX");
  FindPart(_color6FXTemplate, "Color6FX");
}

void SweepView::Awake() {
  PATCHABLE(Awake);
  // Only fills an empty path, because DreamerView sets its own and then calls this Awake. An
  // unconditional assignment would bind Dreamer to the Sweep script.
  if (LuaScriptPath.empty()) LuaScriptPath = "Game/Card/SweepView";
  BaseSkillView::Awake();
}

void SweepView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_smokeAnim, "Smoke");
}

void DreamerView::Awake() {
  PATCHABLE(Awake);
  LuaScriptPath = "Game/Card/DreamerView";
  // Goes through SweepView, not straight to BaseSkillView, and relies on the empty-path test there
  // to keep this path.
  SweepView::Awake();
}

void VoltageView::Awake() {
  PATCHABLE(Awake);
  LuaScriptPath = "Game/Card/VoltageView";
  BaseSkillView::Awake();
}

void WandView::Awake() {
  PATCHABLE(Awake);
  LuaScriptPath = "Game/Card/WandView";
  BaseSkillView::Awake();
}

void WandView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_flyFXTemplate, "FlyFX");
  FindPart(_hitFXTemplate, "HitFX");
}

void MissileView::Awake() {
  PATCHABLE(Awake);
  LuaScriptPath = "Game/Card/MissileView";
  BaseSkillView::Awake();
}

void MissileView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_footballFX, "Football");
}

}  // namespace Pelorin::Match3::Views
