#include "engine/core/type_info.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

namespace {
struct Registry {
  std::vector<const TypeInfo*> all;
  std::map<std::string, const TypeInfo*, std::less<>> byFullName;
  std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byShortName;
  std::map<std::type_index, const TypeInfo*> byCppType;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (auto* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

void TypeInfo::Register(const TypeInfo& info) {
  auto& r = TheRegistry();
  if (r.byFullName.count(info.fullName)) return;
  r.all.push_back(&info);
  r.byFullName.emplace(std::string(info.fullName), &info);
  r.byShortName[std::string(info.name)].push_back(&info);
  if (info.cppType) r.byCppType.emplace(std::type_index(*info.cppType), &info);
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

}  // namespace engine
