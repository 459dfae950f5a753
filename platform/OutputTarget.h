#pragma once

// Where the program's outputs go and the temporaries they are written through, for
// CReplacingFile (ReplacingFile.h).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// How the program came by the name of a file it writes, which decides where a symbolic link at
// that name may lead.
enum class OutputName {
    // The user named the file (a save dialog, a command line): a link is followed to the file it
    // ends at, wherever that is, and stays a link, as editors keep it.
    Chosen,
    // The program named the file inside a folder the user chose (the tables of --csv): a link is
    // followed only to a file in that same folder, so that a link planted there never makes the
    // program write over a file elsewhere.
    InFolder,
};

// Where a file written at `path` goes: the path itself, or the file its chain of symbolic links
// ends at (which need not exist yet). `fault` says why nothing may be written there: anything but
// a regular file or a folder at the path ("it is not a regular file"; a folder refuses the rename
// on its own), a link to anything but a regular file, a link that cannot be followed, and for a
// file the program named, a link that leads out of its folder.
std::filesystem::path OutputTarget(const std::filesystem::path& path, OutputName naming,
                                   std::string& fault);

// The process that made a temporary named ".trabex-PID-N.tmp"; nothing for any other name.
std::optional<long> TemporaryWriter(std::string_view name);

// Removes from `folder` the temporaries (regular files of that pattern owned by this user) whose
// process no longer runs. Nothing else, and nothing in any other folder.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// Creates a new temporary in `folder` that no one else uses, after removing the stale ones there;
// the descriptor (write only), or -1 with errno set. O_EXCL rather than mkstemp, so that the file
// gets the permissions the user's umask gives any new file.
int CreateTemporary(const std::filesystem::path& folder, std::filesystem::path& temporary);
