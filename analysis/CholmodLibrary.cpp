/*
 * Loads CHOLMOD at run time by its major-version name, resolves each entry point into the matching
 * function-pointer member, and returns nothing when the library or any symbol is missing.
 * RTLD_NODELETE keeps the code mapped after the destructor's dlclose. When OpenBLAS is present,
 * its thread count is set to one.
 */
#include "CholmodLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {

// The library whose interface the header describes: its major version is the ABI's.
std::string LibraryName() {
    return "libcholmod.so." + std::to_string(CHOLMOD_MAIN_VERSION);
}

template <class Function> bool Find(void* handle, const char* name, Function& function) {
    // dlsym returns an untyped pointer, cast to the member's own function type.
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

void UseOneBlasThread(void* handle) {
    using SetThreads = void (*)(int);
    SetThreads setThreads = nullptr;
    // Looked up through the CHOLMOD handle, so the library's dependencies are searched too; with
    // another BLAS the symbol is absent and nothing changes.
    if (Find(handle, "openblas_set_num_threads", setThreads)) {
        setThreads(1);
    }
}

} // namespace

std::shared_ptr<const CCholmodLibrary> CCholmodLibrary::Open() {
    void* handle = ::dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        return nullptr;
    }
    auto library = std::make_shared<CCholmodLibrary>(Key{}, handle);
    // Dropping the shared pointer runs the destructor, which closes the handle.
    if (!library->Resolve()) {
        return nullptr;
    }
    UseOneBlasThread(handle);
    return library;
}

CCholmodLibrary::~CCholmodLibrary() {
    ::dlclose(m_handle);
}

bool CCholmodLibrary::Resolve() {
    // && stops at the first missing symbol.
    return Find(m_handle, "cholmod_start", start) && Find(m_handle, "cholmod_finish", finish) &&
           Find(m_handle, "cholmod_analyze", analyze) &&
           Find(m_handle, "cholmod_factorize", factorize) &&
           Find(m_handle, "cholmod_rcond", rcond) && Find(m_handle, "cholmod_solve", solve) &&
           Find(m_handle, "cholmod_free_factor", free_factor) &&
           Find(m_handle, "cholmod_free_dense", free_dense);
}
