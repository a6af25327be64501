#include "engine/scene/Ref.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct Cells {
  std::deque<uint32_t> all;
  std::vector<uint32_t*> free;
};

// Never destroyed: static handles may be tested while the program exits.
Cells& TheCells() {
  static Cells& cells = *new Cells;
  return cells;
}

}  // namespace

Object::Object() {
  Cells& cells = TheCells();
  if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
  cell = cells.free.back();
  cells.free.pop_back();
}

Object::~Object() {
  ++*cell;
  TheCells().free.push_back(cell);
}

}  // namespace engine
