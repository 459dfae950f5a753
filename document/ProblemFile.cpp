/*
 * Loads and saves problem files. A load reads the whole regular file, bounded by
 * kMaxProblemFileBytes, and deserializes it into a fresh document. It refuses trailing bytes and
 * any fault that FindProblemFault reports. Only then does it hand the fresh lists to the caller's
 * document, so a failure leaves that document untouched. A save serializes first and writes
 * through CReplacingFile, and its message tells whether the old file survived.
 */
#include "ProblemFile.h"

#include "ProblemCheck.h"
#include "TrabexDoc.h"
#include "model/Archive.h"
#include "platform/FileDescriptor.h"
#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string TooLarge(std::size_t size) {
    return "the file is too large to be a problem file (" + std::to_string(size) + " bytes).";
}

std::string OpenFailure(const std::string& name, const std::string& what) {
    return "Cannot open problem file \"" + name + "\": " + what;
}

// For a file that was there before, existed adds that the old file is unchanged.
std::string SaveFailure(const std::string& name, const std::string& what, bool existed) {
    return "Cannot save problem file \"" + name + "\": " + what +
           (existed ? "; the previous file is unchanged." : ".");
}

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

// Reads up to `want` bytes; fewer only at the end of the file. Empty text, or why not.
std::string ReadUpTo(int fd, std::vector<unsigned char>& bytes, std::size_t want) {
    std::size_t done = 0;
    bytes.resize(want);
    while (done < want) {
        const ssize_t got = ::read(fd, bytes.data() + done, want - done);
        // A read interrupted by a signal is retried.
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
    // The vector ends up holding only the bytes actually read, which may be fewer than asked for.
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
    // Directories, FIFOs and devices are refused here, before blocking mode is restored.
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file.";
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // Blocking is switched back on for the reads that follow, now that the file is known to be
    // regular.
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return SystemText(errno) + ".";
    }
    // The size is checked before any buffer of that size is made.
    if (static_cast<std::size_t>(info.st_size) > kMaxProblemFileBytes) {
        return TooLarge(static_cast<std::size_t>(info.st_size));
    }
    if (info.st_size == 0) {
        // Files under /proc and the like say they are empty and still give bytes.
        std::vector<unsigned char> probe;
        // Reading one byte tells a truly empty file from one that only reports a size of zero.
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
        // Bytes left over after the problem make the whole file unreadable.
        if (ar.GetRemaining() != 0) {
            return "the file goes on for " + ByteCount(ar.GetRemaining()) +
                   " after the end of the problem.";
        }
    } catch (const CArchiveException& e) {
        return e.what();
    }
    return FindProblemFault(fresh, use);
}

} // namespace

bool LoadProblemBytes(CTrabexDoc& doc, const std::vector<unsigned char>& bytes,
                      const std::string& name, std::string& error, SampleUse use) {
    // Bytes handed in directly are held to the same size limit as a file.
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
    // Reached only when reading and checking have passed; doc changes here and nowhere earlier.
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
    // Looked up before writing, so the message can say whether an old file was kept; a failed
    // lookup counts as no file.
    const bool existed = std::filesystem::is_regular_file(std::filesystem::path(path), ignored);
    std::vector<unsigned char> bytes;
    try {
        bytes = StoreProblemBytes(doc);
    } catch (const CArchiveException& e) {
        error = SaveFailure(path, e.what(), existed);
        return false;
    }
    CReplacingFile file(path, OutputName::Chosen);
    const ReplaceOutcome outcome =
        file.Write(bytes.data(), bytes.size()) ? file.Commit() : ReplaceOutcome{file.Fault()};
    // The new file is in place but a later step failed, so the message says the file was written
    // instead of saying the old file is unchanged.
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
