/*
 * Reads, checks, searches and writes the content catalogue. `Parse` validates every entry before
 * it builds a `Catalogue`, and the constructor sorts the entries by address. `Find` and the check
 * for repeated addresses both depend on that order. A single bad entry refuses the whole
 * catalogue, so callers never get a partial one.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>

#include <boost/json.hpp>

namespace engine {
namespace json = boost::json;

namespace {

// Accepts only relative paths with plain segments: "art/a.svg" passes, while "art/../a.svg" stops
// at its second segment.
bool SafeAddress(std::string_view a) {
  if (a.empty() || a.front() == '/' || a.find('\\') != std::string_view::npos) return false;
  if (a.find('\0') != std::string_view::npos) return false;
  std::size_t begin = 0;
  // The `<=` gives a trailing slash one more round: for "art/", `begin` reaches 4, the size, and
  // the empty last segment is refused.
  while (begin <= a.size()) {
    auto end = a.find('/', begin);
    if (end == std::string_view::npos) end = a.size();
    const auto part = a.substr(begin, end - begin);
    if (part.empty() || part == "." || part == "..") return false;
    begin = end + 1;
  }
  return true;
}

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// reason.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool ReadEntry(const json::value& v, CatalogueEntry& e, std::string* error) {
  const auto* o = v.if_object();
  if (!o) return Fail(error, "an entry is not an object");
  // A missing or non-string field stays empty. The address and digest checks below then refuse it,
  // but an empty kind passes.
  const auto text = [&](const char* key, std::string& out) {
    if (const auto* s = o->if_contains(key); s && s->is_string()) out = std::string(s->get_string());
  };
  text("address", e.address);
  text("kind", e.kind);
  text("sha256", e.sha256);
  if (!SafeAddress(e.address)) return Fail(error, "bad address \"" + e.address + "\"");
  if (!Catalogue::IsDigest(e.sha256)) return Fail(error, "bad digest for " + e.address);
  if (const auto* s = o->if_contains("size")) {
    if (!s->is_int64() && !s->is_uint64()) return Fail(error, "bad size for " + e.address);
    // An unsigned value too large for the signed type turns negative here, 2^63 becoming -2^63,
    // and the next line refuses it.
    e.size = s->is_int64() ? s->get_int64() : static_cast<std::int64_t>(s->get_uint64());
    if (e.size < 0) return Fail(error, "bad size for " + e.address);
  }
  if (const auto* ls = o->if_contains("labels"); ls && ls->is_array())
    for (const auto& l : ls->get_array())
      if (l.is_string()) e.labels.emplace_back(l.get_string());
  return true;
}

}  // namespace

bool CatalogueEntry::HasLabel(std::string_view label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

Catalogue::Catalogue(std::string version, std::vector<CatalogueEntry> entries)
    : _version(std::move(version)), _entries(std::move(entries)) {
  // `Find` searches by halves and `Parse` compares neighbours, so neither works on unsorted
  // entries.
  std::sort(_entries.begin(), _entries.end(),
            [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.address < b.address; });
}

bool Catalogue::IsDigest(std::string_view text) {
  // Upper-case hex is refused too, so a digest has just one accepted spelling.
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::optional<Catalogue> Catalogue::Parse(std::string_view text, std::string* error) {
  // With an error code passed in, malformed text is reported through `ec` instead of as a thrown
  // syntax error.
  boost::system::error_code ec;
  const json::value root = json::parse(text, ec);
  if (ec || !root.is_object()) {
    Fail(error, "the catalogue is not a JSON object");
    return std::nullopt;
  }
  const auto& o = root.get_object();
  std::string version;
  if (const auto* v = o.if_contains("version"); v && v->is_string()) version = std::string(v->get_string());
  const auto* list = o.if_contains("entries");
  if (!list || !list->is_array()) {
    Fail(error, "the catalogue has no entry list");
    return std::nullopt;
  }
  std::vector<CatalogueEntry> entries;
  for (const auto& v : list->get_array()) {
    CatalogueEntry e;
    if (!ReadEntry(v, e, error)) return std::nullopt;
    entries.push_back(std::move(e));
  }
  Catalogue c(std::move(version), std::move(entries));
  // Sorting has put equal addresses side by side: b, a, b became a, b, b, and the last pair is
  // caught. Starting at 1 also lets an empty list through.
  for (std::size_t i = 1; i < c._entries.size(); ++i)
    if (c._entries[i].address == c._entries[i - 1].address) {
      Fail(error, "address repeated: " + c._entries[i].address);
      return std::nullopt;
    }
  return c;
}

std::string Catalogue::ToJson() const {
  json::array list;
  for (const auto& e : _entries) {
    json::array labels;
    for (const auto& l : e.labels) labels.emplace_back(l);
    list.emplace_back(json::object{{"address", e.address},
                                   {"kind", e.kind},
                                   {"labels", std::move(labels)},
                                   {"sha256", e.sha256},
                                   {"size", e.size}});
  }
  return json::serialize(json::object{{"version", _version}, {"entries", std::move(list)}});
}

const CatalogueEntry* Catalogue::Find(std::string_view address) const {
  // Lands on the first address not less than the one sought, which may be a different one: "b"
  // among "a" and "c" lands on "c", so equality is checked next.
  auto it = std::lower_bound(_entries.begin(), _entries.end(), address,
                             [](const CatalogueEntry& e, std::string_view a) { return e.address < a; });
  return it != _entries.end() && it->address == address ? &*it : nullptr;
}

std::vector<const CatalogueEntry*> Catalogue::WithLabel(std::string_view label) const {
  std::vector<const CatalogueEntry*> out;
  // The pointers lead into this catalogue's own vector and hold only while it is neither destroyed
  // nor replaced.
  for (const auto& e : _entries)
    if (e.HasLabel(label)) out.push_back(&e);
  return out;
}

}  // namespace engine
