// Objects, value types and shared collections as userdata: one metatable per
// described class (methods flattened from its bases, then fields and properties),
// one userdata per live object, and the per-object script table that goes when the
// object is destroyed.
#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/script/lua_box.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"

namespace engine::lua {

namespace {

// Registry keys (their addresses).
const char kObjects = 0;     // Object* -> userdata, weak values: one userdata per object
const char kPinned = 0;      // Object* -> userdata, strong: objects that carry a script table
const char kMetatables = 0;  // TypeInfo* or ValueType* -> metatable
const char kListTypes = 0;   // ValueType* -> true: the list types handed to scripts as type tokens

// The states between OpenBinding and CloseBinding. DropScriptTables walks this list whenever the
// destroy hook runs, so a state must be taken out before its memory goes.
std::vector<lua_State*>& OpenStates() {
  static std::vector<lua_State*> states;
  return states;
}

// The lookup uses the address of the key and not its value. All four keys hold 0, so they must
// stay separate variables; merging two of them would make two registry tables one.
void PushRegistryTable(lua_State* L, const char* key) { lua_rawgetp(L, LUA_REGISTRYINDEX, key); }

// The value starts at sizeof(Box) rounded up to the strictest standard alignment. With an
// alignment of 16, a 32-byte box puts it at 32 and a 40-byte one at (40 + 15) & ~15 = 48. NewBox
// must compute the same offset when it sizes the block.
void* BoxedValue(Box* box) {
  const std::size_t offset = (sizeof(Box) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  return reinterpret_cast<char*>(box) + offset;
}

// `extra` is the size of a value stored behind the box, or 0 when `self` will point elsewhere. The
// one user value slot is for the script table. The box has no metatable yet: callers fill it first
// and attach the metatable last, so Collect never sees a half-made box.
Box* NewBox(lua_State* L, std::size_t extra) {
  const std::size_t offset = (sizeof(Box) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  void* memory = lua_newuserdatauv(L, extra ? offset + extra : sizeof(Box), 1);
  return new (memory) Box();
}

const char* BoxName(const Box& box) { return box.type ? box.type->name.data() : "list"; }

/// Reads a field (or a property) of the box at 1; events read nil when empty and
/// otherwise a function that raises them.
int GetField(lua_State* L, const FieldInfo& f, Box* box) {
  void* self = f.isStatic ? nullptr : box->self;
  if (f.valueType && f.valueType->kind == ValueKind::Event) {
    void* event = f.address(self);
    if (f.valueType->eventEmpty(event)) {
      lua_pushnil(L);
      return 1;
    }
    lua_pushvalue(L, 1);  // keeps the owner alive while the raise function lives
    lua_pushlightuserdata(L, const_cast<FieldInfo*>(&f));
    lua_pushcclosure(
        L,
        [](lua_State* L) -> int {
          auto* f = static_cast<const FieldInfo*>(lua_touserdata(L, lua_upvalueindex(2)));
          Box* owner = ToBox(L, lua_upvalueindex(1));
          // The address is worked out again at each call from the userdata in upvalue 1, so the
          // function raises the handlers present at that moment and not those present when the
          // field was read.
          void* ev = f->address(f->isStatic || !owner ? nullptr : owner->self);
          try {
            f->valueType->eventRaise(L, ev, 1);
          } catch (const std::exception& e) {
            RaiseException(L, f->name.data(), e);
          }
          return 0;
        },
        2);
    return 1;
  }
  try {
    f.get(L, self);
  } catch (const std::exception& e) {
    RaiseException(L, f.name.data(), e);
  }
  return 1;
}

void SetField(lua_State* L, const FieldInfo& f, Box* box, const TypeInfo& type) {
  void* self = f.isStatic ? nullptr : box->self;
  if (f.valueType && f.valueType->kind == ValueKind::Event) {
    if (!lua_isnil(L, 3) && !lua_isfunction(L, 3))
      RaiseError(L, fmt::format("{}.{}: a function or nil expected", type.name, f.name));
    // Operation 0 assigns: nil empties the event and a function takes the place of its handlers.
    // The type test above comes first so that the error can name the class and the field.
    f.valueType->eventChange(L, f.address(self), 3, 0);
    return;
  }
  if (f.readOnly || !f.set) RaiseError(L, fmt::format("{}.{} is read-only", type.name, f.name));
  try {
    f.set(L, self, 3);
  } catch (const std::exception& e) {
    RaiseException(L, f.name.data(), e);
  }
}

// Upvalues of __index and __newindex: 1 methods, 2 fields (name -> FieldInfo*), 3 the TypeInfo.
int Index(lua_State* L) {
  // Lookup goes from methods to fields to the object's own script table, and a name found in none
  // of them is an error, not nil. Raw gets keep metamethods out of the search.
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  Box* box = ToBox(L, 1);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(2)) == LUA_TLIGHTUSERDATA)
    return GetField(L, *static_cast<const FieldInfo*>(lua_touserdata(L, -1)), box);
  lua_pop(L, 1);
  // Slot 1 holds nil until a script first stores an unknown name, so most reads of a missing
  // member skip straight to the error.
  if (lua_getiuservalue(L, 1, 1) == LUA_TTABLE) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) != LUA_TNIL) return 1;
  }
  const auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(3)));
  RaiseError(L, fmt::format("{} has no member '{}'", type->name, luaL_tolstring(L, 2, nullptr)));
}

