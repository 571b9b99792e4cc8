#include "splicora/packet_store.h"
#include "splicora/media_container.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace splicora {
namespace {

// A packet as the store is given it, with a payload and side data of its own.
struct Given {
    std::int64_t pts = 0;
    std::int64_t dts = 0;
    std::int64_t duration = 0;
    std::int64_t pos = -1;
    int flags = 0;
    int size = 0;
    std::vector<int> side_data_sizes{};
};

PacketPtr make(const Given& g, std::size_t seed) {
    PacketPtr p = make_packet();
    if (g.size > 0) {
        EXPECT_EQ(av_new_packet(p.get(), g.size), 0);
        for (int k = 0; k < g.size; ++k)
            p->data[k] = static_cast<std::uint8_t>(seed * 31 + static_cast<std::size_t>(k));
    }
    p->pts = g.pts;
    p->dts = g.dts;
    p->duration = g.duration;
    p->pos = g.pos;
    p->flags = g.flags;
    p->stream_index = 3;
    p->time_base = AVRational{1, 48000};
    for (std::size_t s = 0; s < g.side_data_sizes.size(); ++s) {
        const auto size = static_cast<std::size_t>(g.side_data_sizes[s]);
        constexpr AVPacketSideDataType types[] = {AV_PKT_DATA_SKIP_SAMPLES, AV_PKT_DATA_NEW_EXTRADATA,
                                                  AV_PKT_DATA_STRINGS_METADATA};
        std::uint8_t* d = av_packet_new_side_data(p.get(), types[s % 3], size);
        for (std::size_t k = 0; k < size; ++k) d[k] = static_cast<std::uint8_t>(seed + k * 7 + s);
    }
    return p;
}

void expect_same(const AVPacket& kept, const AVPacket& given, std::size_t i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kept.pts, given.pts);
    EXPECT_EQ(kept.dts, given.dts);
    EXPECT_EQ(kept.duration, given.duration);
    EXPECT_EQ(kept.pos, given.pos);
    EXPECT_EQ(kept.flags, given.flags);
    EXPECT_EQ(kept.stream_index, given.stream_index);
    EXPECT_EQ(kept.time_base.num, given.time_base.num);
    EXPECT_EQ(kept.time_base.den, given.time_base.den);
    EXPECT_EQ(kept.buf, nullptr);
    ASSERT_EQ(kept.size, given.size);
    if (given.size == 0) {
        EXPECT_EQ(kept.data, nullptr);
    } else {
        EXPECT_EQ(std::memcmp(kept.data, given.data, static_cast<std::size_t>(given.size)), 0);
    }
    ASSERT_EQ(kept.side_data_elems, given.side_data_elems);
    for (int k = 0; k < given.side_data_elems; ++k) {
        EXPECT_EQ(kept.side_data[k].type, given.side_data[k].type);
        ASSERT_EQ(kept.side_data[k].size, given.side_data[k].size);
        if (given.side_data[k].size > 0)
            EXPECT_EQ(std::memcmp(kept.side_data[k].data, given.side_data[k].data, given.side_data[k].size), 0);
    }
}

constexpr std::int64_t NOPTS = AV_NOPTS_VALUE;
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t TIB = std::int64_t{1} << 40;

