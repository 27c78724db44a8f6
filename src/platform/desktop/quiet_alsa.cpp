#include "platform/desktop/quiet_alsa.h"

#include <dlfcn.h>

namespace tandrel {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
    // SDL loads the library itself; loading it first here (and never unloading it) gives SDL the
    // same copy with the handler in place. No header is needed: the one call is looked up.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
}

}  // namespace tandrel
