/*
 * Keeps locale and text tables parsed from JSON and answers lookups in the selected language, then
 * in the fallback one. Both loaders validate the whole input into local containers first and touch
 * the members only once nothing can be rejected any more. Lookups read the selected locale at call
 * time, so a language change needs no reload of the tables. Strings and sprites share one lookup
 * path and differ only in which element of `_tables` they use.
 */
#include "engine/text/localization.h"

#include <boost/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace json = boost::json;

namespace {

// Returns false whatever happens, so a caller can report and leave in one statement; a null
// `error` just drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::optional<json::object> ParseObject(std::string_view text, std::string* error) {
  boost::system::error_code ec;
  json::value v = json::parse(text, ec);
  if (ec) {
    Fail(error, "not JSON: " + ec.message());
    return std::nullopt;
  }
  if (!v.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  return std::move(v.as_object());
}

// The pointer refers into `o` and is valid only while that object lives and is not changed; a
// missing key and a value of another type both give null.
const json::string* StringField(const json::object& o, std::string_view key) {
  auto it = o.find(key);
  return it != o.end() && it->value().is_string() ? &it->value().get_string() : nullptr;
}

}  // namespace

Ref<Localization> Localization::Shared() {
  static Ref<Localization> shared = MakeRef<Localization>();
  return shared;
}

bool Localization::LoadLocales(std::string_view text, std::string* error) {
  auto root = ParseObject(text, error);
  if (!root) return false;
  const json::string* fallback = StringField(*root, "fallback");
  auto list = root->find("locales");
  if (!fallback || list == root->end() || !list->value().is_array())
    return Fail(error, "a locale list needs \"fallback\" and \"locales\"");
  std::vector<Locale> locales;
  for (const auto& item : list->value().get_array()) {
    // An item that is not an object leaves `code` null and is rejected on the next line, which is
    // why `get_object` can be called on it afterwards without a check.
    const json::string* code = item.is_object() ? StringField(item.get_object(), "code") : nullptr;
    if (!code || code->empty()) return Fail(error, "every locale needs a \"code\"");
    const json::string* name = StringField(item.get_object(), "name");
    locales.push_back(Locale{std::string(*code), name ? std::string(*name) : std::string(*code)});
  }
  auto known = [&](std::string_view code) {
    for (const auto& l : locales)
      if (l.code == code) return true;
    return false;
  };
  if (!known(*fallback)) return Fail(error, "the fallback locale is not in the list");

  // The selection is carried over by code, since its index may differ in the new list: "zh-CN"
  // moving from index 1 to 0 stays selected, and no event is raised. On a first load the fallback
  // code is used and found the same way, also without an event.
  std::string selected = _selected >= 0 ? _locales[_selected].code : std::string(*fallback);
  _locales = std::move(locales);
  _fallback = std::string(*fallback);
  _selected = -1;
  for (std::size_t i = 0; i < _locales.size(); ++i)
    if (_locales[i].code == selected) _selected = static_cast<int>(i);
  // Reached only when the locale selected earlier is gone from the new list; going through
  // `SelectLocale` tells the listeners about the change.
  if (_selected < 0) SelectLocale(_fallback);
  return true;
}

bool Localization::LoadTable(std::string_view text, std::string* error) {
  auto root = ParseObject(text, error);
  if (!root) return false;
  const json::string* name = StringField(*root, "table");
  const json::string* kind = StringField(*root, "kind");
  auto entries = root->find("entries");
  if (!name || name->empty() || !kind || entries == root->end() || !entries->value().is_object())
    return Fail(error, "a table needs \"table\", \"kind\" and \"entries\"");
  if (*kind != "strings" && *kind != "sprites") return Fail(error, "\"kind\" is \"strings\" or \"sprites\"");
  // Read whole before anything is kept, so a bad file changes nothing.
  Table read;
  for (const auto& [key, value] : entries->value().get_object()) {
    if (!value.is_object())
      return Fail(error, "entry \"" + std::string(key) + "\" is not an object of languages");
    Entry& entry = read[std::string(key)];
    for (const auto& [language, textValue] : value.get_object()) {
      if (!textValue.is_string())
        return Fail(error, "entry \"" + std::string(key) + "\" has a text that is not a string");
      entry[std::string(language)] = std::string(textValue.get_string());
    }
  }
  // Merging goes down to single languages: reloading an entry with only "en" replaces its "en"
  // text and keeps a "zh-CN" text loaded before.
  Table& table = _tables[*kind == "strings" ? 0 : 1][std::string(*name)];
  for (auto& [key, entry] : read)
    for (auto& [language, t] : entry) table[key][language] = std::move(t);
  return true;
}

const Locale* Localization::SelectedLocale() const noexcept {
  return _selected >= 0 ? &_locales[static_cast<std::size_t>(_selected)] : nullptr;
}

bool Localization::SelectLocale(std::string_view code) {
  for (std::size_t i = 0; i < _locales.size(); ++i) {
    if (_locales[i].code != code) continue;
    if (static_cast<int>(i) == _selected) return true;
    _selected = static_cast<int>(i);
    Locale changed = _locales[i];  // handlers may reload the list
    SelectedLocaleChanged(changed);
    return true;
  }
  return false;
}

std::optional<std::string> Localization::Find(LocalizedTableKind kind, std::string_view table,
                                              std::string_view key) const {
  const auto& tables = _tables[kind == LocalizedTableKind::Strings ? 0 : 1];
  auto t = tables.find(table);
  if (t == tables.end()) return std::nullopt;
  auto e = t->second.find(key);
  if (e == t->second.end()) return std::nullopt;
  const Locale* selected = SelectedLocale();
  // Codes are looked up exactly, so "en-GB" does not try "en". An entry whose text is empty still
  // counts as found and stops the search.
  for (const std::string* code : {selected ? &selected->code : nullptr, &_fallback}) {
    if (!code) continue;
    if (auto text = e->second.find(*code); text != e->second.end()) return text->second;
  }
  return std::nullopt;
}

std::optional<std::string> Localization::FindString(std::string_view table, std::string_view key) const {
  return Find(LocalizedTableKind::Strings, table, key);
}

std::optional<std::string> Localization::FindSprite(std::string_view table, std::string_view key) const {
  return Find(LocalizedTableKind::Sprites, table, key);
}

std::string Localization::GetString(std::string_view table, std::string_view key) const {
  if (auto text = FindString(table, key)) return *text;
  std::string id = fmt::format("{}/{}", table, key);
  // `insert` reports true only the first time an id is added, which limits the warning to one per
  // entry until `Clear`.
  if (_warned.insert(id).second)
    LogFormat(LogLevel::Warning, "text: no text for \"{}\" in table \"{}\"", key, table);
  return std::string(key);
}

// Raises no event and leaves the handlers of `SelectedLocaleChanged` attached. The next
// `LoadLocales` starts from that list's fallback rather than the earlier choice.
void Localization::Clear() {
  _locales.clear();
  _fallback.clear();
  _selected = -1;
  for (auto& t : _tables) t.clear();
  _warned.clear();
}

}  // namespace engine
