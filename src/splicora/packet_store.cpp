#include "splicora/packet_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace splicora {

std::uint64_t PacketStore::keep_bytes(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) return 0;
    if (slots_.empty()) slots_.emplace_back();  // slot 0 stays empty: offset 0 is no payload
    // A large payload gets an allocation of its own, so the shared blocks are never left mostly empty.
    if (size > PAYLOAD_BLOCK_BYTES / 4) {
        const std::size_t first = slots_.size();
        slots_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(size));
        slots_.resize(first + (size + PAYLOAD_BLOCK_BYTES - 1) / PAYLOAD_BLOCK_BYTES);
        payload_total_ += size;
        std::memcpy(slots_[first].get(), data, size);
        return static_cast<std::uint64_t>(first) << BLOCK_SHIFT;
    }
    if (shared_slot_ == 0 || PAYLOAD_BLOCK_BYTES - shared_used_ < size) {
        shared_slot_ = slots_.size();
        slots_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(PAYLOAD_BLOCK_BYTES));
        shared_used_ = 0;
        payload_total_ += PAYLOAD_BLOCK_BYTES;
    }
    const std::uint64_t offset = (static_cast<std::uint64_t>(shared_slot_) << BLOCK_SHIFT) | shared_used_;
    std::memcpy(slots_[shared_slot_].get() + shared_used_, data, size);
    shared_used_ += size;
    return offset;
}

