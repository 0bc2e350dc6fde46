#include "base/shared_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace PZ {

SharedLibrary::SharedLibrary(const std::string& name) : handle_(dlopen(name.c_str(), RTLD_NOW)) {
  if (!handle_) throw std::runtime_error("Cannot load " + name + ": " + dlerror());
}

void* SharedLibrary::Find(const char* name) const {
  void* const symbol = dlsym(handle_, name);
  if (!symbol) throw std::runtime_error(std::string("Cannot find ") + name + ": " + dlerror());
  return symbol;
}

}  // namespace PZ
