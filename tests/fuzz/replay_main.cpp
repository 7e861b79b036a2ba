// Replays inputs through a fuzz target with the ordinary compiler, so that
// every checked-in seed and every input a fuzzer ever crashed on runs in
// `make test`:  fuzz_replay TARGET FILE-OR-FOLDER...  (--list names the
// targets, --check CORPUS finds a target without seeds).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace fs = std::filesystem;

namespace {

// Every target has seeds in corpus/<name>/, and every folder there is a
// target's: a target added without seeds, or seeds left behind by a renamed
// target, would otherwise go unreplayed.
int check_corpus(const fs::path& root) {
    using namespace jobix::fuzz;
    int problems = 0;
    for (const Target& t : targets()) {
        std::error_code ec;
        if (!fs::is_directory(root / t.name, ec) || fs::is_empty(root / t.name, ec)) {
            std::fprintf(stderr, "fuzz target %s has no seeds in %s\n", t.name, (root / t.name).c_str());
            ++problems;
        }
    }
    for (const fs::directory_entry& e : fs::directory_iterator(root)) {
        if (e.is_directory() && !find_target(e.path().filename().string())) {
            std::fprintf(stderr, "%s: no fuzz target of that name\n", e.path().c_str());
            ++problems;
        }
    }
    if (problems == 0) std::printf("%zu fuzz targets, each with its seeds\n", targets().size());
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace jobix::fuzz;
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const Target& t : targets()) std::printf("%s\n", t.name);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--check") return check_corpus(argv[2]);
    const Target* target = argc >= 3 ? find_target(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE-OR-FOLDER... | --list | --check CORPUS\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            inputs.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "fuzz_replay: %s: no such file or folder\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: no inputs for %s\n", target->name);
        return 2;
    }
    // The targets run in a scratch folder of their own: paths given
    // relative to here are made whole first.
    for (fs::path& p : inputs) p = fs::absolute(p);
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::string data(std::istreambuf_iterator<char>(in), {});
        std::fprintf(stderr, "%s: %s (%zu bytes)\n", target->name, p.filename().c_str(), data.size());
        target->body(data);
    }
    std::printf("%s: %zu inputs replayed\n", target->name, inputs.size());
    return 0;
}