void PacketStore::append(const AVPacket& packet) {
    if (size_ == 0) {
        stream_index_ = packet.stream_index;
        time_base_ = packet.time_base;
    }
    const std::size_t side_count = static_cast<std::size_t>(std::max(packet.side_data_elems, 0));
    if (side_data_.size() + side_count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too much packet side data");
    if (size_ % RECORDS_PER_BLOCK == 0) records_.push_back(std::make_unique_for_overwrite<Record[]>(RECORDS_PER_BLOCK));

    const int size = packet.data ? std::max(packet.size, 0) : 0;
    const std::uint64_t offset = keep_bytes(packet.data, static_cast<std::size_t>(size));
    // pos + 1, so that -1 (unknown) is 0; a pos below -1 does not fit.
    const bool pos_fits = packet.pos >= -1 && packet.pos < (std::int64_t{1} << POS_BITS) - 1;
    const bool narrow = packet.dts == packet.pts && packet.duration >= 0 &&
                        packet.duration < (std::int64_t{1} << DURATION_BITS) && pos_fits && packet.flags >= 0 &&
                        packet.flags < (1 << FLAG_BITS) && side_count == 0 && size < (1 << SIZE_BITS) &&
                        offset < (std::uint64_t{1} << OFFSET_BITS);
    Record r{};
    r.pts = packet.pts;
    if (narrow) {
        r.payload = offset << SIZE_BITS | static_cast<std::uint64_t>(size);
        r.rest = static_cast<std::uint64_t>(packet.pos + 1) << POS_SHIFT |
                 static_cast<std::uint64_t>(packet.duration) << DURATION_SHIFT |
                 static_cast<std::uint64_t>(packet.flags) << 1;
    } else {
        Wide w{};
        w.index = size_;
        w.dts = packet.dts;
        w.duration = packet.duration;
        w.pos = packet.pos;
        w.data = offset ? payload_at(offset) : nullptr;
        w.size = size;
        w.flags = packet.flags;
        w.side_data_begin = static_cast<std::uint32_t>(side_data_.size());
        w.side_data_count = static_cast<std::uint32_t>(side_count);
        for (std::size_t k = 0; k < side_count; ++k) {
            const AVPacketSideData& sd = packet.side_data[k];
            AVPacketSideData kept{};
            kept.type = sd.type;
            kept.size = sd.size;
            const std::uint64_t at = keep_bytes(sd.data, sd.size);
            kept.data = at ? const_cast<std::uint8_t*>(payload_at(at)) : nullptr;
            side_data_.push_back(kept);
        }
        wide_.push_back(w);
        r.payload = 0;
        r.rest = WIDE;
    }
    records_.back()[size_ % RECORDS_PER_BLOCK] = r;
    ++size_;
}

void PacketStore::append_store(PacketStore&& other) {
    if (&other == this || other.size_ == 0) return;
    if (size_ == 0) {
        *this = std::move(other);
        other = PacketStore{};
        return;
    }
    if (side_data_.size() + other.side_data_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too much packet side data");
    // The other store's slot j (slot 0 is never used) becomes slot j + shift: its payload offsets
    // move by shift blocks. Where they would leave the packed records' range, the packets are
    // copied one by one, which keeps such packets in full.
    if (slots_.empty()) slots_.emplace_back();
    const std::size_t shift = other.slots_.empty() ? 0 : slots_.size() - 1;
    if (static_cast<std::uint64_t>(slots_.size() + other.slots_.size()) >= std::uint64_t{1}
                                                                               << (OFFSET_BITS - BLOCK_SHIFT)) {
        for (const PacketView view : other) append(*view);
        other = PacketStore{};
        return;
    }
    const std::uint64_t moved_by = static_cast<std::uint64_t>(shift) << BLOCK_SHIFT << SIZE_BITS;
    for (std::size_t i = 0; i < other.size_; ++i) {
        Record r = other.record(i);
        if (!(r.rest & WIDE) && (r.payload >> SIZE_BITS) != 0) r.payload += moved_by;
        if (size_ % RECORDS_PER_BLOCK == 0)
            records_.push_back(std::make_unique_for_overwrite<Record[]>(RECORDS_PER_BLOCK));
        records_.back()[size_ % RECORDS_PER_BLOCK] = r;
        ++size_;
    }
    const std::size_t first_index = size_ - other.size_;
    const auto first_side_data = static_cast<std::uint32_t>(side_data_.size());
    for (Wide w : other.wide_) {
        w.index += first_index;
        w.side_data_begin += first_side_data;
        wide_.push_back(w);  // its payload and side data pointers stay valid: the blocks move whole
    }
    side_data_.insert(side_data_.end(), other.side_data_.begin(), other.side_data_.end());
    for (std::size_t j = 1; j < other.slots_.size(); ++j) slots_.push_back(std::move(other.slots_[j]));
    if (other.shared_slot_ != 0) {
        shared_slot_ = other.shared_slot_ + shift;
        shared_used_ = other.shared_used_;
    }
    payload_total_ += other.payload_total_;
    other = PacketStore{};
}

const PacketStore::Wide& PacketStore::wide(std::size_t i) const {
    return *std::lower_bound(wide_.begin(), wide_.end(), i, [](const Wide& w, std::size_t k) { return w.index < k; });
}

PacketView PacketStore::operator[](std::size_t i) const {
    const Record& r = record(i);
    PacketView view;
    AVPacket& p = view.packet_;
    p.pts = r.pts;
    p.stream_index = stream_index_;
    p.time_base = time_base_;
    if (!(r.rest & WIDE)) {
        const std::uint64_t offset = r.payload >> SIZE_BITS;
        p.dts = r.pts;
        p.duration = static_cast<std::int64_t>((r.rest >> DURATION_SHIFT) & ((std::uint64_t{1} << DURATION_BITS) - 1));
        p.pos = static_cast<std::int64_t>(r.rest >> POS_SHIFT) - 1;
        p.data = offset ? const_cast<std::uint8_t*>(payload_at(offset)) : nullptr;
        p.size = static_cast<int>(r.payload & ((std::uint64_t{1} << SIZE_BITS) - 1));
        p.flags = static_cast<int>((r.rest >> 1) & ((1u << FLAG_BITS) - 1));
        return view;
    }
    const Wide& w = wide(i);
    p.dts = w.dts;
    p.duration = w.duration;
    p.pos = w.pos;
    p.data = const_cast<std::uint8_t*>(w.data);
    p.size = w.size;
    p.flags = w.flags;
    if (w.side_data_count > 0) {
        p.side_data = const_cast<AVPacketSideData*>(side_data_.data() + w.side_data_begin);
        p.side_data_elems = static_cast<int>(w.side_data_count);
    }
    return view;
}

std::size_t PacketStore::memory_bytes() const {
    return records_.capacity() * sizeof(records_[0]) + records_.size() * RECORDS_PER_BLOCK * sizeof(Record) +
           slots_.capacity() * sizeof(slots_[0]) + payload_total_ + wide_.capacity() * sizeof(Wide) +
           side_data_.capacity() * sizeof(AVPacketSideData);
}

}  // namespace splicora
