/*
 * Shows or hides the daily mode's button from the init info that HttpService holds, and keeps its
 * countdown going. Init wires the parts and calls CheckDailyMode, which opens the button and
 * starts a one-second ticker. When the time is up, Tick closes the button and asks the server;
 * OnSpecialInfo writes the answer into the same init info and runs the check again. Whether the
 * red dot was seen lives in the preferences, apart from that record. The information window's rows
 * load their pictures asynchronously, and its script does the rest.
 */
#include "home/daily/daily_mode_views.h"

#include <charconv>
#include <string>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "net/http_service.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr const char* kClickSound = "AL_Normal_Click";
// The countdown reads whole hours (days included) and minutes, in the player's language
// ("daily.mode.time.left" of the string tables) or else as this.
constexpr const char* kTimeFormat = "{0}小时 {1}分";
constexpr const char* kTimeFormatKey = "daily.mode.time.left";
constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;

void PlayClick() {
  // The signal may have no handler set, and calling an empty one would fail.
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(kClickSound);
}

/// The countdown's text for `left` milliseconds.
std::string TimeLeftText(std::int64_t left) {
  // For 93,784,000 ms this gives 26 hours and, from the remaining 184,000 ms, 3 minutes; the last
  // 4 seconds are dropped. Days are not split off, so the hours can pass 24.
  return ::Pelorin::Tools::LocalizedFormat(kTimeFormatKey, kTimeFormat,
                                           {left / kMsPerHour, left % kMsPerHour / kMsPerMinute});
}

std::int64_t NowMs() { return ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false); }

engine::Ref<LuaDatas::SInitInfoResult> InitInfo() { return Services::HttpService::Instance()->InitInfo; }

/// The player's best cups from the login record.
std::int32_t MaxCup() {
  // Before a login, or without a team in it, the best cups count as 0.
  auto login = Services::HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  return team ? team->max_cup() : 0;
}

/// The init info is a script table: the modes go in as a script list.
void StoreModeList(LuaDatas::SInitInfoResult& info, const std::vector<std::int32_t>& modes) {
  auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  // Without a running script environment no table can be made, and the info keeps the list it had.
  if (!manager || !manager->IsValid()) return;
  auto list = manager->Env()->NewTable();
  // Script lists start at 1: modes {7, 9} are stored as [1] = 7 and [2] = 9.
  for (std::size_t i = 0; i < modes.size(); ++i) list->SetAt(static_cast<std::int64_t>(i + 1), modes[i]);
  engine::WriteTableValue(info, std::string_view("modeList"), list);
}

/// No key: a new mode, the dot shows. "0": seen. Anything else is read as a number.
bool StoredRedState() {
  const std::string& key = Datas::Defines::NameVal::DailyModeRedBtn;
  if (!engine::Preferences::HasKey(key)) return true;
  const std::string stored = engine::Preferences::GetString(key);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // The whole text has to be a number. "0" gives false and "5" true, while "5x" and an empty text
  // fail to parse and show the dot as for a new mode.
  if (error != std::errc{} || end != stored.data() + stored.size()) return true;
  return value != 0;
}
}  // namespace

// ---- Red dot --------------------------------------------------------------------

void UIDailyModeBtnRed::Init() {
  PATCHABLE(Init);
  _redAnim = Owner().GetComponent<engine::ClipPlayer>();
}

void UIDailyModeBtnRed::SetRedState(bool state) {
  PATCHABLE(SetRedState, state);
  if (!state) {
    Close();
    return;
  }
  Open();
  if (_redAnim) _redAnim->Play();
}

// ---- Button ---------------------------------------------------------------------

void UIDailyModeBtn::FindParts() {
  if (!_infoBtn) _infoBtn = HomeParts::Find<engine::Button>(*this, "InfoButton");
  if (!_timeDown) _timeDown = HomeParts::Find<engine::UiText>(*this, "Countdown");
  if (!uIDailyModeBtnRed)
    uIDailyModeBtnRed = HomeParts::Find<UIDailyModeBtnRed>(*this, "InfoButton/RedPoint");
}

