#include "core/match3_util.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::IdType;

TEST(Match3Util, GoodsKindsByIdRange) {
  const std::pair<std::int32_t, IdType> cases[] = {
      {1, IdType::coin},    {3, IdType::Firecount},     {15, IdType::Spin},     {12, IdType::None},
      {200, IdType::None},  {999, IdType::None},        {1000, IdType::None},   {1001, IdType::Stickers},
      {20001, IdType::Box}, {148999, IdType::CardSkin}, {149000, IdType::None}, {0, IdType::None},
  };
  for (auto [id, type] : cases) EXPECT_EQ(Match3Util::GetIdType(id), type) << id;
  EXPECT_EQ(Match3Util::GetFireCountType(2), Datas::FireCountType::FiveFire);
  EXPECT_EQ(Match3Util::GetFireCountType(4), Datas::FireCountType::None);
  EXPECT_TRUE(Match3Util::IsFreePerks(202));
  EXPECT_FALSE(Match3Util::IsFreePerks(203));
  EXPECT_FALSE(Match3Util::IsFreePerks(204)) << "no such perk";
  EXPECT_TRUE(Match3Util::CheckCardCancel(123));
}

TEST(Match3Util, DefaultNickNameTakesTheLastSixCharacters) {
  EXPECT_EQ(Match3Util::GetDefaultNickName("0123456789"), "用户456789");
  EXPECT_EQ(Match3Util::GetDefaultNickName("4321"), "用户4321");
  EXPECT_EQ(Match3Util::GetDefaultNickName("玩家一二三四五六"), "用户一二三四五六");
  EXPECT_EQ(Match3Util::GetDefaultNickName(""), "");
}

TEST(Match3Util, SmallPrizesOrderedByCups) {
  const auto prizes = Match3Util::GetSmallPrize("30:5,2|10:7,1|20:1,1;2,2|10:8,3");
  ASSERT_EQ(prizes.Count(), 3);
  EXPECT_EQ(prizes[0]->cro, 10);
  EXPECT_EQ(prizes[0]->id, 7);
  EXPECT_EQ(prizes[1]->id, 8) << "equal cups keep their order";
  EXPECT_EQ(prizes[2]->cro, 30);
  EXPECT_EQ(prizes[2]->count, 2);
  EXPECT_EQ(Match3Util::GetSmallPrize("").Count(), 0);
  EXPECT_THROW(Match3Util::GetSmallPrize("x:1,2"), engine::ArgumentError);
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities
