// Packets kept in memory for the life of an index, packed: one small record per packet, the
// payloads back to back in large blocks, side data only for the packets that carry some. Nothing is
// allocated per packet. Read-only once filled, so any number of threads may read it at once.
#pragma once

#include "splicora/ffmpeg_raii.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace splicora {

// One kept packet, looked at through an AVPacket that does not own its payload (no buffer
// reference): FFmpeg copies such a packet wherever it keeps one (av_packet_ref, a decoder's input,
// a muxer's queue), so it can be handed to any of them. Valid as long as its store.
class PacketView {
public:
    const AVPacket* get() const& { return &packet_; }
    const AVPacket* get() const&& = delete;  // the packet would end with the temporary view
    const AVPacket* operator->() const { return &packet_; }
    const AVPacket& operator*() const& { return packet_; }

private:
    friend class PacketStore;
    AVPacket packet_{};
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

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    PacketView operator[](std::size_t i) const;
    PacketView front() const { return (*this)[0]; }
    PacketView back() const { return (*this)[size_ - 1]; }
    std::int64_t pts(std::size_t i) const { return record(i).pts; }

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

    // Bytes held for the records, payloads and side data (capacity, not only what is used).
    std::size_t memory_bytes() const;

private:
    struct Record {
        std::int64_t pts;
        std::int64_t dts;
        std::int64_t duration;
        std::int64_t pos;
        const std::uint8_t* data;
        int size;
        int flags;
        std::uint32_t side_data_begin;  // into side_data_
        std::uint32_t side_data_count;
    };
    static constexpr std::size_t RECORDS_PER_BLOCK = 4096;
    static constexpr std::size_t PAYLOAD_BLOCK_BYTES = std::size_t{1} << 20;

    const Record& record(std::size_t i) const { return records_[i / RECORDS_PER_BLOCK][i % RECORDS_PER_BLOCK]; }
    const std::uint8_t* keep_bytes(const std::uint8_t* data, std::size_t size);

    std::vector<std::unique_ptr<Record[]>> records_;
    std::size_t size_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> payload_blocks_;  // shared by small payloads
    std::vector<std::unique_ptr<std::uint8_t[]>> large_payloads_;  // one payload each
    std::size_t payload_block_bytes_ = 0;                          // size of the last block
    std::size_t payload_used_ = 0;                                 // bytes used of the last block
    std::size_t payload_total_ = 0;                                // bytes of every block
    std::vector<AVPacketSideData> side_data_;
    int stream_index_ = 0;
    AVRational time_base_{0, 1};
};

}  // namespace splicora
