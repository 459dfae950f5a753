#include "ProblemFile.h"

#include "ProblemCheck.h"
#include "TrabexDoc.h"
#include "model/Archive.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

std::string TooLarge(std::size_t size) {
    return "the file is too large to be a problem file (" + std::to_string(size) + " bytes).";
}

std::string OpenFailure(const std::string& name, const std::string& what) {
    return "Cannot open problem file \"" + name + "\": " + what;
}

std::string SaveFailure(const std::string& name, const std::string& what, bool existed) {
    return "Cannot save problem file \"" + name + "\": " + what +
           (existed ? "; the previous file is unchanged." : ".");
}

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

// Closes a POSIX descriptor however the function that opened it ends.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    ~CFileDescriptor() { Close(); }
    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Close() {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Reads up to `want` bytes; fewer only at the end of the file. Empty text, or why not.
std::string ReadUpTo(int fd, std::vector<unsigned char>& bytes, std::size_t want) {
    std::size_t done = 0;
    bytes.resize(want);
    while (done < want) {
        const ssize_t got = ::read(fd, bytes.data() + done, want - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return SystemText(errno) + ".";
        }
        if (got == 0) {
            break; // the file shrank while being read
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return {};
}

// Reads the whole file, or says why it cannot. The file is opened without waiting, so that a
// FIFO or a device named as a problem file is refused at once instead of blocking for ever.
std::string ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.IsOpen()) {
        return SystemText(errno) + ".";
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return SystemText(errno) + ".";
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file.";
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return SystemText(errno) + ".";
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxProblemFileBytes) {
        return TooLarge(static_cast<std::size_t>(info.st_size));
    }
    if (info.st_size == 0) {
        // Files under /proc and the like say they are empty and still give bytes.
        std::vector<unsigned char> probe;
        const std::string fault = ReadUpTo(file.Get(), probe, 1);
        if (!fault.empty()) {
            return fault;
        }
        return probe.empty() ? "it is empty."
                             : "it is a special file that does not tell its size (such as those "
                               "under /proc), not a problem file.";
    }
    return ReadUpTo(file.Get(), bytes, static_cast<std::size_t>(info.st_size));
}

// Reads the bytes into a fresh document, so that nothing of the open problem is touched until
// the whole file has been read and checked.
std::string ReadFreshDocument(const std::vector<unsigned char>& bytes, CTrabexDoc& fresh,
                              SampleUse use) {
    try {
        CArchive ar(bytes);
        fresh.Serialize(ar);
        if (ar.GetRemaining() != 0) {
            return "the file goes on for " + ByteCount(ar.GetRemaining()) +
                   " after the end of the problem.";
        }
    } catch (const CArchiveException& e) {
        return e.what();
    }
    return FindProblemFault(fresh, use);
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Creates a new file beside the target that no one else uses; the name starts with a dot so
// that it stays out of sight if the program dies before renaming it. The name is short and
// not made from the target's: a target whose name is near the system's 255-byte limit opens,
// so it must save too. O_EXCL rather than mkstemp so that a new file gets the permissions the
// user's umask gives, as any other program's new file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    const std::filesystem::path folder = target.parent_path();
    const std::string stem = ".trabex-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (stem + "-" + std::to_string(attempt) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The rename is only durable once the folder's entry has reached the disk as well. Empty
// text, or why the folder could not be flushed; a file system that cannot flush folders at
// all is no fault.
std::string SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    CFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        return SystemText(errno);
    }
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return SystemText(errno);
    }
    return {};
}

// What a save did: nothing (the previous file stays), or it replaced the file.
struct SaveOutcome {
    std::string fault;
    bool bReplaced = false;
};

