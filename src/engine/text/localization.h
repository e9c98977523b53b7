// Localisation tables: strings and sprite addresses addressed by table name and
// entry key, read synchronously in the selected language, falling back to the
// fallback language when the selected one lacks an entry. Tables are JSON text
// (the asset layer reads the files of content/text/ and hands them over):
//
//   locales.json  {"fallback": "en", "locales": [{"code": "en", "name": "English"},
//                                                 {"code": "zh-CN", "name": "简体中文"}]}
//   a table       {"table": "googleStringTable", "kind": "strings",
//                  "entries": {"Shop_Title": {"en": "Shop", "zh-CN": "商店"}}}
//
// "kind" is "strings" or "sprites" (the texts are then sprite addresses). Loading
// a table that is already loaded merges it, the later text winning.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace engine {

struct Locale {
  std::string code;  // "en", "zh-CN": compared exactly
  std::string name;  // in its own language, for the language menu
};

enum class LocalizedTableKind { Strings, Sprites };

class Localization : public Object {
 public:
  /// The one table set the client reads through.
  static Ref<Localization> Shared();

  /// Reads the locale list; the fallback locale becomes the selected one when none
  /// is selected yet, and the tables are then ready. False (with `error`) when the
  /// text is not a locale list; nothing changes then.
  ZIN_HIDDEN bool LoadLocales(std::string_view json, std::string* error = nullptr);
  /// Reads one table file. False (with `error`) when it is malformed; nothing changes then.
  ZIN_HIDDEN bool LoadTable(std::string_view json, std::string* error = nullptr);

  /// True once a locale list has been read.
  bool IsReady() const noexcept { return !_locales.empty(); }
  const std::vector<Locale>& AvailableLocales() const noexcept { return _locales; }
  /// The selected locale; none before the locale list is read.
  ZIN_HIDDEN const Locale* SelectedLocale() const noexcept;
  const std::string& FallbackCode() const noexcept { return _fallback; }

  /// Selects the locale with exactly this code and raises `SelectedLocaleChanged`.
  /// An unknown code changes nothing and returns false; the selected one again
  /// changes nothing and raises nothing.
  bool SelectLocale(std::string_view code);
  Event<void(const Locale&)> SelectedLocaleChanged;

  /// The entry's text in the selected language, else in the fallback language;
  /// none when neither has it (or there is no such table).
  std::optional<std::string> FindString(std::string_view table, std::string_view key) const;
  /// `FindString`, or the key itself when the entry is missing (with a warning, once per entry).
  std::string GetString(std::string_view table, std::string_view key) const;
  /// The sprite address of the entry, as `FindString` for sprite tables.
  std::optional<std::string> FindSprite(std::string_view table, std::string_view key) const;

  /// Forgets every table and locale (tests, content reload).
  void Clear();

 private:
  using Entry = std::map<std::string, std::string, std::less<>>;  // language -> text
  using Table = std::map<std::string, Entry, std::less<>>;        // key -> entry
  std::optional<std::string> Find(LocalizedTableKind kind, std::string_view table,
                                  std::string_view key) const;

  std::vector<Locale> _locales;
  std::string _fallback;
  int _selected = -1;
  std::map<std::string, Table, std::less<>> _tables[2];
  mutable std::set<std::string, std::less<>> _warned;  // "table/key" of entries already warned about
};

/// A table name and an entry key, read in the language selected when it is read.
struct LocalizedString {
  std::string table, key;
  std::string GetLocalizedString() const { return Localization::Shared()->GetString(table, key); }
};

}  // namespace engine
