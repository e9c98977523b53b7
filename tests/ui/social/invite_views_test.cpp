// The inviter's prize row: the invitee's name or the default one, a picture kept only
// for the invitee shown, the prize's place (its cell, or the container's middle), and
// no animation callbacks without an animation player; the popup's own row has every part
// its view takes.
#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "core/match3_util.h"
#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "ui/social/invite_views.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;

// The first tests use a small row written out here, which keeps the sizes and parts they depend on
// in view. The popup's real layout is loaded only by the test that checks its parts.
class InviteRewardRow : public testing::ViewCanvasTest {
 protected:
  void SetUp() override {
    ViewCanvasTest::SetUp();
    // The component entry names no references, so the view has to find its parts by the names of
    // the children, and renaming one here would leave that part unset. The container's width of
    // 400 and its pivot at the left edge also enter the position worked out in the prize test.
    auto object = engine::LayoutLoader::BuildSource(R"(
      return { name = "Row", rect = { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, size = {900, 200} },
        components = { { type = "UIInviteFriendsRewardItemView" } },
        children = {
          { name = "Background", image = {} },
          { name = "Count", text = { value = "1" } },
          { name = "NoReward", text = { value = "" } },
          { name = "Reward", children = { { name = "Name", text = { value = "" } },
                                           { name = "Avatar", image = {} } } },
          { name = "Gifts", rect = { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, pivot = {0, 0.5},
            size = {400, 100} }, children = { { name = "Gift", image = {} } } },
        } })",
                                                    "Row", zintaro::testing::ContentDir(), canvas);
    row = object->GetComponent<UIInviteFriendsRewardItemView>();
  }
  void TearDown() override {
    // The reference is let go before the base class takes down the canvas that the row stands
    // under.
    row = nullptr;
    ViewCanvasTest::TearDown();
  }
  static Ref<Datas::InviteFriendsInvitedUser> User(const std::string& uid, const std::string& name,
                                                   const std::string& icon) {
    auto user = engine::MakeRef<Datas::InviteFriendsInvitedUser>();
    user->uid = uid;
    user->nickname = name;
    user->icon = icon;
    return user;
  }
  Ref<UIInviteFriendsRewardItemView> row;
};

TEST_F(InviteRewardRow, ANameIsShownAsTypedOrAsTheDefault) {
  ASSERT_TRUE(row && row->_nickNameTxt);
  // Tags, quotes and an emoji show that the label takes the name literally.
  const std::string typed = R"(<i>Bo</i> "B" 🐙)";
  row->ShowUserInfo(User("8", typed, ""));
  EXPECT_EQ(row->_nickNameTxt->Text(), typed);
  // An empty name counts as none, and the default is then made from the uid, here 9.
  row->ShowUserInfo(User("9", "", ""));
  EXPECT_EQ(row->_nickNameTxt->Text(), Utilities::Match3Util::GetDefaultNickName("9"));
}

TEST_F(InviteRewardRow, APictureIsKeptOnlyForTheInviteeShown) {
  auto picture = [] { return engine::Sprite::Create(engine::Texture::Create(engine::Image(2, 2))); };
  // The invitee is first shown without an icon, and the address is then written into the bound
  // record, so each picture that arrives is one the test hands over.
  row->ShowUserInfo(User("8", "Bo", ""));
  row->_userData->icon = "http://pictures.test/bo.png";
  auto late = picture();
  // The address given with the sprite differs from the record's icon, so the sprite belongs to an
  // invitee no longer shown. The row must destroy it, as nothing else will.
  row->OnAvatarArrived(late, "http://pictures.test/old.png");
  EXPECT_FALSE(late->IsAlive()) << "a picture for another invitee is destroyed";
  auto own = picture();
  row->OnAvatarArrived(own, "http://pictures.test/bo.png");
  EXPECT_EQ(row->_avatarImg->sprite, own);
  // The accepted sprite is the row's own to destroy, and showing an invitee without a picture must
  // not leave it alive.
  row->ShowUserInfo(User("9", "Cy", ""));
  EXPECT_FALSE(own->IsAlive()) << "the downloaded picture goes when the row moves on";
}

