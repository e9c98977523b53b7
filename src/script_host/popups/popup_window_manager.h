// The home page's popup queue: requests are queued by order number and shown one
// at a time; the player's requests always enter, automatic ones pass the admission
// rules, whose counters survive restarts in "popwindow.json". Popup types map to
// layouts through one table, so a new screen adds a row.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/pop_window_config.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "script_host/popups/window_data.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Managers {

class PopupWindowManager : public engine::Object {
 public:
  /// What the queue takes from the home page and the scripts' UI manager.
  struct ZIN_HIDDEN Sources {
    /// Instantiates the home layout `name` under the popup parent; empty when unknown.
    std::function<engine::Ref<engine::SceneObject>(const std::string& name)> instantiateLayout;
    /// The scripts' order of a popup (its rule's serial); 0 when not answered.
    std::function<int(const std::string& popName, bool isLua)> getPopupOrder;
    /// Shows a popup that only the scripts define.
    std::function<void(const std::string& popName, bool isPositive, const engine::Ref<Datas::WindowData>&)>
        openPopupWindow;
    /// The player's total game count (login result).
    std::function<int()> totalGameCount;
    /// Global cap on globally limited shows a day, and on how many may wait at once.
    int popupTimesLimit = 0;
    int popupLimit = 0;
  };

  /// The layout of each compiled popup type.
  struct ZIN_HIDDEN LayoutRow {
    Types::PopupWindowType type;
    const char* layout;
  };

  PopupWindowManager();
  /// Counters under `folder`, rules and home-page services from `sources`.
  ZIN_HIDDEN PopupWindowManager(std::string folder, std::vector<engine::Ref<Datas::PopWindowConfig>> configs,
                                Sources sources);

  std::vector<Datas::PopWindowData> LocalPopWindowDatas;
  std::string localFilePath;
  std::string Local_GlobalLimit;
  std::function<void()> CheckNextCB;
  /// Where the queue makes the compiled popups: the home page's layout maker.
  ZIN_HIDDEN void SetLayoutSource(
      std::function<engine::Ref<engine::SceneObject>(const std::string&)> source) {
    _sources.instantiateLayout = std::move(source);
  }
  /// The compiled popup shown now; the scripts set it for their own popups.
  engine::Ref<Views::PopupWindow> CurWindow;
  /// The scripts' UI manager (the "GetInstance" of "Game/UI/Base/UIMgr"), fetched on
  /// first use and kept; null without a script environment.
  engine::Ref<engine::LuaTable> GetUiMgr();

  void PushWindow(Types::PopupWindowType type, bool isPositive, engine::Ref<engine::Object> param);
  void PushLuaWindow(std::string popName, int type, bool isPositive, engine::Ref<engine::Object> param);
  void PushSingleWindow(Types::PopupWindowType type, bool isPositive, engine::Ref<engine::Object> param);
  void OpenWindow();
  void CloseAndCheckNext();
  void ClearQueue();
  bool IsHasWindows() const;
  static int GetOrder(Types::PopupWindowType type);
  bool CheckPushWindow(engine::Ref<Datas::WindowData> wd);
  void ReadLocalPopWindowData();
  void WriteLocalPopWindowData(Datas::PopWindowData data);
  void ResetLocalData();
  void Release();

  ZIN_HIDDEN static const std::vector<LayoutRow>& Layouts();
  ZIN_HIDDEN const std::vector<engine::Ref<Datas::WindowData>>& Windows() const noexcept { return _windows; }
  ZIN_HIDDEN const std::vector<engine::Ref<Datas::WindowData>>& SingleWindows() const noexcept {
    return _singleWins;
  }
  bool IsOpening() const noexcept { return _isOpening; }

 private:
  void Start();
  void Sort(std::vector<engine::Ref<Datas::WindowData>>& queue) const;
  /// The layout that shows `wd`; empty for a type without one.
  std::string LayoutOf(const Datas::WindowData& wd) const;
  void OpenLayout(const engine::Ref<Datas::WindowData>& wd, const std::string& layout);
  void OpenScripted(const engine::Ref<engine::SceneObject>& object, const engine::Ref<Datas::WindowData>& wd);
  /// Runs `CloseAndCheckNext` once for the opening of `wd`: a popup whose script and
  /// compiled close both report must not move the queue past the next request.
  void AttachCloseStep(Views::PopupWindow& popup, const engine::Ref<Datas::WindowData>& wd);
  /// The name the shown popup answers ("GetPopName" of its script), else its request's.
  std::string PopNameOfCurrent() const;
  const Datas::PopWindowConfig* RuleOf(std::int32_t serial) const;
  bool IsGloballyLimited(const engine::Ref<Datas::WindowData>& wd) const;
  int CountGlobalAndEvict(const engine::Ref<Datas::WindowData>& wd, int shown, bool& changed);
  void OpenRequest(const engine::Ref<Datas::WindowData>& wd);
  void DropOpened();
  void OpenPraise(const engine::Ref<Datas::WindowData>& wd);
  void LogWindowQueue(const std::string& source) const;
  bool CurrentIs(const std::string& popName) const;
  void WriteFile() const;

  std::vector<engine::Ref<Datas::WindowData>> _windows;
  std::vector<engine::Ref<Datas::WindowData>> _singleWins;
  static inline std::map<Types::PopupWindowType, int> _orders;
  Datas::WindowDataComparer _comparer;
  std::vector<engine::Ref<Datas::PopWindowConfig>> _popWindowConfigs;
  Sources _sources;
  engine::Ref<engine::LuaTable> _uiMgr;
  bool _isOpening = false;
  Types::WindowQueueType _queueType = Types::WindowQueueType::None;
  /// The request being shown, so that its close drops exactly it.
  engine::Ref<Datas::WindowData> _opened;
};

}  // namespace Pelorin::Match3::Managers
