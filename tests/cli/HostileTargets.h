#pragma once

// What may stand where a program's output goes, made in a work folder, and the ways a write
// can fail there (a file-size limit, a full disk), for the tests that run the programs.

#include "SolveProcess.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

enum class Hostile { Fifo, Socket, Device, Folder, LinkOut };

struct HostileKind {
    Hostile kind;
    const char* what;
};

inline constexpr HostileKind kHostileKinds[] = {
    {Hostile::Fifo, "a FIFO"},
    {Hostile::Socket, "a socket"},
    {Hostile::Device, "a device node"},
    {Hostile::Folder, "a folder"},
    {Hostile::LinkOut, "a link out of the folder"},
};

// Makes the thing at `path`; a link out points at `outside`. False when this user may not make
// it (a device node needs the right to).
inline bool MakeHostile(Hostile kind, const std::string& path, const std::string& outside) {
    switch (kind) {
    case Hostile::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case Hostile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || path.size() >= sizeof(address.sun_path)) {
            return false;
        }
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        const bool bound =
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return bound;
    }
    case Hostile::Device: // the null device's numbers: harmless if it were ever written
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Hostile::Folder:
        return std::filesystem::create_directories(path + "/inside");
    case Hostile::LinkOut:
        std::filesystem::create_symlink(outside, path);
        return true;
    }
    return false;
}

// Every file under `folder` and its bytes, to tell that nothing in it changed; a FIFO, a socket or
// a device is named with its kind instead.
inline std::map<std::string, std::string> FolderState(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::file_status status = entry.symlink_status();
        const std::string name = entry.path().lexically_relative(folder).string();
        if (std::filesystem::is_symlink(status)) {
            state[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (std::filesystem::is_regular_file(status)) {
            state[name] = ReadAll(entry.path().string());
        } else {
            state[name] = std::filesystem::is_directory(status) ? "folder" : "special";
        }
    }
    return state;
}

// The command run with a file-size limit of `kilobytes`.
inline std::vector<std::string> WithFileSizeLimit(int kilobytes,
                                                  const std::vector<std::string>& command) {
    std::vector<std::string> limited{
        "bash", "-c", "ulimit -f " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\""};
    limited.insert(limited.end(), command.begin(), command.end());
    return limited;
}

// Runs `script` (sh, its arguments $1...) in a mount namespace of its own with a full file system
// of 256 KB mounted on `folder`: `fill` runs first with $1 the folder, then the file system is
// filled to its last byte with a file named "filler", then `script` runs. Made without any right
// of the user's, in a user namespace; the outcome's status is 77 when this system allows none.
inline SolveOutcome RunOnAFullDisk(const std::string& folder, const std::string& fill,
                                   const std::string& script, const std::vector<std::string>& args,
                                   const std::string& work, const std::string& tag) {
    const std::string whole = "mount -t tmpfs -o size=256k none \"$1\" || exit 77\n" + fill +
                              "\ndd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null\n" + script;
    std::vector<std::string> command{
        "unshare", "--user", "--map-root-user", "--mount", "sh", "-c", whole, "sh", folder};
    command.insert(command.end(), args.begin(), args.end());
    SolveOutcome outcome = RunProgram(command, work, tag);
    if (outcome.status != 0 && outcome.err.find("unshare:") != std::string::npos) {
        outcome.status = 77;
    }
    return outcome;
}