// Described fields are tried first, then method names are refused. Because of that, the script
// table never receives a name that Index would find earlier and hide.
int NewIndex(lua_State* L) {
  Box* box = ToBox(L, 1);
  const auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(3)));
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(2)) == LUA_TLIGHTUSERDATA) {
    SetField(L, *static_cast<const FieldInfo*>(lua_touserdata(L, -1)), box, *type);
    return 0;
  }
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL)
    RaiseError(L, fmt::format("{}.{} is a method: replace it with Native.patch", type->name,
                              luaL_tolstring(L, 2, nullptr)));
  lua_pop(L, 1);
  // Anything else goes into the object's own script table.
  if (lua_getiuservalue(L, 1, 1) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    // One copy goes into the user value slot and the other stays on the stack for the final
    // lua_rawset. For a first `obj.score = 5`, the slot goes from nil to a new table, and then
    // score is stored; later names reuse that table.
    lua_pushvalue(L, -1);
    lua_setiuservalue(L, 1, 1);
    if (box->isObject) {  // the table must outlive this userdata: keep it until destruction
      PushRegistryTable(L, &kPinned);
      lua_pushvalue(L, 1);
      // The cache in kObjects is weak, so without this strong entry the userdata could be
      // collected while the object lives, and its script table would be lost. The pinned box also
      // keeps its reference to the object, until DropScriptTables removes the entry. Boxed value
      // types are not pinned: their table goes with the box.
      lua_rawsetp(L, -2, box->self);
      lua_pop(L, 1);
    }
  }
  lua_pushvalue(L, 2);
  lua_pushvalue(L, 3);
  lua_rawset(L, -3);
  return 0;
}

// The __gc of every box, with one way to let go for each kind. A collection box owns a separately
// allocated handle, an object box owns one reference, and a value box owns storage inside its own
// block, which is destructed but not freed here.
int Collect(lua_State* L) {
  Box* box = ToBox(L, 1);
  if (!box) return 0;
  if (box->collection)
    box->collection->deleteValue(box->self);
  else if (box->isObject)
    static_cast<Object*>(box->self)->Release();
  else if (box->type && box->type->destruct)
    box->type->destruct(box->self);
  // ToBox now returns null for this userdata, so a finalizer that still reaches it cannot use
  // `self`, and a second Collect would do nothing.
  box->magic = 0;
  return 0;
}

int ToString(lua_State* L) {
  Box* box = ToBox(L, 1);
  const bool dead = box && box->isObject && static_cast<Object*>(box->self)->IsDestroyed();
  lua_pushfstring(L, "%s%s: %p", box ? BoxName(*box) : "?", dead ? " (destroyed)" : "",
                  box ? box->self : nullptr);
  return 1;
}

// Objects are equal when they are the same Object*. A boxed value lies inside its own userdata, so
// two copies with the same contents are not equal here.
int Equal(lua_State* L) {
  Box* a = ToBox(L, 1);
  Box* b = ToBox(L, 2);
  bool same = a && b && a->self == b->self;
  // Each push of a list or map makes a new handle, so `self` differs even for the same list. The
  // shared body behind the handles is what tells whether they are one collection.
  if (a && b && a->collection && b->collection)
    same = a->collection->body(a->self) == b->collection->body(b->self);
  lua_pushboolean(L, same);
  return 1;
}