TEST_F(InviteRewardRow, APrizeFliesFromItsCellOrTheContainersMiddle) {
  ASSERT_TRUE(row->_contentRect);
  auto cell = row->_contentRect->GetTransform()->Find("Gift");
  ASSERT_TRUE(cell);
  // The cell is registered by hand under the prize's id, which is the key the lookup uses.
  row->GiftDict.Set(20017, Ref<engine::Component>(cell));
  // The call does two things: it returns the cell's place and hides the cell. A caller that asks
  // only for the place would still make the prize vanish from the row.
  const auto at = row->GetRewardContentCenter(20017);
  EXPECT_FALSE(cell->Owner().ActiveSelf()) << "the cell hides as its prize flies";
  EXPECT_EQ(at, cell->Position());
  // No cell is registered under 1, so the container's middle is the fallback.
  const auto middle = row->GetRewardContentCenter(1);
  // The pivot is at the left edge, so the middle lies half the width to the right: 0.5 * 400 = 200
  // layout units, which at 0.01 world units each is 2. Vertically the pivot is already in the
  // middle, so y needs no offset.
  EXPECT_FLOAT_EQ(middle.x, row->_contentRect->Position().x + 0.5f * 400.0f * 0.01f);
  EXPECT_FLOAT_EQ(middle.y, row->_contentRect->Position().y);
}

// The popup's own row holds every part its view takes: the joined friend's name and
// picture under the part shown for a taken slot, the open slot's part, the slot's
// number, the goods and the lit background.
TEST_F(InviteRewardRow, ThePopupsRowHasEveryPartOfItsView) {
  // Declared outside the assertion because the macro runs its statement in a scope of its own, and
  // the popup is needed afterwards.
  Ref<engine::SceneObject> popup;
  ASSERT_NO_THROW(popup = engine::LayoutLoader::BuildFile("layouts/home/InviteFriendsView.lua",
                                                          zintaro::testing::ContentDir(), canvas));
  auto sheet = popup->GetTransform()->Find("Dialog/Window/Body/InviterPrizes");
  ASSERT_TRUE(sheet);
  auto templ = sheet->Find("Body/List/Body/Viewport/Content/RewardRow");
  ASSERT_TRUE(templ);
  // The sheet is switched on before the row inside it, so the row is active together with its
  // parent when its parts are read.
  sheet->Owner().SetActive(true);
  templ->Owner().SetActive(true);
  auto view = templ->Owner().GetComponent<UIInviteFriendsRewardItemView>();
  ASSERT_TRUE(view);
  // Gives a part as its parent's name and its own, such as Reward/Name, which tells it from a part
  // of the same name elsewhere. A null part becomes "none", so a missing part fails as a readable
  // mismatch and not as a crash.
  const auto name = [](const engine::Component* part) -> std::string {
    if (!part) return "none";
    const auto parent = part->Owner().GetTransform()->Parent();
    return (parent ? parent->Owner().Name() + "/" : "") + part->Owner().Name();
  };
  // A scene object is no component, so it is named through its transform, and a null one again
  // gives "none".
  const auto object = [&](const Ref<engine::SceneObject>& part) {
    return name(part ? part->GetTransform().Get() : nullptr);
  };
  EXPECT_EQ(object(view->_rewardObj), "RewardRow/Reward");
  EXPECT_EQ(object(view->_noRewardObj), "RewardRow/NoReward");
  EXPECT_EQ(object(view->_rewardItemBg), "RewardRow/Background");
  EXPECT_EQ(name(view->_nickNameTxt.Get()), "Reward/Name");
  EXPECT_EQ(name(view->_avatarImg.Get()), "Reward/Avatar");
  EXPECT_EQ(name(view->_invitePlayerCountTxt.Get()), "RewardRow/Count");
  EXPECT_EQ(name(view->_contentRect.Get()), "RewardRow/Gifts");
}

// The row's layout has no animation player, so both calls must drop their callbacks. The two
// seconds rule out one that comes late. Code that has to go on after the animation cannot depend
// on the callback alone.
TEST_F(InviteRewardRow, WithoutAnAnimationPlayerNoCallbackComes) {
  int called = 0;
  row->PlayUserJoinedAnimation([&] { ++called; });
  row->PlayRewardDoneAnimation([&] { ++called; });
  Run(2.0f);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
