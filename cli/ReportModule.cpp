/*
 * Finds the report module beside the running program or in its installed folder, loads it, looks
 * up its entry point and returns what that returns; a missing module, a failed load or a missing
 * entry each prints a reason on errors and gives kExitUnreadable.
 */
#include "ReportModule.h"

#include "document/ProblemToSolve.h"
#include "res/Version.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The handle's deleter, so every return closes the library; with RTLD_NODELETE the close leaves it
// mapped.
struct CloseLibrary {
    void operator()(void* handle) const { ::dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, CloseLibrary>;

// Where the module may lie, by absolute path, in the order looked at.
std::vector<fs::path> ModuleCandidates() {
    std::error_code error;
    // When /proc/self/exe cannot be read there are no candidates, and FindModule then returns an
    // empty path.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const fs::path dir = program.parent_path();
    return {dir / kReportModuleName,
            (dir / kReportModuleDirFromProgramDir / kReportModuleName).lexically_normal()};
}

fs::path FindModule() {
    for (const fs::path& candidate : ModuleCandidates()) {
        std::error_code error;
        // The error_code form makes an unreadable candidate count as absent rather than throw.
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

} // namespace

int WriteReportThroughModule(const std::string& problemPath, const std::string& pdfPath,
                             std::ostream& errors) {
    const fs::path module = FindModule();
    if (module.empty()) {
        errors << "trabex-solve: cannot write reports: the report module " << kReportModuleName
               << " is neither beside trabex-solve nor in its installed folder.\n";
        return kExitUnreadable;
    }
    // Qt stays loaded to the end of the process once started: unloading it earlier is unsafe.
    const LibraryHandle library(::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!library) {
        errors << "trabex-solve: cannot load the report module: " << ::dlerror() << '\n';
        return kExitUnreadable;
    }
    const auto writeReport =
        reinterpret_cast<TrabexWriteReport>(::dlsym(library.get(), kReportModuleEntry));
    if (writeReport == nullptr) {
        errors << "trabex-solve: the report module " << module.string() << " has no "
               << kReportModuleEntry << ".\n";
        return kExitUnreadable;
    }
    return writeReport(problemPath.c_str(), pdfPath.c_str());
}