// Each property at the edges of what a packed record holds, and past them.
const std::vector<Given> kEdges = {
    {.pts = 0, .dts = 0, .duration = 1024, .pos = 4711, .flags = AV_PKT_FLAG_KEY, .size = 371},
    {.pts = -1024, .dts = -1024, .duration = 0, .pos = -1, .flags = 0, .size = 0},
    {.pts = 5, .dts = 4, .duration = 1, .pos = 0, .size = 3},          // a DTS of its own
    {.pts = 7, .dts = NOPTS, .duration = 1, .pos = 0, .size = 3},      // no DTS
    {.pts = NOPTS, .dts = NOPTS, .duration = 1, .pos = 9, .size = 3},  // no time at all
    {.pts = I64_MAX, .dts = I64_MAX, .duration = 65535, .pos = TIB - 2, .flags = 0x7f, .size = 1},
    {.pts = 1, .dts = 1, .duration = 65536, .pos = 1, .size = 2},
    {.pts = 1, .dts = 1, .duration = -1, .pos = 1, .size = 2},
    {.pts = 1, .dts = 1, .duration = I64_MAX, .pos = 1, .size = 2},
    {.pts = 1, .dts = 1, .duration = 2, .pos = TIB - 1, .size = 2},
    {.pts = 1, .dts = 1, .duration = 2, .pos = I64_MAX, .size = 2},
    {.pts = 1, .dts = 1, .duration = 2, .pos = -2, .size = 2},
    {.pts = 1, .dts = 1, .duration = 2, .pos = 3, .flags = 0x80, .size = 2},
    {.pts = 1, .dts = 1, .duration = 2, .pos = 3, .flags = -1, .size = 2},
    {.pts = 2, .dts = 2, .duration = 2, .pos = 3, .size = 40, .side_data_sizes = {10, 0, 3}},
    {.pts = 2, .dts = 2, .duration = 2, .pos = 3, .size = 0, .side_data_sizes = {10}},
    {.pts = 3, .dts = 3, .duration = 2, .pos = 3, .size = 300 << 10},  // a payload of its own
    {.pts = 3, .dts = 3, .duration = 2, .pos = 3, .size = 3 << 20},    // one spanning several blocks
    {.pts = 4, .dts = 4, .duration = 2, .pos = 3, .size = 1 << 24},    // too large for a packed size
    {.pts = 4, .dts = 4, .duration = 2, .pos = 3, .size = (1 << 18) - 1, .side_data_sizes = {300 << 10}},
};

void expect_same_properties(const PacketProperties& kept, const AVPacket& given) {
    EXPECT_EQ(kept.pts, given.pts);
    EXPECT_EQ(kept.dts, given.dts);
    EXPECT_EQ(kept.duration, given.duration);
    EXPECT_EQ(kept.pos, given.pos);
    EXPECT_EQ(kept.size, given.size);
    EXPECT_EQ(kept.flags, given.flags);
}

// Where the payloads live: in memory, in a scratch file from the first byte on, in one once the
// store holds 3 MB of them (the early blocks follow at finish()), or kept in memory because the
// scratch file cannot be made.
struct SpillCase {
    const char* name;
    std::optional<std::size_t> keep;  // none: no spill
    const char* directory = "";
    bool spills = true;
};
const std::vector<SpillCase> kSpillCases = {
    {"in memory", std::nullopt, "", false},
    {"all spilled", 0},
    {"spilled past 3 MB", 3'000'000},
    {"no room for a scratch file", 0, "/nonexistent/folder", false},
};

std::shared_ptr<PayloadSpill> spill_of(const SpillCase& c) {
    return c.keep ? std::make_shared<PayloadSpill>(c.directory, *c.keep) : nullptr;
}

