/*
 * Builds the rating prompt from a packed layout and runs its two pages, "bg" for the rating and
 * "bg2" for feedback. ShowView creates the component and calls Init, which wires the first page
 * and opens the prompt. Star clicks on either page write the shared starNum, and the confirm
 * handlers read it to choose between the store and the feedback page. Wire serves both pages, so
 * their child objects must follow the same naming.
 */
#include "core/lv_game_sdk/praise_view.h"

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_url.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace LurvikGames::LvGameSDK::Rate {

namespace {
constexpr int kStars = 5;
constexpr const char* kStorePage = "https://play.google.com/store/apps/details";
}  // namespace

engine::Ref<PraiseView> PraiseView::ShowView() {
  PATCHABLE_STATIC(PraiseView, ShowView);
  engine::PackedLayoutAsset::RegisterLoader();
  const std::string address = kFolder + kName + ZIN_TEMPLATE_EXT;
  auto handle = engine::Assets::Load<engine::LayoutAsset>(address);
  auto layout = handle->ResultAs<engine::LayoutAsset>();
  if (!layout) {
    Pelorin::Tools::PLDebug::LogError("No rate prompt layout " + address + ": " + handle->Error());
    return nullptr;
  }
  auto view = layout->Instantiate(nullptr)->AddComponent<PraiseView>();
  view->Init();
  // Reached after a successful load, so a missing layout leaves the key unwritten.
  engine::Preferences::SetInt(kStateKey, 1);
  return view;
}

// Gives null for an unknown path; the callers test for it, so a layout may lack some children.
engine::Ref<engine::SceneObject> PraiseView::Child(const std::string& path) const {
  auto found = GetTransform()->Find(path);
  return found ? found->GetSceneObject() : nullptr;
}

void PraiseView::Wire(const std::string& layout, std::vector<engine::Ref<engine::Button>>& buttons,
                      std::vector<engine::Ref<engine::Button>>& stars, void (PraiseView::*onStar)(int),
                      void (PraiseView::*onConfirm)()) {
  // The handlers hold the view weakly, so a button's click list does not keep the prompt alive.
  engine::Weak<PraiseView> self(this);
  auto call = [self](auto method, auto... args) {
    return [self, method, args...] {
      if (auto view = self.Lock()) ((*view).*method)(args...);  // empty once the prompt is gone
    };
  };
  buttons.clear();
  for (int i = 1; i <= 2; ++i) {
    auto object = Child(layout + "/btn_" + std::to_string(i));
    // A missing button still takes its slot as null, which keeps index 0 for confirm and 1 for
    // close.
    buttons.push_back(object ? object->GetComponent<engine::Button>() : nullptr);
  }
  if (buttons[0]) buttons[0]->onClick.Add(call(onConfirm));
  if (buttons[1]) buttons[1]->onClick.Add(call(&PraiseView::Close));
  stars.clear();
  for (int i = 0; i < kStars; ++i) {
    // The layout names stars from 1, the handlers count from 0: child "3" calls onStar with 2.
    auto object = Child(layout + "/stars/" + std::to_string(i + 1));
    stars.push_back(object ? object->GetComponent<engine::Button>() : nullptr);
    if (stars.back()) stars.back()->onClick.Add(call(onStar, i));
  }
}

void PraiseView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
  if (auto bg = Child("bg")) bg->SetActive(true);
  if (auto bg2 = Child("bg2")) bg2->SetActive(false);
  Wire("bg", btns, btnStars, &PraiseView::OnClickStar, &PraiseView::ConfirmRating);
  // Index -1 lights no star, sets starNum to 0 and hides the confirm button. It must follow Wire,
  // which fills the lists it works on.
  OnClickStar(-1);
  Open(false);
}

void PraiseView::Light(const std::vector<engine::Ref<engine::Button>>& stars, int index) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    // The child count is tested before GetChild(0), so a star without a lit image is passed over.
    if (!stars[i] || stars[i]->GetTransform()->ChildCount() == 0) continue;
    stars[i]->GetTransform()->GetChild(0)->Owner().SetActive(i <= index);  // the star's lit image
  }
}

// Index 2 lights the first three stars and sets starNum to 3. The confirm button shows once a star
// is chosen.
void PraiseView::OnClickStar(int index) {
  PATCHABLE(OnClickStar, index);
  Light(btnStars, index);
  starNum = index + 1;
  if (!btns.empty() && btns[0]) btns[0]->Owner().SetActive(starNum > 0);
}

void PraiseView::ConfirmRating() {
  // One to four stars go on to the feedback page and leave the prompt open; five go to the store
  // and close it.
  if (starNum <= 4) {
    Init2();
    return;
  }
  JumpStore();
  Close();
}

void PraiseView::Init2() {
  PATCHABLE(Init2);
  if (auto bg = Child("bg")) bg->SetActive(false);
  if (auto bg2 = Child("bg2")) bg2->SetActive(true);
  auto input = Child("bg2/InputField");
  field = input ? input->GetComponent<engine::InputField>() : nullptr;
  Wire("bg2", btns_2, btnStars_2, &PraiseView::OnClickStar2, &PraiseView::ConfirmFeedback);
  // Carries the rating over to the second page: starNum 3 becomes index 2, which lights three
  // stars there and sets starNum to 3 again.
  OnClickStar2(starNum - 1);
}

void PraiseView::OnClickStar2(int index) {
  PATCHABLE(OnClickStar2, index);
  Light(btnStars_2, index);
  starNum = index + 1;
}

// Closes at any rating; the store opens first if the player has raised it to five.
void PraiseView::ConfirmFeedback() {
  if (starNum == kStars) JumpStore();
  Close();
}

void PraiseView::JumpStore() {
  PATCHABLE(JumpStore);
  engine::UrlOpener::Open(std::string(kStorePage) + "?id=" + engine::AppInfo::Identifier());
}

void PraiseView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

bool PraiseView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

void PraiseViewDemo::Start() { PraiseView::ShowView(); }

}  // namespace LurvikGames::LvGameSDK::Rate
