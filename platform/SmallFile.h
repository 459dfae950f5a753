#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Why the file at `path` must not be read as a small file the program keeps for itself (its
// settings), found without opening it, so that nothing that stands there can make the program
// wait: empty when nothing is there or when it is a regular file (through any links) of at most
// `maxBytes`; else a clause such as "it is a FIFO" or "it is larger than 4194304 bytes".
std::string SmallFileFault(const std::filesystem::path& path, std::uintmax_t maxBytes);
