// Packets kept for the life of an index, packed: one small record per packet, the payloads back to
// back in large blocks, side data only for the packets that carry some. Nothing is allocated per
// packet. Read-only once filled, so any number of threads may read it at once.
//
// A long file's sound would hold some 100 MB of payloads in memory for two hours of AAC, beside
// what an export's codecs need. Stores that share a PayloadSpill keep their payloads in memory only
// until they hold more than its limit in all: from then on each full block goes to the spill's
// scratch file, and finish() sends the rest there too. A spilled payload is read back when its
// packet is looked at (a few dozen kilobytes at a time, so a reader that goes through the packets
// in order reads the file once).
#pragma once

#include "splicora/ffmpeg_raii.h"

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace splicora {

// One kept packet, looked at through an AVPacket that does not own its payload (no buffer
// reference): FFmpeg copies such a packet wherever it keeps one (av_packet_ref, a decoder's input,
// a muxer's queue), so it can be handed to any of them. Valid as long as its store; a payload read
// back from a scratch file lives as long as the view (or a copy of it).
class PacketView {
public:
    const AVPacket* get() const& { return &packet_; }
    const AVPacket* get() const&& = delete;  // the packet would end with the temporary view
    const AVPacket* operator->() const { return &packet_; }
    const AVPacket& operator*() const& { return packet_; }

private:
    friend class PacketStore;
    AVPacket packet_{};
    std::shared_ptr<const std::uint8_t[]> held_;  // the bytes read back that the payload lies in
};

// A packet's properties without its payload (no read of a spilled payload).
struct PacketProperties {
    std::int64_t pts = 0;
    std::int64_t dts = 0;
    std::int64_t duration = 0;
    std::int64_t pos = -1;
    int size = 0;
    int flags = 0;
};

// The scratch file that the payloads of one index go to once it holds more than `keep_in_memory`
// bytes of them. The file has no name (it goes with the last store that uses it, also when the
// program ends abnormally) and is made in `directory` (the system's temporary folder when empty)
// when the first payload goes to it. Where it cannot be made or written, payloads stay in memory.
// Thread-safe: the parts of an index read side by side spill to one file.
class PayloadSpill {
public:
    static constexpr std::size_t DEFAULT_KEEP_IN_MEMORY = std::size_t{16} << 20;

    explicit PayloadSpill(std::string directory = {}, std::size_t keep_in_memory = DEFAULT_KEEP_IN_MEMORY);
    ~PayloadSpill();
    PayloadSpill(const PayloadSpill&) = delete;
    PayloadSpill& operator=(const PayloadSpill&) = delete;

    // Counts payload bytes kept by a store that spills here.
    void count(std::size_t bytes) { kept_.fetch_add(bytes, std::memory_order_relaxed); }
    // Whether the stores together have kept more than the limit (their payloads go to the file).
    bool over_limit() const { return kept_.load(std::memory_order_relaxed) > keep_in_memory_; }
    // Appends the bytes to the file; where they lie in it, or none when the file cannot be made or
    // written.
    std::optional<std::int64_t> write(const std::uint8_t* data, std::size_t size);
    // Reads `size` bytes written at `at` into `out`. Throws std::runtime_error when they cannot be
    // read.
    void read(std::int64_t at, std::uint8_t* out, std::size_t size) const;
    // Tells this spill from every other one made in the process (a reader's cache is keyed by it).
    std::uint64_t id() const { return id_; }

private:
    bool open_file();

    const std::string directory_;
    const std::size_t keep_in_memory_;
    const std::uint64_t id_;
    std::mutex open_mutex_;
    std::atomic<int> fd_{-1};
    bool open_failed_ = false;  // under open_mutex_
    std::atomic<std::int64_t> end_{0};
    std::atomic<std::size_t> kept_{0};
};

class PacketStore;

// The presentation times of a store's packets, in store order, read from the store's records
// (nothing is kept beside them). Bound to one store for its whole life.
class PtsList {
public:
    explicit PtsList(const PacketStore& store) : store_(&store) {}
    PtsList(const PtsList&) = delete;
    PtsList& operator=(const PtsList&) = delete;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::int64_t operator[](std::size_t i) const;
    std::int64_t front() const { return (*this)[0]; }
    std::int64_t back() const { return (*this)[size() - 1]; }
    const PacketStore& store() const { return *store_; }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::int64_t;
        using difference_type = std::ptrdiff_t;
        using reference = std::int64_t;
        using pointer = void;
        const_iterator() = default;
        const_iterator(const PtsList* list, std::size_t i) : list_(list), i_(i) {}
        std::int64_t operator*() const { return (*list_)[i_]; }
        std::int64_t operator[](difference_type d) const { return (*list_)[i_ + static_cast<std::size_t>(d)]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {list_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {list_, i_--}; }
        const_iterator& operator+=(difference_type d) { return i_ += static_cast<std::size_t>(d), *this; }
        const_iterator& operator-=(difference_type d) { return i_ -= static_cast<std::size_t>(d), *this; }
        friend const_iterator operator+(const_iterator a, difference_type d) { return a += d; }
        friend const_iterator operator-(const_iterator a, difference_type d) { return a -= d; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        const PtsList* list_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const PacketStore* store_;
};

class PacketStore {
public:
    PacketStore() = default;
    PacketStore(PacketStore&&) noexcept = default;
    PacketStore& operator=(PacketStore&&) noexcept = default;
    PacketStore(const PacketStore&) = delete;
    PacketStore& operator=(const PacketStore&) = delete;

    // Copies the packet's properties, payload and side data to the end of the store.
    void append(const AVPacket& packet);
    // Puts every packet of `other` after this store's, as appending them one by one would; `other`
    // is left empty. Its payloads are taken over where they lie, not copied.
    void append_store(PacketStore&& other);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    PacketView operator[](std::size_t i) const;
    PacketView front() const { return (*this)[0]; }
    PacketView back() const { return (*this)[size_ - 1]; }
    std::int64_t pts(std::size_t i) const { return record(i).pts; }
    PacketProperties properties(std::size_t i) const;

    // Payloads appended from now on count against `spill`'s limit and go to its file beyond it
    // (also for a store whose packets this one takes over, see append_store).
    void spill_to(std::shared_ptr<PayloadSpill> spill) { spill_ = std::move(spill); }
    // Once the store is filled: where its spill is over its limit, the payloads still in memory go
    // to the file too.
    void finish();

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = PacketView;
        using difference_type = std::ptrdiff_t;
        using reference = PacketView;
        using pointer = void;
        const_iterator() = default;
        const_iterator(const PacketStore* store, std::size_t i) : store_(store), i_(i) {}
        PacketView operator*() const { return (*store_)[i_]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {store_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator& operator+=(difference_type d) { return i_ += static_cast<std::size_t>(d), *this; }
        friend const_iterator operator+(const_iterator a, difference_type d) { return a += d; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

    private:
        const PacketStore* store_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    // Bytes held in memory for the records, payloads and side data (capacity, not only what is
    // used); spilled payloads are not counted.
    std::size_t memory_bytes() const;
    // Bytes of payload this store sent to a scratch file.
    std::size_t spilled_bytes() const { return spilled_total_; }

private:
    // The usual packet in 24 bytes: its PTS, where its payload lies, and its other properties
    // packed in narrow fields. A packet whose properties do not fit them (a DTS other than its
    // PTS, a negative or long duration, side data, ...) is marked WIDE and kept in full in wide_.
    struct Record {
        std::int64_t pts;
        std::uint64_t payload;  // offset in the payload space << SIZE_BITS | size
        std::uint64_t rest;     // (pos + 1) << POS_SHIFT | duration << DURATION_SHIFT | flags << 1 | WIDE
    };
    struct Wide {
        std::size_t index;  // the packet's position in the store
        std::int64_t dts;
        std::int64_t duration;
        std::int64_t pos;
        std::uint64_t payload;  // offset in the payload space (0: none)
        int size;
        int flags;
        std::uint32_t side_data_begin;  // into side_data_
        std::uint32_t side_data_count;
    };
    static constexpr std::size_t RECORDS_PER_BLOCK = 4096;
    static constexpr unsigned BLOCK_SHIFT = 20;
    static constexpr std::size_t PAYLOAD_BLOCK_BYTES = std::size_t{1} << BLOCK_SHIFT;
    static constexpr unsigned SIZE_BITS = 24;
    static constexpr unsigned OFFSET_BITS = 64 - SIZE_BITS;
    static constexpr std::uint64_t WIDE = 1;
    static constexpr unsigned FLAG_BITS = 7;
    static constexpr unsigned DURATION_SHIFT = 1 + FLAG_BITS;
    static constexpr unsigned DURATION_BITS = 16;
    static constexpr unsigned POS_SHIFT = DURATION_SHIFT + DURATION_BITS;
    static constexpr unsigned POS_BITS = 64 - POS_SHIFT;

    // One slot of the payload space: its bytes in memory, or where they lie in the spill's file.
    struct Slot {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::int64_t spilled_at = -1;
        std::size_t used = 0;      // bytes of payload in it
        std::size_t capacity = 0;  // bytes allocated for it
    };
    // Bytes read back from the spill's file that several views may share.
    static constexpr std::size_t READ_BACK_BYTES = std::size_t{64} << 10;

    const Record& record(std::size_t i) const { return records_[i / RECORDS_PER_BLOCK][i % RECORDS_PER_BLOCK]; }
    const Wide& wide(std::size_t i) const;
    // The properties a packet's record (and, for a wide one, its wide entry) give.
    static PacketProperties properties_of(const Record& r, const Wide* w);
    // Copies the bytes into the payload space; their offset there (0 for no bytes).
    std::uint64_t keep_bytes(const std::uint8_t* data, std::size_t size);
    // The payload of `size` bytes at `offset`, read back into `view` where it was spilled.
    const std::uint8_t* payload_at(std::uint64_t offset, std::size_t size, PacketView& view) const;
    // Sends the slot's bytes to the spill's file and gives back their memory (none where the file
    // cannot take them: they stay).
    std::unique_ptr<std::uint8_t[]> spill_slot(Slot& slot);

    std::vector<std::unique_ptr<Record[]>> records_;
    std::size_t size_ = 0;
    // The payload space: slot k holds its bytes from k << BLOCK_SHIFT on. Small payloads share a
    // block of PAYLOAD_BLOCK_BYTES; a large one has an allocation of its own in the first of as
    // many slots as it spans (the others stay empty). Slot 0 is never used, so offset 0 is none.
    std::vector<Slot> slots_;
    std::size_t shared_slot_ = 0;    // the block small payloads are added to (0: none yet)
    std::size_t payload_total_ = 0;  // bytes of every block and large payload still in memory
    std::size_t spilled_total_ = 0;  // bytes of payload sent to the spill's file
    std::vector<Wide> wide_;         // ascending index
    // Side data, each in an allocation of its own (few packets carry any), never spilled.
    std::vector<AVPacketSideData> side_data_;
    std::vector<std::unique_ptr<std::uint8_t[]>> side_bytes_;
    std::size_t side_bytes_total_ = 0;
    std::shared_ptr<PayloadSpill> spill_;
    int stream_index_ = 0;
    AVRational time_base_{0, 1};
};

inline std::size_t PtsList::size() const { return store_->size(); }
inline std::int64_t PtsList::operator[](std::size_t i) const { return store_->pts(i); }

}  // namespace splicora
