#include "OutputTarget.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryStart = ".trabex-";
constexpr std::string_view kTemporaryEnd = ".tmp";

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// Both in one folder, however each is spelled.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const fs::path first = fs::weakly_canonical(fs::absolute(FolderOf(a), error), error);
    const fs::path second = fs::weakly_canonical(fs::absolute(FolderOf(b), error), error);
    return !error && first == second;
}

// The end of a chain of links is checked like a file named directly, except that a folder
// there is refused too: a rename would put the file in place of what the link is there for.
std::string KindFault(const fs::file_status& status, bool bThroughLink) {
    if (!fs::exists(status) || fs::is_regular_file(status)) {
        return {};
    }
    if (bThroughLink) {
        return "its symbolic link points to something that is not a regular file";
    }
    // A folder refuses the rename itself, and says so; a FIFO or a device would be replaced.
    return fs::is_directory(status) ? std::string() : "it is not a regular file";
}

// Digits only, a whole number of at most 18 of them.
std::optional<long> WholeNumber(std::string_view text) {
    long value = 0;
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A process of that number runs (perhaps another user's, which may not be signalled).
bool ProcessRuns(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

bool IsOwnRegularFile(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

fs::path OutputTarget(const fs::path& path, OutputName naming, std::string& fault) {
    constexpr int kMaxLinks = 40; // as the system's own limit on following links
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (!fs::is_symlink(status)) {
            if (hop > 0 && naming == OutputName::InFolder && !SameFolder(current, path)) {
                fault = "it is a symbolic link that leads out of its folder";
            } else {
                fault = KindFault(status, hop > 0);
            }
            return current;
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            fault = "cannot follow its symbolic link (" + error.message() + ")";
            return current;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    fault = "cannot follow its symbolic link (" + SystemText(ELOOP) + ")";
    return current;
}

std::optional<long> TemporaryWriter(std::string_view name) {
    if (name.size() <= kTemporaryStart.size() + kTemporaryEnd.size() ||
        !name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) {
        return std::nullopt;
    }
    name.remove_prefix(kTemporaryStart.size());
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !WholeNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    const std::optional<long> pid = WholeNumber(name.substr(0, dash));
    return pid && *pid > 0 ? pid : std::nullopt;
}

void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path& path = entries->path();
        const std::optional<long> writer = TemporaryWriter(path.filename().string());
        if (writer && *writer != ::getpid() && !ProcessRuns(*writer) && IsOwnRegularFile(path)) {
            ::unlink(path.c_str());
        }
    }
}

int CreateTemporary(const fs::path& folder, fs::path& temporary) {
    RemoveStaleTemporaries(folder);
    const std::string stem = std::string(kTemporaryStart) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (stem + std::to_string(attempt) + std::string(kTemporaryEnd));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}