// The base is added first, so a derived class overwrites an inherited name with its own entry.
// `methods` and `fields` must be absolute stack indices, because the pushes here and in the
// recursion move the top.
void AddFlattened(lua_State* L, const TypeInfo& type, int methods, int fields) {
  if (type.base) AddFlattened(L, *type.base, methods, fields);
  for (const auto& m : type.methods) {
    if (m.isStatic || !m.thunk) continue;
    lua_pushlstring(L, m.name.data(), m.name.size());
    lua_pushcfunction(L, m.thunk);
    lua_rawset(L, methods);
  }
  for (const auto& f : type.fields) {
    if (f.isStatic) continue;
    lua_pushlstring(L, f.name.data(), f.name.size());
    lua_pushlightuserdata(L, const_cast<FieldInfo*>(&f));
    lua_rawset(L, fields);
  }
}

// Built once per class and state, then taken from kMetatables. The tables hold raw pointers to the
// TypeInfo and its FieldInfo entries, so the descriptions must stay in place as long as the state
// lives.
void PushMetatable(lua_State* L, const TypeInfo& type) {
  PushRegistryTable(L, &kMetatables);
  if (lua_rawgetp(L, -1, &type) == LUA_TTABLE) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  lua_createtable(L, 0, 8);
  // Everything below counts from this index. If mt is 5, the registry table is at 4, the methods
  // at 6, the fields at 7 and the TypeInfo at 8.
  const int mt = lua_gettop(L);
  lua_newtable(L);
  lua_newtable(L);
  AddFlattened(L, type, mt + 1, mt + 2);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  // Both closures need the same three upvalues, and lua_pushcclosure pops what it takes. The
  // copies go to Index, which leaves the originals on top for NewIndex, in the same order.
  lua_pushvalue(L, mt + 1);
  lua_pushvalue(L, mt + 2);
  lua_pushvalue(L, mt + 3);
  lua_pushcclosure(L, &Index, 3);
  lua_setfield(L, mt, "__index");
  lua_pushcclosure(L, &NewIndex, 3);
  lua_setfield(L, mt, "__newindex");
  lua_pushcfunction(L, &Collect);
  lua_setfield(L, mt, "__gc");
  lua_pushcfunction(L, &ToString);
  lua_setfield(L, mt, "__tostring");
  lua_pushcfunction(L, &Equal);
  lua_setfield(L, mt, "__eq");
  lua_pushlstring(L, type.fullName.data(), type.fullName.size());
  lua_setfield(L, mt, "__name");
  lua_pushvalue(L, mt);
  lua_rawsetp(L, mt - 1, &type);
  lua_remove(L, mt - 1);
}

// ---- Shared lists and maps -------------------------------------------------

const ValueType& CollectionOf(lua_State* L, Box*& box) {
  box = ToBox(L, 1);
  if (!box || !box->collection) RaiseError(L, "a list or map expected as self");
  return *box->collection;
}

// Indices count from 0, unlike Lua tables. With a count of 3, `allowEnd` accepts 0 to 3, so that
// Insert can append, and otherwise 0 to 2 pass. A float such as 2.0 converts, while 1.5 is an
// error. An empty list has no valid index unless `allowEnd` is set.
int ListIndexArg(lua_State* L, int arg, int count, bool allowEnd) {
  int isInt = 0;
  const lua_Integer i = lua_tointegerx(L, arg, &isInt);
  if (!isInt) RaiseError(L, "list index must be an integer");
  if (i < 0 || i > count - (allowEnd ? 0 : 1))
    RaiseError(L, fmt::format("list index {} is out of range (count {})", i, count));
  return static_cast<int>(i);
}

// Each element is pushed as a Lua value and compared with ==, so __eq applies and nested lists
// match by their shared body. The search is linear and gives the first match, or -1. `arg` must be
// an absolute index, since the pushed element shifts relative ones.
int ElementIndex(lua_State* L, const ValueType& vt, void* list, int arg) {
  const int n = vt.count(list);
  for (int i = 0; i < n; ++i) {
    Push(L, vt.at(list, i), *vt.element);
    const bool equal = lua_compare(L, -1, arg, LUA_OPEQ);
    lua_pop(L, 1);
    if (equal) return i;
  }
  return -1;
}

void CheckElement(lua_State* L, const ValueType& vt, int arg) {
  if (!Fits(L, arg, *vt.element))
    RaiseError(L, fmt::format("list element: wrong type {}", luaL_typename(L, arg)));
}

