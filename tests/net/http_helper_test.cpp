// The scripts' HTTP helpers: sequence numbers, the error record, and headers as
// JSON that stays JSON whatever the server puts in a header.
#include "net/http_helper.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace Pelorin::Tools {
namespace {

TEST(HttpHelperTest, HeadersBecomeJsonOfTheSameShapeWithEveryTextEscaped) {
  // A list of pairs, because a header name can repeat. The two Set-Cookie values must end up in
  // one array, in the order they arrived.
  const std::vector<std::pair<std::string, std::string>> answer = {
      {"ETag", "W/\"abc\""}, {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=\\2"}, {"X-Odd", "line\nbreak"}};
  const std::string listed = HttpHelper::Headers2String(answer);
  EXPECT_EQ(listed, R"({"ETag":["W/\"abc\""],"Set-Cookie":["a=1","b=\\2"],"X-Odd":["line\nbreak"]})");
  // The second key holds quotes and a comma. Written unescaped, it would close its own string and
  // add an "injected" member, making three members instead of two.
  const std::map<std::string, std::string> single = {{"ETag", "\"x\""}, {"k\",\"injected\":\"1", "v"}};
  const std::string plain = HttpHelper::Headers2String(single);
  auto parsed = engine::Json::Parse(plain);
  ASSERT_TRUE(parsed) << plain;
  EXPECT_EQ(parsed->AsObject()->size(), 2u);  // no key slipped in
  EXPECT_EQ(parsed->StringOr("ETag", ""), "\"x\"");
  EXPECT_EQ(HttpHelper::Headers2String(std::map<std::string, std::string>()), "{}");
}

TEST(HttpHelperTest, SequenceNumbersStartAtOneAndTheErrorRecordKeepsItsKeyOrder) {
  // The counter is static, so it is reset to keep the result independent of other tests. GetSeq
  // raises it before returning, hence 1 and then 2.
  HttpHelper::Seq = 0;
  EXPECT_EQ(HttpHelper::GetSeq(), 1);
  EXPECT_EQ(HttpHelper::GetSeq(), 2);
  EXPECT_EQ(HttpHelper::WriteError(-5, "HTTPTimer_Timeout", 7, "http://h/x", 1.5f),
            R"({"code":-5,"error_msg":"HTTPTimer_Timeout","seq":7,"url":"http://h/x","duration":1.5})");
  std::map<std::string, std::string> map = {{"a", "1"}};
  // Adding an existing key replaces its value, 1 by 2, and removing the absent "x" changes
  // nothing.
  HttpHelper::Add2Dict("a", "2", map);
  HttpHelper::Add2Dict("b", "3", map);
  HttpHelper::RemoveDict("x", map);
  EXPECT_EQ(map, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
}

}  // namespace
}  // namespace Pelorin::Tools
