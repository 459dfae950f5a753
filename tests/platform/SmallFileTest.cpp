/*
 * Checks SmallFileFault, which says why a path cannot be taken as a small file of the program's
 * own, or gives empty text when it can. Each kind of thing is made in a fresh temporary folder
 * named after this process, then looked up against a 1000-byte limit. A missing path gives no
 * fault, and a link is judged by what it leads to.
 */
#include "platform/SmallFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// What may stand where the program keeps a small file of its own, told without opening it: a
// FIFO would hold a reader until someone writes into it.
TEST(SmallFile, TellsWhatStandsAtThePathWithoutOpeningIt) {
    const fs::path folder =
        fs::temp_directory_path() / ("trabex-small-" + std::to_string(::getpid()));
    // Removes a folder left by an earlier run that had the same process number, so every entry
    // below is made fresh.
    fs::remove_all(folder);
    fs::create_directories(folder / "folder");
    std::ofstream(folder / "small") << "0123456789";
    std::ofstream(folder / "large").close();
    // 100u << 20 is 104857600 bytes, the exact size the expected fault quotes.
    fs::resize_file(folder / "large", 100u << 20);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("small", folder / "link");
    fs::create_symlink("gone", folder / "dangling");
    fs::create_symlink("fifo", folder / "link-to-fifo");
    std::ofstream(folder / "plain").close();
    const struct {
        const char* name;
        std::string fault;
    } cases[] = {
        {"missing", ""},
        {"small", ""},
        {"link", ""},
        {"plain", ""},
        {"large", "it is larger than 1000 bytes (104857600)"},
        {"fifo", "it is a FIFO"},
        {"link-to-fifo", "it is a FIFO"},
        {"folder", "it is a folder"},
        {"dangling", "it is a symbolic link that leads nowhere"},
        {"plain/inside", "it cannot be looked at (Not a directory)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SmallFileFault(folder / c.name, 1000), c.fault) << c.name;
    }
    EXPECT_EQ(SmallFileFault(folder / "small", 10), "");
    // The limit is inclusive: the ten bytes of "small" pass a limit of 10 but fail one of 9.
    EXPECT_EQ(SmallFileFault(folder / "small", 9), "it is larger than 9 bytes (10)");
    EXPECT_EQ(SmallFileFault("/dev/null", 1000), "it is a device");
    fs::remove_all(folder);
}
