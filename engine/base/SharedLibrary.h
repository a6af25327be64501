#pragma once

#include <string>

namespace engine {

/// A library that the program opens itself when it first needs it, rather than one that the loader
/// opens at every start: each library, and each that it brings in, is time before the first
/// picture. It stays open for the rest of the process, as a linked one would.
class SharedLibrary {
 public:
  /// Throws `std::runtime_error`, naming the file and why, if it cannot be opened.
  explicit SharedLibrary(std::string file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Throws `std::runtime_error` if the library has no such function. `Function` is the function's
  /// own type, as its header declares it: `Find<decltype(curl_easy_init)>("curl_easy_init")`.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string file;
  void* handle;
};

}  // namespace engine
