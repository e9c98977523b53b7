// A count of the objects in memory by class, for finding what a leak is made of:
// start noting, play for a while, and read which classes kept growing.
#pragma once

#include <string>

namespace engine {

class ObjectCensus {
 public:
  /// Notes each object made from now on, until `Stop`. Noting costs a set insertion
  /// per object made, so it stays off unless a census is wanted.
  static void Start();
  static void Stop();
  /// The noted objects still in memory by class, most numerous first: one
  /// "count class" line a class, `limit` lines at most (0: all). Empty while stopped.
  static std::string Report(int limit);
};

}  // namespace engine
