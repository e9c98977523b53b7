// The home page's bottom tab bar and the page panel it moves. The five tab pages sit
// side by side in one panel five screens wide: shop, team, home, tournament, album.
// The bar selects a button and slides the highlight under it, titles itself, slides
// the top panel in or out, moves the panel to the page and tells the game which tab
// was entered; the swipe pager and the bar drive each other.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

/// The page panel: moves its local x so that page `page` fills the screen.
class MainPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> _presenterRtsfms;
  engine::Ref<engine::Tween> MoveTween;

  void Awake() override;
  void Start() override;
  /// Tweens to the page in 0.5 s (out-cubic) and calls `onFinish` when there.
  void MovePageController(std::int32_t page, std::function<void()> onFinish);
  /// The panel's local x for `page`: page 2 sits at 0.
  static float PageX(float panelWidth, std::int32_t page) { return panelWidth * (2.0f - page) / 5.0f; }
};

/// A second page mover for a scrolling window, left to the scripts.
class WindowScrollPanel : public engine::Component {
 public:
  static inline engine::Weak<WindowScrollPanel> Instance;
  std::vector<engine::Ref<engine::RectTransform>> _presenterRtsfms;
  engine::Ref<engine::Tween> MoveTween;

  void Awake() override;
  void MovePageController(std::int32_t page, std::function<void()> OnFinfis);
};

/// The black band over the notch, above the top panel.
class UITopPnlBlackView : public engine::Component {
 public:
  /// The band's height, the top safe-area inset included: how far the top panel slides.
  float SizeY = 0.0f;
  void Start() override;
  /// `SizeY`, the band placed first when its start has not come yet: the home page may
  /// open on a tab without the top panel in its first frame.
  float MeasuredSizeY();

 private:
  bool _placed = false;
};

namespace Pelorin::Match3::Views {

class PageView;

/// One tab button: grows when selected, shrinks when not.
class UIHomeBottomBtnView : public MonoBase {
 public:
  std::function<void()> OnClick;
  engine::Ref<engine::RectTransform> _rtsfm;
  engine::Ref<engine::RectTransform> _imgRtsfm;
  engine::Ref<engine::Animator> _animator;
  ZIN_SERIALIZED glm::vec2 _selectSize{340.0f, 197.0f};
  ZIN_SERIALIZED glm::vec2 _unselectSize{176.0f, 197.0f};
  /// The highlight's x when this button is selected.
  ZIN_SERIALIZED float _selectAnchoredPosX = 0.0f;

  void Awake() override;
  void Select();
  void UnSelect();
  float GetAnchoredPosX() const { return _selectAnchoredPosX; }
};

class UIHomeBottomView : public MonoBase {
 public:
  /// The pages, in panel order.
  static constexpr std::int32_t kShop = 0, kTeam = 1, kHome = 2, kTournament = 3, kBook = 4;

  engine::Ref<engine::RectTransform> _buttonBg;
  engine::Ref<UIHomeBottomBtnView> _shopBtnView;
  engine::Ref<UIHomeBottomBtnView> _teamBtnView;
  engine::Ref<UIHomeBottomBtnView> _homeBtnView;
  engine::Ref<UIHomeBottomBtnView> _tournamnetBtnView;
  engine::Ref<UIHomeBottomBtnView> _bookBtnView;
  engine::Ref<engine::UiText> _name;
  engine::Ref<engine::RectTransform> _arrows;
  engine::Ref<engine::RectTransform> _leftarrows;
  engine::Ref<engine::RectTransform> _rightarrows;
  engine::Ref<engine::RectTransform> _topView;
  engine::Ref<UITopPnlBlackView> _topBlackView;
  engine::Ref<MainPanel> _mainPanel;
  engine::Ref<engine::UiImage> _bookRedPoint;
  engine::Ref<engine::UiImage> _shopRedPoint;
  engine::Ref<engine::UiImage> _teamRedPoint;
  engine::Ref<engine::SceneObject> _blackMaskObj;
  engine::Ref<PageView> uiPageView;
  engine::Ref<UIHomeBottomBtnView> _lastBtnView;
  /// The selected page; starts at 3 so that the first move to the home page counts.
  std::int32_t CurrentPage = kTournament;
  engine::Ref<engine::Tween> _TWTopView;
  std::int32_t _prePage = -1;
  /// A tab change is under way; button presses are ignored meanwhile.
  bool IsBtnMoving = false;
  /// Set by the swipe pager, which stops its own scrolling while a button move runs.
  std::function<void(bool)> OnBtnMoving;
  bool bookState = false;
  bool dailyTaskState = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Attaches the hub handlers and moves to the home page.
  void Init() override;
  /// The tab change; `Move` also moves the page panel (the pager passes false).
  void MoveController(std::int32_t page, bool Move);
  void BuyCoin();
  void SetBookRedPoint(bool state);
  void SetDailyTaskRedPoint(bool state);
  void SetShopRedPoint(bool state);
  void ShowShopRedPoint(bool state);
  void SetTeamRedPoint(bool state);
  void OnDisplayBlackMask(bool state);
  void ChangeTopView(bool showTop);
  engine::Ref<UIHomeBottomBtnView> GetTeamBtnView() const { return _teamBtnView; }
  engine::Ref<UIHomeBottomBtnView> GetShopBtnView() const { return _shopBtnView; }
  engine::Ref<UIHomeBottomBtnView> GetAlbumBtnView() const { return _bookBtnView; }
  engine::Ref<UIHomeBottomBtnView> GetTournamentBtnView() const { return _tournamnetBtnView; }

  /// The button of `page`, or none for an index outside the bar.
  engine::Ref<UIHomeBottomBtnView> ButtonOf(std::int32_t page) const;

 private:
  engine::Routine IELateMove(std::int32_t page, bool move);
  void EnterPage(std::int32_t page);
  void LogTabClick(std::int32_t page);
  void LogShopVisit(std::int32_t page);
  void SlideHighlight();
  void ShowArrows(std::int32_t page);
  void AttachHandlers();
  void DetachHandlers();
  void SetShopAndAlbumDot();
};

}  // namespace Pelorin::Match3::Views
