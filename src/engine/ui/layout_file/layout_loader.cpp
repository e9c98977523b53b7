/*
 * Turns a Lua table tree into a tree of scene objects. The loader's entry points funnel into one
 * another: a file is read as source, the source runs in a new interpreter, the chunk's returned
 * table goes to `Build`, and a `Builder` made for that one call walks it. The builder creates each
 * node before its children, keeps the root inactive meanwhile, and afterwards links the scroll
 * views to their content. Only then does `Build` wake the root, and an exception at any point
 * destroys what was made so far. Sprites come through a callback in the options, for which
 * `FileSprites` supplies a caching version.
 */
#include "engine/ui/layout_file/layout_loader.h"

#include <lua.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/value_type.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/script/field_fill.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout_file/layout_reader.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

namespace {

using detail::LayoutName;
using detail::LuaStackGuard;

// These tables map the words a layout may write to enum values. `Enum` takes one of them together
// with the value to use when the field is absent.
constexpr LayoutName<UiImage::Type> kImageTypes[] = {{"simple", UiImage::Type::Simple},
                                                     {"sliced", UiImage::Type::Sliced},
                                                     {"tiled", UiImage::Type::Tiled},
                                                     {"filled", UiImage::Type::Filled}};
// "radial" selects the full-circle method, `Radial360`.
constexpr LayoutName<UiImage::FillMethod> kFillMethods[] = {{"horizontal", UiImage::FillMethod::Horizontal},
                                                            {"vertical", UiImage::FillMethod::Vertical},
                                                            {"radial", UiImage::FillMethod::Radial360}};
constexpr LayoutName<HorizontalAlign> kHorizontal[] = {{"left", HorizontalAlign::Left},
                                                       {"center", HorizontalAlign::Center},
                                                       {"right", HorizontalAlign::Right},
                                                       {"justified", HorizontalAlign::Justified}};
constexpr LayoutName<VerticalAlign> kVertical[] = {
    {"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};
constexpr LayoutName<TextOverflow> kOverflow[] = {{"overflow", TextOverflow::Overflow},
                                                  {"truncate", TextOverflow::Truncate},
                                                  {"bestfit", TextOverflow::BestFit}};
// The middle one is plain "center", which breaks the row-column pattern of the other eight, so
// "middle-center" is not in the table.
constexpr LayoutName<TextAnchor> kAnchors[] = {
    {"upper-left", TextAnchor::UpperLeft},   {"upper-center", TextAnchor::UpperCenter},
    {"upper-right", TextAnchor::UpperRight}, {"middle-left", TextAnchor::MiddleLeft},
    {"center", TextAnchor::MiddleCenter},    {"middle-right", TextAnchor::MiddleRight},
    {"lower-left", TextAnchor::LowerLeft},   {"lower-center", TextAnchor::LowerCenter},
    {"lower-right", TextAnchor::LowerRight}};
constexpr LayoutName<GridLayoutGroup::Corner> kCorners[] = {
    {"upper-left", GridLayoutGroup::Corner::UpperLeft},
    {"upper-right", GridLayoutGroup::Corner::UpperRight},
    {"lower-left", GridLayoutGroup::Corner::LowerLeft},
    {"lower-right", GridLayoutGroup::Corner::LowerRight}};
/// Whether a grid fills each row before the next ("rows") or each column ("columns").
constexpr LayoutName<bool> kGridFill[] = {{"rows", true}, {"columns", false}};
constexpr LayoutName<ScrollRect::MovementType> kMovement[] = {
    {"elastic", ScrollRect::MovementType::Elastic},
    {"clamped", ScrollRect::MovementType::Clamped},
    {"unrestricted", ScrollRect::MovementType::Unrestricted}};
// "none" maps to `Unconstrained`, which is also the fallback for both axes in `Widgets`.
constexpr LayoutName<ContentSizeFitter::FitMode> kFit[] = {
    {"none", ContentSizeFitter::FitMode::Unconstrained},
    {"min", ContentSizeFitter::FitMode::MinSize},
    {"preferred", ContentSizeFitter::FitMode::PreferredSize}};

/// Builds a layout's tree of scene objects: each node with its rectangle, layer, user
/// interface parts, world parts, components and animations, then its children.
class Builder : public detail::LayoutReader {
 public:
  using LayoutReader::LayoutReader;

  // Builds one node and, by recursion, everything below it. The first call makes the root; `_path`
  // holds the names from the root down to the node being built, so it must grow and shrink with
  // the recursion.
  Ref<SceneObject> Node(int index, const Ref<Transform>& parent) {
    // Callers may pass a relative index such as -1, and the reads below push values that would
    // shift its meaning, so it is made absolute first.
    index = lua_absindex(L, index);
    if (!lua_istable(L, index)) Fail("a node must be a table");
    std::string name = String(index, "name", "Node");
    _path.push_back(name);
    auto object = SceneObject::CreateWith<RectTransform>(name, parent);
    if (!_root) {
      // The tree wakes only once it is whole, so every component's Awake finds its children.
      _root = object;
      // The wanted state is only remembered here, because the root is switched off next whatever
      // the layout says. `Build` applies it at the end.
      _rootActive = !(Has(index, "active") && !Bool(index, "active", true));
      object->SetActive(false);
    }
    // The cast holds because the object was created with a `RectTransform` just above.
    auto rect = RefCast<RectTransform>(object->GetTransform());
    if (Has(index, "rect")) Rect(index, *rect);
    if (Has(index, "layer")) Layer(index, *object);
    if (Has(index, "tag")) object->SetTag(String(index, "tag", ""));
    Widgets(index, *object);
    detail::ReadWorldParts(*this, index, *object);
    if (Has(index, "components")) Components(index, *object);
    if (Has(index, "children")) {
      LuaStackGuard guard{L};
      lua_getfield(L, index, "children");
      // Children are the list part of the table, 1 to its length, and are built in that order.
      auto count = static_cast<lua_Integer>(luaL_len(L, -1));
      for (lua_Integer i = 1; i <= count; ++i) {
        lua_geti(L, -1, i);
        Node(-1, rect);
        lua_pop(L, 1);
      }
    }
    // Clips bind their node paths once the children exist.
    Section(index, "clips", [&](int t) { detail::ReadClips(*this, t, *object); });
    Section(index, "animator", [&](int t) { detail::ReadAnimator(*this, t, *object); });
    Section(index, "skeleton", [&](int t) { detail::ReadSkeleton(*this, t, *object); });
    // A node marked inactive is switched off while the root is still asleep, so waking the root
    // later does not wake this branch. For the root itself this repeats the state it already has.
    if (Has(index, "active") && !Bool(index, "active", true)) object->SetActive(false);
    // Reached only on success. After an exception the names stay in `_path`, which does no harm
    // because the builder is dropped with the failed build.
    _path.pop_back();
    return object;
  }

  /// Links what names another node by path, once every node exists.
  void Resolve() {
    // The path is looked up from the scroll view's own transform, not from the layout's root. By
    // now `_path` is empty again, so the error names the scroll view's owner instead.
    for (auto& [scroll, path] : _scrollContent) {
      auto found = scroll->GetTransform()->Find(path);
      if (!found)
        throw LayoutError("scroll content \"" + path + "\" not found under " + scroll->Owner().Name());
      scroll->content = RefCast<RectTransform>(found);
    }
  }

  Ref<SceneObject> Root() const { return _root; }
  bool RootActive() const { return _rootActive; }

 private:
  /// The node's scene layer, by its name.
  void Layer(int index, SceneObject& object) {
    const std::string name = String(index, "layer", "");
    const int layer = Layers::NameToLayer(name);
    // A negative number is how `NameToLayer` reports a name it does not know.
    if (layer < 0) Fail("unknown layer \"" + name + "\"");
    object.SetLayer(layer);
  }

  // Each field falls back to the rectangle's current value, so a layout that gives only "size"
  // leaves anchors, pivot and position as they were.
  void Rect(int index, RectTransform& rect) {
    Section(index, "rect", [&](int t) {
      rect.SetAnchors(Vector<2>(t, "anchorMin", rect.AnchorMin()),
                      Vector<2>(t, "anchorMax", rect.AnchorMax()));
      rect.SetPivot(Vector<2>(t, "pivot", rect.Pivot()));
      rect.SetSizeDelta(Vector<2>(t, "size", rect.SizeDelta()));
      rect.SetAnchoredPosition(Vector<2>(t, "pos", rect.AnchoredPosition()));
      // The offsets have zero, not the current value, as their fallback. Without the `Has` checks,
      // a rect that omits them would have zero offsets written over the size and position set
      // above.
      if (Has(t, "offsetMin")) rect.SetOffsetMin(Vector<2>(t, "offsetMin", {}));
      if (Has(t, "offsetMax")) rect.SetOffsetMax(Vector<2>(t, "offsetMax", {}));
      // One number scales all three axes. At 1 the local scale is left untouched.
      float scale = Float(t, "scale", 1.0f);
      if (scale != 1.0f) rect.SetLocalScale(glm::vec3(scale));
    });
  }

  // Adds the user interface parts the node's table has sections for. The parts are independent
  // keys, so one node can carry several, such as an image with a button.
  void Widgets(int index, SceneObject& object) {
    Section(index, "canvas", [&](int t) {
      auto c = object.AddComponent<Canvas>();
      // A canvas made from a layout has its own sorting switched on even when "sortingOrder" is
      // absent and the order is 0.
      c->SetOverrideSorting(true);
      c->SetSortingOrder(static_cast<int>(Number(t, "sortingOrder", 0)));
    });
    Section(index, "canvasGroup", [&](int t) {
      auto g = object.AddComponent<CanvasGroup>();
      g->alpha = Float(t, "alpha", 1);
      g->interactable = Bool(t, "interactable", true);
      g->blocksRaycasts = Bool(t, "blocksRaycasts", true);
    });
    Section(index, "image", [&](int t) { Image(t, object); });
    Section(index, "text", [&](int t) { Text(t, object); });
    // "mask" is a plain word rather than a table of fields, so it is read directly instead of
    // through `Section`.
    if (Has(index, "mask")) {
      std::string kind = String(index, "mask", "");
      if (kind == "rect")
        object.AddComponent<RectMask2D>();
      else if (kind == "stencil")
        object.AddComponent<Mask>();
      else
        Fail("mask must be \"rect\" or \"stencil\"");
    }
    Section(index, "button", [&](int t) { Selectable(t, *object.AddComponent<Button>()); });
    Section(index, "toggle", [&](int t) {
      auto toggle = object.AddComponent<Toggle>();
      Selectable(t, *toggle);
      toggle->SetIsOnWithoutNotify(Bool(t, "isOn", false));
    });
    Section(index, "layout", [&](int t) { Layout(t, object); });
    Section(index, "element", [&](int t) {
      auto e = object.AddComponent<LayoutElement>();
      e->ignoreLayout = Bool(t, "ignore", false);
      // Here -1 marks a size the layout leaves out. Zero could not serve for that, since it is a
      // size a layout may ask for.
      e->minWidth = Float(t, "minWidth", -1);
      e->minHeight = Float(t, "minHeight", -1);
      e->preferredWidth = Float(t, "preferredWidth", -1);
      e->preferredHeight = Float(t, "preferredHeight", -1);
      e->flexibleWidth = Float(t, "flexibleWidth", -1);
      e->flexibleHeight = Float(t, "flexibleHeight", -1);
    });
    Section(index, "fit", [&](int t) {
      auto f = object.AddComponent<ContentSizeFitter>();
      f->horizontalFit = Enum(t, "horizontal", kFit, ContentSizeFitter::FitMode::Unconstrained);
      f->verticalFit = Enum(t, "vertical", kFit, ContentSizeFitter::FitMode::Unconstrained);
    });
    Section(index, "scroll", [&](int t) {
      auto s = object.AddComponent<ScrollRect>();
      // A scroll view with an empty table scrolls vertically only.
      s->horizontal = Bool(t, "horizontal", false);
      s->vertical = Bool(t, "vertical", true);
      s->movementType = Enum(t, "movement", kMovement, ScrollRect::MovementType::Elastic);
      s->inertia = Bool(t, "inertia", true);
      s->elasticity = Float(t, "elasticity", s->elasticity);
      // The content is normally a descendant, and children are built after the widgets, so it
      // cannot be found yet. The path is queued for `Resolve`.
      if (Has(t, "content")) _scrollContent.emplace_back(s, String(t, "content", ""));
    });
  }

  void Image(int t, SceneObject& object) {
    auto image = object.AddComponent<UiImage>();
    // Without a "sprite" section the image keeps the sprite it was created with.
    Section(t, "sprite", [&](int s) { image->sprite = SpriteAt(s); });
    image->color = Color(t, "color", image->color);
    // Type and fill method fall back to the component's own values, while several fields below
    // have fixed defaults: a fill amount of 1, for example, and raycasts on.
    image->type = Enum(t, "type", kImageTypes, image->type);
    image->preserveAspect = Bool(t, "preserveAspect", false);
    image->fillCenter = Bool(t, "fillCenter", true);
    image->fillMethod = Enum(t, "fillMethod", kFillMethods, image->fillMethod);
    image->fillAmount = Float(t, "fillAmount", 1);
    image->fillOrigin = static_cast<int>(Number(t, "fillOrigin", 0));
    image->pixelsPerUnitMultiplier = Float(t, "pixelsPerUnit", 1);
    image->raycastTarget = Bool(t, "raycast", true);
  }

  /// The text's "value", or its "key"'s entry of the string table "table" in the
  /// language selected now, when the tables have one.
  std::string LocalizedValue(int t) {
    // The lookup happens once, during the build. An empty or missing key skips the tables, and a
    // key they lack falls through to "value", so "value" can serve as the fallback text.
    const std::string key = String(t, "key", "");
    if (!key.empty())
      if (auto found = Localization::Shared()->FindString(String(t, "table", ""), key)) return *found;
    return String(t, "value", "");
  }

  void Text(int t, SceneObject& object) {
    auto text = object.AddComponent<UiText>();
    // Works on a copy of the settings, so fields the layout omits keep the component's defaults,
    // and hands the whole set back in one call below.
    TextSettings s = text->Settings();
    s.fontSize = Float(t, "size", s.fontSize);
    s.minFontSize = Float(t, "minSize", s.minFontSize);
    s.bold = Bool(t, "bold", s.bold);
    s.wrap = Bool(t, "wrap", s.wrap);
    s.richText = Bool(t, "rich", s.richText);
    s.horizontal = Enum(t, "align", kHorizontal, s.horizontal);
    s.vertical = Enum(t, "valign", kVertical, s.vertical);
    s.overflow = Enum(t, "overflow", kOverflow, s.overflow);
    s.lineSpacing = Float(t, "lineSpacing", s.lineSpacing);
    s.outlineWidth = Float(t, "outline", s.outlineWidth);
    // Text colours are the markup's base colour, so colour glyphs (emoji) keep theirs;
    // the graphic's own colour stays white for tints and fades.
    auto bytes = [](glm::vec4 c) {
      // Adding a half makes the later cut to whole bytes round to the nearest: 0.5 gives 127.5 +
      // 0.5 = 128, and 1.0 gives 255.5, which is cut to 255. Components are expected to lie
      // between 0 and 1.
      c = c * 255.0f + 0.5f;
      return Color32(c.r, c.g, c.b, c.a);
    };
    s.outlineColor = bytes(Color(t, "outlineColor", glm::vec4(0, 0, 0, 1)));
    s.color = bytes(Color(t, "color", glm::vec4(1.0f)));
    text->SetSettings(s);
    text->SetText(LocalizedValue(t));
    // Text ignores raycasts unless asked, the opposite of images, so a label does not take the
    // pointer from the button beneath it.
    text->raycastTarget = Bool(t, "raycast", false);
  }

  // Reads the fields that buttons and toggles share. The parameter type needs its `engine::`
  // prefix because inside this class the plain name means this method.
  void Selectable(int t, engine::Selectable& s) {
    s.interactable = Bool(t, "interactable", true);
    s.normalColor = Color(t, "normalColor", s.normalColor);
    s.highlightedColor = Color(t, "highlightedColor", s.highlightedColor);
    s.pressedColor = Color(t, "pressedColor", s.pressedColor);
    s.disabledColor = Color(t, "disabledColor", s.disabledColor);
  }

  // Adds the one layout group that "kind" selects, then sets the padding and alignment common to
  // all kinds. An unknown kind leaves `group` null, so the shared lines at the end rely on `Fail`
  // throwing.
  void Layout(int t, SceneObject& object) {
    std::string kind = String(t, "kind", "vertical");
    Ref<LayoutGroup> group;
    if (kind == "grid") {
      auto grid = object.AddComponent<GridLayoutGroup>();
      grid->cellSize = Vector<2>(t, "cellSize", grid->cellSize);
      grid->spacing = Vector<2>(t, "spacing", grid->spacing);
      // "columns" wins when both counts are given. With neither, the grid keeps its default
      // constraint.
      if (Has(t, "columns")) {
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = static_cast<int>(Number(t, "columns", 1));
      } else if (Has(t, "rows")) {
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = static_cast<int>(Number(t, "rows", 1));
      }
      grid->startCorner = Enum(t, "corner", kCorners, grid->startCorner);
      grid->startAxisHorizontal = Enum(t, "fill", kGridFill, grid->startAxisHorizontal);
      grid->shrinkToFit = Bool(t, "shrink", false);
      group = grid;
    } else if (kind == "vertical" || kind == "horizontal") {
      Ref<HorizontalOrVerticalLayoutGroup> line;
      if (kind == "vertical")
        line = object.AddComponent<VerticalLayoutGroup>();
      else
        line = object.AddComponent<HorizontalLayoutGroup>();
      line->spacing = Float(t, "spacing", 0);
      line->childControlWidth = Bool(t, "controlWidth", true);
      line->childControlHeight = Bool(t, "controlHeight", true);
      // By default children stretch across the line but not along it: a vertical group expands
      // widths and leaves heights alone, and a horizontal group does the reverse.
      line->childForceExpandWidth = Bool(t, "expandWidth", kind == "vertical");
      line->childForceExpandHeight = Bool(t, "expandHeight", kind == "horizontal");
      group = line;
    } else {
      Fail("layout kind must be vertical, horizontal or grid");
    }
    // This order differs from a sprite's border, which runs left, bottom, right, top.
    glm::vec4 pad = Vector<4>(t, "padding", glm::vec4(0.0f));  // left, right, top, bottom
    group->padding = {pad.x, pad.y, pad.z, pad.w};
    group->childAlignment = Enum(t, "align", kAnchors, TextAnchor::UpperLeft);
  }

  void Components(int index, SceneObject& object) {
    LuaStackGuard guard{L};
    lua_getfield(L, index, "components");
    if (!lua_istable(L, -1)) Fail("components must be a list");
    auto count = static_cast<lua_Integer>(luaL_len(L, -1));
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_geti(L, -1, i);
      // The absolute index of the entry is passed because `Component` pushes keys and values of
      // its own, after which -1 would point at something else.
      Component(lua_gettop(L), object);
      lua_pop(L, 1);
    }
  }

  // Adds a component by its type name and fills it through the class description. A misspelt field
  // stops the build rather than being skipped.
  void Component(int t, SceneObject& object) {
    if (!lua_istable(L, t)) Fail("a component must be a table");
    std::string typeName = String(t, "type", "");
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type || !type->create) Fail("unknown component \"" + typeName + "\"");
    auto component = object.AddComponent(*type);
    if (!component) Fail("\"" + typeName + "\" is not a component");
    // Setters take the address of the object as its own class. `fromObject` converts the base
    // pointer where the type provides it; otherwise the pointer is used as it is.
    void* self = type->fromObject ? type->fromObject(component.Get()) : component.Get();
    // Fields in key order of the Lua table: sort the names so a layout builds the same way every time.
    std::vector<std::string> keys;
    // A nil key starts the traversal. Each step pushes a key and its value; the value is dropped
    // at once and the key must stay on the stack for the next `lua_next`.
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
      lua_pop(L, 1);
      // The type is checked before `lua_tostring`, which would turn a number key into a string in
      // place and confuse `lua_next`. List entries, whose keys are numbers, are refused here.
      if (lua_type(L, -1) != LUA_TSTRING) Fail(typeName + ": field names must be strings");
      std::string key = lua_tostring(L, -1);
      // "type" chose the class and is not a field to set, so a class field of that name cannot be
      // reached from a layout.
      if (key != "type") keys.push_back(std::move(key));
    }
    // Setters run in byte order of their names, not in the order written: "color" comes before
    // "size", and capitals before small letters. A setter that depends on another field has to
    // allow for this.
    std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) {
      const FieldInfo* field = type->FindField(key);
      // A setter is required even for a field later filled by `SetMadeField`, which itself writes
      // through the field's address.
      if (!field || !field->set || field->readOnly) Fail(typeName + " has no settable field \"" + key + "\"");
      LuaStackGuard guard{L};
      lua_getfield(L, t, key.c_str());
      // A table is built into a new object only where the field can hold one. Other tables go to
      // the field's own setter, which decides what they mean.
      const TypeInfo* made = lua_istable(L, -1) ? MadeType(*field) : nullptr;
      int status =
          made ? SetMadeField(*field, self, *made, lua_gettop(L)) : SetField(*field, self, lua_gettop(L));
      if (status != LUA_OK) Fail(typeName + "." + key + ": " + std::string(lua_tostring(L, -1)));
    }
  }

  /// The class of the object a field holds, when a layout may write that object as a
  /// table of its fields (an object with a default constructor, held in a plain field);
  /// else null.
  static const TypeInfo* MadeType(const FieldInfo& field) {
    // Every link is checked because descriptions may leave parts out. A null result is not an
    // error; it sends the value to the ordinary setter.
    const ValueType* held = field.valueType;
    if (!held || held->kind != ValueKind::Object || !held->type || !held->setObject || !field.address)
      return nullptr;
    const TypeInfo* type = held->type();
    return type && type->isObject && type->create ? type : nullptr;
  }

  /// Makes a `type` from the table at `valueIndex`, fills its fields and puts it in the
  /// field, under protection like `SetField`.
  int SetMadeField(const FieldInfo& field, void* self, const TypeInfo& type, int valueIndex) {
    // A Lua C function cannot capture variables, so the arguments travel in this struct as a light
    // userdata. It lives on the C++ stack, which is enough because `lua_pcall` returns before it
    // goes out of scope.
    struct Call {
      const FieldInfo* field;
      void* self;
      const TypeInfo* type;
    } call{&field, self, &type};
    lua_pushvalue(L, valueIndex);
    lua_pushcfunction(L, [](lua_State* S) -> int {
      auto* c = static_cast<Call*>(lua_touserdata(S, 2));
      // The object is filled before it is stored, so an error in its fields leaves the component's
      // field as it was.
      Ref<Object> object(c->type->create());
      lua::FillFields(S, object.Get(), *c->type, 1);
      c->field->valueType->setObject(c->field->address(c->self), object.Get());
      return 0;
    });
    // `lua_pcall` wants the function below its arguments. The insert turns value, function into
    // function, value; with the pointer pushed next, the value is argument 1 and the struct
    // argument 2.
    lua_insert(L, -2);
    lua_pushlightuserdata(L, &call);
    return lua_pcall(L, 2, 0, 0);
  }

  /// Runs a field setter under protection: a wrong type raises a Lua error there.
  int SetField(const FieldInfo& field, void* self, int valueIndex) {
    struct Call {
      const FieldInfo* field;
      void* self;
    } call{&field, self};
    lua_pushvalue(L, valueIndex);
    lua_pushcfunction(L, [](lua_State* S) -> int {
      auto* c = static_cast<Call*>(lua_touserdata(S, 2));
      c->field->set(S, c->self, 1);
      return 0;
    });
    lua_insert(L, -2);
    lua_pushlightuserdata(L, &call);
    return lua_pcall(L, 2, 0, 0);
  }

  // Scroll views waiting for their content, with the path each gave. The references keep them
  // alive until `Resolve`.
  std::vector<std::pair<Ref<ScrollRect>, std::string>> _scrollContent;
  // Null until the first node is created, which is how `Node` recognises the root. It stays null
  // if the outermost value is not a table.
  Ref<SceneObject> _root;
  bool _rootActive = true;
};

}  // namespace

