/*
 * Keeps accounts, logins and stored replies in one SQLite file. Each query prepares its own
 * statement, binds the values and steps it, and SQLite's failures surface as `StoreError`. Login
 * tokens are kept only as SHA-256 hashes, so lookups hash the token they are given. No query
 * method opens a transaction itself: a caller whose reads and writes must hold together puts a
 * `Store::Transaction` around them and calls `Commit`.
 */
#include "store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>

#include <fmt/format.h>

namespace zintaro::server {

namespace {

// The first account number: uids read as short numbers, never 0 or the robot's.
constexpr std::int64_t kFirstUid = 100001;
// Written in hex, a token has 64 characters.
constexpr int kTokenBytes = 32;

// Run at every opening, and existing tables are left as they are. The keys allow one account per
// device and one reply per token and `seq`.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  uid TEXT PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, doc TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS logins(
  token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS logins_by_uid ON logins(uid);
CREATE TABLE IF NOT EXISTS replies(
  token_hash TEXT NOT NULL, seq TEXT NOT NULL, path TEXT NOT NULL, status INTEGER NOT NULL,
  body TEXT NOT NULL, PRIMARY KEY(token_hash, seq));
)";

// Two lowercase digits a byte, zeros kept: the bytes 10 and 255 give "0aff".
std::string HexOf(const unsigned char* bytes, std::size_t count) {
  std::string out;
  out.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) out += fmt::format("{:02x}", bytes[i]);
  return out;
}

/// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) Fail("prepare");
  }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
  // SQLite copy the text, so a temporary such as a fresh hash may be gone before `Step`.
  Statement& Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
      Fail("bind");
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail("bind");
    return *this;
  }
  /// True while a row is there to read.
  bool Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    // INSERT, UPDATE and DELETE end with SQLITE_DONE and give false, which is no failure. A broken
    // UNIQUE or key constraint throws here.
    if (rc != SQLITE_DONE) Fail("step");
    return false;
  }
  std::string Text(int column) const {
    // The text must be fetched before its length, since fetching may convert the value. NULL reads
    // as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw StoreError(fmt::format("store {} failed: {}", what, sqlite3_errmsg(_db)));
  }
  sqlite3* _db;
  sqlite3_stmt* _stmt = nullptr;
};

// Relies on the SELECT naming uid, device_id and doc in this order.
Account ReadAccount(const Statement& row) {
  return Account{.uid = row.Text(0), .deviceId = row.Text(1), .doc = row.Text(2)};
}

}  // namespace

struct Store::Db {
  sqlite3* handle = nullptr;
  // Also runs when opening fails: SQLite usually hands out a handle even then, for the error text,
  // and it must still be closed.
  ~Db() { sqlite3_close(handle); }
};

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    throw StoreError("SHA-256 failed");
  return HexOf(digest.data(), size);
}

Store::Store(const std::filesystem::path& file) : _db(std::make_unique<Db>()) {
  if (sqlite3_open(file.c_str(), &_db->handle) != SQLITE_OK)
    throw StoreError(fmt::format("cannot open the store {}: {}", file.string(), sqlite3_errmsg(_db->handle)));
  // Waits up to 5 s for another connection's lock before a command fails as busy.
  sqlite3_busy_timeout(_db->handle, 5000);
  // WAL with full syncs: a committed answer survives the process being killed and
  // the machine losing power alike.
  Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  Exec(kSchema);
}

Store::~Store() = default;

void Store::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db->handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied first, because the next line frees SQLite's text.
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw StoreError(fmt::format("store command failed: {}", message));
  }
}

// IMMEDIATE takes the write lock at the start, so no other connection can write between this one's
// reads and writes. SQLite does not nest BEGIN, so a second transaction on the same store throws.
Store::Transaction::Transaction(Store& store) : _store(store) { _store.Exec("BEGIN IMMEDIATE"); }

