/*
 * Maps layer names to stable ids and ids to their current rank, the value that sorting compares.
 * Define reassigns ranks but never removes a name, so ids held by renderers survive a new order.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

namespace engine {
namespace {

// Ids are indexes into the list of names ever defined, so an id stays valid when
// the order changes; `ranks` gives each id its place back to front.
struct Layers {
  std::vector<std::string> names{"Default"};
  std::vector<int> ranks{0};
};

Layers& State() {
  static Layers layers;
  return layers;
}

int IdOf(const Layers& l, std::string_view name) {
  for (std::size_t i = 0; i < l.names.size(); ++i)
    if (l.names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& backToFront) {
  auto& l = State();
  std::vector<std::string> order = backToFront;
  if (std::find(order.begin(), order.end(), "Default") == order.end()) order.insert(order.begin(), "Default");
  // Names left out of the new order stay known but fall to rank 0, level with the backmost layer.
  std::fill(l.ranks.begin(), l.ranks.end(), 0);
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    int id = IdOf(l, order[rank]);
    if (id < 0) {
      id = static_cast<int>(l.names.size());
      l.names.push_back(order[rank]);
      l.ranks.push_back(0);
    }
    // Defining Back, Default on a fresh state gives Back id 1 and rank 0, while Default keeps id 0
    // and moves to rank 1.
    l.ranks[static_cast<std::size_t>(id)] = static_cast<int>(rank);
  }
}

// An unknown name gives -1, raised here to 0, the id of Default.
int SortingLayer::NameToId(std::string_view name) { return std::max(0, IdOf(State(), name)); }

std::string SortingLayer::IdToName(int id) {
  const auto& l = State();
  return id >= 0 && static_cast<std::size_t>(id) < l.names.size() ? l.names[static_cast<std::size_t>(id)]
                                                                  : "Default";
}

int SortingLayer::Value(int id) {
  const auto& l = State();
  if (id < 0 || static_cast<std::size_t>(id) >= l.ranks.size()) id = 0;
  return l.ranks[static_cast<std::size_t>(id)];
}

// The list is in id order, not back to front.
const std::vector<std::string>& SortingLayer::Names() { return State().names; }

}  // namespace engine