void UIDailyModeBtn::Init() {
  PATCHABLE(Init);
  FindParts();
  if (_infoBtn) {
    // The button's handler can outlive this view, so it holds a weak reference and does nothing
    // once the view is gone. Each Init adds one more handler, so a second call would make one tap
    // count twice.
    engine::Weak<UIDailyModeBtn> weak(this);
    _infoBtn->onClick.Add([weak] {
      if (auto self = weak.Lock()) self->OnInfoClick();
    });
  }
  // The dot finds its clip player in Init, and CheckDailyMode may already want to play it.
  if (uIDailyModeBtnRed) uIDailyModeBtnRed->Init();
  CheckDailyMode();
}

void UIDailyModeBtn::OnInfoClick() {
  // Storing the dot as seen comes first, so a check set off by opening the information does not
  // light it again.
  SetRedState(false);
  PlayClick();
  if (SignalBus::OnOpenDailInfo) SignalBus::OnOpenDailInfo();
}

void UIDailyModeBtn::CheckDailyMode() {
  PATCHABLE(CheckDailyMode);
  auto info = InitInfo();
  // Without the button or the init info nothing changes: the view is neither opened nor closed.
  if (!_infoBtn || !info) return;
  if (!info->modeStatus()) {
    Close();
    return;
  }
  if (!info->modeUserStatus()) {
    // Reaching the cups unlocks it here; the server's answer then confirms the period.
    // A server that still says locked is believed until the cups grow, or the two
    // would ask each other for ever.
    if (MaxCup() >= info->modeLimit() && MaxCup() > _deniedAtCup) {
      // With a limit of 500, best cups of 520 and no refusal yet (-1), the mode opens here at
      // once. If the server refuses, _deniedAtCup becomes 520, 520 > 520 fails and the button
      // closes; at 530 cups it asks again.
      info->modeUserStatus(true);
      GetSpecialInfo();
    }
    // Read again because the branch above may just have set it.
    if (!info->modeUserStatus()) {
      Close();
      return;
    }
  }
  OpenDailyMode();
  // Only one ticker is remembered, so the old one has to go before a new one is stored; otherwise
  // it would go on ticking towards its old end.
  KillTicker();
  // The ticker gets this value as a copy, so a new end in the init info takes effect only through
  // another check. The grace is part of the countdown shown.
  const std::int64_t updateTime = info->modeUpdateTime() + kUpdateGraceMs;
  // Restoring a lit dot writes nothing, so the preference stays absent until the player taps.
  SetRedState(StoredRedState());
  KillTicker();
  engine::Weak<UIDailyModeBtn> weak(this);
  _dailytimeTweener = ::Pelorin::Tools::LurvikTools::Instance()->DOLoopExec(
      1.0f,
      [weak, updateTime] {
        if (auto self = weak.Lock()) self->Tick(updateTime);
      },
      false);
}

void UIDailyModeBtn::Tick(std::int64_t updateTime) {
  auto info = InitInfo();
  // An end of 0 means no period is known. With the grace added it would look long past, and the
  // first tick would close the button and ask the server.
  if (!info || info->modeUpdateTime() == 0) return;
  const std::int64_t left = updateTime - NowMs();
  if (_timeDown) _timeDown->SetText(TimeLeftText(left));
  // Stopping the ticker first makes an expired period send one request, not one each second until
  // the answer comes.
  if (left > 0) return;
  KillTicker();
  Close();
  GetSpecialInfo();
}

void UIDailyModeBtn::GetSpecialInfo() {
  PATCHABLE(GetSpecialInfo);
  engine::Weak<UIDailyModeBtn> weak(this);
  // The answer may arrive after the view is gone, hence the weak reference. A failure is only
  // logged: the init info keeps its values and no retry is set up here.
  Services::HttpService::Instance()->RequestSpecialUnlockInfo(
      [weak](engine::Ref<Datas::RSpecialUnlock> answer) {
        if (auto self = weak.Lock()) self->OnSpecialInfo(answer);
      },
      [](std::int32_t, const std::string&) { ::Pelorin::Tools::PLDebug::Log("获取每日活动信息失败"); });
}

