// The inviter's prize row: the invitee's name or the default one, a picture kept only
// for the invitee shown, the prize's place (its cell, or the container's middle), and
// no animation callbacks without an animation player.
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

class InviteRewardRow : public testing::ViewCanvasTest {
 protected:
  void SetUp() override {
    ViewCanvasTest::SetUp();
    auto object = engine::LayoutLoader::BuildSource(R"(
      return { name = "Row", rect = { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, size = {900, 200} },
        components = { { type = "UIInviteFriendsRewardItemView" } },
        children = {
          { name = "Reward", children = { { name = "Name", text = { value = "" } },
                                           { name = "Avatar", image = {} } } },
          { name = "Gifts", rect = { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, pivot = {0, 0.5},
            size = {400, 100} }, children = { { name = "Gift", image = {} } } },
        } })",
                                                    "Row", zintaro::testing::ContentDir(), canvas);
    row = object->GetComponent<UIInviteFriendsRewardItemView>();
  }
  void TearDown() override {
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
  const std::string typed = R"(<i>Bo</i> "B" 🐙)";
  row->ShowUserInfo(User("8", typed, ""));
  EXPECT_EQ(row->_nickNameTxt->Text(), typed);
  row->ShowUserInfo(User("9", "", ""));
  EXPECT_EQ(row->_nickNameTxt->Text(), Utilities::Match3Util::GetDefaultNickName("9"));
}

TEST_F(InviteRewardRow, APictureIsKeptOnlyForTheInviteeShown) {
  auto picture = [] { return engine::Sprite::Create(engine::Texture::Create(engine::Image(2, 2))); };
  row->ShowUserInfo(User("8", "Bo", ""));
  row->_userData->icon = "http://pictures.test/bo.png";
  auto late = picture();
  row->OnAvatarArrived(late, "http://pictures.test/old.png");
  EXPECT_FALSE(late->IsAlive()) << "a picture for another invitee is destroyed";
  auto own = picture();
  row->OnAvatarArrived(own, "http://pictures.test/bo.png");
  EXPECT_EQ(row->_avatarImg->sprite, own);
  row->ShowUserInfo(User("9", "Cy", ""));
  EXPECT_FALSE(own->IsAlive()) << "the downloaded picture goes when the row moves on";
}

TEST_F(InviteRewardRow, APrizeFliesFromItsCellOrTheContainersMiddle) {
  ASSERT_TRUE(row->_contentRect);
  auto cell = row->_contentRect->GetTransform()->Find("Gift");
  ASSERT_TRUE(cell);
  row->GiftDict.Set(20017, Ref<engine::Component>(cell));
  const auto at = row->GetRewardContentCenter(20017);
  EXPECT_FALSE(cell->Owner().ActiveSelf()) << "the cell hides as its prize flies";
  EXPECT_EQ(at, cell->Position());
  const auto middle = row->GetRewardContentCenter(1);
  EXPECT_FLOAT_EQ(middle.x, row->_contentRect->Position().x + 0.5f * 400.0f * 0.01f);
  EXPECT_FLOAT_EQ(middle.y, row->_contentRect->Position().y);
}

TEST_F(InviteRewardRow, WithoutAnAnimationPlayerNoCallbackComes) {
  int called = 0;
  row->PlayUserJoinedAnimation([&] { ++called; });
  row->PlayRewardDoneAnimation([&] { ++called; });
  Run(2.0f);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
