#include "home/home_views.h"

#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {
/// The spinner turns this many degrees a second, clockwise.
constexpr float kSpinDegreesPerSecond = -100.0f;
constexpr double kPromptSeconds = 2.0;
}  // namespace

void UIMainPageOnfireView::OnAnimationComplete(std::function<void()> onComplete) {
  PATCHABLE(OnAnimationComplete, onComplete);
  CallLua("SetOnAnimationComplete", onComplete);
}

void UIMainPageCrownFly::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIMainPageCrownFly::OnComplete(std::function<void()> onComplete) {
  PATCHABLE(OnComplete, onComplete);
  CallLua("OnComplete", onComplete);
}

void UIMainPageCrownFly::DesObj(engine::Ref<engine::SceneObject> flyCeown) {
  PATCHABLE(DesObj, flyCeown);
  CallLua("DesObj", flyCeown);
}

void UIMainPageCrownFly::FinishFlyCrown() {
  PATCHABLE(FinishFlyCrown);
  CallLua("FinishFlyCrown");
}

void UIHomeUserView::Awake() {
  _userImg = HomeParts::Find<engine::UiImage>(*this, "Avatar/Picture");
  _userCrown = HomeParts::Find<engine::UiText>(*this, "Cups/Value");
  _userCoin = HomeParts::Find<engine::UiText>(*this, "Coins/Value");
  _settingBtn = HomeParts::Find<engine::Button>(*this, "SettingButton");
  _SettingRedPoint = HomeParts::Object(*this, "SettingButton/RedPoint");
}

void UIHomeUserView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UILoadingView::Awake() {
  LoadingBGImg = HomeParts::Object(*this, "Background");
  LoadingImg = HomeParts::Object(*this, "Spinner");
  PrompImg = HomeParts::Object(*this, "Prompt");
  Prompttext = HomeParts::Find<engine::UiText>(*this, "Prompt/Body/Label");
}

void UILoadingView::Init() {
  PATCHABLE(Init);
  instance = this;
  Close();
}

void UILoadingView::OpenWait() {
  PATCHABLE(OpenWait);
  HomeParts::SetActive(PrompImg, false);
  HomeParts::SetActive(LoadingBGImg, true);
  Open();
  // One spinner at a time; it runs on the global scheduler, so only Close stops it.
  if (IEwaitloading) engine::RoutineScheduler::Main().Stop(IEwaitloading);
  IEwaitloading = engine::RoutineScheduler::Main().Start(IESpin());
}

void UILoadingView::CloseWait() {
  PATCHABLE(CloseWait);
  HomeParts::SetActive(LoadingBGImg, false);
  HomeParts::SetActive(LoadingImg, false);
  Close();
}

void UILoadingView::OpenPromp(std::string proText) {
  PATCHABLE(OpenPromp, proText);
  Open();
  HomeParts::SetActive(LoadingBGImg, false);
  engine::RoutineScheduler::Main().Start(IEPrompt(std::move(proText)));
}

void UILoadingView::Close() {
  PATCHABLE(Close);
  if (IEwaitloading) engine::RoutineScheduler::Main().Stop(IEwaitloading);
  IEwaitloading = nullptr;
  MonoBase::Close();
}

engine::Routine UILoadingView::IESpin() {
  engine::Ref<UILoadingView> self(this);
  HomeParts::SetActive(LoadingImg, true);
  for (;;) {
    if (!self->engine::Object::IsAlive() || !self->LoadingImg || !self->LoadingImg->IsAlive()) {
      if (self->engine::Object::IsAlive()) self->CloseWait();
      co_return;
    }
    auto t = self->LoadingImg->GetTransform();
    auto euler = t->LocalEulerAngles();
    euler.z += kSpinDegreesPerSecond * engine::Time::DeltaTime();
    t->SetLocalEulerAngles(euler);
    co_await engine::NextFrame();
  }
}

engine::Routine UILoadingView::IEPrompt(std::string proText) {
  engine::Ref<UILoadingView> self(this);
  if (self->Prompttext) self->Prompttext->SetText(proText);
  HomeParts::SetActive(self->PrompImg, true);
  co_await engine::WaitSeconds(kPromptSeconds);
  if (!self->engine::Object::IsAlive()) co_return;
  HomeParts::SetActive(self->PrompImg, false);
  if (self->Prompttext) self->Prompttext->SetText("");
  self->Close();
}

}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {

void UIHomePagePresenter::Awake() {
  _playBtn = Views::HomeParts::Find<engine::Button>(*this, "PlayButton");
  UIOnfire = Views::HomeParts::Find<Views::UIMainPageOnfireView>(*this, "Onfire");
  _uICupProgressView = Views::HomeParts::Find<Views::UICupProgressView>(*this, "CupProgress");
  _initMask = Views::HomeParts::Object(*this, "InitMask");
}

void UIHomePagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIHomePagePresenter::CloseInitMask() {
  PATCHABLE(CloseInitMask);
  Views::HomeParts::SetActive(_initMask, false);
}

void UIHomePagePresenter::OnFireAnimationComplete(std::function<void()> onComplete) {
  PATCHABLE(OnFireAnimationComplete, onComplete);
  if (UIOnfire) UIOnfire->OnAnimationComplete(std::move(onComplete));
}

engine::Ref<engine::LuaTable> UIHomePagePresenter::GetCupProgressView() {
  PATCHABLE(GetCupProgressView);
  return _uICupProgressView ? _uICupProgressView->ScriptTable() : nullptr;
}

void UIShopPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITeamPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIBooksPagePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

}  // namespace Pelorin::Match3::Presenters
