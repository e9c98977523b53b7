// Fox: paints gaps shut. Short row and column stretches that begin and end with items
// of one colour but hold other colours between are found, up to four that do not
// overlap are sprayed in the colour of their first item, and the battle's next match
// check explodes the lines this makes. Then every uncovered bomb, rocket and lightning
// goes off. The search, sorts and choice draw no number, so both clients paint the
// same cells; only the marks' jitter uses the unsynchronised generator.
#pragma once

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

/// One paint mark: a blot and its drip, drawn one under the other.
class FoxMarkView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SpriteRenderer> _markSr;
  ZIN_SERIALIZED engine::Ref<engine::SpriteRenderer> _dripSr;
  engine::Ref<engine::ClipPlayer> _sa;

  void Awake() override;
  void PlayAnim(std::string anim);
  void SetOrder(std::int32_t order);
};

class FoxView : public BaseSkillView {
 public:
  /// One paintable stretch, its cells in increasing X (a row) or Y (a column).
  class CellGroup : public engine::Object {
   public:
    CellList Cells = CellList::New();
  };
  using Groups = engine::List<engine::Ref<CellGroup>>;
  /// The larger stretch first; equal sizes are equal.
  struct ZIN_HIDDEN CellGroupCountComparer {
    int operator()(const engine::Ref<CellGroup>& a, const engine::Ref<CellGroup>& b) const;
  };
  /// By the first cell: X, then Y.
  struct ZIN_HIDDEN CellGroup1CellComparer {
    int operator()(const engine::Ref<CellGroup>& a, const engine::Ref<CellGroup>& b) const;
  };

  ZIN_SERIALIZED std::int32_t _maxDoodleCount = 4;
  ZIN_SERIALIZED float _startSpray = 1.6f;  ///< seconds after the portrait, before the search
  ZIN_SERIALIZED float _pentime = 0.5f;     ///< seconds between two stretches' starts
  ZIN_SERIALIZED float _rocktime = 1.0f;    ///< seconds between a spray's showing and its first cell
  ZIN_SERIALIZED float _offestval = 0.2f;   ///< world units a mark strays from its cell
  ZIN_SERIALIZED float _midoffestval = 0.2f;
  ZIN_SERIALIZED float _scalevall = 0.15f;  ///< the most a mark between two cells shrinks
  ZIN_SERIALIZED float _boomtime = 1.6f;    ///< seconds between the specials' lights and their blast
  ZIN_SERIALIZED float _endDelay = 1.0f;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _color3Gas;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _color4Gas;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _color5Gas;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _color6Gas;
  ZIN_SERIALIZED engine::Ref<FoxMarkView> _color3Mark;
  ZIN_SERIALIZED engine::Ref<FoxMarkView> _color4Mark;
  ZIN_SERIALIZED engine::Ref<FoxMarkView> _color5Mark;
  ZIN_SERIALIZED engine::Ref<FoxMarkView> _color6Mark;
  Groups _cellGroups = Groups::New();
  engine::List<engine::Ref<engine::ClipPlayer>> _gases = engine::List<engine::Ref<engine::ClipPlayer>>::New();
  engine::List<engine::Ref<FoxMarkView>> _marks = engine::List<engine::Ref<FoxMarkView>>::New();
  engine::List<engine::Ref<engine::Tween>> _animTweeners = engine::List<engine::Ref<engine::Tween>>::New();

  /// Also the eight templates by name ("Color3Gas", ..., "Color6Mark").
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine IEFindCell();
  engine::Routine IEDoodle();
  engine::Routine IEPentu(Groups resultGroups);
  engine::Routine IEPentumove(CellList cells);
  void ContinueSkill();
  engine::Routine IEContinueSkill();
  engine::Routine IEFinishAnim();
  void FinishAnim();

  Groups FindMaxDoodleCells(CellList cells);
  CellRef FindRight(CellRef cell);
  CellRef FindDown(CellRef cell);
  CellRef FindSameNext(CellRef cell, std::int32_t x, std::int32_t y);
  static bool IsNormalItem(const CellRef& cell);
  Groups GetUnIntersectedGroups();
  /// The spray and the mark of the colour of the cell's item (the third colour's for any other).
  ZIN_HIDDEN std::pair<engine::Ref<engine::ClipPlayer>, engine::Ref<FoxMarkView>> GetColoredTemplates(
      const CellRef& cell);
  void LateCreateItem(CellRef cell, Types::ColorType targetColor);
  /// The cells the search starts from: uncovered normal items of the third colour up.
  CellList Candidates();

 private:
  CellRef FindEnd(const CellRef& cell, int dx, int dy);
  engine::Ref<CellGroup> WalkStretch(const CellRef& from, const CellRef& to, int dx, int dy);
  engine::Ref<FoxMarkView> PlaceMark(const engine::Ref<FoxMarkView>& prefab, glm::vec3 at, int order);
  glm::vec3 Jitter(float reach) const;
  void ClearPaint();
};

}  // namespace Pelorin::Match3::Views