Store::Transaction::~Transaction() {
  // Calls SQLite directly and ignores the result, since `Exec` could throw out of a destructor.
  if (!_done) sqlite3_exec(_store._db->handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() {
  _store.Exec("COMMIT");
  // Set only after COMMIT has succeeded; if it throws, the destructor rolls back.
  _done = true;
}

std::optional<Account> Store::FindAccount(std::string_view uid) {
  Statement row(_db->handle, "SELECT uid, device_id, doc FROM accounts WHERE uid = ?");
  row.Bind(1, uid);
  if (!row.Step()) return std::nullopt;
  return ReadAccount(row);
}

std::optional<Account> Store::FindAccountByDevice(std::string_view deviceId) {
  Statement row(_db->handle, "SELECT uid, device_id, doc FROM accounts WHERE device_id = ?");
  row.Bind(1, deviceId);
  if (!row.Step()) return std::nullopt;
  return ReadAccount(row);
}

std::vector<Account> Store::ListAccounts() {
  // Uids are stored as text, which would sort "1000000" before "999999"; the cast orders them as
  // numbers.
  Statement rows(_db->handle, "SELECT uid, device_id, doc FROM accounts ORDER BY CAST(uid AS INTEGER)");
  std::vector<Account> accounts;
  while (rows.Step()) accounts.push_back(ReadAccount(rows));
  return accounts;
}

// The new uid is one above the highest: an empty table gives max(0 + 1, 100001) = 100001, and a
// highest of 100005 gives 100006. A device that already has an account makes the insert throw.
Account Store::CreateAccount(std::string_view deviceId, std::int64_t nowMs) {
  Statement last(_db->handle, "SELECT COALESCE(MAX(CAST(uid AS INTEGER)), 0) FROM accounts");
  last.Step();
  Account account{.uid = std::to_string(std::max(last.Int(0) + 1, kFirstUid)),
                  .deviceId = std::string(deviceId),
                  .doc = "{}",
                  .isNew = true};
  Statement insert(_db->handle, "INSERT INTO accounts(uid, device_id, doc, created_ms) VALUES(?, ?, ?, ?)");
  insert.Bind(1, account.uid).Bind(2, account.deviceId).Bind(3, account.doc).Bind(4, nowMs).Step();
  return account;
}

// Writes the document only. An unknown uid changes no row and raises no error.
void Store::SaveAccount(const Account& account) {
  Statement update(_db->handle, "UPDATE accounts SET doc = ? WHERE uid = ?");
  update.Bind(1, account.doc).Bind(2, account.uid).Step();
}

std::string Store::IssueToken(std::string_view uid, std::int64_t nowMs) {
  std::array<unsigned char, kTokenBytes> bytes{};
  if (RAND_bytes(bytes.data(), kTokenBytes) != 1) throw StoreError("no random bytes for a token");
  std::string token = HexOf(bytes.data(), bytes.size());
  // An account has one login at a time: the new token ends the one before it.
  Statement drop(_db->handle, "DELETE FROM logins WHERE uid = ?");
  drop.Bind(1, uid).Step();
  Statement insert(_db->handle, "INSERT INTO logins(token_hash, uid, created_ms) VALUES(?, ?, ?)");
  insert.Bind(1, Sha256Hex(token)).Bind(2, uid).Bind(3, nowMs).Step();
  // The plain token exists only in this return value and cannot be read back from the store.
  return token;
}

std::optional<std::string> Store::UidOfToken(std::string_view token) {
  if (token.empty()) return std::nullopt;
  Statement row(_db->handle, "SELECT uid FROM logins WHERE token_hash = ?");
  row.Bind(1, Sha256Hex(token));
  if (!row.Step()) return std::nullopt;
  return row.Text(0);
}

std::optional<StoredReply> Store::FindReply(std::string_view token, std::string_view seq) {
  Statement row(_db->handle, "SELECT path, status, body FROM replies WHERE token_hash = ? AND seq = ?");
  row.Bind(1, Sha256Hex(token)).Bind(2, seq);
  if (!row.Step()) return std::nullopt;
  return StoredReply{.path = row.Text(0), .status = static_cast<int>(row.Int(1)), .body = row.Text(2)};
}

// A plain INSERT: a second reply for the same token and `seq` throws and leaves the first in
// place.
void Store::SaveReply(std::string_view token, std::string_view seq, const StoredReply& reply) {
  Statement insert(_db->handle,
                   "INSERT INTO replies(token_hash, seq, path, status, body) VALUES(?, ?, ?, ?, ?)");
  insert.Bind(1, Sha256Hex(token)).Bind(2, seq).Bind(3, reply.path).Bind(4, std::int64_t{reply.status});
  insert.Bind(5, reply.body).Step();
}

}  // namespace zintaro::server
