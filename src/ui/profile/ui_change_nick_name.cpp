/*
 * Finds the dialog's parts, opens it, and takes it through a delayed close. The form of `Init`
 * that takes a kind opens the dialog; the plain form only wires the close button. The button and
 * the back key both end in `Close`, which starts the closing clip and a routine that destroys the
 * scene object after a wait. Two flags keep repeated calls from adding a second popup record or
 * starting a second close.
 */
#include "ui/profile/ui_change_nick_name.h"

#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

namespace {

constexpr double kCloseSeconds = 0.3;

void PlaySound(const std::string& name) {
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio(name);
}

/// The length of the UTF-8 sequence that `lead` starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void UIChangeNickName::Awake() {
  CloseBtn = HomeParts::Find<engine::Button>(*this, "Dialog/Window/Body/CloseButton");
  OkBtn = HomeParts::Find<engine::Button>(*this, "Dialog/Window/Body/OkButton");
  TitleText = HomeParts::Find<engine::UiText>(*this, "Dialog/Window/Body/Title");
  ChangeNameInputField = HomeParts::Find<engine::InputField>(*this, "Dialog/Window/Body/NameInput");
  // Both text parts are looked up only when the field has no text component; a field that has one
  // keeps its placeholder as it is.
  if (ChangeNameInputField && !ChangeNameInputField->textComponent) {
    ChangeNameInputField->textComponent =
        HomeParts::Find<engine::UiText>(*this, "Dialog/Window/Body/NameInput/Text");
    ChangeNameInputField->placeholder =
        HomeParts::Find<engine::UiText>(*this, "Dialog/Window/Body/NameInput/Placeholder");
  }
  ChangeNameView = HomeParts::Object(*this, "Dialog");
  _Bgview = GetSceneObject()->GetComponent<engine::ClipPlayer>();
}

void UIChangeNickName::Init() {
  PATCHABLE(Init);
  if (!CloseBtn) return;
  engine::Weak<UIChangeNickName> weak(this);
  CloseBtn->onClick.Add([weak] {
    PlaySound("AL_Normal_Click");
    if (auto self = weak.Lock()) self->Close();
  });
}

void UIChangeNickName::Init(Types::ChangeNameType kind) {
  PATCHABLE(Init, kind);
  _changeType = kind;
  Open();
}

void UIChangeNickName::Open() {
  PATCHABLE(Open);
  PlaySound("AL_switch");
  MonoBase::Open();
  if (_Bgview) _Bgview->Play("Default");
  // Only the first opening adds a popup record, to match the single removal that `Close` makes.
  if (_recorded) return;
  _recorded = true;
  AddPopupOpenedRecord();
}

void UIChangeNickName::Close() {
  PATCHABLE(Close);
  if (_closing) return;  // one close routine: a second press must not destroy twice
  _closing = true;
  if (_Bgview) _Bgview->Play("Close");
  OnRemovePopupOpenedRecord();
  engine::StartRoutine(*this, IEClose());
}

engine::Routine UIChangeNickName::IEClose() {
  // The closing clip is already playing; the base close and the destruction wait so that they do
  // not cut it off.
  co_await engine::WaitSeconds(kCloseSeconds);
  MonoBase::Close();
  Owner().DestroyLater();
}

bool UIChangeNickName::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  PlaySound("AL_Normal_Click");
  Close();
  // The key counts as used even while a close is already running and `Close` returns at once.
  return true;
}

std::int32_t UIChangeNickName::GetLength(const std::string& text) {
  PATCHABLE_STATIC(UIChangeNickName, GetLength, text);
  // As the text encoded to 7-bit ASCII: a character ASCII lacks becomes one "?",
  // and every "?" counts two.
  std::int32_t length = 0;
  // For example, "Añ?" counts 1 + 2 + 2 = 5: both bytes of "ñ" are stepped over together, so it
  // counts once.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const bool ascii = lead < 0x80;
    length += ascii && lead != '?' ? 1 : 2;
    i += ascii ? 1 : SequenceLength(lead);
  }
  return length;
}

void UIChangeNickName::RecSuccessfully() { PATCHABLE(RecSuccessfully); }

}  // namespace Pelorin::Match3::Views
