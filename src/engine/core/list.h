// `List<T>` and `Map<K, V>`: the shared collections that scripts and several owners
// hold. Both are reference types: copying one shares the elements, an unset one is
// absent (tests false), and a list may grow while it is walked by index.
// Indexes out of range throw. Local work uses std::vector instead.
#pragma once

#include "engine/core/script_marks.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The element-type-free face of a list, for the script binding.
class ListBase : public Object {
 public:
  virtual int Count() const = 0;
  ZIN_HIDDEN virtual const std::type_info& ElementType() const = 0;
};

template <class T>
class ListBody final : public ListBase {
 public:
  ListBody() = default;
  explicit ListBody(std::vector<T> items) : items(std::move(items)) {}
  int Count() const override { return static_cast<int>(items.size()); }
  const std::type_info& ElementType() const override { return typeid(T); }
  std::vector<T> items;
};

template <class T>
class List {
 public:
  using value_type = T;

  List() = default;  // absent
  List(std::nullptr_t) {}
  List(std::initializer_list<T> items) : _body(MakeRef<ListBody<T>>(std::vector<T>(items))) {}
  explicit List(std::vector<T> items) : _body(MakeRef<ListBody<T>>(std::move(items))) {}
  static List New() { return List(std::vector<T>{}); }
  static List Wrap(Ref<ListBody<T>> body) {
    List l;
    l._body = std::move(body);
    return l;
  }

  bool IsAbsent() const noexcept { return _body.IsEmpty(); }
  explicit operator bool() const noexcept { return !IsAbsent(); }

  int Count() const { return static_cast<int>(Items().size()); }
  bool IsEmpty() const { return Items().empty(); }
  T& operator[](int i) { return Items()[Check(i)]; }
  const T& operator[](int i) const { return Items()[Check(i)]; }

  void Add(T item) { Items().push_back(std::move(item)); }
  void Insert(int i, T item) {
    auto& v = Items();
    if (i < 0 || i > static_cast<int>(v.size())) ThrowIndexOutOfRange(i, static_cast<long long>(v.size()));
    v.insert(v.begin() + i, std::move(item));
  }
  void RemoveAt(int i) { Items().erase(Items().begin() + Check(i)); }
  /// Removes the first equal element; false when there is none.
  bool Remove(const T& item) {
    auto& v = Items();
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return false;
    v.erase(it);
    return true;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto& v = Items();
    auto it = std::find(v.begin(), v.end(), item);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
  }
  void Clear() { Items().clear(); }

  std::vector<T>& Items() {
    if (!_body) ThrowNullReference("List");
    return _body.Get()->items;
  }
  const std::vector<T>& Items() const {
    if (!_body) ThrowNullReference("List");
    return _body.Get()->items;
  }
  const Ref<ListBody<T>>& Body() const noexcept { return _body; }

  // Range-for walks a snapshot-free view; use an index loop when the list may grow meanwhile.
  auto begin() { return Items().begin(); }
  auto end() { return Items().end(); }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }

  friend bool operator==(const List& a, const List& b) noexcept { return a._body == b._body; }

 private:
  std::size_t Check(int i) const {
    const auto n = Items().size();
    if (i < 0 || static_cast<std::size_t>(i) >= n) ThrowIndexOutOfRange(i, static_cast<long long>(n));
    return static_cast<std::size_t>(i);
  }
  Ref<ListBody<T>> _body;
};

/// The key- and value-type-free face of a map, for the script binding.
class MapBase : public Object {
 public:
  virtual int Count() const = 0;
};

/// Keeps insertion order, so walking a map never depends on hashing or addresses.
template <class K, class V>
class MapBody final : public MapBase {
 public:
  int Count() const override { return static_cast<int>(entries.size()); }
  std::vector<std::pair<K, V>> entries;
  std::map<K, std::size_t> index;
};

template <class K, class V>
class Map {
 public:
  Map() = default;  // absent
  Map(std::nullptr_t) {}
  static Map New() {
    Map m;
    m._body = MakeRef<MapBody<K, V>>();
    return m;
  }
  static Map Wrap(Ref<MapBody<K, V>> body) {
    Map m;
    m._body = std::move(body);
    return m;
  }
  bool IsAbsent() const noexcept { return _body.IsEmpty(); }
  explicit operator bool() const noexcept { return !IsAbsent(); }

  int Count() const { return Body().Count(); }
  bool ContainsKey(const K& key) const { return Body().index.count(key) > 0; }
  /// The value, or nullptr when the key is absent.
  V* Find(const K& key) {
    auto& b = Body();
    auto it = b.index.find(key);
    return it == b.index.end() ? nullptr : &b.entries[it->second].second;
  }
  const V* Find(const K& key) const { return const_cast<Map*>(this)->Find(key); }
  bool TryGetValue(const K& key, V& out) const {
    if (auto* v = Find(key)) {
      out = *v;
      return true;
    }
    return false;
  }
  /// Throws when the key is absent, like an index out of range.
  V& At(const K& key) {
    if (auto* v = Find(key)) return *v;
    throw IndexOutOfRangeError("key not present in map");
  }
  /// Inserts or overwrites.
  void Set(const K& key, V value) {
    auto& b = Body();
    if (auto it = b.index.find(key); it != b.index.end()) {
      b.entries[it->second].second = std::move(value);
      return;
    }
    b.index.emplace(key, b.entries.size());
    b.entries.emplace_back(key, std::move(value));
  }
  V& operator[](const K& key) {
    if (auto* v = Find(key)) return *v;
    Set(key, V{});
    return Body().entries.back().second;
  }
  bool Remove(const K& key) {
    auto& b = Body();
    auto it = b.index.find(key);
    if (it == b.index.end()) return false;
    const std::size_t at = it->second;
    b.entries.erase(b.entries.begin() + static_cast<std::ptrdiff_t>(at));
    b.index.erase(it);
    for (auto& [k, i] : b.index)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    Body().entries.clear();
    Body().index.clear();
  }

  const std::vector<std::pair<K, V>>& Entries() const { return Body().entries; }
  auto begin() const { return Entries().begin(); }
  auto end() const { return Entries().end(); }
  const Ref<MapBody<K, V>>& BodyRef() const noexcept { return _body; }

 private:
  MapBody<K, V>& Body() const {
    if (!_body) ThrowNullReference("Map");
    return *_body.Get();
  }
  Ref<MapBody<K, V>> _body;
};

}  // namespace engine