const luaL_Reg kListMethods[] = {{"Add",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    // The check must come before the append: append makes the new
                                    // slot that Read then fills, so an element refused later would
                                    // leave an extra entry in the list.
                                    CheckElement(L, vt, 2);
                                    Read(L, 2, vt.append(box->self), *vt.element, "Add");
                                    return 0;
                                  }},
                                 {"Insert",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    // Both the position and the type are checked before insertAt
                                    // opens the slot, so a refused call leaves the list as it was.
                                    const int i = ListIndexArg(L, 2, vt.count(box->self), true);
                                    CheckElement(L, vt, 3);
                                    Read(L, 3, vt.insertAt(box->self, i), *vt.element, "Insert");
                                    return 0;
                                  }},
                                 {"RemoveAt",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    vt.removeAt(box->self, ListIndexArg(L, 2, vt.count(box->self), false));
                                    return 0;
                                  }},
                                 {"Remove",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    const int i = ElementIndex(L, vt, box->self, 2);
                                    if (i >= 0) vt.removeAt(box->self, i);
                                    lua_pushboolean(L, i >= 0);
                                    return 1;
                                  }},
                                 {"Contains",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    lua_pushboolean(L, ElementIndex(L, vt, box->self, 2) >= 0);
                                    return 1;
                                  }},
                                 {"IndexOf",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    lua_pushinteger(L, ElementIndex(L, vt, box->self, 2));
                                    return 1;
                                  }},
                                 {"Clear",
                                  [](lua_State* L) {
                                    Box* box;
                                    const ValueType& vt = CollectionOf(L, box);
                                    // Taking the last element each time keeps the index valid
                                    // while the count falls, and an empty list never enters the
                                    // loop.
                                    while (vt.count(box->self) > 0)
                                      vt.removeAt(box->self, vt.count(box->self) - 1);
                                    return 0;
                                  }},
                                 {nullptr, nullptr}};

/// The key at `arg` in a boxed temporary of the map's key type.
std::unique_ptr<void, void (*)(void*)> MapKey(lua_State* L, const ValueType& vt, int arg) {
  // Map functions take the key by address, so it needs storage of the native key type. The deleter
  // comes from the same description as the allocation. In a call such as find(...,
  // MapKey(...).get()) the temporary lives until the end of the full expression, which is long
  // enough for the lookup.
  std::unique_ptr<void, void (*)(void*)> key(vt.key->newValue(), vt.key->deleteValue);
  Read(L, arg, key.get(), *vt.key, "map key");
  return key;
}

const luaL_Reg kMapMethods[] = {{"ContainsKey",
                                 [](lua_State* L) {
                                   Box* box;
                                   const ValueType& vt = CollectionOf(L, box);
                                   lua_pushboolean(L, vt.find(box->self, MapKey(L, vt, 2).get()) != nullptr);
                                   return 1;
                                 }},
                                {"TryGetValue",
                                 [](lua_State* L) {
                                   Box* box;
                                   const ValueType& vt = CollectionOf(L, box);
                                   void* v = vt.find(box->self, MapKey(L, vt, 2).get());
                                   // The flag tells a missing key from a stored value that scripts
                                   // see as nil, which indexing the map cannot do.
                                   lua_pushboolean(L, v != nullptr);
                                   if (v)
                                     Push(L, v, *vt.element);
                                   else
                                     lua_pushnil(L);
                                   return 2;
                                 }},
                                {"Remove",
                                 [](lua_State* L) {
                                   Box* box;
                                   const ValueType& vt = CollectionOf(L, box);
                                   lua_pushboolean(L, vt.erase(box->self, MapKey(L, vt, 2).get()));
                                   return 1;
                                 }},
                                {"Set",
                                 [](lua_State* L) {
                                   Box* box;
                                   const ValueType& vt = CollectionOf(L, box);
                                   // The value is tested and the key read before insert, because
                                   // insert supplies the slot to write into. A wrong type in
                                   // either one then adds no entry.
                                   if (!Fits(L, 3, *vt.element)) RaiseError(L, "map value: wrong type");
                                   auto key = MapKey(L, vt, 2);
                                   Read(L, 3, vt.insert(box->self, key.get()), *vt.element, "map value");
                                   return 0;
                                 }},
                                {nullptr, nullptr}};

