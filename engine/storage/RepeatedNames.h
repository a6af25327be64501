#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The members of an object as a JSON reader met them, in order. Where a name repeats, its first
/// place takes the last value, as writing the members one by one into a map that keeps its order
/// would; gives whether each place stays. It sorts rather than looking each name up among those
/// before it, so an object of n members costs n log n comparisons, not n²/2: a text of a hundred
/// thousand members is read in milliseconds, not in half a minute.
template <class Value>
std::vector<char> FirstPlacesOfNames(const std::vector<std::string>& names,
                                     std::vector<Value>& values) {
  constexpr size_t kFew = 16;  ///< Fewer are looked through, which costs less than a sort.
  const size_t count = names.size();
  std::vector<char> stays(count, 1);
  if (count <= kFew) {
    for (size_t later = 1; later < count; ++later) {
      for (size_t first = 0; first < later; ++first) {
        if (!stays[first] || names[first] != names[later]) continue;
        values[first] = std::move(values[later]);
        stays[later] = 0;
        break;
      }
    }
    return stays;
  }
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  // Stable: of the places of one name, the first comes first and the last last.
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return names[a] < names[b]; });
  for (size_t from = 0; from < count;) {
    size_t to = from + 1;
    while (to < count && names[order[to]] == names[order[from]]) stays[order[to++]] = 0;
    if (to - from > 1) values[order[from]] = std::move(values[order[to - 1]]);
    from = to;
  }
  return stays;
}

}  // namespace engine
