// The two bases of covers: `CellCoverView` lies on a cell (double score, rainbow,
// bull's-eye, extra move) and `CoverView` wraps an item (the vines). Both are scene
// components; the covers themselves derive from them and add their look and show.
#pragma once

#include <cstdint>
#include <functional>

#include "board/board_types.h"
#include "config/datas/battle_datas.h"
#include "engine/render/sprite_renderer.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Views {

class CellView;
class ItemView;

class CellCoverView : public MonoBase {
 public:
  using Action = std::function<void()>;

  engine::Weak<CellView> Cell;
  Types::CoverType CoverType = Types::CoverType::None;
  engine::Ref<engine::SpriteRenderer> SpriteImage;
  std::int32_t Multiple = 1;
  std::int32_t Score = 0;
  bool IsExplodeAvailable = true;

  CellCoverView();

  using MonoBase::Init;
  /// Lies down on `cell` and draws just above its tile.
  virtual void Init(const engine::Ref<CellView>& cell);
  virtual bool CanCoverExplode();
  /// Leaves the cell. It does not call `onComplete`: the cover does when its show ends.
  virtual void Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim);
  virtual void PreShowEffect();
  /// Every sprite of the cover draws at the tile's order + 1.
  virtual void SetCoverOrder();
  /// Alpha of every sprite of the cover; their colour stays.
  void SetOpacity(float opacity);
  void FadeIn(float duration);
};

class CoverView : public MonoBase {
 public:
  using Action = std::function<void()>;

  engine::Weak<ItemView> Item;
  Types::CoverType CoverType = Types::CoverType::None;
  engine::Ref<engine::SpriteRenderer> SpriteImage;

  CoverView();

  using MonoBase::Init;
  /// Wraps `item` and draws one order above it.
  virtual void Init(const engine::Ref<ItemView>& item);
  void SetCoverOrder(std::int32_t order);
  virtual bool CanCoverExplode();
  /// Drops the item's attached effects. It does not call `onComplete`: the vine does
  /// when its own show ends.
  virtual void Explode(Action onComplete);

 protected:
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleConfig;
};

}  // namespace Pelorin::Match3::Views
