#include "splicora/packet_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace splicora {

const std::uint8_t* PacketStore::keep_bytes(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) return nullptr;
    // A large payload gets a block of its own, so the shared blocks are never left mostly empty.
    if (size > PAYLOAD_BLOCK_BYTES / 4) {
        large_payloads_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(size));
        payload_total_ += size;
        std::memcpy(large_payloads_.back().get(), data, size);
        return large_payloads_.back().get();
    }
    if (payload_blocks_.empty() || payload_block_bytes_ - payload_used_ < size) {
        payload_blocks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(PAYLOAD_BLOCK_BYTES));
        payload_block_bytes_ = PAYLOAD_BLOCK_BYTES;
        payload_used_ = 0;
        payload_total_ += PAYLOAD_BLOCK_BYTES;
    }
    std::uint8_t* out = payload_blocks_.back().get() + payload_used_;
    payload_used_ += size;
    std::memcpy(out, data, size);
    return out;
}

void PacketStore::append(const AVPacket& packet) {
    if (size_ == 0) {
        stream_index_ = packet.stream_index;
        time_base_ = packet.time_base;
    }
    if (size_ % RECORDS_PER_BLOCK == 0) records_.push_back(std::make_unique_for_overwrite<Record[]>(RECORDS_PER_BLOCK));
    if (side_data_.size() + static_cast<std::size_t>(std::max(packet.side_data_elems, 0)) >
        std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too much packet side data");
    Record r{};
    r.pts = packet.pts;
    r.dts = packet.dts;
    r.duration = packet.duration;
    r.pos = packet.pos;
    r.size = packet.data ? std::max(packet.size, 0) : 0;
    r.flags = packet.flags;
    r.data = keep_bytes(packet.data, static_cast<std::size_t>(r.size));
    r.side_data_begin = static_cast<std::uint32_t>(side_data_.size());
    r.side_data_count = 0;
    for (int k = 0; k < packet.side_data_elems; ++k) {
        const AVPacketSideData& sd = packet.side_data[k];
        AVPacketSideData kept{};
        kept.type = sd.type;
        kept.size = sd.size;
        kept.data = const_cast<std::uint8_t*>(keep_bytes(sd.data, sd.size));
        side_data_.push_back(kept);
        ++r.side_data_count;
    }
    records_.back()[size_ % RECORDS_PER_BLOCK] = r;
    ++size_;
}

PacketView PacketStore::operator[](std::size_t i) const {
    const Record& r = record(i);
    PacketView view;
    AVPacket& p = view.packet_;
    p.pts = r.pts;
    p.dts = r.dts;
    p.duration = r.duration;
    p.pos = r.pos;
    p.data = const_cast<std::uint8_t*>(r.data);
    p.size = r.size;
    p.flags = r.flags;
    p.stream_index = stream_index_;
    p.time_base = time_base_;
    if (r.side_data_count > 0) {
        p.side_data = const_cast<AVPacketSideData*>(side_data_.data() + r.side_data_begin);
        p.side_data_elems = static_cast<int>(r.side_data_count);
    }
    return view;
}

std::size_t PacketStore::memory_bytes() const {
    return records_.size() * RECORDS_PER_BLOCK * sizeof(Record) + payload_total_ +
           side_data_.capacity() * sizeof(AVPacketSideData);
}

}  // namespace splicora
