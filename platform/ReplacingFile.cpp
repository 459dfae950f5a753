/*
 * Writes an output through a temporary in the target's folder, then renames the temporary over the
 * target, so the target holds either the earlier file or the complete new one. The constructor
 * resolves the target and opens the temporary. Write and WriteThrough fill it, and Commit or
 * ReplaceTogether finish, rename and flush the folder. The first failure is kept as the fault, and
 * the temporary is removed at once. After that, every later write is refused. The destructor
 * deletes any temporary that was never put in place.
 */
#include "ReplacingFile.h"

#include "FileDescriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <ostream>
#include <set>
#include <streambuf>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

std::string WritingFailed(int error) {
    return "writing failed (" + SystemText(error) + ")";
}

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// write may take only part of the data, so the loop keeps going, and a call cut off by a signal
// (EINTR) is retried. A zero-byte write sets EIO so that the caller still has an errno to report.
bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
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

// A rename is only durable once the folder's entry has reached the disk as well. Empty, or why
// the folder could not be flushed; a file system that cannot flush folders at all is no fault.
std::string SyncFolder(const fs::path& folder) {
    CFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        return SystemText(errno);
    }
    // EINVAL and ENOTSUP mean the file system cannot flush folders, which is not treated as a
    // fault.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return SystemText(errno);
    }
    return {};
}

std::string FolderNotFlushed(const std::string& why) {
    return "its folder could not be flushed to the disk (" + why + ")";
}

