// The game's utility component: delayed and repeated calls, clocks and dates,
// localised texts and formats, tips and the loading overlay, random picks and
// layout helpers. One kept component reached through `Instance()`; its members
// are spread over lurvik_tools_*.cpp by topic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/date_time.h"
#include "core/random_tool.h"
#include "core/singleton.h"
#include "engine/core/list.h"
#include "engine/platform/random.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "script_host/views/ui_common_tip_view.h"
#include "script_host/views/ui_mono_tip_view.h"
#include "script_host/views/ui_text_tips.h"

namespace Pelorin::Tools {

class LurvikTools : public ComponentSingleton<LurvikTools> {
 public:
  using Action = std::function<void()>;

  static engine::Ref<LurvikTools> Instance();

  void Awake() override;
  void OnDestroy() override;

  // ---- Delayed and repeated calls (lurvik_tools.cpp). Latencies are seconds.
  /// A tween whose completion runs the action; killing the tween first cancels it.
  engine::Ref<engine::Tween> DOLateExec(float latency, Action lateAction);
  /// As above, killed as soon as `go` is deactivated or destroyed.
  engine::Ref<engine::Tween> DOLateExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                        Action lateAction);
  /// An endless tween: the action when it starts (unless isLateExec), then every latency.
  engine::Ref<engine::Tween> DOLoopExec(float latency, Action loopAction, bool isLateExec);
  engine::Ref<engine::Tween> DOLoopExec(float latency, const engine::Ref<engine::SceneObject>& go,
                                        Action loopAction, bool isLateExec);
  /// Scheduler routines that end, without calling, once `owner` is destroyed or hidden.
  engine::RoutineHandle TLateExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                  Action lateAction);
  engine::RoutineHandle TLoopExec(const engine::Ref<engine::SceneObject>& owner, float latency,
                                  Action loopAction, bool isLateExec);
  /// Registered routines of this component (see `StopExec`, `StopAllExec`).
  engine::RoutineHandle LateExec(float latency, Action lateAction);
  engine::RoutineHandle LateFrameExec(Action lateAction);
  engine::RoutineHandle LoopExec(float latency, Action loopAction, bool isLateExec);
  /// A routine that waits and calls; the caller starts it.
  ZIN_HIDDEN engine::Routine DelayToInvokeDo(Action action, float delaySeconds);

  ZIN_HIDDEN engine::RoutineHandle StartExec(engine::Routine routine);
  void StopExec(const engine::RoutineHandle& routine);
  /// Stops it and clears the caller's variable.
  ZIN_HIDDEN void StopExec(engine::RoutineHandle* routine);
  void StopAllExec();
  /// Start or stop a routine of this component without registering it.
  ZIN_HIDDEN engine::RoutineHandle StartIE(engine::Routine routine);
  void StopIE(const engine::RoutineHandle& routine);
  std::string GetGUID();
  std::string GetGuid();

  /// Entries of the registered routines; scripts read and write it.
  std::int32_t CoroutineCount = 0;

  // ---- Clocks and dates (lurvik_tools_time.cpp).
  /// The device's unique id (kept in the preferences on a desktop); unless `noWarning`,
  /// logs it as a warning first.
  std::string GetDeviceId(bool noWarning);
  void SetServerTime(std::uint64_t milliseconds);
  std::uint64_t GetServerTimeMillisecond();
  std::uint64_t GetServerTime();

  /// The device's UTC time since 1970, in seconds (true) or milliseconds, ties to even.
  std::int64_t GetTimeStamp(bool bflag);
  std::int64_t DateToTicks(const DateTime& time);
  /// Throws `ArgumentError` for a text that is not a number or gives no date.
  DateTime TicksToDate(const std::string& time);
  double GetSeconds(const DateTime& time);
  int GetSecondsFromNow(const DateTime& destDateTime);
  int GetSecondsTillNow(const DateTime& fromDateTime);
  float GetSecondsTillNow(const DateTime& fromDateTime, int dp);
  float GetSeconds(const DateTime& fromDateTime, const DateTime& targetDateTime, int dp);
  std::int64_t GetDayEndTime(int offset);
  std::int64_t GetThisDayEndTime();
  std::int64_t CalDays(std::int64_t milliseconds1, std::int64_t milliseconds2);
  bool IsOneDay(std::int64_t milliseconds1, std::int64_t milliseconds2);
  std::string GetUTCTime();
  DateTime GetLocoTime(const std::string& time);
  std::string GetUTCTimeBuyTime(std::int64_t unixTimeStamp);
  DateTime GetUTCDateTime(std::int64_t unixTimeStamp);
  DateTime GetDataTimeByString(const std::string& seconds, bool bflag);
  std::string GetTimeNow();

  // ---- Localised texts and formats (lurvik_tools_text.cpp). Target times are
  // milliseconds since 1970 UTC, compared with `GetTimeStamp(false)`.
  /// The entry's text in the selected language; a key keeps the table it was first asked with.
  std::string GetLocalizedString(const std::string& key, const std::string& table = "");
  /// The entry's sprite in the selected language, or none (with a warning).
  engine::Ref<engine::Sprite> GetLocalizedSprite(const std::string& key, const std::string& table = "");
  /// "{h}时 {m}分 {s}秒" of the time left, whole days dropped; throws `ArgumentError` for no integer.
  std::string GetTimeLeft(const std::string& updateTimeStr);
  /// The time left in milliseconds, signed.
  std::int64_t GetTimeLeft(std::int64_t updateTimeLong);
  std::string GetHMSTimeLeft(std::int64_t updateTimeLong);
  std::string GetDayHMSTimeLeft(std::int64_t updateTimeLong);
  std::string GetDayOrHoursTimes(std::int64_t endTime);
  std::string GetFormatSTimeLeft(std::int64_t updateTimeLong);
  std::string GetTimeStringBySeconds(std::int32_t seconds);
  std::string GetDayTimeLeft(std::int32_t updateTimeLong);
  /// RRGGBB, alpha dropped.
  std::string ColorToHex(const engine::Color& color);
  /// "#RRGGBB", "0xRRGGBBAA"...; throws `ArgumentError` below six hexadecimal digits.
  engine::Color HexToColor(const std::string& hex);
  /// "major.minor" of the application's version, cached.
  std::string GetVersionCode();

  // ---- Random picks, collections and layout (lurvik_tools_picks.cpp). Picks from
  // the battle generator change the board: both clients make them in the same order.
  template <class T>
  ZIN_HIDDEN T GetSyncRandomItem(const std::vector<T>& arr) {
    return arr[static_cast<std::size_t>(Match3::Tools::RandomTool::Range(0, static_cast<int>(arr.size())))];
  }
  /// Up to count elements at distinct positions, in the order drawn; one draw per pick.
  template <class T>
  ZIN_HIDDEN std::vector<T> GetSyncRandomItems(const std::vector<T>& arr, int count) {
    return PickDistinct(arr, count, [](int n) { return Match3::Tools::RandomTool::Range(0, n); });
  }
  template <class T>
  ZIN_HIDDEN T GetRandomItem(const std::vector<T>& arr) {
    return arr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
  }
  template <class T>
  ZIN_HIDDEN std::vector<T> GetRandomItems(const std::vector<T>& arr, int count) {
    return PickDistinct(arr, count, [](int n) { return engine::Random::Range(0, n); });
  }
  std::string RandomString(std::int32_t length);
  glm::vec3 GetRandomPos(const glm::vec3& oriPos, float offsetX, float offsetY);

  template <class T>
  ZIN_HIDDEN bool DistinctAdd(std::vector<T>& list, const T& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
  }
  template <class K, class V>
  ZIN_HIDDEN bool DistinctAdd(std::map<K, V>& dict, const K& key, const V& value) {
    return dict.emplace(key, value).second;
  }
  bool DistinctAddStr(engine::List<std::string> list, const std::string& element);
  template <class K, class V>
  ZIN_HIDDEN void DistinctAddUpdate(std::map<K, V>& dict, const K& key, const V& value) {
    dict[key] = value;
  }
  template <class K, class V>
  ZIN_HIDDEN void RemoveDict(const K& key, std::map<K, V>& dict) {
    dict.erase(key);
  }
  /// Removes the last element equal to `element`.
  template <class T>
  ZIN_HIDDEN bool DistinctRemove(std::vector<T>& list, const T& element) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (*it == element) {
        list.erase(std::next(it).base());
        return true;
      }
    return false;
  }
  template <class K, class V>
  ZIN_HIDDEN V GetFromDict(const std::map<K, V>& dict, const K& key) {
    auto it = dict.find(key);
    return it == dict.end() ? V{} : it->second;
  }
  template <class T>
  ZIN_HIDDEN std::vector<T> CopyList(const std::vector<T>& list) {
    return list;
  }
  template <class T>
  ZIN_HIDDEN engine::Ref<T> FindObject() {
    return engine::SceneObject::FindObjectOfType<T>();
  }
  /// A width x height grid of zeros; none when either side is below 1.
  ZIN_HIDDEN std::optional<std::vector<std::vector<std::int32_t>>> GetArrayByLength(std::int32_t width,
                                                                                    std::int32_t height);
  ZIN_HIDDEN void SetValue(std::vector<std::vector<std::int32_t>>& array, std::int32_t value,
                           std::int32_t index1, std::int32_t index2);

  /// Safe-area insets in screen pixels (or as fractions of the screen height).
  float GetTopOffsetY();
  float GetBottomOffsetY();
  float GetTopOffsetYFactor();
  float GetBottomOffsetYFactor();
  float GetHalfBottomOffsetYFactor();
  /// The top inset in pixels of the screen before a weak device's resolution was lowered.
  float Get2_3TopOffsetY();
  float GetHalfBottomOffsetY();

  glm::vec2 NormalizeByX(float x, const glm::vec2& vector);
  glm::vec2 NormalizeByY(float y, const glm::vec2& vector);
  glm::vec3 GetMidPoint(const glm::vec3& point0, const glm::vec3& point1);
  /// Degrees of from -> to in the x-y plane, in [-180, 180].
  float GetRotationZ(const glm::vec3& from, const glm::vec3& to);
  /// The same in [0, 360).
  float GetRotationNormalizedZ(const glm::vec3& from, const glm::vec3& to);
  /// Sets the image's sprite and fits the image to a constantX x ConstantY box, keeping the sprite's aspect.
  void ApplyImgByConstantVal(const engine::Ref<engine::Sprite>& sprite,
                             const engine::Ref<engine::UiImage>& img, float constantX, float ConstantY);
  /// A sprite over the whole texture, centred, 100 pixels per unit; none for no texture.
  engine::Ref<engine::Sprite> Texture2Sprite(const engine::Ref<engine::Texture>& texture);
  void DestroyChildren(const engine::Ref<engine::Transform>& parent);
  void DestroyChildrenImmediate(const engine::Ref<engine::Transform>& parent);
  void SetTimeScale(float scale);
  void SetApplicationTargetFrameRate(std::int32_t rate);
  /// Vertical blanks to wait per frame (0 turns vertical sync off).
  void SetQualitySettingVSyncCount(std::int32_t count);
  /// The screen's sleep timeout in seconds; -1 never sleeps, -2 follows the system.
  void SetScreenSleepTimeout(std::int32_t sleep);

  // ---- Input blocking, logging and the clipboard (lurvik_tools_tips.cpp).
  /// Switches every UI input dispatcher on or off, logging each change with the script stack.
  void SetEventSystemEnable(bool enable);
  /// Logs info, a line break and the current script stack.
  void LogWithLuaStack(const std::string& info);
  void CopyString2Clipboard(const std::string& str);
  /// Opens a new tip: title, content (a line break and extraContent after it when
  /// given) and one button that closes it and calls onClose. Keys are localisation keys.
  void OpenTip(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey,
               Action onClose, const std::string& extraContent);
  /// The same with the content left-aligned.
  void OpenTipPadding(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey,
                      Action onClose, const std::string& extraContent);
  /// The network tip: opened unless one is on screen; onClose runs at once, while
  /// the tip shows (the HTTP layer retries from it).
  void OpenNetTip(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey,
                  Action onClose, const std::string& extraContent);
  /// A tip with a left button (closes it, then onClose) and a right one (onRightClick).
  void OpenTipWithTwoBtn(const std::string& titleKey, const std::string& contentKey,
                         const std::string& btnKey, Action onClose, const std::string& rightBtnKey,
                         Action onRightClick, const std::string& extraContent);
  /// Shows txt in the text toast, made under parentPanel on first use and reused after.
  void OpenTextTip(const std::string& txt, const engine::Ref<engine::Transform>& parentPanel);
  /// Shows the full-screen loading overlay; at most one made here exists at a time.
  void OpenLoading();
  void CloseLoading();

  /// Set when the text toast is made; scripts read and write it.
  bool isShow = false;

  void QuitGame();

 private:
  template <class T, class Draw>
  static std::vector<T> PickDistinct(const std::vector<T>& arr, int count, Draw draw) {
    std::vector<T> working = arr;
    std::vector<T> result;
    const int picks = std::min(count, static_cast<int>(working.size()));
    for (int i = 0; i < picks; ++i) {
      const auto j = static_cast<std::size_t>(draw(static_cast<int>(working.size())));
      result.push_back(working[j]);
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return result;
  }

  // Localised-string references by key; grows by one per distinct key, never cleared.
  std::map<std::string, engine::LocalizedString> _localizeDict;
  std::string _versionCode;
  glm::vec2 _piviot{0.5f, 0.5f};
  /// Real time since start-up in milliseconds, as the server clock reads it.
  static std::uint64_t LocalMillisecond();
  engine::RoutineHandle Register(const std::string& guid, engine::Routine routine);
  void Unregister(const std::string& guid);
  engine::Routine IELate(std::string guid, float latency, Action action);
  engine::Routine IELateFrame(std::string guid, Action action);
  engine::Routine IELoop(float latency, Action action, bool isLateExec);

  // Registered routines by GUID text. Ordered: `StopExec` takes the first match.
  std::map<std::string, engine::RoutineHandle> _ieDict;
  std::uint64_t _serverStartMillisecond = 0;

  // Tip and overlay objects of the current scene; they go with it.
  enum class TipAlign : bool { Centred = false, Left = true };
  void OpenTipAligned(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey,
                      Action onClose, const std::string& extraContent, TipAlign align);
  std::string TipContent(const std::string& contentKey, const std::string& extraContent);
  engine::Weak<Match3::Views::UIMonoTipView> _monoTip;
  engine::Weak<Match3::Views::UICommonTipView> _commonTip;
  engine::Weak<Match3::Views::UITextTips> tip;
  engine::Weak<engine::SceneObject> _loadingGo;
  std::uint64_t _localStartMillisecond = 0;
};

}  // namespace Pelorin::Tools