TEST(PacketStore, EveryPropertyIsReadBackAsGiven) {
    // The edge cases among many ordinary packets, across record and payload blocks.
    std::vector<Given> given;
    for (std::size_t i = 0; i < 9000; ++i) {
        const auto t = static_cast<std::int64_t>(i) * 1024;
        given.push_back({.pts = t, .dts = t, .duration = 1024, .pos = 100 + t, .flags = 1, .size = 200 + int(i % 300)});
        if (i % 450 == 0) given.push_back(kEdges[(i / 450) % kEdges.size()]);
    }
    given.insert(given.end(), kEdges.begin(), kEdges.end());
    std::vector<PacketPtr> packets;
    for (std::size_t i = 0; i < given.size(); ++i) packets.push_back(make(given[i], i));
    for (const SpillCase& c : kSpillCases) {
        SCOPED_TRACE(c.name);
        PacketStore store;
        store.spill_to(spill_of(c));
        for (const PacketPtr& p : packets) store.append(*p);
        store.finish();
        // Moved, the store still reads every packet (its payloads stay where they are).
        const PacketStore moved = std::move(store);
        ASSERT_EQ(moved.size(), given.size());
        for (std::size_t i = 0; i < given.size(); ++i) {
            expect_same(*moved[i], *packets[i], i);
            expect_same_properties(moved.properties(i), *packets[i]);
            EXPECT_EQ(moved.pts(i), packets[i]->pts);
            if (HasFailure()) return;
        }
        std::size_t n = 0;
        for (const PacketView view : moved) EXPECT_EQ(view->pts, packets[n++]->pts);
        EXPECT_EQ(n, given.size());
        if (c.spills) {
            // Only the records and side data stay in memory.
            EXPECT_GT(moved.spilled_bytes(), std::size_t{1} << 24);
            EXPECT_LT(moved.memory_bytes(), std::size_t{1} << 21);
        } else {
            EXPECT_EQ(moved.spilled_bytes(), 0u);
            EXPECT_GE(moved.memory_bytes(), std::size_t{1} << 24);
        }
    }
}

// Spilled payloads read back stay valid as long as their views, however many are held and in
// whatever order threads look at the packets.
TEST(PacketStore, SpilledPayloadsLiveAsLongAsTheirViewsOnEveryThread) {
    std::vector<PacketPtr> packets;
    PacketStore store;
    store.spill_to(std::make_shared<PayloadSpill>("", 0));
    for (std::size_t i = 0; i < 20000; ++i) {
        const auto t = static_cast<std::int64_t>(i) * 1024;
        packets.push_back(make({.pts = t, .dts = t, .duration = 1024, .size = 100 + int(i * 7919 % 900)}, i));
        store.append(*packets.back());
    }
    store.finish();
    ASSERT_GT(store.spilled_bytes(), 0u);
    auto check = [&](std::size_t seed, bool& ok) {
        std::vector<std::pair<std::size_t, PacketView>> held;
        for (std::size_t k = 0; k < 4000; ++k) {
            // In order, backwards and scattered, each view kept while others are read.
            const std::size_t i = k < 1000 ? k : k < 2000 ? 20000 - k : (k * 7877 + seed * 131) % 20000;
            held.emplace_back(i, store[i]);
        }
        for (const auto& [i, view] : held)
            ok = ok && view->size == packets[i]->size &&
                 std::memcmp(view->data, packets[i]->data, static_cast<std::size_t>(view->size)) == 0;
    };
    std::vector<char> ok(6, 1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < ok.size(); ++t)
        threads.emplace_back([&, t] {
            bool good = true;
            check(t, good);
            ok[t] = good;
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t t = 0; t < ok.size(); ++t) EXPECT_TRUE(ok[t]) << "thread " << t;
}

// Stores joined end to end read as one store given every packet in turn, whichever of them hold
// packed records, wide ones, side data or payloads of their own, and take more packets after.
TEST(PacketStore, JoinedStoresReadAsOneAppendedInTurn) {
    std::vector<Given> many;
    for (std::size_t i = 0; i < 5000; ++i) {
        const auto t = static_cast<std::int64_t>(i) * 1024;
        many.push_back({.pts = t, .dts = t, .duration = 1024, .pos = 100 + t, .flags = 1, .size = 300 + int(i % 500)});
        if (i % 700 == 0) many.push_back(kEdges[(i / 700) % kEdges.size()]);
    }
    const std::vector<Given> none;
    const std::vector<Given> no_payloads = {{.pts = 1, .dts = 1, .duration = 2, .pos = 3},
                                            {.pts = 5, .dts = 4, .duration = 1, .pos = 0}};
    const std::vector<Given> one = {kEdges[0]};
    struct Case {
        const char* name;
        std::vector<const std::vector<Given>*> parts;
    };
    const std::vector<Case> cases = {
        {"several full stores", {&many, &kEdges, &many}},
        {"into an empty store", {&none, &many}},
        {"an empty store joined", {&many, &none, &one}},
        {"stores without payloads", {&no_payloads, &many, &no_payloads}},
        {"into a store without payloads", {&no_payloads, &one}},
        {"one packet each", {&one, &one, &one}},
    };
    for (const SpillCase& s : kSpillCases) {
        // The stores of one index share its spill.
        const std::shared_ptr<PayloadSpill> spill = spill_of(s);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ", " + c.name);
            std::vector<PacketPtr> packets;
            PacketStore joined;
            joined.spill_to(spill);
            for (const auto* part : c.parts) {
                PacketStore store;
                store.spill_to(spill);
                for (const Given& g : *part) {
                    packets.push_back(make(g, packets.size()));
                    store.append(*packets.back());
                }
                joined.append_store(std::move(store));
                EXPECT_EQ(store.size(), 0u);
            }
            // More packets after the join go on where the last store stopped, also after the
            // payloads went to the file.
            for (int round = 0; round < 2; ++round) {
                for (const Given& g : {kEdges[0], kEdges[15], kEdges[2]}) {
                    packets.push_back(make(g, packets.size()));
                    joined.append(*packets.back());
                }
                joined.finish();
            }
            ASSERT_EQ(joined.size(), packets.size());
            for (std::size_t i = 0; i < packets.size(); ++i) {
                expect_same(*joined[i], *packets[i], i);
                if (HasFailure()) return;
            }
        }
    }
}

