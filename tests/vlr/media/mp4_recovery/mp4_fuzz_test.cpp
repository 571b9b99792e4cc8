// Mutated movie boxes of generated files: every reader returns or raises Mp4RecoveryError, and never
// reads outside its bytes (the sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "vlr/media/mp4_recovery/mp4_generated.h"
#include "vlr/media/mp4_recovery/mp4_recovery_atoms.h"

namespace vlr::media {
namespace {

constexpr int MUTATIONS_PER_FILE = 1000;
constexpr std::size_t MAX_VISITED_SAMPLES = 20000;

// The file without its sample data: "ftyp" and "moov" as they stand, other top-level boxes dropped.
ByteString movie_image(const ByteString& file) {
    ByteString image;
    for (const AtomEntry& e : iter_atoms(file)) {
        if (e.type != "ftyp" && e.type != "moov") continue;
        image.insert(image.end(), file.begin() + e.offset, file.begin() + e.offset + e.header_size + e.data_size);
    }
    return image;
}

// Positions that look like box headers (four printable type bytes after a size): the size fields
// there and the counts after a full box's version and flags are where lying values do most harm.
std::vector<std::size_t> header_positions(const ByteString& image) {
    std::vector<std::size_t> positions;
    for (std::size_t p = 0; p + 8 <= image.size(); ++p) {
        bool type = true;
        for (std::size_t i = p + 4; i < p + 8; ++i) type = type && std::isalnum(image[i]);
        if (type) positions.push_back(p);
    }
    return positions;
}

class Mutator {
public:
    Mutator(const ByteString& original, std::uint32_t seed)
        : original_(original), headers_(header_positions(original)), rng_(seed) {}

    ByteString next() {
        ByteString m = original_;
        const int kind = pick(5);
        const int rounds = 1 + pick(3);
        for (int r = 0; r < rounds && !m.empty(); ++r) {
            switch (kind) {
                case 0:  // flip a bit
                    m[pick(m.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
                    break;
                case 1:  // a lying size
                    put32(m, headers_.empty() ? pick(m.size()) : headers_[pick(headers_.size())], interesting());
                    break;
                case 2:  // a lying count after version and flags
                    put32(m, (headers_.empty() ? pick(m.size()) : headers_[pick(headers_.size())]) + 12, interesting());
                    break;
                case 3:  // a random byte
                    m[pick(m.size())] = static_cast<std::uint8_t>(pick(256));
                    break;
                default:  // cut off
                    m.resize(pick(m.size()));
                    break;
            }
        }
        return m;
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::uint32_t interesting() {
        static constexpr std::uint32_t values[] = {0,  1,          2,          7,          8,         9,
                                                   16, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF8};
        return pick(3) == 0 ? static_cast<std::uint32_t>(rng_()) : values[pick(std::size(values))];
    }
    static void put32(ByteString& m, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4 && at + i < m.size(); ++i) m[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }

    const ByteString& original_;
    std::vector<std::size_t> headers_;
    std::mt19937 rng_;
};

// Everything a caller does with a reference recording's moov.
void read_everything(const ByteString& image) {
    for (const TrackInfo& t : parse_moov(image)) {
        std::size_t visited = 0;
        for_each_chunk_sample(t, [&](const SampleLocation&) { return ++visited < MAX_VISITED_SAMPLES; });
        if (count_chunk_samples(t) <= MAX_VISITED_SAMPLES) expand_chunk_samples(t);
        if (t.avcc_config) {
            build_extradata_h264(*t.avcc_config);
            for (const ByteString& sps : t.avcc_config->sps_list)
                if (const auto info = parse_sps_for_poc(sps)) parse_slice_poc(sps, *info);
        }
        if (t.aac_config) create_adts_header(*t.aac_config, 100);
        if (t.opus_config) create_ogg_opus_header(*t.opus_config);
    }
    find_atom_in_container(image, {"moov", "trak", "mdia", "minf", "stbl", "stsd"});
}

class Mp4Fuzz : public ::testing::TestWithParam<test::GeneratedMp4> {};

TEST_P(Mp4Fuzz, MutatedMoviesReturnOrRaiseTheTypedError) {
    const auto path = test::generated_path(GetParam());
    ASSERT_FALSE(path.empty());
    const ByteString image = movie_image(test::read_file(path));
    ASSERT_EQ(parse_moov(image).size(), 2u);
    Mutator mutator(image, 20261219);
    int raised = 0;
    for (int i = 0; i < MUTATIONS_PER_FILE; ++i) {
        const ByteString m = mutator.next();
        try {
            read_everything(m);
        } catch (const Mp4BuildError&) {
            // A mutated record may not fit a builder's fields: refused, as it should be.
        } catch (const Mp4RecoveryError&) {
            ++raised;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "mutation " << i << ": " << typeid(e).name() << ": " << e.what();
        }
        // Every configuration parser anywhere in the mutated bytes.
        for (std::uint64_t off = 0; off < m.size(); off += 1 + m.size() / 64) {
            try {
                parse_avcc(m, off);
                parse_hvcc(m, off);
                parse_esds(m, off);
                parse_dops(m, off);
                parse_audio_specific_config(ByteView(m).subspan(off));
                parse_sps_for_poc(ByteView(m).subspan(off));
                parse_slice_poc(ByteView(m).subspan(off), SPSPOCInfo{static_cast<std::int64_t>(m[off] % 16), m[off] % 3,
                                                                     static_cast<std::int64_t>(m[off] % 13), false});
            } catch (const std::exception& e) {
                ADD_FAILURE() << "mutation " << i << " offset " << off << ": " << e.what();
            }
        }
    }
    // Some mutations must reach the error path, or the test shows nothing about it.
    EXPECT_GT(raised, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, Mp4Fuzz, ::testing::ValuesIn(test::generated_mp4s()),
                         [](const auto& info) { return test::generated_test_name(info.param); });

}  // namespace
}  // namespace vlr::media
