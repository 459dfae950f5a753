#pragma once

#include <cholmod.h>

#include <memory>

// CHOLMOD and the optimised BLAS under it, loaded at run time: linking them would make every
// start of the programs load and initialise OpenBLAS, which costs a small frame more than its
// whole analysis, while only large frames use them. The library stays loaded for the life of
// the process once opened (BLAS threads must not outlive their code).
class CCholmodLibrary {
    struct Key {
        explicit Key() = default;
    };

public:
    // The library, or nothing when the system does not have it (the caller falls back to a
    // factorisation it carries itself). Opened with the BLAS limited to one thread: a frame's
    // supernodes are small, and the machine is usually shared.
    static std::shared_ptr<const CCholmodLibrary> Open();

    CCholmodLibrary(Key, void* handle) : m_handle(handle) {}
    CCholmodLibrary(const CCholmodLibrary&) = delete;
    CCholmodLibrary& operator=(const CCholmodLibrary&) = delete;
    ~CCholmodLibrary();

    decltype(&cholmod_start) start = nullptr;
    decltype(&cholmod_finish) finish = nullptr;
    decltype(&cholmod_analyze) analyze = nullptr;
    decltype(&cholmod_factorize) factorize = nullptr;
    decltype(&cholmod_rcond) rcond = nullptr;
    decltype(&cholmod_solve) solve = nullptr;
    decltype(&cholmod_free_factor) free_factor = nullptr;
    decltype(&cholmod_free_dense) free_dense = nullptr;

private:
    bool Resolve();

    void* m_handle;
};
