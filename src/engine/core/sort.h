// The engine's one sort. Several of the game's comparers never answer "equal" and
// one draws random numbers, so nothing may reach `std::sort`, whose behaviour is
// undefined for such comparers. This is a stable merge sort whose comparisons
// depend only on the answers already given: the same inputs and the same answers
// give the same result, it always ends, and the range always comes back as a
// permutation of itself, even when the comparer throws (the range is then untouched).
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// Turns a "less" comparer (bool) or a three-way comparer (int: negative, zero, positive)
/// into "does b go strictly before a", which is all the merge asks.
template <class T, class Compare>
bool GoesBefore(Compare& compare, const T& b, const T& a) {
  using Answer = std::invoke_result_t<Compare&, const T&, const T&>;
  if constexpr (std::is_same_v<std::remove_cvref_t<Answer>, bool>)
    return compare(b, a);
  else
    return compare(b, a) < 0;
}

/// Sorts `order` (indices into `items`) from `lo` to `hi`, using `scratch` of the same size.
template <class T, class Compare>
void MergeSortIndices(const std::vector<const T*>& items, std::vector<std::size_t>& order,
                      std::vector<std::size_t>& scratch, std::size_t lo, std::size_t hi, Compare& compare) {
  if (hi - lo < 2) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  MergeSortIndices(items, order, scratch, lo, mid, compare);
  MergeSortIndices(items, order, scratch, mid, hi, compare);
  std::size_t left = lo, right = mid, out = lo;
  // Ties keep the left element first, which makes the sort stable.
  while (left < mid && right < hi) {
    if (GoesBefore(compare, *items[order[right]], *items[order[left]]))
      scratch[out++] = order[right++];
    else
      scratch[out++] = order[left++];
  }
  while (left < mid) scratch[out++] = order[left++];
  while (right < hi) scratch[out++] = order[right++];
  for (std::size_t i = lo; i < hi; ++i) order[i] = scratch[i];
}

}  // namespace detail

/// Sorts [first, last) of a random-access range with `compare(a, b)`, which answers
/// "a goes before b" (bool) or compares three-way (int). Stable.
template <class It, class Compare>
void Sort(It first, It last, Compare compare) {
  using T = typename std::iterator_traits<It>::value_type;
  const auto count = static_cast<std::size_t>(last - first);
  if (count < 2) return;
  // Sorting indices first keeps the range whole whatever the comparer does.
  std::vector<const T*> items(count);
  std::vector<std::size_t> order(count), scratch(count);
  for (std::size_t i = 0; i < count; ++i) {
    items[i] = &first[static_cast<std::ptrdiff_t>(i)];
    order[i] = i;
  }
  detail::MergeSortIndices(items, order, scratch, 0, count, compare);
  std::vector<T> sorted;
  sorted.reserve(count);
  for (std::size_t i : order) sorted.push_back(std::move(first[static_cast<std::ptrdiff_t>(i)]));
  for (std::size_t i = 0; i < count; ++i) first[static_cast<std::ptrdiff_t>(i)] = std::move(sorted[i]);
}

/// Sorts a whole container (a `std::vector`, a `List`) in place.
template <class Range, class Compare>
void Sort(Range& range, Compare compare) {
  Sort(std::begin(range), std::end(range), std::move(compare));
}

/// Sorts by `less` on the elements themselves.
template <class Range>
void Sort(Range& range) {
  Sort(range, [](const auto& a, const auto& b) { return a < b; });
}

}  // namespace engine
