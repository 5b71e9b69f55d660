/*
 * Opens libheif with dlopen and offers its functions as a table: the first call to Heif builds one
 * static object that resolves the symbols and runs heif_init, and a failure at any step leaves a
 * null handle, so Heif returns nullptr.
 */
#include "HeifLibrary.h"

#include <dlfcn.h>

namespace pixmill {
namespace {

static_assert(LIBHEIF_NUMERIC_VERSION >> 24 == 1, "libheif 1.x is loaded by its soname below");
constexpr char kSoname[] = "libheif.so.1";

template <class Function>
bool Resolve(void* library, const char* pszName, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, pszName));
    return function != nullptr;
}

bool ResolveAll(void* library, HeifApi& api) {
#define PIXMILL_HEIF_RESOLVE(name) &&Resolve(library, "heif_" #name, api.name)
    // Expands to true && Resolve(library, "heif_check_filetype", api.check_filetype) && and so on,
    // so the first missing symbol ends the chain with false.
    return true PIXMILL_HEIF_FUNCTIONS(PIXMILL_HEIF_RESOLVE);
#undef PIXMILL_HEIF_RESOLVE
}

// Initialised once loaded, released (heif_deinit, which frees its decoders' process-wide
// tables) when the library is unloaded, so a program that unloads and loads it again leaks
// nothing.
class HeifLibrary {
public:
    HeifLibrary() {
        m_handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) return;
        decltype(&heif_init) init = nullptr;
        // heif_deinit is resolved before init runs, so the destructor can undo every successful
        // heif_init.
        if (!Resolve(m_handle, "heif_init", init) || !Resolve(m_handle, "heif_deinit", m_deinit) ||
            !ResolveAll(m_handle, m_api) || init(nullptr).code != heif_error_Ok) {
            dlclose(m_handle);
            m_handle = nullptr;
        }
    }
    ~HeifLibrary() {
        if (!m_handle) return;
        m_deinit();
        dlclose(m_handle);
    }
    HeifLibrary(const HeifLibrary&) = delete;
    HeifLibrary& operator=(const HeifLibrary&) = delete;

    const HeifApi* Api() const { return m_handle ? &m_api : nullptr; }

private:
    void* m_handle = nullptr;
    decltype(&heif_deinit) m_deinit = nullptr;
    HeifApi m_api{};
};

}  // namespace

const HeifApi* Heif() {
    // A failed load is kept as well: later calls return nullptr without another dlopen.
    static const HeifLibrary library;
    return library.Api();
}

}  // namespace pixmill
