/*
 * Counts serials up from 1, atomically, so threads cannot share one.
 */
#include "engine/ui/Graphic.h"

#include <atomic>

namespace engine {

uint64_t Graphic::NextSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace engine
