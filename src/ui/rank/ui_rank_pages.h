// The three leaderboard pages of the ranking screen (all players, the player's
// region, teams). Each page feeds its recycling list from the leaderboard kept on
// the HTTP service, asks the server for a fresh one, and pins a copy of the
// player's own row to the bottom edge while the real row is out of sight. The rows'
// look and the pages' bookkeeping (when a list is stale, the own team's row) are
// the pages' scripts'.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/rank_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/rank/ui_rank_list_item_view.h"

namespace Pelorin::Match3::Views {

/// What the three pages share: the list, the row template, the pinned own row.
class UIRankPageBase : public MonoBase, public IRecyclingScrollerDelegate, public IRecyclingScrollerListener {
 public:
  engine::Ref<RecyclingScroller> _pageScroller;
  /// Its height is the height of every row.
  engine::Ref<engine::RectTransform> _scrollerRectTrans;
  engine::Ref<UIRankListItemView> _uIRankListItemPrefab;
  engine::Ref<Services::HttpService> _httpserver;
  /// The pinned copy of the own row, and the button over it.
  engine::Ref<UIRankListItemView> _propItem;
  engine::Ref<engine::Button> _propItemclick;
  /// The pinned row is slid in.
  bool isShow = false;

  void Init() override;
  void ShowRank();
  /// The player's name, team name, picture or flag changed.
  void InfoChange();

  float GetCellViewSize(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex) override;
  void CellViewVisibilityChanged(engine::Ref<RecyclingScrollerCell> cell) override;
  /// Slide the pinned own row in (to 0) and out (to -200) over 0.3 s.
  void ShowSelf();
  void CloseSelf();

  void Awake() override;
  void OnDestroy() override;

 protected:
  /// Whether the cell shows the player's own row.
  virtual bool IsOwnRow(const UIRankListItemView& cell) const = 0;

 private:
  void SlidePinnedRow(float y);
  engine::Ref<engine::Tween> _slide;
};

/// The two player boards: rows of players, the own row built from the login.
class UIRankPlayerPageBase : public UIRankPageBase {
 public:
  /// The player's own row; the page's script sets it (empty until then).
  engine::Ref<Datas::ResultPlayerRank> resultPlayerRank;

  /// A new list is in the cache.
  void ShowList();
  /// The player's own row, from the login result as it is now.
  engine::Ref<Datas::ResultPlayerRank> selfInfo();

  std::int32_t GetNumberOfCells(engine::Ref<RecyclingScroller> list) override;
  engine::Ref<RecyclingScrollerCell> GetCellView(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex,
                                                 std::int32_t cellIndex) override;

 protected:
  bool IsOwnRow(const UIRankListItemView& cell) const override;
  /// The page's leaderboard on the HTTP service.
  ZIN_HIDDEN virtual engine::Ref<Datas::PlayerRanksResult>& Cache() const = 0;
  /// Asks for the page's board (`language` as the board wants it) and keeps the answer.
  void RequestBoard(std::optional<std::string> language);

 private:
  std::function<void(engine::Ref<Datas::ResultPlayerRank>)> _onClickPlayer;
};

class UIRankGlobalPage : public UIRankPlayerPageBase {
 public:
  void CheckWordRankList();
  /// Asks for the board of all players (no language).
  void GetWorldRankPlayerList();

 protected:
  engine::Ref<Datas::PlayerRanksResult>& Cache() const override;
};

class UIRankCountryPage : public UIRankPlayerPageBase {
 public:
  void CheckedCountryRankList();
  /// Asks for the board of the player's region (the login's language).
  void GetCountryRankPlayerList();

 protected:
  engine::Ref<Datas::PlayerRanksResult>& Cache() const override;
};

class UIRankTeamPage : public UIRankPageBase {
 public:
  /// The player's team, which marks the own row here.
  std::int64_t MyTeamId = 0;

  void ShowList(const std::vector<engine::Ref<Datas::ResultTeamRank>>& list);
  void InsselfTeam();
  /// A team row was clicked.
  void GetTeamInfo(std::int64_t tid);
  engine::Ref<Datas::ResultTeamRank> GetSelfTeam(engine::Ref<Datas::ResultTeamRank> rank);
  /// Asks for the board of teams (an empty language).
  void GetTeamRankPlayerList();

  std::int32_t GetNumberOfCells(engine::Ref<RecyclingScroller> list) override;
  engine::Ref<RecyclingScrollerCell> GetCellView(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex,
                                                 std::int32_t cellIndex) override;

 protected:
  bool IsOwnRow(const UIRankListItemView& cell) const override;
};

}  // namespace Pelorin::Match3::Views
