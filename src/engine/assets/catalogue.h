// The content catalogue: every entry the client can load, with its address, kind,
// labels, SHA-256 digest and size. The packer writes it; the client ships one and
// may download a newer one. Entries are kept sorted by address, so a label's
// entries always come in the same order. Files are stored by digest
// ("files/<sha256>"), which makes a changed file a new file and an unchanged one free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/script_marks.h"

namespace engine {

struct CatalogueEntry {
  std::string address;
  std::string kind;
  std::vector<std::string> labels;
  std::string sha256;  // 64 lower-case hex digits
  std::int64_t size = 0;

  bool HasLabel(std::string_view label) const;
};

class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::string version, std::vector<CatalogueEntry> entries);

  /// Parses catalogue JSON. Refuses (with the reason in `error`) malformed JSON, an entry
  /// without an address, a digest that is not 64 hex digits, a negative size, an address
  /// that is absolute or climbs out with "..", and a repeated address.
  ZIN_HIDDEN static std::optional<Catalogue> Parse(std::string_view json, std::string* error = nullptr);
  std::string ToJson() const;

  const std::string& Version() const noexcept { return _version; }
  const std::vector<CatalogueEntry>& Entries() const noexcept { return _entries; }
  ZIN_HIDDEN const CatalogueEntry* Find(std::string_view address) const;
  /// Entries carrying `label`, in address order; none for an unknown label.
  ZIN_HIDDEN std::vector<const CatalogueEntry*> WithLabel(std::string_view label) const;
  bool Empty() const noexcept { return _entries.empty(); }

  /// True for a digest the cache may use as a file name.
  static bool IsDigest(std::string_view text);

 private:
  std::string _version;
  std::vector<CatalogueEntry> _entries;  // sorted by address
};

}  // namespace engine
