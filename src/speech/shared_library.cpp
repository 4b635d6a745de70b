/*
 * Opens the library with RTLD_NOW, so symbols resolve at open, and RTLD_LOCAL, keeping them
 * private; lookups give nullptr when opening failed.
 */
#include "speech/shared_library.h"

#include <dlfcn.h>

namespace orlimond::speech {

SharedLibrary::SharedLibrary(const char* soname) : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::Address(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

}  // namespace orlimond::speech
