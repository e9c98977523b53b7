/*
 * Turns JSON text into an animation library and looks up its clips and states by name. FromJson
 * parses the text and reads the clips first; ReadMachine then adds states, parameters, transitions
 * and the default state, in that order because a state must name a clip already in the library and
 * a transition must lead to a state already there. The small readers throw on a wrong type, naming
 * the place by the `what` text handed down to them, and FromJson turns the exception into the
 * error string and an empty result.
 */
#include "engine/anim/animation_library.h"

#include <stdexcept>

#include <fmt/format.h>
#include <boost/json.hpp>

namespace engine {

namespace json = boost::json;

namespace {
// Reading throws std::runtime_error with what is wrong and where; FromJson reports it.
const json::object& AsObject(const json::value& v, std::string_view what) {
  if (!v.is_object()) throw std::runtime_error(fmt::format("{} is not an object", what));
  return v.get_object();
}

const json::value* Field(const json::object& o, std::string_view key) { return o.if_contains(key); }

// A missing key and a JSON null count the same: an error when `required`, else `fallback`. An
// empty string is a value, so it passes even where text is required, and a value of another type
// throws even for an optional key.
std::string Text(const json::object& o, std::string_view key, std::string_view what, bool required = false,
                 std::string fallback = {}) {
  const json::value* v = Field(o, key);
  if (!v || v->is_null()) {
    if (required) throw std::runtime_error(fmt::format("{} has no \"{}\"", what, key));
    return fallback;
  }
  if (!v->is_string()) throw std::runtime_error(fmt::format("\"{}\" of {} is not text", key, what));
  return std::string(v->get_string());
}

// Boost.JSON keeps 1 as an integer and 1.0 as a double, so all three number kinds are taken and a
// length may be written either way.
float Number(const json::value& v, std::string_view what) {
  if (v.is_double()) return static_cast<float>(v.get_double());
  if (v.is_int64()) return static_cast<float>(v.get_int64());
  if (v.is_uint64()) return static_cast<float>(v.get_uint64());
  throw std::runtime_error(fmt::format("{} is not a number", what));
}

float Number(const json::object& o, std::string_view key, std::string_view what, float fallback) {
  const json::value* v = Field(o, key);
  return v && !v->is_null() ? Number(*v, fmt::format("\"{}\" of {}", key, what)) : fallback;
}

// Null stands for an absent list, which callers skip; otherwise the pointer leads into the parsed
// document and lasts only as long as that does.
const json::array* List(const json::object& o, std::string_view key, std::string_view what) {
  const json::value* v = Field(o, key);
  if (!v || v->is_null()) return nullptr;
  if (!v->is_array()) throw std::runtime_error(fmt::format("\"{}\" of {} is not a list", key, what));
  return &v->get_array();
}

WrapMode Wrap(const std::string& text, std::string_view what) {
  // ReadClip passes an empty text when the clip has no "wrap".
  if (text.empty() || text == "once") return WrapMode::Once;
  if (text == "loop") return WrapMode::Loop;
  if (text == "pingpong") return WrapMode::PingPong;
  if (text == "clamp") return WrapMode::ClampForever;
  throw std::runtime_error(fmt::format("{} has an unknown wrap \"{}\"", what, text));
}

AnimationCurve ReadCurve(const json::object& o, const std::string& what) {
  AnimationCurve curve;
  curve.path = Text(o, "path", what);
  curve.property = Text(o, "property", what, true);
  const std::string interpolation = Text(o, "interpolation", what, false, "linear");
  if (interpolation == "step")
    curve.interpolation = KeyInterpolation::Step;
  else if (interpolation != "linear")
    throw std::runtime_error(fmt::format("{} has an unknown interpolation \"{}\"", what, interpolation));
  if (const auto* keys = List(o, "keys", what)) {
    // [0.5, 1.08] becomes a key at 0.5 seconds with value 1.08; any other number of elements is
    // refused. Keys may come in any order, since AddCurve sorts them.
    for (const auto& k : *keys) {
      if (!k.is_array() || k.get_array().size() != 2)
        throw std::runtime_error(fmt::format("a key of {} is not [time, value]", what));
      curve.keys.push_back(Keyframe{Number(k.get_array()[0], what), Number(k.get_array()[1], what)});
    }
  }
  return curve;
}

Ref<AnimationClip> ReadClip(const json::value& v, std::size_t index) {
  // Until the name is read, messages use the position, counted from 0: the third clip is "clip 2".
  const auto& o = AsObject(v, fmt::format("clip {}", index));
  const std::string name = Text(o, "name", fmt::format("clip {}", index), true);
  const std::string what = fmt::format("clip \"{}\"", name);
  auto clip = MakeRef<AnimationClip>(name, Number(o, "length", what, 0));
  clip->SetDefaultWrapMode(Wrap(Text(o, "wrap", what), what));
  if (const auto* curves = List(o, "curves", what))
    for (const auto& c : *curves)
      clip->AddCurve(ReadCurve(AsObject(c, "a curve of " + what), "a curve of " + what));
  if (const auto* events = List(o, "events", what)) {
    for (const auto& e : *events) {
      const auto& eo = AsObject(e, "an event of " + what);
      clip->AddEvent(AnimationEvent{Number(eo, "time", what, 0), Text(eo, "function", what, true),
                                    Text(eo, "parameter", what)});
    }
  }
  return clip;
}

void ReadMachine(const json::object& root, AnimationLibrary& lib) {
  // An empty list does the same as none: no state is added, and the clips supply the states below.
  if (const auto* states = List(root, "states", "the library")) {
    for (const auto& s : *states) {
      const auto& so = AsObject(s, "a state");
      const std::string name = Text(so, "name", "a state", true);
      // A state without "clip" plays the clip of its own name, so { "name": "Fly" } needs a clip
      // "Fly".
      AnimatorState state{name, Text(so, "clip", "state " + name, false, name), Number(so, "speed", name, 1)};
      if (!lib.FindClip(state.clip))
        throw std::runtime_error(fmt::format("state \"{}\" plays an unknown clip \"{}\"", name, state.clip));
      lib.AddState(std::move(state));
    }
  }
  // Without a state list, every clip is a state of its own name.
  if (lib.States().empty())
    for (const auto& c : lib.Clips()) lib.AddState(AnimatorState{c->Name(), c->Name(), 1});
  if (const auto* params = List(root, "parameters", "the library")) {
    for (const auto& p : *params) {
      const auto& po = AsObject(p, "a parameter");
      const std::string name = Text(po, "name", "a parameter", true);
      const std::string type = Text(po, "type", name, false, "trigger");
      if (type != "trigger" && type != "bool")
        throw std::runtime_error(fmt::format("parameter \"{}\" has an unknown type \"{}\"", name, type));
      // Only a literal true sets the default; a missing, null or non-boolean value gives false
      // without an error.
      const json::value* d = Field(po, "default");
      lib.AddParameter(AnimatorParameter{
          name, type == "bool" ? AnimatorParameter::Type::Bool : AnimatorParameter::Type::Trigger,
          d && d->is_bool() && d->get_bool()});
    }
  }
  if (const auto* transitions = List(root, "transitions", "the library")) {
    for (const auto& t : *transitions) {
      const auto& to = AsObject(t, "a transition");
      AnimatorTransition tr;
      tr.from = Text(to, "from", "a transition", false, "*");
      tr.to = Text(to, "to", "a transition", true);
      tr.trigger = Text(to, "trigger", "a transition");
      // -1 is below 0, so the animator skips the time test when no exit time is given.
      tr.exitTime = Number(to, "exitTime", "a transition", -1);
      // { "Open": false } becomes the pair ("Open", false): the value the parameter must have, not
      // a switch for the condition.
      if (const json::value* bools = Field(to, "bools"); bools && !bools->is_null()) {
        for (const auto& [key, value] : AsObject(*bools, "\"bools\" of a transition")) {
          if (!value.is_bool())
            throw std::runtime_error("a transition's bool condition is not true or false");
          tr.bools.emplace_back(std::string(key), value.get_bool());
        }
      }
      if (!lib.FindState(tr.to))
        throw std::runtime_error(fmt::format("a transition goes to unknown state \"{}\"", tr.to));
      lib.AddTransition(std::move(tr));
    }
  }
  // Without the key this is empty, and the animator falls back on the first state.
  lib.SetDefaultState(Text(root, "defaultState", "the library"));
}
}  // namespace

Ref<AnimationLibrary> AnimationLibrary::FromJson(std::string_view text, std::string& error) {
  error.clear();
  try {
    json::value root = json::parse(json::string_view(text.data(), text.size()));
    const auto& o = AsObject(root, "the library");
    auto lib = MakeRef<AnimationLibrary>();
    const auto* clips = List(o, "clips", "the library");
    if (!clips) throw std::runtime_error("the library has no \"clips\"");
    for (std::size_t i = 0; i < clips->size(); ++i) lib->AddClip(ReadClip((*clips)[i], i));
    ReadMachine(o, *lib);
    return lib;
  } catch (const std::exception& e) {
    // The partly filled library goes with the local Ref, so a caller gets a whole library or none.
    error = e.what();
    return nullptr;
  }
}

Ref<AnimationClip> AnimationLibrary::FindClip(std::string_view name) const {
  for (const auto& c : _clips)
    if (c->Name() == name) return c;
  return nullptr;
}

void AnimationLibrary::AddClip(Ref<AnimationClip> clip) {
  // Dropping empty references here lets the loops over _clips dereference each entry unchecked.
  if (!clip.IsEmpty()) _clips.push_back(std::move(clip));
}

// The pointer leads into _states, so a later AddState may leave it dangling; with duplicate names
// the first wins.
const AnimatorState* AnimationLibrary::FindState(std::string_view name) const {
  for (const auto& s : _states)
    if (s.name == name) return &s;
  return nullptr;
}

void AnimationLibrary::AddState(AnimatorState state) { _states.push_back(std::move(state)); }

}  // namespace engine
