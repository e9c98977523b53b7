#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/platform/clipboard.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {

void LurvikTools::SetEventSystemEnable(bool enable) {
  PATCHABLE(SetEventSystemEnable, enable);
  // The engine has one UI input dispatcher for the whole scene.
  LogWithLuaStack(std::string("~~~enabled----> ") + (enable ? "True" : "False"));
  engine::EventSystem::SetPointerInputEnabled(enable);
}

void LurvikTools::LogWithLuaStack(const std::string& info) {
  PATCHABLE(LogWithLuaStack, info);
  std::string stack;
  if (auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance(); env && env->Env())
    stack = env->Env()->Traceback();
  PLDebug::Log(info + "\n" + stack);
}

void LurvikTools::CopyString2Clipboard(const std::string& str) {
  PATCHABLE(CopyString2Clipboard, str);
  engine::Clipboard::SetText(str);
}

namespace {

using Match3::Views::UICommonTipView;
using Match3::Views::UIMonoTipView;
using Match3::Views::UITextTips;

/// The tip layout every build carries, used when no tip template is configured.
constexpr const char* kMonoTipLayout = "Prefabs/MonoTipView" ZIN_TEMPLATE_EXT;

engine::Ref<engine::LayoutAsset> CommonTipTemplate() {
  auto loader = Match3::Services::ConfigResourceLoader::Instance();
  return loader ? loader->TipPrefab : nullptr;
}

engine::Ref<engine::LayoutAsset> MonoTipLayout() {
  engine::PackedLayoutAsset::RegisterLoader();
  auto handle = engine::Assets::Load<engine::LayoutAsset>(kMonoTipLayout);
  if (!handle->Succeeded()) {
    PLDebug::LogError(std::string("No tip layout ") + kMonoTipLayout + ": " + handle->Error());
    return nullptr;
  }
  return handle->ResultAs<engine::LayoutAsset>();
}

/// The view `T` of a new instance of `layout`; none (and nothing left behind) when
/// the layout is missing or does not carry one.
template <class T>
engine::Ref<T> SpawnView(const engine::Ref<engine::LayoutAsset>& layout, const char* what,
                         const engine::Ref<engine::Transform>& parent = nullptr) {
  if (!layout) return nullptr;
  auto object = layout->Instantiate(parent);
  auto view = object ? object->GetComponent<T>() : nullptr;
  if (!view) {
    PLDebug::LogError(std::string("The ") + what + " layout \"" + layout->Address() + "\" has no view");
    if (object) object->DestroyLater();
  }
  return view;
}

template <class T>
bool Showing(const engine::Weak<T>& view) {
  // The weak reference's own test: a view's `IsAlive` may mean something else.
  return view && view.Lock()->Owner().ActiveSelf();
}

}  // namespace

std::string LurvikTools::TipContent(const std::string& contentKey, const std::string& extraContent) {
  auto content = GetLocalizedString(contentKey);
  if (!extraContent.empty()) content += "\n" + extraContent;
  return content;
}

void LurvikTools::OpenTip(const std::string& titleKey, const std::string& contentKey,
                          const std::string& btnKey, Action onClose, const std::string& extraContent) {
  PATCHABLE(OpenTip, titleKey, contentKey, btnKey, onClose, extraContent);
  OpenTipAligned(titleKey, contentKey, btnKey, std::move(onClose), extraContent, TipAlign::Centred);
}

void LurvikTools::OpenTipPadding(const std::string& titleKey, const std::string& contentKey,
                                 const std::string& btnKey, Action onClose, const std::string& extraContent) {
  PATCHABLE(OpenTipPadding, titleKey, contentKey, btnKey, onClose, extraContent);
  OpenTipAligned(titleKey, contentKey, btnKey, std::move(onClose), extraContent, TipAlign::Left);
}

void LurvikTools::OpenTipAligned(const std::string& titleKey, const std::string& contentKey,
                                 const std::string& btnKey, Action onClose, const std::string& extraContent,
                                 TipAlign align) {
  const auto title = GetLocalizedString(titleKey);
  const auto content = TipContent(contentKey, extraContent);
  const auto button = GetLocalizedString(btnKey);
  const bool padding = align == TipAlign::Left;
  // The log keeps what the player was told, for support and for the request path's checks.
  PLDebug::Log("Tip: " + title + "\n" + content);
  if (auto common = CommonTipTemplate()) {
    auto view = SpawnView<UICommonTipView>(common, "tip");
    if (!view) return;
    engine::Weak<UICommonTipView> weak(view.Get());
    view->Open(
        title, content, button,
        [weak, onClose] {
          if (weak) weak.Lock()->Close();
          if (onClose) onClose();
        },
        padding);
    return;
  }
  auto view = SpawnView<UIMonoTipView>(MonoTipLayout(), "tip");
  if (!view) return;
  engine::Weak<UIMonoTipView> weak(view.Get());
  view->Open(
      title, content, button,
      [weak, onClose] {
        if (onClose) onClose();
        if (weak) weak.Lock()->Close();
      },
      padding);
}

