// The store keeps accounts, logins and answers across reopening, and keeps no
// token in the clear.
#include "store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server_test_support.h"

namespace zintaro::server {
namespace {

TEST(StoreTest, WhatWasCommittedIsThereAfterReopeningAndWhatWasNotIsGone) {
  testing::TempDir dir;
  const auto file = dir.Path() / "store.db";
  std::string token, uid;
  {
    Store store(file);
    Store::Transaction kept(store);
    Account account = store.CreateAccount("device", 1);
    account.doc = R"({"coin":5})";
    store.SaveAccount(account);
    token = store.IssueToken(account.uid, 1);
    // The answer is stored under the token and the sequence "0" together; below, the same token
    // with "1" finds nothing.
    store.SaveReply(token, "0", {.path = "A/b", .status = 200, .body = "first"});
    kept.Commit();
    uid = account.uid;
    // Never committed: it ends with the block, before the store it refers to, and takes the
    // account "other" with it.
    Store::Transaction dropped(store);
    store.CreateAccount("other", 2);
  }
  Store store(file);
  EXPECT_EQ(store.FindAccountByDevice("device")->doc, R"({"coin":5})");
  EXPECT_FALSE(store.FindAccountByDevice("other"));
  EXPECT_EQ(store.UidOfToken(token), uid);
  EXPECT_EQ(store.FindReply(token, "0")->body, "first");
  EXPECT_FALSE(store.FindReply(token, "1"));
  EXPECT_FALSE(store.UidOfToken(""));

  // Searches the raw bytes of the file, so a token written as plain text would be found wherever
  // it stood.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str().find(token), std::string::npos);
}

TEST(StoreTest, AccountsAreNumberedAndTokensAreRandomAndReplaced) {
  Store store(":memory:");
  // Declarators in one statement are initialised from left to right, so a is the first account and
  // b the second.
  const Account a = store.CreateAccount("a", 0), b = store.CreateAccount("b", 0);
  EXPECT_EQ(a.uid, "100001");
  EXPECT_EQ(b.uid, "100002");
  // Both tokens are for the same account: issuing the second ends the first, which no longer leads
  // to a uid.
  const std::string first = store.IssueToken(a.uid, 0), second = store.IssueToken(a.uid, 0);
  EXPECT_EQ(first.size(), 64u);
  EXPECT_NE(first, second);
  EXPECT_FALSE(store.UidOfToken(first));
  EXPECT_EQ(store.UidOfToken(second), a.uid);
}

}  // namespace
}  // namespace zintaro::server
