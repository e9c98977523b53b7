// The request load test's two rules of its own: it loads a server on this machine only,
// and each request's body carries its keys in a fixed order with the request's number.
#include "debug/tests/test_encryption_http.h"

#include <gtest/gtest.h>

namespace {

using Pelorin::Tools::TestEncryptionHttp;

TEST(TestEncryptionHttp, LoadsOnlyAServerOnThisMachine) {
  const struct {
    const char* url;
    bool local;
  } cases[] = {
      {"http://127.0.0.1:18080", true},
      {"http://localhost:18080/", true},
      {"http://[::1]:18080", true},
      {"127.0.0.1", true},
      {"https://zintaro.example", false},
      {"http://127.0.0.1.example.com", false},
      {"http://localhost.example:80", false},
      {"http://10.0.0.1:18080", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TestEncryptionHttp::IsLocalServer(c.url), c.local) << c.url;
}

TEST(TestEncryptionHttp, EachBodyNamesItsRequestAfterTheFixedKeys) {
  EXPECT_EQ(TestEncryptionHttp::RequestJson("m1", "u2", 9999),
            R"({"matchUid":"m1","gid":15,"uid":"u2","appVersion":"1.2.0","num":9999})");
}

}  // namespace
