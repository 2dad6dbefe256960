// Replays inputs through a harness without libFuzzer: every file of each
// folder named (the seed corpus, for the tests), or single files (a crash
// the fuzzer kept).  A broken invariant aborts, as under the fuzzer.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

void replay(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << '\n';
        std::exit(2);
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::cerr << "replaying " << file.filename().string() << " (" << bytes.size() << " bytes)\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " corpus-folder-or-file...\n";
        return 2;
    }
    int replayed = 0;
    for (int a = 1; a < argc; ++a) {
        const fs::path path(argv[a]);
        if (!fs::is_directory(path)) {
            replay(path);
            ++replayed;
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            replay(f);
        replayed += int(files.size());
    }
    // A corpus that went missing must not pass as a clean run.
    if (replayed == 0) {
        std::cerr << "no inputs found\n";
        return 1;
    }
    std::cerr << replayed << " inputs replayed\n";
    return 0;
}