// Upvalue 1: the methods table.
int CollectionIndex(lua_State* L) {
  Box* box;
  const ValueType& vt = CollectionOf(L, box);
  // Names win over entries. In a map with text keys, map["Count"] is the number of entries and
  // map["Remove"] is the method, even when such keys are stored; TryGetValue still reaches those
  // entries.
  if (lua_type(L, 2) == LUA_TSTRING) {
    if (std::strcmp(lua_tostring(L, 2), "Count") == 0) {
      lua_pushinteger(L, vt.count(box->self));
      return 1;
    }
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    lua_pop(L, 1);
  }
  if (vt.kind == ValueKind::List) {
    Push(L, vt.at(box->self, ListIndexArg(L, 2, vt.count(box->self), false)), *vt.element);
    return 1;
  }
  // A key of the wrong type is an error, while a key of the right type that is not in the map
  // reads as nil.
  if (!Fits(L, 2, *vt.key))
    RaiseError(L, fmt::format("map has no member '{}'", luaL_tolstring(L, 2, nullptr)));
  void* v = vt.find(box->self, MapKey(L, vt, 2).get());
  if (v)
    Push(L, v, *vt.element);
  else
    lua_pushnil(L);
  return 1;
}

// For a list this replaces an existing element only: with a count of 3, index 3 is out of range
// and Add must be used. A map inserts or overwrites. Names are not special here, so map["Count"] =
// v writes an entry. Assigning nil does not erase; Remove does that.
int CollectionNewIndex(lua_State* L) {
  Box* box;
  const ValueType& vt = CollectionOf(L, box);
  if (!Fits(L, 3, *vt.element)) RaiseError(L, fmt::format("element: wrong type {}", luaL_typename(L, 3)));
  if (vt.kind == ValueKind::List) {
    Read(L, 3, vt.at(box->self, ListIndexArg(L, 2, vt.count(box->self), false)), *vt.element, "element");
    return 0;
  }
  auto key = MapKey(L, vt, 2);
  Read(L, 3, vt.insert(box->self, key.get()), *vt.element, "map value");
  return 0;
}

// The length is the count, but indices start at 0, so the last element is list[#list - 1].
int CollectionLength(lua_State* L) {
  Box* box;
  const ValueType& vt = CollectionOf(L, box);
  lua_pushinteger(L, vt.count(box->self));
  return 1;
}

// Walks a map in insertion order: for k, v in pairs(map).
int MapPairs(lua_State* L) {
  Box* box;
  CollectionOf(L, box);
  // The position lives in the closure, since the key that Lua hands back would have to be searched
  // for. With two entries, the upvalue goes 0, 1, 2: the first two calls give the pairs at 0 and
  // 1, and the third finds 2 >= 2 and returns nothing, which ends the loop.
  lua_pushinteger(L, 0);
  lua_pushcclosure(
      L,
      [](lua_State* L) -> int {
        Box* box;
        const ValueType& vt = CollectionOf(L, box);
        const lua_Integer next = lua_tointeger(L, lua_upvalueindex(1));
        if (next >= vt.count(box->self)) return 0;
        lua_pushinteger(L, next + 1);
        lua_replace(L, lua_upvalueindex(1));
        Push(L, vt.keyAt(box->self, static_cast<int>(next)), *vt.key);
        Push(L, vt.at(box->self, static_cast<int>(next)), *vt.element);
        return 2;
      },
      1);
  // The map is the loop's state value, so Lua passes it as argument 1 of each step, where
  // CollectionOf looks for it.
  lua_pushvalue(L, 1);
  lua_pushnil(L);
  return 3;
}

// Cached like the class metatables and in the same table; the keys are addresses of different
// descriptions, so they cannot collide. Each List<T> or Map<K, V> description gets its own
// metatable.
void PushCollectionMetatable(lua_State* L, const ValueType& vt) {
  PushRegistryTable(L, &kMetatables);
  if (lua_rawgetp(L, -1, &vt) == LUA_TTABLE) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  lua_createtable(L, 0, 8);
  const bool isList = vt.kind == ValueKind::List;
  luaL_newlib(L, kListMethods);
  if (!isList) {
    lua_pop(L, 1);
    luaL_newlib(L, kMapMethods);
  }
  lua_pushcclosure(L, &CollectionIndex, 1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, &CollectionNewIndex);
  lua_setfield(L, -2, "__newindex");
  lua_pushcfunction(L, &CollectionLength);
  lua_setfield(L, -2, "__len");
  lua_pushcfunction(L, &Collect);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, &ToString);
  lua_setfield(L, -2, "__tostring");
  lua_pushcfunction(L, &Equal);
  lua_setfield(L, -2, "__eq");
  if (!isList) {
    lua_pushcfunction(L, &MapPairs);
    lua_setfield(L, -2, "__pairs");
  }
  lua_pushvalue(L, -1);
  lua_rawsetp(L, -3, &vt);
  lua_remove(L, -2);
}

