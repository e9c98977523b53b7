// The profile screens' compiled rules: the nickname's length measure, the picker
// items' selection and their grid rows, the first avatar's click rule, the nickname
// dialog's back key and timed close, and the community popup's one close handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/graphics/ui_image.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/profile/ui_change_nick_name.h"
#include "ui/profile/ui_language_views.h"
#include "ui/profile/ui_picker_cells.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;

// Tests the profile widgets on small object trees made in code, stepping the application by hand
// instead of running it. MakeItem builds the tree an item view expects and Avatar the record it
// shows; a test binds the two with SetData and then selects or clicks. The dialog and popup tests
// open a view, close it, and use Run to see when its object goes. The social picture and the
// back-key records live in singletons, so TearDown clears them along with the scenes and the
// application.
class ProfileViews : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Shutdown();
    engine::Application::Reset();
    // Installed after the reset, so the frames that Run steps have the motion systems the timed
    // closes use.
    engine::InstallMotionSystems();
  }
  void TearDown() override {
    // A picture left here would let the first avatar take clicks in a later test.
    Services::HttpService::Instance()->UserFBIcon = nullptr;
    Managers::MobileTaskManager::Instance().Clear();
    engine::SceneManager::Shutdown();
    engine::Application::Reset();
  }
  static void Run(float seconds) {
    // Sixty steps stand for a second, and one more is added so that a cut-off fraction never
    // leaves the run short: 0.1 s gives 6 + 1 = 7 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  /// An item view with its container, light and picture, as the layout makes it.
  template <class Item>
  static Ref<Item> MakeItem(const Ref<engine::Transform>& parent = nullptr) {
    auto object = SceneObject::CreateWith<engine::RectTransform>("Item", parent);
    auto container = SceneObject::CreateWith<engine::RectTransform>("Container", object->GetTransform());
    for (const char* part : {"Frame", "Light", "Picture"})
      SceneObject::CreateWith<engine::RectTransform>(part, container->GetTransform())
          ->AddComponent<engine::UiImage>();
    // The view is added once its container and images exist, so that it can find them.
    return object->AddComponent<Item>();
  }
  // Records share one icon name and differ only by id, so tests tell them apart by the record
  // itself.
  static Ref<Datas::ChangeAvataData> Avatar(int id) {
    auto data = engine::MakeRef<Datas::ChangeAvataData>();
    data->avataConfig = engine::MakeRef<Datas::AvataConfig>();
    data->avataConfig->id = id;
    data->avataConfig->avataIcon = "DefaultUserIcon";
    return data;
  }
};

TEST_F(ProfileViews, ANicknameCountsOneForAsciiAndTwoForAnythingElse) {
  // The two Chinese characters give 2 + 2, and "Zoë" gives 1 + 1 + 2. A question mark is the
  // exception among ASCII characters: it counts two, so "a?" is 3. The octopus counts two as one
  // whole character, not once per byte, and tag characters count like any others.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0}, {"abc", 3}, {"a?", 3}, {"名字", 4}, {"Zoë", 4}, {"🐙x", 3}, {"<b>", 3},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(UIChangeNickName::GetLength(text), length) << text;
}

