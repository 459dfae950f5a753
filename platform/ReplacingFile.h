#pragma once

#include "OutputTarget.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// What putting a file in place did: nothing (the earlier file stays as it was), or it replaced
// the target and only a later step failed.
struct ReplaceOutcome {
    // Empty on success; else why, as a clause: "writing failed (No space left on device)".
    std::string fault;
    bool bReplaced = false;
};

// A file that takes the place of what stands at its path only once it has been written whole:
// the bytes go into a new temporary file beside the target, are flushed to the disk, and the
// temporary is then renamed over the target. Anything but a regular file at the target (a FIFO,
// a socket, a device, or a link to one) is refused before a byte is written, so that the program
// never waits on one nor puts a file in its place; a folder refuses the rename itself. Whatever
// fails, the earlier file stays whole and the temporary goes.
//
// Every temporary is named ".trabex-PID-N.tmp" (the writing process and a count), short and not
// made from the target's name, so that a target whose name is as long as the system allows is
// still written. Opening one removes from the same folder the temporaries of that pattern, owned
// by this user, whose process no longer runs: those a killed program left. Nothing else is ever
// removed.
class CReplacingFile {
public:
    CReplacingFile(const std::filesystem::path& path, OutputName naming);
    ~CReplacingFile();
    CReplacingFile(CReplacingFile&& other) noexcept;
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;
    CReplacingFile& operator=(CReplacingFile&&) = delete;

    // Empty while the file can still be put in place; else the first fault, as a clause.
    const std::string& Fault() const { return m_strFault; }
    bool IsGood() const { return m_strFault.empty(); }
    // A regular file stood at the target when this one was opened, and a failure keeps it.
    bool HadFile() const { return m_bHadFile; }
    // Where the file goes: the path, or the file its links end at.
    const std::filesystem::path& Target() const { return m_target; }
    // The open temporary, for a writer that writes through the descriptor itself; -1 once
    // finished or failed.
    int Descriptor() const { return m_fd; }
    // The temporary's path, for a writer that opens the file by its name (a printer).
    const std::filesystem::path& Temporary() const { return m_temporary; }

    // Appends the bytes; false, with the fault set, when they could not all be written.
    bool Write(const void* data, std::size_t size);
    // Records that a writer writing through the descriptor failed; the file is then never put
    // in place.
    void Fail(const std::string& why);
    // Flushes the temporary to the disk and closes it; the target is not touched yet.
    bool Finish();
    // Finishes the file, renames it over the target and flushes the folder.
    ReplaceOutcome Commit();

private:
    friend ReplaceOutcome ReplaceTogether(std::vector<CReplacingFile>& files);
    // Renames the finished temporary over the target; empty, or why not.
    std::string PutInPlace();
    void RemoveTemporary();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_bHadFile = false;
    bool m_bFinished = false;
    std::string m_strFault;
};

// Puts a set of files in place together, all or none: each is finished first; the earlier
// files are kept aside (as hard links named like temporaries) until every rename has succeeded,
// and a failed rename puts the earlier ones back, so that a set never ends as new files mixed
// with old ones. The fault names the file it concerns ("beams.csv: writing failed (...)");
// `bReplaced` is set only when some earlier file could not be put back, which the fault then
// says.
ReplaceOutcome ReplaceTogether(std::vector<CReplacingFile>& files);

// Runs `write` on a stream onto the file, buffered; false, with the file's fault set, when a
// write failed.
bool WriteThrough(CReplacingFile& file, const std::function<void(std::ostream&)>& write);
