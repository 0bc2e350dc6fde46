#pragma once

#include <string>

namespace PZ {

// A library that the program opens while it runs, in place of one that the loader would link before
// main. It stays loaded until the process ends, so that what it handed out never dangles.
class SharedLibrary {
 public:
  // Throws std::runtime_error, with the loader's reason, when the library cannot be opened.
  explicit SharedLibrary(const std::string& name);

  // The function of that name, of the type that its header declares. Throws when there is none.
  template <typename Function>
  void Resolve(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Find(name));
  }

 private:
  void* Find(const char* name) const;

  void* handle_;
};

}  // namespace PZ
