/*
 * Keeps pointers to the registered type tables and finds them by full name, short name or C++
 * type. Register fills the indexes and links a base given only by name once both tables are
 * present, in whichever order they arrive. The field lookups then follow those base links upwards.
 * The registry holds pointers, not copies, so a registered table must stay in place for as long as
 * lookups are made.
 */
#include "engine/core/type_info.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace {
struct Registry {
  std::vector<const TypeInfo*> all;
  std::map<std::string, const TypeInfo*, std::less<>> byFullName;
  std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byShortName;
  std::map<std::type_index, const TypeInfo*> byCppType;
  std::vector<const TypeInfo*> unresolvedBases;
};
// Built on first use, so static initialisers in other source files may register before this file's
// own have run.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// Tables of a module name bases in other modules by full name; the objects are the
/// generated, non-constant tables, so setting `base` once both are known is sound.
void ResolveBases(Registry& r) {
  std::erase_if(r.unresolvedBases, [&](const TypeInfo* t) {
    auto it = r.byFullName.find(t->baseName);
    if (it == r.byFullName.end()) return false;
    const_cast<TypeInfo*>(t)->base = it->second;
    return true;
  });
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // Starts at the most derived class, so a redeclared field hides the base's.
  for (auto* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const FieldInfo* TypeInfo::FindFieldLoose(std::string_view field) const {
  // An exact match anywhere in the chain wins over a looser one nearer the derived class.
  if (auto* f = FindField(field)) return f;
  for (auto* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (EqualsIgnoringCase(f.name, field)) return &f;
  return nullptr;
}

bool TypeInfo::FindEnumValue(std::string_view member, std::int64_t& value) const {
  for (const auto& e : enumValues)
    if (e.name == member) {
      value = e.value;
      return true;
    }
  return false;
}

void TypeInfo::Register(const TypeInfo& info) {
  auto& r = TheRegistry();
  // The first table under a full name stays; later ones are ignored.
  if (r.byFullName.count(info.fullName)) return;
  r.all.push_back(&info);
  r.byFullName.emplace(std::string(info.fullName), &info);
  r.byShortName[std::string(info.name)].push_back(&info);
  if (info.cppType) r.byCppType.emplace(std::type_index(*info.cppType), &info);
  if (!info.base && !info.baseName.empty()) r.unresolvedBases.push_back(&info);
  // Runs on each call while any base is waiting, since this table may be the one it names.
  if (!r.unresolvedBases.empty()) ResolveBases(r);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  auto& r = TheRegistry();
  if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
  if (auto it = r.byShortName.find(name); it != r.byShortName.end() && it->second.size() == 1)
    return it->second.front();
  return nullptr;
}

const TypeInfo* TypeInfo::Of(const std::type_info& type) {
  auto& r = TheRegistry();
  auto it = r.byCppType.find(std::type_index(type));
  return it == r.byCppType.end() ? nullptr : it->second;
}

std::span<const TypeInfo* const> TypeInfo::All() { return TheRegistry().all; }

const TypeInfo* TypeInfo::OfObject(const Object& object, const TypeInfo* hint) {
  if (const TypeInfo* exact = Of(typeid(object))) return exact;
  // The hint comes back unchecked, so the caller must pass a type that fits the object.
  return hint;
}

}  // namespace engine