void UIDailyModeBtn::OnSpecialInfo(const engine::Ref<Datas::RSpecialUnlock>& answer) {
  auto info = InitInfo();
  if (!answer || !info) return;
  // Noted before the check at the end, which compares the cups with it; without it a refusal would
  // lead straight to the next request.
  if (!answer->modeUserStatus) _deniedAtCup = MaxCup();
  info->modeLimit(answer->modeLimit);
  info->modeUserStatus(answer->modeUserStatus);
  info->modeStatus(answer->modeStatus);
  // An end already past would have the ticker ask again at once, for ever.
  const std::int64_t now = NowMs();
  // With now at 1,000,000,000, an end of 999,000,000 becomes 1,086,400,000. An end equal to now,
  // or 0, is replaced in the same way.
  info->modeUpdateTime(answer->modeUpdateTime > now ? answer->modeUpdateTime : now + kFallbackPeriodMs);
  StoreModeList(*info, answer->modeList);
  // Each accepted answer counts as a new mode to look at. The key must be gone before the check
  // below, which reads it to set the dot.
  engine::Preferences::DeleteKey(Datas::Defines::NameVal::DailyModeRedBtn);
  if (_infoBtn) CheckDailyMode();
}

void UIDailyModeBtn::OpenDailyMode() {
  PATCHABLE(OpenDailyMode);
  PlayClick();
  Open();
}

void UIDailyModeBtn::SetRedState(bool state) {
  PATCHABLE(SetRedState, state);
  if (uIDailyModeBtnRed) uIDailyModeBtnRed->SetRedState(state);
  // Stored even when there is no dot to close, so the mode still counts as seen.
  if (!state) engine::Preferences::SetString(Datas::Defines::NameVal::DailyModeRedBtn, "0");
}

void UIDailyModeBtn::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
}

void UIDailyModeBtn::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
}

void UIDailyModeBtn::KillTicker() {
  // The field is emptied before the kill, so repeated calls find nothing and do no harm.
  if (auto ticker = std::exchange(_dailytimeTweener, nullptr)) ticker->Kill(false);
}

void UIDailyModeBtn::OnDestroy() {
  KillTicker();
  MonoBase::OnDestroy();
}

// ---- Information window ------------------------------------------------------------

void UIDailyModeInfoItem::Init(const engine::Ref<Datas::IdConfig>& idConfig) {
  PATCHABLE(Init, idConfig);
  if (!idConfig) return;
  if (_modeImage) {
    // The picture may finish loading after the row is gone, so the callback holds the image weakly
    // and drops the sprite in that case.
    engine::Weak<engine::UiImage> image(_modeImage);
    Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
        engine::Ref<engine::SceneObject>(&_modeImage->Owner()), Services::AssetType::ConfigImage,
        idConfig->icon.value_or(""), [image](engine::Ref<engine::Sprite> sprite) {
          if (auto target = image.Lock()) target->sprite = sprite;
        });
  }
  if (_infoText)
    _infoText->SetText(
        ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(idConfig->localizeKey.value_or("")));
}

void UIDailyModeInfoItem::Awake() {
  if (!_modeImage) _modeImage = HomeParts::Find<engine::UiImage>(*this, "Picture");
  if (!_infoText) _infoText = HomeParts::Find<engine::UiText>(*this, "Text");
}

void UIMainDailModeInfoView::Awake() {
  constexpr std::string_view kRows = "Window/Body/Modes/Body/Viewport/Content";
  if (!_closeBtn) _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/CloseButton");
  if (!_outCloseBtn) _outCloseBtn = HomeParts::Find<engine::Button>(*this, "OutClose");
  if (!_infoItemsParent)
    if (auto rows = HomeParts::Object(*this, kRows)) _infoItemsParent = rows->GetTransform();
  // The template lies inside the rows' own parent, so whoever walks that parent's children meets
  // it next to the rows.
  if (!_infoItemTemplate) _infoItemTemplate = HomeParts::Object(*this, std::string(kRows) + "/ItemTemplate");
}

void UIMainDailModeInfoView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  // The script's "Init" can reach this window through "view" only if it is set before the call.
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UIMainDailModeInfoView>(this));
  CallLua("Init");
}

}  // namespace Pelorin::Match3::Views
