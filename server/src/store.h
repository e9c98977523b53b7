// The server's accounts, logins and remembered answers in one SQLite file. Every
// request runs in one transaction, so an answer the server has sent is on disk
// with everything it changed, and a repeated request finds the first answer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zintaro::server {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Account {
  std::string uid;
  std::string deviceId;
  std::string doc;  // the account's JSON document, as the handlers see it
  bool isNew = false;
};

struct StoredReply {
  std::string path;
  int status = 200;  // the HTTP status it went out with
  std::string body;
};

class Store {
 public:
  /// Opens (or creates) the store; ":memory:" gives one that lives as long as this object.
  explicit Store(const std::filesystem::path& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// One write transaction: rolled back unless committed before it goes.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Store& _store;
    bool _done = false;
  };

  std::optional<Account> FindAccount(std::string_view uid);
  std::optional<Account> FindAccountByDevice(std::string_view deviceId);
  /// A new account for a device, numbered after the last; `doc` is filled in later.
  Account CreateAccount(std::string_view deviceId, std::int64_t nowMs);
  void SaveAccount(const Account& account);
  /// Every account, in the order they were made.
  std::vector<Account> ListAccounts();

  /// A fresh random token for `uid`; earlier tokens of that account stop working.
  /// Only a digest of it is kept.
  std::string IssueToken(std::string_view uid, std::int64_t nowMs);
  /// The account a token belongs to; empty for an unknown one.
  std::optional<std::string> UidOfToken(std::string_view token);

  /// The first answer given to `seq` within the login of `token`.
  std::optional<StoredReply> FindReply(std::string_view token, std::string_view seq);
  void SaveReply(std::string_view token, std::string_view seq, const StoredReply& reply);

 private:
  struct Db;
  void Exec(const char* sql);
  std::unique_ptr<Db> _db;
};

/// The SHA-256 of a text as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

}  // namespace zintaro::server
