// Runs a fuzz target without libFuzzer: every seed, then a fixed number of inputs made from the
// seeds by a seeded generator, so that every run tries the same inputs (a crash or a sanitizer report
// ends the process and fails the test that ran it).
//
//   fuzz_<name> [--runs N] [--write-seeds FOLDER] [FILE...]
//
// --write-seeds writes the seeds into FOLDER (a corpus for libFuzzer) and runs nothing; FILEs are
// run as they are, instead of the seeds and their mutations (a crash libFuzzer found, for instance).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

constexpr std::uint32_t GENERATOR_SEED = 20261229;
constexpr std::size_t MAX_INPUT = std::size_t{1} << 20;

class Mutator {
public:
    explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds), rng_(GENERATOR_SEED) {}

    std::string next() {
        std::string m = seeds_[pick(seeds_.size())];
        const std::size_t rounds = 1 + pick(4);
        for (std::size_t r = 0; r < rounds; ++r) mutate(m);
        if (m.size() > MAX_INPUT) m.resize(MAX_INPUT);
        return m;
    }

private:
    void mutate(std::string& m) {
        switch (pick(8)) {
            case 0:  // flip a bit
                if (!m.empty()) m[pick(m.size())] ^= static_cast<char>(1u << pick(8));
                break;
            case 1:  // a random byte
                if (!m.empty()) m[pick(m.size())] = static_cast<char>(pick(256));
                break;
            case 2: {  // a value that often lies: a size, a count, a length
                static constexpr std::uint32_t values[] = {
                    0, 1, 2, 7, 8, 16, 255, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF8, 0x10000000};
                if (m.size() < 4) break;
                const std::uint32_t v = values[pick(std::size(values))];
                const std::size_t at = pick(m.size() - 3);
                for (int i = 0; i < 4; ++i) m[at + i] = static_cast<char>(v >> (24 - 8 * i));
                break;
            }
            case 3:  // cut off
                m.resize(pick(m.size() + 1));
                break;
            case 4: {  // a stretch removed
                if (m.empty()) break;
                const std::size_t at = pick(m.size());
                m.erase(at, pick(std::min<std::size_t>(m.size() - at, 64) + 1));
                break;
            }
            case 5: {  // a stretch repeated
                if (m.empty()) break;
                const std::size_t at = pick(m.size());
                const std::string part = m.substr(at, pick(std::min<std::size_t>(m.size() - at, 64) + 1));
                m.insert(pick(m.size() + 1), part);
                break;
            }
            case 6: {  // a text-like byte where structure is: quotes, braces, digits, line ends
                static constexpr char bytes[] = "\"{}[]:,0123456789-.eE\n\r\\ ";
                if (!m.empty()) m[pick(m.size())] = bytes[pick(sizeof(bytes) - 1)];
                break;
            }
            default: {  // a stretch of another seed spliced in
                const std::string& other = seeds_[pick(seeds_.size())];
                if (other.empty()) break;
                const std::size_t from = pick(other.size());
                m.insert(pick(m.size() + 1),
                         other.substr(from, pick(std::min<std::size_t>(other.size() - from, 256) + 1)));
                break;
            }
        }
    }
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    const std::vector<std::string>& seeds_;
    std::mt19937 rng_;
};

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    std::string write_seeds;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--write-seeds") == 0 && i + 1 < argc) {
            write_seeds = argv[++i];
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (!files.empty()) {
        for (const std::string& file : files) run(vlr::fuzz::file_bytes(file));
        std::printf("ran %zu files\n", files.size());
        return 0;
    }
    const std::vector<std::string> seeds = vlr::fuzz::seeds();
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds could be made\n");
        return 1;
    }
    if (!write_seeds.empty()) {
        std::filesystem::create_directories(write_seeds);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream out(std::filesystem::path(write_seeds) / ("seed-" + std::to_string(i)), std::ios::binary);
            out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
            if (!out) {
                std::fprintf(stderr, "cannot write the seeds into %s\n", write_seeds.c_str());
                return 1;
            }
        }
        return 0;
    }
    for (const std::string& seed : seeds) run(seed);
    Mutator mutator(seeds);
    for (long i = 0; i < runs; ++i) run(mutator.next());
    std::printf("ran %zu seeds and %ld inputs made from them\n", seeds.size(), runs);
    return 0;
}