TEST_F(ProfileViews, SelectionRaisesOncePerChangeAndLightsOnlyTheViewThatShowsTheItem) {
  auto data = Avatar(3);
  std::vector<bool> heard;
  data->selectedChanged.Add([&](bool on) { heard.push_back(on); });
  // A fresh record is not selected, so this sets the value it already has.
  data->Selected(false);
  EXPECT_TRUE(heard.empty()) << "setting the value it has raises nothing";
  data->Selected(true);
  data->Selected(true);
  data->Selected(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  // Two item views; the first moves on to another item, so only the second lights.
  auto first = MakeItem<UIAvataCellItemView>();
  auto second = MakeItem<UIAvataCellItemView>();
  first->SetData(0, data, nullptr);
  second->SetData(0, data, nullptr);
  // The first view must stop listening to the old record here. If it kept its handler, selecting
  // that record would light a view that shows another avatar.
  first->SetData(1, Avatar(4), nullptr);
  data->Selected(true);
  EXPECT_TRUE(second->_selectLight->Owner().ActiveSelf());
  EXPECT_FALSE(first->_selectLight->Owner().ActiveSelf());
}

TEST_F(ProfileViews, AGridRowShowsItsItemsAndEmptyPlacesPastTheList) {
  auto row = SceneObject::CreateWith<engine::RectTransform>("Row");
  for (int i = 0; i < 4; ++i) MakeItem<UIAvataCellItemView>(row->GetTransform());
  // The row collects its item views from its children, so the four items are made before it.
  auto cells = row->AddComponent<UIAvataCells>();
  ASSERT_EQ(cells->rowCellViews.size(), 4u);
  std::vector<Ref<Datas::ChangeAvataData>> list;
  for (int i = 0; i < 10; ++i) list.push_back(Avatar(i + 1));
  // The row starts at item 8 of 10, so its places stand for 8, 9, 10 and 11, and the last two lie
  // past the list.
  cells->SetData(list, 8, nullptr);
  EXPECT_EQ(cells->rowCellViews[0]->_data, list[8]);
  EXPECT_EQ(cells->rowCellViews[1]->DataIndex, 9);
  for (int i : {2, 3}) {
    EXPECT_FALSE(cells->rowCellViews[static_cast<std::size_t>(i)]->_data);
    // An empty place hides its container and keeps no record, so a reused row can't go on showing
    // an old avatar.
    EXPECT_FALSE(cells->rowCellViews[static_cast<std::size_t>(i)]->container->ActiveSelf());
  }
}

TEST_F(ProfileViews, TheFirstAvatarStandsForTheSocialPicture) {
  auto item = MakeItem<UIAvataCellItemView>();
  int clicks = 0;
  item->SetData(0, Avatar(0), [&](Ref<UIAvataCellItemView>) { ++clicks; });
  item->OnSelected();
  EXPECT_EQ(clicks, 0) << "no social picture: the first avatar takes no click";

  auto picture = engine::Sprite::Create(engine::Texture::Create(engine::Image(2, 2)));
  Services::HttpService::Instance()->UserFBIcon = picture;
  // The item is bound again now that the picture exists; it then shows that picture in place of
  // the avatar's own icon, and takes clicks.
  item->SetData(0, Avatar(0), [&](Ref<UIAvataCellItemView>) { ++clicks; });
  EXPECT_EQ(item->_avataPanel->sprite, picture);
  item->OnSelected();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProfileViews, TheBackKeyClosesTheNicknameDialogAfterItsClosingClip) {
  auto object = SceneObject::CreateWith<engine::RectTransform>("ChangeNickNameView");
  auto dialog = object->AddComponent<UIChangeNickName>();
  // Init runs twice and Open follows, yet the back key may find only one record. With two, a
  // second press would be spent on a dialog already closing.
  dialog->Init();
  dialog->Init(Types::ChangeNameType::NoviceGuide);
  dialog->Open();  // the home page opens it once more: one record all the same
  EXPECT_EQ(dialog->_changeType, Types::ChangeNameType::NoviceGuide);
  EXPECT_EQ(Managers::MobileTaskManager::Instance().Records().size(), 1u);
  EXPECT_TRUE(Managers::MobileTaskManager::Instance().CloseTopViewWrapper()) << "the key is used up";
  // 0.1 s lies inside the closing clip and 0.4 s in all lies past it, so the two checks bracket
  // the moment the object is destroyed.
  Run(0.1f);
  EXPECT_TRUE(object->IsAlive()) << "the closing clip plays first";
  Run(0.3f);
  EXPECT_FALSE(object->IsAlive());
}

TEST_F(ProfileViews, TheCommunityPopupClosesOnceAndGoes) {
  auto object = SceneObject::CreateWith<engine::RectTransform>("OfficialCommunityView");
  auto window = SceneObject::CreateWith<engine::RectTransform>("Window", object->GetTransform());
  auto body = SceneObject::CreateWith<engine::RectTransform>("Body", window->GetTransform());
  // The button sits at Window/Body/CloseButton under the popup, and the popup's Init has to hook
  // it up there.
  auto button = SceneObject::CreateWith<engine::RectTransform>("CloseButton", body->GetTransform())
                    ->AddComponent<engine::Button>();
  auto popup = object->AddComponent<UIOfficailCommunityView>();
  int closed = 0;
  popup->OnClosed = [&] { ++closed; };
  popup->Init();
  // A second Init must not add the close handler again; with two of them one click would count two
  // closes.
  popup->Init();
  popup->Open(false);
  button->onClick();
  // The close is reported during the click, while the object goes within the next few frames.
  EXPECT_EQ(closed, 1);
  Run(0.05f);
  EXPECT_FALSE(object->IsAlive());
}

}  // namespace
}  // namespace Pelorin::Match3::Views