SaveOutcome WriteReplacing(const std::filesystem::path& target,
                           const std::vector<unsigned char>& bytes) {
    std::filesystem::path temporary;
    CFileDescriptor file(CreateTemporary(target, temporary));
    if (!file.IsOpen()) {
        return {"cannot create a file in its folder (" + SystemText(errno) + ")"};
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(file.Get(), old.st_mode & 07777); // keep the old file's permissions
    }
    std::string failure;
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
        failure = "writing failed (" + SystemText(errno) + ")";
    } else if (file.Close() != 0) {
        failure = "writing failed (" + SystemText(errno) + ")";
    } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "cannot replace the file (" + SystemText(errno) + ")";
    }
    if (!failure.empty()) {
        file.Close();
        ::unlink(temporary.c_str());
        return {failure};
    }
    const std::string folder = SyncFolder(target);
    if (!folder.empty()) {
        return {"its folder could not be flushed to the disk (" + folder + ")", true};
    }
    return {};
}

// The file a save writes: the path itself, or the file its chain of symbolic links ends at
// (created when the link dangles), so that a save keeps the link as editors do. A link that
// ends at anything but a regular file (a FIFO, a folder, a device) is refused: the rename
// would put the problem in the place of what the link points to. So is a FIFO or a device
// named directly.
std::filesystem::path SaveTarget(const std::filesystem::path& path, std::string& fault) {
    constexpr int kMaxLinks = 40; // as the system's own limit on following links
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(current, error);
        if (!std::filesystem::is_symlink(status)) {
            if (hop > 0 && std::filesystem::exists(status) &&
                !std::filesystem::is_regular_file(status)) {
                fault = "its symbolic link points to something that is not a regular file";
            } else if (std::filesystem::exists(status) &&
                       !std::filesystem::is_regular_file(status) &&
                       !std::filesystem::is_directory(status)) {
                // The rename would put the problem in the place of the FIFO or device; a
                // folder refuses the rename itself.
                fault = "it is not a regular file";
            }
            return current;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            fault = "cannot follow its symbolic link (" + error.message() + ")";
            return current;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    fault = "cannot follow its symbolic link (" + SystemText(ELOOP) + ")";
    return current;
}

} // namespace

bool LoadProblemBytes(CTrabexDoc& doc, const std::vector<unsigned char>& bytes,
                      const std::string& name, std::string& error, SampleUse use) {
    if (bytes.size() > kMaxProblemFileBytes) {
        error = OpenFailure(name, TooLarge(bytes.size()));
        return false;
    }
    CTrabexDoc fresh;
    std::string fault;
    try {
        fault = ReadFreshDocument(bytes, fresh, use);
    } catch (const std::bad_alloc&) {
        fault = "there is not enough memory to read it.";
    }
    if (!fault.empty()) {
        error = OpenFailure(name, fault);
        return false;
    }
    doc.TakeOver(fresh);
    return true;
}

bool LoadProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error, SampleUse use) {
    std::vector<unsigned char> bytes;
    const std::string fault = ReadWholeFile(path, bytes);
    if (!fault.empty()) {
        error = OpenFailure(path, fault);
        return false;
    }
    return LoadProblemBytes(doc, bytes, path, error, use);
}

std::vector<unsigned char> StoreProblemBytes(CTrabexDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.TakeStored();
}

bool SaveProblemFile(CTrabexDoc& doc, const std::string& path, std::string& error) {
    std::error_code ignored;
    const bool existed = std::filesystem::is_regular_file(std::filesystem::path(path), ignored);
    std::vector<unsigned char> bytes;
    try {
        bytes = StoreProblemBytes(doc);
    } catch (const CArchiveException& e) {
        error = SaveFailure(path, e.what(), existed);
        return false;
    }
    std::string fault;
    const std::filesystem::path target = SaveTarget(std::filesystem::path(path), fault);
    if (!fault.empty()) {
        error = SaveFailure(path, fault, existed);
        return false;
    }
    const SaveOutcome outcome = WriteReplacing(target, bytes);
    if (outcome.bReplaced && !outcome.fault.empty()) {
        error = "Problem file \"" + path + "\" was written, but " + outcome.fault +
                ": it may be lost if the system stops before it does so itself.";
        return false;
    }
    if (!outcome.fault.empty()) {
        error = SaveFailure(path, outcome.fault, existed);
        return false;
    }
    return true;
}