/// Empties the object's described function and event fields. A handler that a script set
/// holds its function in the registry, and the function's upvalues often hold the object
/// again (a cell's `OnSelect` that chooses that cell): a cycle through native code that
/// the collector cannot see. A destroyed object raises nothing, so its handlers go.
void DropHandlers(lua_State* L, Object& object) {
  // Clearing goes through the same entry points as a script assignment, which read their value
  // from the stack, so one nil serves all fields. Its absolute index stays valid whatever is
  // pushed above it.
  lua_pushnil(L);
  const int nil = lua_gettop(L);
  for (const TypeInfo* type = TypeInfo::OfObject(object); type; type = type->base) {
    for (const auto& f : type->fields) {
      // Static fields belong to the class and must survive the death of one object. Fields without
      // an address have no storage to empty.
      if (f.isStatic || !f.address || !f.valueType) continue;
      if (f.valueType->kind == ValueKind::Function)
        f.valueType->fromLua(L, nil, f.address(&object));
      else if (f.valueType->kind == ValueKind::Event)
        f.valueType->eventChange(L, f.address(&object), nil, 0);
    }
  }
  lua_pop(L, 1);
}

// Runs as Object::destroyHook. The handlers are native fields, not per-state data, so emptying
// them through the first open state is enough. Script tables exist per state, so each state is
// visited.
void DropScriptTables(Object& object) {
  if (!OpenStates().empty()) DropHandlers(OpenStates().front(), object);
  for (lua_State* L : OpenStates()) {
    PushRegistryTable(L, &kPinned);
    if (lua_rawgetp(L, -1, &object) == LUA_TUSERDATA) {
      // Scripts may still hold the userdata, so its table is cut off first and then the pin is
      // removed. The box keeps its own reference until Collect, which is why ToString can still
      // ask whether the object is destroyed.
      lua_pushnil(L);
      lua_setiuservalue(L, -2, 1);
      lua_pushnil(L);
      lua_rawsetp(L, -3, &object);
    }
    lua_pop(L, 2);
  }
}

}  // namespace

// Every bound call asks this of its `self`, so it asks Lua little: only a full userdata
// has a block to point at and a length (a light one reads as length 0).
Box* ToBox(lua_State* L, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(L, index));
  if (!box || lua_rawlen(L, index) < sizeof(Box)) return nullptr;
  // The magic number tells a box from other libraries' blocks of at least this size, and from a
  // box that Collect has already emptied.
  return box->magic == Box::kMagic ? box : nullptr;
}

// The same live object gives the same userdata, so it works as a table key in scripts and keeps
// its script table. Null becomes nil. The net effect on the stack is one value.
void PushObject(lua_State* L, Object* object, const TypeInfo* staticType) {
  if (!object) {
    lua_pushnil(L);
    return;
  }
  PushRegistryTable(L, &kObjects);
  if (lua_rawgetp(L, -1, object) == LUA_TUSERDATA) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  const TypeInfo* type = TypeInfo::OfObject(*object, staticType);
  if (!type) {
    lua_pop(L, 1);
    RaiseError(L, fmt::format("{} has no description for scripts", typeid(*object).name()));
  }
  Box* box = NewBox(L, 0);
  box->isObject = true;
  box->type = type;
  box->self = object;
  // This reference is the one that Collect releases. It also keeps the address from being reused
  // while the cache entry stands; Lua clears weak values before it runs their finalizers, so a
  // dying box is not found again.
  object->AddRef();
  PushMetatable(L, *type);
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, -3, object);
  lua_remove(L, -2);
}

