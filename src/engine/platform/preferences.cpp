/*
 * Keeps typed values in one in-memory store that loads its file on first access and marks itself
 * changed when a value really differs. Getters and setters go through Loaded, so none of them sees
 * the store before its file has been read. Save turns the whole map into one JSON object and
 * replaces the file in a single rename. The first load also registers a save at exit. No lock
 * guards the store, so callers must not use it from several threads at once.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine {

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

using Value = std::variant<std::int32_t, float, std::string>;

struct Store {
  std::optional<fs::path> file;                      // empty until first use: then the data folder's
  std::map<std::string, Value, std::less<>> values;  // ordered: the file keeps a stable order
  bool loaded = false;
  bool changed = false;
};

// Never destroyed, so the save at exit below always finds it.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

fs::path DefaultFile() { return DataFolder::Path() / "preferences.json"; }

// Integers are stored as JSON integers, floats as JSON reals, texts as strings,
// so each value reads back with the type it was written with.
std::optional<Value> FromJson(const json::value& v) {
  // The parser yields int64 for integers that fit it. One outside the 32-bit range, such as
  // 3000000000, is refused rather than truncated.
  if (v.is_int64()) {
    const auto i = v.as_int64();
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return Value(static_cast<std::int32_t>(i));
  }
  // Every finite float widens to double exactly, so narrowing it here gives back the value that
  // was stored.
  if (v.is_double()) return Value(static_cast<float>(v.as_double()));
  if (v.is_string()) return Value(std::string(v.as_string()));
  return std::nullopt;
}

json::value ToJson(const Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return json::value(static_cast<std::int64_t>(*i));
  if (auto* f = std::get_if<float>(&v)) return json::value(static_cast<double>(*f));
  return json::value(std::get<std::string>(v));
}

// A damaged file is moved aside, not overwritten, so it can still be looked at.
void SetAside(const fs::path& path, const std::string& why) {
  // The rename replaces an older file of the same name, so at most one damaged copy is kept per
  // preferences file.
  fs::path aside = path;
  aside += ".unreadable";
  std::error_code ec;
  fs::rename(path, aside, ec);
  LogFormat(LogLevel::Warning,
            "preferences {} are unreadable ({}); starting from the defaults, the file is kept as {}",
            path.string(), why, aside.string());
}

void LoadFrom(Store& s, const fs::path& path) {
  // A normal exit keeps what was set after the last save (components write in OnDestroy).
  static const bool saveAtExit = std::atexit([] { Preferences::SaveIfChanged(); }) == 0;
  (void)saveAtExit;
  // The store is reset before the file is touched, so each early return below leaves an empty,
  // usable store. With loaded already true, a bad file is not tried again on every access.
  s.values.clear();
  s.loaded = true;
  s.changed = false;
  std::error_code ec;
  // A missing file is the normal first run and gives no warning.
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A file that exists but cannot be opened ends up here, since opening sets the fail bit without
  // end-of-file. An empty file passes this check and fails in the parser instead.
  if (!in && !in.eof()) return SetAside(path, "read error");
  json::error_code jec;
  json::value root = json::parse(text.str(), jec);
  if (jec) return SetAside(path, jec.message());
  if (!root.is_object()) return SetAside(path, "not an object");
  // Entries of other kinds, such as booleans or nested objects, are skipped one by one and the
  // rest still load.
  for (const auto& [key, value] : root.as_object()) {
    if (auto v = FromJson(value)) s.values.emplace(std::string(key), std::move(*v));
  }
}

Store& Loaded() {
  auto& s = TheStore();
  if (!s.loaded) {
    if (!s.file) s.file = DefaultFile();
    LoadFrom(s, *s.file);
  }
  return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
  auto& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  // No conversion between types: a key stored as the integer 1 gives GetFloat its fallback.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

// Variants compare by type as well as value, so replacing the integer 1 with the float 1.0 is a
// change. Writing an equal value leaves the flag alone and spares SaveIfChanged a disk write.
void Set(std::string_view key, Value value) {
  auto& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), std::move(value));
  else if (it->second != value)
    it->second = std::move(value);
  else
    return;
  s.changed = true;
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    // write may take only part of the data: if 60 of 100 bytes go out, the next round offers the
    // remaining 40 from offset 60.
    const auto n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Temporary file, flushed to the disk, then renamed over the old one: a reader sees
// either the whole old file or the whole new one.
bool WriteAtomically(const fs::path& path, const std::string& data) {
  fs::path temp = path;
  temp += ".tmp";
  // The temporary file lies beside the target because rename cannot cross file systems. Truncation
  // clears any leftover of an interrupted save, and mode 0600 limits a new file to its owner.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The flush must come before the rename, or a power loss could leave the new name on data that
  // never reached the disk.
  const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t d) { return Get<std::int32_t>(key, d); }
float Preferences::GetFloat(std::string_view key, float d) { return Get<float>(key, d); }
std::string Preferences::GetString(std::string_view key, std::string_view d) {
  return Get<std::string>(key, std::string(d));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// True for a value of any type, even where a getter of another type would return its default.
bool Preferences::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  auto& s = Loaded();
  if (auto it = s.values.find(key); it != s.values.end()) {
    s.values.erase(it);
    s.changed = true;
  }
}

void Preferences::DeleteAll() {
  auto& s = Loaded();
  if (s.values.empty()) return;
  s.values.clear();
  s.changed = true;
}

bool Preferences::Save() {
  auto& s = Loaded();
  json::object root;
  for (const auto& [key, value] : s.values) root.emplace(key, ToJson(value));
  // On failure the changed flag is left as it was, so a later SaveIfChanged tries again.
  if (!WriteAtomically(*s.file, json::serialize(root))) {
    LogFormat(LogLevel::Error, "cannot write the preferences {}: {}", s.file->string(), std::strerror(errno));
    return false;
  }
  s.changed = false;
  return true;
}

bool Preferences::SaveIfChanged() { return !Loaded().changed || Save(); }

// Settles the path without loading the file.
fs::path Preferences::FilePath() {
  auto& s = TheStore();
  if (!s.file) s.file = DefaultFile();
  return *s.file;
}

void Preferences::UseFile(const fs::path& path) {
  auto& s = TheStore();
  s.file = path;
  LoadFrom(s, path);
}

}  // namespace engine
