// Feeds every file of the given folders to the fuzz target's entry function, without libFuzzer,
// so that the ordinary builds (and their sanitizers) keep every input the fuzzer has taught us.
// The target aborts on a broken property; this program fails when a folder is missing or holds
// no file, so that a moved corpus cannot pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: trabex_fuzz_replay FOLDER...\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder = argv[i];
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            std::cerr << folder.string() << " is not a folder\n";
            return 1;
        }
        const std::vector<std::filesystem::path> files = FilesIn(folder);
        if (files.empty()) {
            std::cerr << folder.string() << " holds no file\n";
            return 1;
        }
        for (const std::filesystem::path& file : files) {
            // Named first, so that an abort or a sanitizer report says which input it was.
            std::cout << file.filename().string() << std::endl;
            const std::vector<std::uint8_t> bytes = ReadBytes(file);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::cout << files.size() << " files of " << folder.string() << " replayed\n";
    }
    return 0;
}
