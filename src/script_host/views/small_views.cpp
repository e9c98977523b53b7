/*
 * Forwards the calls of two views to their scripts. The bubble view passes the home camera and
 * canvas to its script at initialisation, and its public show methods all go through `Show`, which
 * activates the container and then calls the script function of the given name. The sign-in popup
 * replaces the base class's opening and closing steps with script calls, so the bookkeeping in
 * `PopupWindow` does not run for it.
 */
#include "script_host/views/small_views.h"

#include "engine/script/patch.h"
#include "home/main_page_controller.h"

namespace Pelorin::Match3::Views {

using engine::ScriptValue;

void UITipsView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  // A weak reference, so the shared pointer does not keep the view alive; a later initialised view
  // takes its place.
  Instance = engine::Weak<UITipsView>(this);
  auto home = ::MainPageController::Instance();
  engine::Ref<engine::RectTransform> canvas = home ? home->CanvasRtsfm : nullptr;
  engine::Ref<engine::Camera> cam;
  if (canvas)
    if (auto camera = canvas->Find("Camera")) cam = camera->Owner().GetComponent<engine::Camera>();
  // Runs even when the home page, canvas or camera was not found; the script then receives empty
  // references in the same two positions.
  Init(cam, canvas);
}

void UITipsView::Init(const engine::Ref<engine::Camera>& cam,
                      const engine::Ref<engine::RectTransform>& canvas) {
  PATCHABLE(Init, cam, canvas);
  CallLuaWith("Init", std::vector<ScriptValue>{ScriptValue(cam), ScriptValue(canvas)});
}

void UITipsView::Show(const std::string& funcName, std::vector<ScriptValue> values) {
  if (parent) parent->SetActive(true);  // before the script runs, even if it then shows nothing
  // The `ScriptValue` form binds the script before calling. `CallLua` with four or more values
  // does not, so the first request to an unbound view would not reach its script that way.
  CallLuaWith(funcName, values);
}

void UITipsView::showClickInfo(const engine::Ref<engine::Transform>& transform, int dataId, int count,
                               int scale, float width) {
  PATCHABLE(showClickInfo, transform, dataId, count, scale, width);
  // The script receives these by position, so their order has to match its function's parameters.
  Show("showClickInfo", {ScriptValue(transform), ScriptValue(dataId), ScriptValue(count), ScriptValue(scale),
                         ScriptValue(width)});
}

void UITipsView::showClickInfo_rect(const engine::Ref<engine::Transform>& transform, int dataId, int count,
                                    int scale, float width) {
  PATCHABLE(showClickInfo_rect, transform, dataId, count, scale, width);
  // Same values and order as `showClickInfo`; only the function name tells the script which
  // variant is wanted.
  Show("showClickInfo_rect", {ScriptValue(transform), ScriptValue(dataId), ScriptValue(count),
                              ScriptValue(scale), ScriptValue(width)});
}

void UITipsView::showLocalizInfo(const engine::Ref<engine::Transform>& transform,
                                 const std::string& localizKey, int scale, float width) {
  PATCHABLE(showLocalizInfo, transform, localizKey, scale, width);
  // The key is handed over as it is; no text is looked up here.
  Show("showLocalizInfo",
       {ScriptValue(transform), ScriptValue(localizKey), ScriptValue(scale), ScriptValue(width)});
}

void UITipsView::showLocalizInfo_rect(const engine::Ref<engine::Transform>& transform,
                                      const std::string& localizKey, int scale, float width) {
  PATCHABLE(showLocalizInfo_rect, transform, localizKey, scale, width);
  Show("showLocalizInfo_rect",
       {ScriptValue(transform), ScriptValue(localizKey), ScriptValue(scale), ScriptValue(width)});
}

void UITipsView::showLocalizStr_rect(const engine::Ref<engine::Transform>& transform, const std::string& str,
                                     int scale, float width) {
  PATCHABLE(showLocalizStr_rect, transform, str, scale, width);
  // Passes a string where the two methods above pass a key, in the same position.
  Show("showLocalizStr_rect",
       {ScriptValue(transform), ScriptValue(str), ScriptValue(scale), ScriptValue(width)});
}

void UISignPresenter::Init() {
  PATCHABLE(Init);
  // `MonoBase::Init` is not called, so initialisation through this form is left to the script.
  CallLua("Init");
}

void UISignPresenter::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  // The base `Open` is skipped: `IsPositive` and `OpenTime` keep their values, and neither
  // `OnOpend` nor the tip-hiding signal is raised here.
  CallLua("Open", isPositive);
}

void UISignPresenter::Close() {
  PATCHABLE(Close);
  // Hiding the object, the display event, `OnClosed` and dropping the back-key record are all
  // steps of the base `Close`, and none of them happens here.
  CallLua("Close");
}

}  // namespace Pelorin::Match3::Views