// A store whose payloads went to another scratch file than the one it joins is read as it was.
TEST(PacketStore, StoresSpilledToDifferentFilesJoin) {
    std::vector<PacketPtr> packets;
    PacketStore joined;
    for (int part = 0; part < 3; ++part) {
        PacketStore store;
        if (part < 2) store.spill_to(std::make_shared<PayloadSpill>("", 0));
        for (std::size_t i = 0; i < 3000; ++i) {
            const auto t = static_cast<std::int64_t>(packets.size()) * 1024;
            packets.push_back(make({.pts = t, .dts = t, .duration = 1024, .size = 400 + int(i % 200)}, packets.size()));
            store.append(*packets.back());
        }
        store.finish();
        EXPECT_EQ(store.spilled_bytes() > 0, part < 2);
        joined.append_store(std::move(store));
    }
    ASSERT_EQ(joined.size(), packets.size());
    for (std::size_t i = 0; i < packets.size(); ++i) {
        expect_same(*joined[i], *packets[i], i);
        if (HasFailure()) return;
    }
}

TEST(PacketStore, AudioTrackTimesAreItsPacketsPts) {
    AudioTrack track;
    for (std::size_t i = 0; i < 5000; ++i) {
        const auto t = static_cast<std::int64_t>(i % 7 == 3 ? 5000 - i : i) * 1024;
        track.packets.append(*make({.pts = t, .dts = t, .duration = 1024, .size = 8}, i));
    }
    // The list follows the track that holds the packets, wherever it is moved.
    std::vector<AudioTrack> tracks;
    tracks.push_back(std::move(track));
    AudioTrack assigned;
    assigned = std::move(tracks.back());
    for (const AudioTrack* t : {&tracks.back(), &assigned}) EXPECT_EQ(&t->frame_times_pts.store(), &t->packets);
    const PtsList& times = assigned.frame_times_pts;
    ASSERT_EQ(times.size(), 5000u);
    std::vector<std::int64_t> expected;
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(times[i], assigned.packets[i]->pts);
        expected.push_back(assigned.packets[i]->pts);
    }
    EXPECT_EQ(std::vector<std::int64_t>(times.begin(), times.end()), expected);
    // Searched like the vector it stands for (file order, not sorted).
    for (std::int64_t v : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1024 * 700}, std::int64_t{1024 * 4999 + 1}})
        EXPECT_EQ(std::lower_bound(times.begin(), times.end(), v) - times.begin(),
                  std::lower_bound(expected.begin(), expected.end(), v) - expected.begin());
}

}  // namespace
}  // namespace splicora
