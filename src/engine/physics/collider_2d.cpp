/*
 * Keeps one shared list of enabled colliders and answers two kinds of question from it. Point
 * queries take the world point into each collider's local space and test the exact shape there,
 * while pair tests work in world space on circles and axis-aligned bounds. Each step rebuilds the
 * set of overlapping pairs and compares it with the previous step's, so handlers hear only about
 * changes, exits before enters.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

struct World {
  std::vector<Weak<Collider2D>> colliders;  // in order of enabling: queries and raises follow it
  // Held until the pair ends, so a destroyed side can still be named to the other.
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> touching;
};

World& W() {
  static World w;
  return w;
}

bool Usable(const Weak<Collider2D>& c) { return c && c->IsActiveAndEnabled(); }

bool Overlap(const Collider2D& a, const Collider2D& b) {
  if (a.IsCircle() && b.IsCircle()) {
    // The cast rests on IsCircle being true only for CircleCollider2D.
    auto& ca = static_cast<const CircleCollider2D&>(a);
    auto& cb = static_cast<const CircleCollider2D&>(b);
    float r = ca.WorldRadius() + cb.WorldRadius();
    glm::vec2 d = ca.WorldCenter() - cb.WorldCenter();
    return glm::dot(d, d) <= r * r;
  }
  if (a.IsCircle() != b.IsCircle()) {
    auto& circle = static_cast<const CircleCollider2D&>(a.IsCircle() ? a : b);
    const Collider2D& box = a.IsCircle() ? b : a;
    glm::vec2 lo, hi;
    box.WorldBounds(lo, hi);
    // The box point closest to the centre: with a box from (0,0) to (2,2) and a circle of radius 1
    // at (3,1) it is (2,1), squared distance 1, so a bare touch counts. A centre inside the box
    // gives distance 0.
    glm::vec2 nearest = glm::clamp(circle.WorldCenter(), lo, hi);
    glm::vec2 d = nearest - circle.WorldCenter();
    return glm::dot(d, d) <= circle.WorldRadius() * circle.WorldRadius();
  }
  // Two boxes compare their axis-aligned bounds, so a turned box counts with the larger rectangle
  // around it.
  glm::vec2 alo, ahi, blo, bhi;
  a.WorldBounds(alo, ahi);
  b.WorldBounds(blo, bhi);
  return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y;
}

// Walks a copy of the component list, because a handler may add or remove components on the object
// while it is being told.
template <class F>
void Tell(Collider2D& at, Collider2D& other, F&& call) {
  auto owner = at.GetSceneObject();
  if (!owner) return;
  for (const auto& c : std::vector<Ref<Component>>(owner->Components()))
    if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.Get()); h && c->IsActiveAndEnabled()) call(*h, other);
}

}  // namespace

void Collider2D::OnEnable() { W().colliders.emplace_back(this); }

void Collider2D::OnDisable() {
  // Expired entries are swept out along with this one.
  std::erase_if(W().colliders, [this](const Weak<Collider2D>& c) { return !c || c.Raw() == this; });
}

bool Collider2D::OverlapPoint(glm::vec3 world) const {
  glm::vec3 local = GetTransform()->InverseTransformPoint(world);
  // Subtracting the offset lets ContainsLocal treat the shape as centred on the origin.
  return ContainsLocal(glm::vec2(local) - offset);
}

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const {
  return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

void BoxCollider2D::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  // Inverted extremes, so the first corner replaces both. All four corners are needed because
  // rotation can make any of them the outermost.
  min = glm::vec2(1e30f);
  max = glm::vec2(-1e30f);
  for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    glm::vec2 p(GetTransform()->TransformPoint(glm::vec3(offset + corner * size * 0.5f, 0.0f)));
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const { return glm::dot(p, p) <= radius * radius; }

glm::vec2 CircleCollider2D::WorldCenter() const {
  return glm::vec2(GetTransform()->TransformPoint(glm::vec3(offset, 0)));
}

float CircleCollider2D::WorldRadius() const {
  glm::vec3 s = GetTransform()->LossyScale();
  // The larger axis scale keeps the shape a circle: radius 0.5 under scale (2, -3) gives 1.5.
  return radius * std::max(std::abs(s.x), std::abs(s.y));
}

void CircleCollider2D::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  glm::vec2 c = WorldCenter();
  float r = WorldRadius();
  min = c - glm::vec2(r);
  max = c + glm::vec2(r);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(glm::vec3 world, int layerMask) {
  std::vector<Ref<Collider2D>> out;
  for (const auto& c : std::vector<Weak<Collider2D>>(W().colliders)) {
    if (!Usable(c)) continue;
    // Layer 3 is tested against bit value 8.
    if (!(layerMask & (1 << c->Owner().Layer()))) continue;
    if (c->OverlapPoint(world)) out.push_back(c.Lock());
  }
  return out;
}

Ref<Collider2D> Physics2D::OverlapPoint(glm::vec3 world, int layerMask) {
  auto all = OverlapPointAll(world, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics2D::Step() {
  auto& w = W();
  std::erase_if(w.colliders, [](const Weak<Collider2D>& c) { return !c; });
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> now;
  const auto& all = w.colliders;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!Usable(all[i]) || !Usable(all[j])) continue;
      if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
      if (all[i]->GetSceneObject() == all[j]->GetSceneObject()) continue;
      if (Overlap(*all[i].Raw(), *all[j].Raw())) now.emplace_back(all[i].Lock(), all[j].Lock());
    }
  auto contains = [](const auto& list, const auto& pair) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p == pair; });
  };
  // The new set is stored before any handler runs, and both loops below use local copies, so a
  // handler that calls Reset does not disturb them.
  auto before = std::exchange(w.touching, now);
  for (const auto& pair : before) {
    if (contains(now, pair)) continue;
    const auto& [a, b] = pair;
    // A pair whose side was destroyed or switched off ends too, told to the side still there.
    if (a) Tell(*a, *b.Get(), [](ITriggerHandler2D& h, Collider2D& o) { h.OnTriggerExit2D(o); });
    if (b) Tell(*b, *a.Get(), [](ITriggerHandler2D& h, Collider2D& o) { h.OnTriggerExit2D(o); });
  }
  for (const auto& pair : now) {
    if (contains(before, pair)) continue;
    const auto& [a, b] = pair;
    Tell(*a, *b, [](ITriggerHandler2D& h, Collider2D& o) { h.OnTriggerEnter2D(o); });
    Tell(*b, *a, [](ITriggerHandler2D& h, Collider2D& o) { h.OnTriggerEnter2D(o); });
  }
}

// Drops the held pairs without raising exits; a collider is listed again only through OnEnable.
void Physics2D::Reset() { W() = World{}; }

}  // namespace engine