// Follows Lua's own coercion, so the string "3" is accepted as 3.
double LayoutValue::Number(lua_State* L, int index) { return luaL_checknumber(L, index); }

// The type check makes this strict. `lua_toboolean` alone would take 0 or any string as true and
// nil as false.
bool LayoutValue::Bool(lua_State* L, int index) {
  luaL_checktype(L, index, LUA_TBOOLEAN);
  return lua_toboolean(L, index) != 0;
}

// Numbers are accepted too and come back as their text.
std::string LayoutValue::String(lua_State* L, int index) { return luaL_checkstring(L, index); }

glm::vec4 LayoutLoader::ParseColor(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  // Captures `hex` after the leading "#" is gone, which is why the messages add it back.
  auto digit = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw LayoutError("not a colour: \"#" + std::string(hex) + "\"");
  };
  // Starts at opaque white, so alpha stays 1 for the forms that do not give it.
  glm::vec4 out{1.0f};
  if (hex.size() == 3) {
    // A single digit stands for itself doubled, hence the factor 17: in "#f80", 8 becomes 136, the
    // same as hex 88, and the result is (1, 0.533, 0, 1).
    for (int i = 0; i < 3; ++i)
      out[i] = static_cast<float>(digit(hex[static_cast<std::size_t>(i)]) * 17) / 255.0f;
    return out;
  }
  // Lengths such as 0, 4 or 7 are refused here, so the loop below sees three or four complete
  // pairs.
  if (hex.size() != 6 && hex.size() != 8) throw LayoutError("not a colour: \"#" + std::string(hex) + "\"");
  // In "#ffd04080" the last pair is 8 * 16 + 0 = 128, so alpha is 128 / 255, about 0.502.
  for (std::size_t i = 0; i < hex.size() / 2; ++i)
    out[static_cast<int>(i)] = static_cast<float>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])) / 255.0f;
  return out;
}