void LurvikTools::OpenNetTip(const std::string& titleKey, const std::string& contentKey,
                             const std::string& btnKey, Action onClose, const std::string& extraContent) {
  PATCHABLE(OpenNetTip, titleKey, contentKey, btnKey, onClose, extraContent);
  const auto title = GetLocalizedString(titleKey);
  const auto content = TipContent(contentKey, extraContent);
  const auto button = GetLocalizedString(btnKey);
  PLDebug::Log("NetTip: " + title + "\n" + content);
  if (auto common = CommonTipTemplate()) {
    // A closed common tip is only hidden; it counts as closed, or no network tip would
    // show again in that scene. The hidden one is removed when its successor opens.
    if (!Showing(_commonTip)) {
      if (_commonTip) _commonTip.Lock()->Owner().DestroyLater();
      auto view = SpawnView<UICommonTipView>(common, "tip");
      _commonTip = view.Get();
      if (view) {
        engine::Weak<UICommonTipView> weak(view.Get());
        view->Open(
            title, content, button,
            [weak] {
              if (weak) weak.Lock()->Close();
            },
            false);
      }
    }
  } else if (!Showing(_monoTip)) {
    auto view = SpawnView<UIMonoTipView>(MonoTipLayout(), "tip");
    _monoTip = view.Get();
    if (view) {
      engine::Weak<UIMonoTipView> weak(view.Get());
      view->Open(
          title, content, button,
          [weak] {
            if (weak) weak.Lock()->Close();
          },
          false);
    }
  }
  // The network tip's close action runs at once, while the tip shows: the HTTP
  // layer's retries rely on it.
  if (onClose) onClose();
}

void LurvikTools::OpenTipWithTwoBtn(const std::string& titleKey, const std::string& contentKey,
                                    const std::string& btnKey, Action onClose, const std::string& rightBtnKey,
                                    Action onRightClick, const std::string& extraContent) {
  PATCHABLE(OpenTipWithTwoBtn, titleKey, contentKey, btnKey, onClose, rightBtnKey, onRightClick,
            extraContent);
  auto common = CommonTipTemplate();
  // The built-in tip has one button: it cannot carry the two-button view, and says so.
  auto view = SpawnView<UICommonTipView>(common ? common : MonoTipLayout(), "two-button tip");
  if (!view) return;
  UICommonTipView::OpenParams params;
  params.title = GetLocalizedString(titleKey);
  params.content = TipContent(contentKey, extraContent);
  params.btnContent = GetLocalizedString(btnKey);
  engine::Weak<UICommonTipView> weak(view.Get());
  params.onClick = [weak, onClose] {
    if (weak) weak.Lock()->Close();
    if (onClose) onClose();
  };
  params.needRightBtn = true;
  params.rightBtnContent = GetLocalizedString(rightBtnKey);
  params.onRightClick = std::move(onRightClick);
  view->OpenWithTwoBtns(std::move(params));
}

void LurvikTools::OpenTextTip(const std::string& txt, const engine::Ref<engine::Transform>& parentPanel) {
  PATCHABLE(OpenTextTip, txt, parentPanel);
  auto toast = tip.Lock();
  if (!toast || !toast->IsAlive()) {
    auto loader = Match3::Services::ConfigResourceLoader::Instance();
    if (!loader || !loader->TextTipPrefab) {
      PLDebug::LogWarning("No text toast layout loaded; dropped: " + txt);
      return;
    }
    isShow = true;
    toast = SpawnView<UITextTips>(loader->TextTipPrefab, "text toast", parentPanel);
    tip = toast.Get();
    if (!toast) return;
  }
  toast->ShowTip(txt);
}

void LurvikTools::OpenLoading() {
  PATCHABLE(OpenLoading);
  CloseLoading();
  auto loader = Match3::Services::ConfigResourceLoader::Instance();
  if (!loader || !loader->LoadingPrefab) {
    PLDebug::LogWarning("No loading overlay layout loaded");
    return;
  }
  _loadingGo = loader->LoadingPrefab->Instantiate(nullptr).Get();
}

void LurvikTools::CloseLoading() {
  PATCHABLE(CloseLoading);
  if (auto overlay = _loadingGo.Lock(); overlay && overlay->IsAlive()) overlay->DestroyLater();
  _loadingGo = nullptr;
}

}  // namespace Pelorin::Tools