// A second name for the earlier file, made like a temporary so that a killed program's is
// removed like one; empty when the file system makes no such names.
fs::path KeepAside(const fs::path& target) {
    // A temporary is created and unlinked only to reserve an unused name, and then the target is
    // hard-linked under it. The earlier data thus survives the rename over the target. EEXIST
    // means another process took the name in between, so the loop tries again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path aside;
        const int fd = CreateTemporary(FolderOf(target), aside);
        if (fd < 0) {
            return {};
        }
        ::close(fd);
        ::unlink(aside.c_str());
        if (::link(target.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

// Puts back what stood at a target before a set was replaced: the earlier file kept aside, or
// nothing where there was none. False when the earlier file is lost.
bool PutBack(const fs::path& target, const fs::path& aside, bool bHadFile) {
    if (!aside.empty()) {
        return ::rename(aside.c_str(), target.c_str()) == 0;
    }
    ::unlink(target.c_str());
    return !bHadFile;
}

// Buffers what a stream writes and hands it to the file in large pieces.
class CReplacingStreamBuf : public std::streambuf {
public:
    explicit CReplacingStreamBuf(CReplacingFile& file) : m_file(file) {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

protected:
    // The full buffer is drained first, then c goes into the emptied buffer. Passing eof only
    // drains.
    int_type overflow(int_type c) override {
        if (!Drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        // The put area is reset before writing, so a failed write still leaves the buffer usable.
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return m_file.Write(m_buffer.data(), size);
    }

    CReplacingFile& m_file;
    std::array<char, 1 << 16> m_buffer{};
};

} // namespace

CReplacingFile::CReplacingFile(const fs::path& path, OutputName naming) {
    m_target = OutputTarget(path, naming, m_strFault);
    if (!m_strFault.empty()) {
        return;
    }
    struct stat old {};
    // Only an earlier regular file counts. Its permission bits are copied to the temporary below.
    m_bHadFile = ::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    m_fd = CreateTemporary(m_target.parent_path(), m_temporary);
    if (m_fd < 0) {
        m_strFault = "cannot create a file in its folder (" + SystemText(errno) + ")";
        // Cleared so that the destructor never unlinks a file this object did not create.
        m_temporary.clear();
        return;
    }
    if (m_bHadFile) {
        ::fchmod(m_fd, old.st_mode & 07777); // keep the earlier file's permissions
    }
}

// The moved-from object is left with no temporary and fd -1, so its destructor removes nothing.
CReplacingFile::CReplacingFile(CReplacingFile&& other) noexcept
    : m_target(std::move(other.m_target)), m_temporary(std::exchange(other.m_temporary, {})),
      m_fd(std::exchange(other.m_fd, -1)), m_bHadFile(other.m_bHadFile),
      m_bFinished(other.m_bFinished), m_strFault(std::move(other.m_strFault)) {}

CReplacingFile::~CReplacingFile() {
    RemoveTemporary();
}

bool CReplacingFile::Write(const void* data, std::size_t size) {
    // Also refused after Finish, which sets m_fd to -1.
    if (!IsGood() || m_fd < 0) {
        return false;
    }
    if (!WriteAll(m_fd, static_cast<const char*>(data), size)) {
        Fail(WritingFailed(errno));
        return false;
    }
    return true;
}

void CReplacingFile::Fail(const std::string& why) {
    if (m_strFault.empty()) {
        m_strFault = why;
    }
    RemoveTemporary();
}

bool CReplacingFile::Finish() {
    if (!IsGood() || m_bFinished) {
        return IsGood();
    }
    // fsync runs before the rename so that the data is on disk first. std::exchange leaves m_fd at
    // -1 even when close fails.
    if (::fsync(m_fd) != 0 || ::close(std::exchange(m_fd, -1)) != 0) {
        Fail(WritingFailed(errno));
        return false;
    }
    m_bFinished = true;
    return true;
}

std::string CReplacingFile::PutInPlace() {
    // Checked again just before: a FIFO or device put there meanwhile is never replaced.
    std::string fault;
    struct stat now {};
    // A missing target passes, and so does a folder, whose rename then fails with its own error.
    if (::lstat(m_target.c_str(), &now) == 0 && !S_ISREG(now.st_mode) && !S_ISDIR(now.st_mode)) {
        fault = "it is not a regular file";
    } else if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        fault = "cannot replace the file (" + SystemText(errno) + ")";
    } else {
        // Cleared so that the destructor does not unlink the file now standing at the target.
        m_temporary.clear();
        return {};
    }
    Fail(fault);
    return fault;
}

void CReplacingFile::RemoveTemporary() {
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

ReplaceOutcome CReplacingFile::Commit() {
    if (!Finish()) {
        return {m_strFault};
    }
    const std::string fault = PutInPlace();
    if (!fault.empty()) {
        return {fault};
    }
    const std::string folder = SyncFolder(FolderOf(m_target));
    // The rename has already happened, so a folder that could not be flushed is reported with the
    // second field set, as for an earlier file that could not be put back in ReplaceTogether.
    return folder.empty() ? ReplaceOutcome{} : ReplaceOutcome{FolderNotFlushed(folder), true};
}

ReplaceOutcome ReplaceTogether(std::vector<CReplacingFile>& files) {
    const auto named = [](const CReplacingFile& file, const std::string& fault) {
        return file.Target().filename().string() + ": " + fault;
    };
    // Every file is finished before any is renamed, so a write failure leaves all targets as they
    // were.
    for (CReplacingFile& file : files) {
        if (!file.Finish()) {
            return {named(file, file.Fault())};
        }
    }
    std::vector<fs::path> asides;
    for (const CReplacingFile& file : files) {
        asides.push_back(file.HadFile() ? KeepAside(file.Target()) : fs::path());
    }
    std::string fault;
    std::size_t placed = 0;
    // placed counts the files already renamed into place. For example, if the third of three
    // fails, placed is 2.
    for (; placed < files.size(); ++placed) {
        const std::string why = files[placed].PutInPlace();
        if (!why.empty()) {
            fault = named(files[placed], why);
            break;
        }
    }
    bool bLost = false;
    // On a fault, files 0 to placed-1 are restored from their asides.
    for (std::size_t i = 0; !fault.empty() && i < placed; ++i) {
        if (!PutBack(files[i].Target(), asides[i], files[i].HadFile())) {
            fault += "; " + files[i].Target().filename().string() +
                     " was replaced and could not be put back";
            bLost = true;
        }
        // The loop below must not unlink this aside: a successful PutBack has moved it, and after
        // a failed one it is the only copy of the earlier file.
        asides[i].clear();
    }
    std::set<fs::path> folders;
    // On success, every aside is unlinked, leaving only the new files. Each target's folder is
    // collected once.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!asides[i].empty()) {
            ::unlink(asides[i].c_str());
        }
        folders.insert(FolderOf(files[i].Target()));
    }
    if (!fault.empty()) {
        return {fault, bLost};
    }
    for (const fs::path& folder : folders) {
        const std::string why = SyncFolder(folder);
        if (!why.empty()) {
            return {FolderNotFlushed(why), true};
        }
    }
    return {};
}

bool WriteThrough(CReplacingFile& file, const std::function<void(std::ostream&)>& write) {
    CReplacingStreamBuf buffer(file);
    std::ostream out(&buffer);
    write(out);
    // The flush is needed because the stream buffer is destroyed at return without draining its
    // last bytes.
    out.flush();
    // A stream error that the file did not record itself (for example, a failbit set by the
    // callback) becomes an EIO fault.
    if (!out && file.IsGood()) {
        file.Fail(WritingFailed(EIO));
    }
    return file.IsGood();
}