Ref<SceneObject> LayoutLoader::Build(lua_State* L, int index, const Ref<Transform>& parent,
                                     const LayoutOptions& options) {
  LuaStackGuard guard{L};
  Builder builder(L, options);
  try {
    builder.Node(index, parent);
    builder.Resolve();
    // Comes after `Resolve`, so scroll views have their content when they wake, and inside the
    // `try`, so an exception while waking also removes the tree.
    if (builder.RootActive()) builder.Root()->SetActive(true);
  } catch (...) {
    // There is no root to destroy when the very first node was refused. The exception goes on to
    // the caller either way.
    if (auto root = builder.Root()) root->DestroyNow();
    throw;
  }
  return builder.Root();
}

Ref<SceneObject> LayoutLoader::BuildChunk(lua_State* L, std::string_view code, const std::string& chunkName,
                                          const Ref<Transform>& parent, const LayoutOptions& options) {
  // The chunk's result or error message is on the stack when this function leaves, by return or by
  // exception, and the guard covers both.
  LuaStackGuard guard{L};
  // Text only: a precompiled chunk could do anything.
  if (luaL_loadbufferx(L, code.data(), code.size(), ("@" + chunkName).c_str(), "t") != LUA_OK ||
      lua_pcall(L, 0, 1, 0) != LUA_OK)
    throw LayoutError(chunkName + ": " + std::string(lua_tostring(L, -1) ? lua_tostring(L, -1) : "error"));
  // The call asks for exactly one result, so a chunk that returns nothing yields nil and ends
  // here, and extra results are dropped.
  if (!lua_istable(L, -1)) throw LayoutError(chunkName + ": a layout must return a table");
  return Build(L, -1, parent, options);
}

