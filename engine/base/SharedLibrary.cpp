/*
 * Opens a library with the symbols it needs resolved at once, and turns failures into exceptions.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {

// `file` is declared before `handle`, so the path is in place when `dlopen` reads it.
SharedLibrary::SharedLibrary(std::string file)
    : file{std::move(file)}, handle{dlopen(this->file.c_str(), RTLD_NOW | RTLD_LOCAL)} {
  if (!handle) throw std::runtime_error{fmt::format("Cannot open {}: {}", this->file, dlerror())};
}

void* SharedLibrary::Address(const char* name) const {
  dlerror();
  void* address = dlsym(handle, name);
  if (!address) throw std::runtime_error{fmt::format("{} has no {}", file, name)};
  return address;
}

}  // namespace engine