// Scripts get their own copy, so changes they make to it do not reach `value`. `self` points into
// the userdata block, which Lua does not move.
void PushValueCopy(lua_State* L, const void* value, const TypeInfo& type) {
  if (!type.copyConstruct) RaiseError(L, fmt::format("{} cannot be copied to scripts", type.name));
  Box* box = NewBox(L, type.size);
  box->type = &type;
  box->self = BoxedValue(box);
  // The copy is made before the metatable is attached. If the constructor throws, the block has no
  // __gc and no destructor runs on a value that was never built.
  type.copyConstruct(box->self, value);
  PushMetatable(L, type);
  lua_setmetatable(L, -2);
}

/// A new default value of a value type, boxed (constructors of value types use it).
void* PushNewValue(lua_State* L, const TypeInfo& type) {
  if (!type.defaultConstruct) RaiseError(L, fmt::format("{} has no default constructor", type.name));
  Box* box = NewBox(L, type.size);
  box->type = &type;
  box->self = BoxedValue(box);
  // Construction comes before the metatable for the same reason as in PushValueCopy. The returned
  // pointer is valid only while the userdata on top of the stack stays reachable.
  type.defaultConstruct(box->self);
  PushMetatable(L, type);
  lua_setmetatable(L, -2);
  return box->self;
}

void PushCollection(lua_State* L, const void* value, const ValueType& type) {
  Box* box = NewBox(L, 0);
  box->isObject = false;
  box->collection = &type;
  box->self = type.newValue();
  // The new handle takes the body of `value`, not a copy of its elements, so changes made by a
  // script show up on the C++ side and the other way round.
  type.setBody(box->self, type.body(value));
  PushCollectionMetatable(L, type);
  lua_setmetatable(L, -2);
}

// Must run before anything is pushed, because the push functions expect these four registry tables
// to exist.
void OpenBinding(lua_State* L) {
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kObjects);
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kPinned);
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kMetatables);
  lua_newtable(L);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kListTypes);
  OpenStates().push_back(L);
  // The hook is one static pointer for all states; opening another state stores the same function
  // again, and DropScriptTables finds the states through OpenStates.
  Object::destroyHook = &DropScriptTables;
}

// When this runs before lua_close, objects released by the closing state's finalizers no longer
// lead DropScriptTables back into that state.
void CloseBinding(lua_State* L) { std::erase(OpenStates(), L); }

}  // namespace engine::lua

namespace engine {

// Gives a Lua table with the elements at the time of the call, plus a token for TableToList.
// Adding to or removing from the table does not change the list. Anything but a list gives no
// results.
int LuaState::ListToTable(lua_State* L) {
  lua::Box* box = lua::ToBox(L, 1);
  if (!box || !box->collection || box->collection->kind != ValueKind::List) return 0;
  const ValueType& vt = *box->collection;
  const int count = vt.count(box->self);
  lua_createtable(L, count, 0);
  for (int i = 0; i < count; ++i) {
    lua::Push(L, vt.at(box->self, i), *vt.element);
    // Element 0 goes to table index 1, so a list of 3 fills 1 to 3 and works with ipairs and #.
    lua_rawseti(L, -2, i + 1);
  }
  // The type token: the list's description, remembered so that only it converts back.
  lua::PushRegistryTable(L, &lua::kListTypes);
  lua_pushboolean(L, 1);
  lua_rawsetp(L, -2, &vt);
  lua_pop(L, 1);
  lua_pushlightuserdata(L, const_cast<ValueType*>(&vt));
  return 2;
}

int LuaState::TableToList(lua_State* L) {
  if (!lua_istable(L, 1) || !lua_islightuserdata(L, 2)) return 0;
  const void* token = lua_touserdata(L, 2);
  lua::PushRegistryTable(L, &lua::kListTypes);
  // The token is a bare pointer, so it is looked up by address before it is used as a ValueType. A
  // light userdata that ListToTable did not hand out in this state gives no result.
  const bool known = lua_rawgetp(L, -1, token) == LUA_TBOOLEAN;
  lua_pop(L, 2);
  if (!known) return 0;
  const auto& vt = *static_cast<const ValueType*>(token);
  // A temporary handle that is deleted on return. PushCollection shares its body with the new box,
  // so the elements read here live on in the pushed list, which is separate from the one the table
  // came from.
  std::unique_ptr<void, void (*)(void*)> list(vt.newValue(), vt.deleteValue);
  lua::Read(L, 1, list.get(), vt, "lualist_to_cs");  // a wrong element is a script error
  lua::PushCollection(L, list.get(), vt);
  return 1;
}

}  // namespace engine