namespace {

// Gives nothing when the file cannot be opened, but an empty string for an empty file. Binary mode
// matters because pictures are read through here as well as source.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Keeps addresses inside the content folder: no absolute paths, no "..".
bool IsContentAddress(const std::string& address) {
  std::filesystem::path p(address);
  if (address.empty() || p.is_absolute()) return false;
  // The comparison is by whole path component: "art/a..b.svg" passes, "art/../b.svg" does not.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

Ref<SceneObject> LayoutLoader::BuildSource(std::string_view code, const std::string& chunkName,
                                           const std::filesystem::path& contentRoot,
                                           const Ref<Transform>& parent, const LayoutOptions& options) {
  // The interpreter is closed on return and on exceptions alike, so the tree handed back outlives
  // the Lua state it was built from.
  std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
  lua_State* L = state.get();
  // Must come before the path is set, since it creates the `package` table edited below.
  luaL_openlibs(L);
  // `require` looks in the content folder only.
  std::string root = contentRoot.string();
  // Lua puts the module name, with dots as folder separators, in place of each "?". For
  // "layouts.kit" it tries layouts/kit.lua first and layouts/kit/init.lua second.
  std::string path = root + "/?.lua;" + root + "/?/init.lua";
  lua_getglobal(L, "package");
  lua_pushstring(L, path.c_str());
  lua_setfield(L, -2, "path");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pop(L, 1);
  return BuildChunk(L, code, chunkName, parent, options);
}

Ref<SceneObject> LayoutLoader::BuildFile(const std::string& file, const std::filesystem::path& contentRoot,
                                         const Ref<Transform>& parent, const LayoutOptions& options) {
  // Checked before the join, because joining with an absolute path would discard `contentRoot`
  // altogether.
  if (!IsContentAddress(file)) throw LayoutError("not a content path: \"" + file + "\"");
  auto code = ReadFile(contentRoot / file);
  if (!code) throw LayoutError("cannot read layout " + file);
  // The file's content path doubles as the chunk name, so Lua errors point to it.
  return BuildSource(*code, file, contentRoot, parent, options);
}

std::function<Ref<Sprite>(const SpriteRequest&)> LayoutLoader::FileSprites(
    const std::filesystem::path& contentRoot) {
  // Shared ownership lets the cache live as long as the returned function, and copies of that
  // function use the same cache.
  auto cache = std::make_shared<std::map<std::string, Ref<Sprite>>>();
  return [contentRoot, cache](const SpriteRequest& r) -> Ref<Sprite> {
    // The size is part of the key because an SVG is drawn anew for each one, as in
    // "art/ui/panel.svg@96x96".
    std::string key = r.address + "@" + std::to_string(r.size.x) + "x" + std::to_string(r.size.y);
    // A hit may be a null sprite. Failures are stored too, so a missing file is logged once per
    // key and not read again.
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    Ref<Sprite> sprite;
    // A refused address ends up as missing bytes and is reported like a file that does not exist;
    // nothing is thrown.
    auto bytes = IsContentAddress(r.address) ? ReadFile(contentRoot / r.address) : std::nullopt;
    if (!bytes) {
      LogFormat(LogLevel::Error, "UI sprite {}: no such file in the content", r.address);
    } else {
      // The span only borrows `bytes`, which stays alive until decoding is done.
      std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
      auto image = Image::Decode(data, r.size);
      if (!image)
        LogFormat(LogLevel::Error, "UI sprite {}: not a picture", r.address);
      else
        sprite =
            Sprite::Create(Texture::CreatePacked(std::move(*image), r.address), {}, {0.5f, 0.5f}, r.border);
    }
    (*cache)[key] = sprite;
    return sprite;
  };
}

}  // namespace engine
