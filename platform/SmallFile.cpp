/*
 * Judges a path from its stat data alone and never opens it. stat follows links to find what
 * finally stands there, and lstat tells a broken link from a missing name. KindOf turns a mode
 * that is not a regular file into the clause.
 */
#include "SmallFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "it is a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device";
    }
    return S_ISDIR(mode) ? "it is a folder" : "it is not a regular file";
}

} // namespace

std::string SmallFileFault(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    struct stat info {};
    // On ENOENT, lstat checks whether the name itself exists as a link that leads nowhere.
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0) {
            return "it is a symbolic link that leads nowhere";
        }
        // A path with nothing at it, link included, is no fault; any other stat error is reported
        // with its system message.
        return error == ENOENT
                   ? std::string()
                   : "it cannot be looked at (" + std::generic_category().message(error) + ")";
    }
    if (!S_ISREG(info.st_mode)) {
        return KindOf(info.st_mode);
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        return "it is larger than " + std::to_string(maxBytes) + " bytes (" + std::to_string(size) +
               ")";
    }
    return {};
}
