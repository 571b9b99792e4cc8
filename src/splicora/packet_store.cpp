/*
 * Keeps a stream's packets in compact form and hands them out again as AVPacket views. append
 * stores the payload through keep_bytes, then packs the properties into a small record, or into a
 * Wide entry beside it when they do not fit. Payloads lie in slots of memory; once the shared
 * PayloadSpill is over its limit, slots move to a scratch file and payload_at reads them back
 * through a cache of each thread's own. Offsets join a slot number and a position, which lets
 * append_store take over another store's slots by shifting numbers instead of copying bytes.
 */
#include "splicora/packet_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace splicora {

namespace {

// Starts at 1, so that the 0 in a fresh ReadBack matches no spill.
std::atomic<std::uint64_t> next_spill_id{1};

// The bytes read back last on this thread, shared with the views that point into them.
struct ReadBack {
    std::uint64_t spill = 0;
    std::int64_t begin = 0;
    std::size_t size = 0;
    std::shared_ptr<std::uint8_t[]> bytes;
};
// One per thread, so reading needs no lock. Replacing it leaves the old bytes alive for as long as
// a view still shares them.
thread_local ReadBack read_back;

}  // namespace

// The id marks cached bytes as belonging to this object. An address would not do: a cache can
// outlive its spill, and a later one may be created at the same place.
PayloadSpill::PayloadSpill(std::string directory, std::size_t keep_in_memory)
    : directory_(std::move(directory)), keep_in_memory_(keep_in_memory), id_(next_spill_id.fetch_add(1)) {}

PayloadSpill::~PayloadSpill() {
    const int fd = fd_.load();
    // The file has no name by now, so closing it also gives its disk space back.
    if (fd >= 0) ::close(fd);
}

// Opens the scratch file on the first write. The lock lets one thread create it while others wait
// and then find it open; a failure is remembered, so later writes give up at once and their
// payloads stay in memory.
bool PayloadSpill::open_file() {
    std::lock_guard lock(open_mutex_);
    if (fd_.load() >= 0) return true;
    if (open_failed_) return false;
    std::error_code ec;
    const std::filesystem::path dir =
        directory_.empty() ? std::filesystem::temp_directory_path(ec) : std::filesystem::path(directory_);
    int fd = -1;
    if (!ec) {
#ifdef O_TMPFILE
        fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
        if (fd < 0) {
            // A file system without unnamed files: a named one, unlinked at once.
            std::string name = (dir / "vellaro-payloads-XXXXXX").string();
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd >= 0) ::unlink(name.c_str());
        }
    }
    if (fd < 0) {
        open_failed_ = true;
        return false;
    }
    fd_.store(fd);
    return true;
}

// Reserves its range by moving end_ on, then writes there with pwrite, so concurrent writers never
// share a file position or a range: with end_ at 1000, a write of 300 bytes gets 1000 and the next
// one starts at 1300. An empty write returns nullopt and opens no file.
std::optional<std::int64_t> PayloadSpill::write(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || !open_file()) return std::nullopt;
    const int fd = fd_.load();
    const std::int64_t at = end_.fetch_add(static_cast<std::int64_t>(size), std::memory_order_acq_rel);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;  // a full disk: the bytes stay in memory (their room is lost)
        // pwrite may take fewer bytes than asked; the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    return at;
}

void PayloadSpill::read(std::int64_t at, std::uint8_t* out, std::size_t size) const {
    const int fd = fd_.load();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = fd < 0 ? -1 : ::pread(fd, out + done, size - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR) continue;
        // 0 means the file ends before the bytes asked for, which is as much a failure as an
        // error: a packet is never returned in part.
        if (n <= 0) throw std::runtime_error("Cannot read a sound packet back from the scratch file");
        done += static_cast<std::size_t>(n);
    }
}

// Moves a slot's bytes to the file and returns the emptied block for reuse. Null means that
// nothing moved: the slot has no bytes in memory, there is no spill, or the write failed and the
// slot keeps its bytes. From then on a null slot.bytes is what sends readers to spilled_at.
std::unique_ptr<std::uint8_t[]> PacketStore::spill_slot(Slot& slot) {
    if (!slot.bytes || !spill_) return nullptr;
    const std::optional<std::int64_t> at = spill_->write(slot.bytes.get(), slot.used);
    if (!at) return nullptr;
    slot.spilled_at = *at;
    // Memory is counted by capacity but the file by bytes used, since the unused tail of a block
    // is not written.
    payload_total_ -= slot.capacity;
    spilled_total_ += slot.used;
    return std::move(slot.bytes);
}

void PacketStore::finish() {
    if (!spill_ || !spill_->over_limit()) return;
    // The returned blocks are dropped at once, which frees them.
    for (Slot& slot : slots_) spill_slot(slot);
    shared_slot_ = 0;  // a packet appended later opens a block of its own
}

// Copies a payload and returns its offset: the slot number above BLOCK_SHIFT, the position in the
// slot below it. As slot 0 is never filled, 0 is free to mean no payload. payload_at takes the
// offset apart with the same shift and a mask, so the block size has to stay the matching power of
// two.
std::uint64_t PacketStore::keep_bytes(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) return 0;
    if (slots_.empty()) slots_.emplace_back();  // slot 0 stays empty: offset 0 is no payload
    if (spill_) spill_->count(size);
    // A large payload gets an allocation of its own, so the shared blocks are never left mostly empty.
    const bool spilling = spill_ && spill_->over_limit();
    if (size > PAYLOAD_BLOCK_BYTES / 4) {
        const std::size_t first = slots_.size();
        // Takes as many slot numbers as the payload spans blocks: 2.5 blocks take 3. The first
        // slot holds all the bytes, the others stay empty, and the offsets in that span belong to
        // no other payload.
        slots_.resize(first + (size + PAYLOAD_BLOCK_BYTES - 1) / PAYLOAD_BLOCK_BYTES);
        Slot& slot = slots_[first];
        slot.used = size;
        // When the write fails, the payload is kept in memory like any other.
        if (const std::optional<std::int64_t> at = spilling ? spill_->write(data, size) : std::nullopt) {
            slot.spilled_at = *at;
            spilled_total_ += size;
        } else {
            slot.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
            slot.capacity = size;
            payload_total_ += size;
            std::memcpy(slot.bytes.get(), data, size);
        }
        return static_cast<std::uint64_t>(first) << BLOCK_SHIFT;
    }
    // With 100 bytes left, a payload of 100 still fits and one of 101 opens a new block; the rest
    // of the old one stays unused. A shared_slot_ of 0 means that no block is open.
    if (shared_slot_ == 0 || PAYLOAD_BLOCK_BYTES - slots_[shared_slot_].used < size) {
        // A full block that goes to the file leaves its memory to the next one: a long file's
        // payloads go through one block per store (freed blocks would stay with the allocator).
        std::unique_ptr<std::uint8_t[]> bytes =
            shared_slot_ != 0 && spilling ? spill_slot(slots_[shared_slot_]) : nullptr;
        if (!bytes) bytes = std::make_unique_for_overwrite<std::uint8_t[]>(PAYLOAD_BLOCK_BYTES);
        // Comes after spill_slot, which works on a reference into slots_ that the emplace_back
        // below may invalidate.
        shared_slot_ = slots_.size();
        Slot& slot = slots_.emplace_back();
        slot.bytes = std::move(bytes);
        slot.capacity = PAYLOAD_BLOCK_BYTES;
        payload_total_ += PAYLOAD_BLOCK_BYTES;
    }
    Slot& slot = slots_[shared_slot_];
    const std::uint64_t offset = (static_cast<std::uint64_t>(shared_slot_) << BLOCK_SHIFT) | slot.used;
    std::memcpy(slot.bytes.get() + slot.used, data, size);
    slot.used += size;
    return offset;
}

// A payload in memory is returned by its address in the slot, and the view holds no share in it,
// so it must not outlive those bytes. One in the file comes from this thread's cache, and the view
// shares that block.
const std::uint8_t* PacketStore::payload_at(std::uint64_t offset, std::size_t size, PacketView& view) const {
    const Slot& slot = slots_[offset >> BLOCK_SHIFT];
    const std::size_t within = offset & (PAYLOAD_BLOCK_BYTES - 1);
    if (slot.bytes) return slot.bytes.get() + within;
    const std::int64_t at = slot.spilled_at + static_cast<std::int64_t>(within);
    ReadBack& cache = read_back;
    // A hit needs the whole payload inside the cached range. With 1000 bytes cached from 4096 on,
    // 96 bytes at 5000 end exactly at 5096 and hit; 97 bytes miss.
    if (cache.spill != spill_->id() || at < cache.begin ||
        at + static_cast<std::int64_t>(size) > cache.begin + static_cast<std::int64_t>(cache.size)) {
        // New bytes, not these: views made before still point into the old ones. They are read
        // from this slot's bytes only, which were written in full before the slot was marked.
        const std::size_t room = std::max(size, std::min(READ_BACK_BYTES, slot.used - within));
        std::shared_ptr<std::uint8_t[]> bytes = std::make_shared_for_overwrite<std::uint8_t[]>(room);
        spill_->read(at, bytes.get(), room);
        // Replaced after the read has succeeded: if read throws, the cache still describes the
        // bytes it holds.
        cache = ReadBack{spill_->id(), at, room, std::move(bytes)};
    }
    view.held_ = cache.bytes;
    return cache.bytes.get() + (at - cache.begin);
}

// Copies the packet's payload and side data, so the caller may release it afterwards. Stream index
// and time base are taken from the first packet and hold for the whole store; those of later
// packets are not looked at.
void PacketStore::append(const AVPacket& packet) {
    if (size_ == 0) {
        stream_index_ = packet.stream_index;
        time_base_ = packet.time_base;
    }
    const std::size_t side_count = static_cast<std::size_t>(std::max(packet.side_data_elems, 0));
    // Wide entries point into side_data_ with 32-bit indices, hence the limit, checked before
    // anything is stored.
    if (side_data_.size() + side_count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too much packet side data");
    if (size_ % RECORDS_PER_BLOCK == 0) records_.push_back(std::make_unique_for_overwrite<Record[]>(RECORDS_PER_BLOCK));

    const int size = packet.data ? std::max(packet.size, 0) : 0;
    const std::uint64_t offset = keep_bytes(packet.data, static_cast<std::size_t>(size));
    // pos + 1, so that -1 (unknown) is 0; a pos below -1 does not fit.
    const bool pos_fits = packet.pos >= -1 && packet.pos < (std::int64_t{1} << POS_BITS) - 1;
    // The short form has one timestamp, so dts must equal pts: a packet with pts 3600 and dts 1800
    // goes to a Wide entry however small its other values are.
    const bool narrow = packet.dts == packet.pts && packet.duration >= 0 &&
                        packet.duration < (std::int64_t{1} << DURATION_BITS) && pos_fits && packet.flags >= 0 &&
                        packet.flags < (1 << FLAG_BITS) && side_count == 0 && size < (1 << SIZE_BITS) &&
                        offset < (std::uint64_t{1} << OFFSET_BITS);
    Record r{};
    r.pts = packet.pts;
    if (narrow) {
        r.payload = offset << SIZE_BITS | static_cast<std::uint64_t>(size);
        // Flags start one bit up, leaving the lowest bit clear as the mark of a Wide record. A pos
        // of -1 is stored as 0 and a pos of 0 as 1.
        r.rest = static_cast<std::uint64_t>(packet.pos + 1) << POS_SHIFT |
                 static_cast<std::uint64_t>(packet.duration) << DURATION_SHIFT |
                 static_cast<std::uint64_t>(packet.flags) << 1;
    } else {
        Wide w{};
        // size_ only grows, so wide_ stays sorted by index, which the binary search in wide()
        // relies on.
        w.index = size_;
        w.dts = packet.dts;
        w.duration = packet.duration;
        w.pos = packet.pos;
        w.payload = offset;
        w.size = size;
        w.flags = packet.flags;
        w.side_data_begin = static_cast<std::uint32_t>(side_data_.size());
        w.side_data_count = static_cast<std::uint32_t>(side_count);
        for (std::size_t k = 0; k < side_count; ++k) {
            const AVPacketSideData& sd = packet.side_data[k];
            AVPacketSideData kept{};
            kept.type = sd.type;
            kept.size = sd.size;
            if (sd.data && sd.size > 0) {
                // Each piece has an allocation of its own, so kept.data stays valid when
                // side_bytes_ grows.
                std::unique_ptr<std::uint8_t[]>& bytes =
                    side_bytes_.emplace_back(std::make_unique_for_overwrite<std::uint8_t[]>(sd.size));
                std::memcpy(bytes.get(), sd.data, sd.size);
                side_bytes_total_ += sd.size;
                kept.data = bytes.get();
            }
            side_data_.push_back(kept);
        }
        wide_.push_back(w);
        r.payload = 0;
        r.rest = WIDE;
    }
    records_.back()[size_ % RECORDS_PER_BLOCK] = r;
    ++size_;
}

// Adds the other store's packets after this one's, in order, and leaves the other empty; appending
// a store to itself does nothing.
void PacketStore::append_store(PacketStore&& other) {
    if (&other == this || other.size_ == 0) return;
    if (size_ == 0) {
        *this = std::move(other);
        other = PacketStore{};
        return;
    }
    if (side_data_.size() + other.side_data_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too much packet side data");
    if (!spill_) spill_ = other.spill_;
    // The other store's slot j (slot 0 is never used) becomes slot j + shift: its payload offsets
    // move by shift blocks. Where they would leave the packed records' range, the packets are
    // copied one by one, which keeps such packets in full.
    if (slots_.empty()) slots_.emplace_back();
    // With slots 0 to 4 here, shift is 4 and the other's slot 1 becomes slot 5.
    const std::size_t shift = other.slots_.empty() ? 0 : slots_.size() - 1;
    // Payloads in another scratch file than this store's are copied too.
    if (static_cast<std::uint64_t>(slots_.size() + other.slots_.size()) >= std::uint64_t{1}
                                                                               << (OFFSET_BITS - BLOCK_SHIFT) ||
        (other.spilled_total_ > 0 && other.spill_ != spill_)) {
        // append gives each payload a new offset here; the view keeps bytes read from the other
        // file alive until they are copied.
        for (const PacketView view : other) append(*view);
        other = PacketStore{};
        return;
    }
    const std::uint64_t moved_by = static_cast<std::uint64_t>(shift) << BLOCK_SHIFT << SIZE_BITS;
    for (std::size_t i = 0; i < other.size_; ++i) {
        Record r = other.record(i);
        // An offset of 0 must stay 0, or a packet without payload would point into a slot. Adding
        // above SIZE_BITS leaves the size untouched.
        if (!(r.rest & WIDE) && (r.payload >> SIZE_BITS) != 0) r.payload += moved_by;
        if (size_ % RECORDS_PER_BLOCK == 0)
            records_.push_back(std::make_unique_for_overwrite<Record[]>(RECORDS_PER_BLOCK));
        records_.back()[size_ % RECORDS_PER_BLOCK] = r;
        ++size_;
    }
    // size_ already includes the new packets: with 10 here and 4 added it is 14, so first_index is
    // 10 and the other's packet 2 becomes 12.
    const std::size_t first_index = size_ - other.size_;
    const auto first_side_data = static_cast<std::uint32_t>(side_data_.size());
    for (Wide w : other.wide_) {
        w.index += first_index;
        w.side_data_begin += first_side_data;
        if (w.payload != 0) w.payload += static_cast<std::uint64_t>(shift) << BLOCK_SHIFT;
        wide_.push_back(w);  // its side data pointers stay valid: the allocations move whole
    }
    side_data_.insert(side_data_.end(), other.side_data_.begin(), other.side_data_.end());
    for (auto& bytes : other.side_bytes_) side_bytes_.push_back(std::move(bytes));
    side_bytes_total_ += other.side_bytes_total_;
    for (std::size_t j = 1; j < other.slots_.size(); ++j) slots_.push_back(std::move(other.slots_[j]));
    // The other's open block is filled further from now on; without one, this store's block stays
    // the open one.
    if (other.shared_slot_ != 0) shared_slot_ = other.shared_slot_ + shift;
    payload_total_ += other.payload_total_;
    spilled_total_ += other.spilled_total_;
    other = PacketStore{};
}

// To be called just for a packet whose record carries the WIDE mark: for another index the search
// lands on a later entry or past the end.
const PacketStore::Wide& PacketStore::wide(std::size_t i) const {
    return *std::lower_bound(wide_.begin(), wide_.end(), i, [](const Wide& w, std::size_t k) { return w.index < k; });
}

// Builds a packet that borrows the store's memory. Its side data pointer leads into side_data_,
// which may move when the store grows, so such a view must not be kept across an append.
PacketView PacketStore::operator[](std::size_t i) const {
    const Record& r = record(i);
    const Wide* w = (r.rest & WIDE) ? &wide(i) : nullptr;
    const PacketProperties props = properties_of(r, w);
    PacketView view;
    AVPacket& p = view.packet_;
    p.pts = props.pts;
    p.dts = props.dts;
    p.duration = props.duration;
    p.pos = props.pos;
    p.size = props.size;
    p.flags = props.flags;
    p.stream_index = stream_index_;
    p.time_base = time_base_;
    const std::uint64_t offset = w ? w->payload : r.payload >> SIZE_BITS;
    // AVPacket has no const pointers, hence the cast; writing through it would change the stored
    // or cached bytes.
    p.data = offset ? const_cast<std::uint8_t*>(payload_at(offset, static_cast<std::size_t>(p.size), view)) : nullptr;
    if (w && w->side_data_count > 0) {
        p.side_data = const_cast<AVPacketSideData*>(side_data_.data() + w->side_data_begin);
        p.side_data_elems = static_cast<int>(w->side_data_count);
    }
    return view;
}

// Leaves the payload alone, so it never reads the scratch file.
PacketProperties PacketStore::properties(std::size_t i) const {
    const Record& r = record(i);
    return properties_of(r, (r.rest & WIDE) ? &wide(i) : nullptr);
}

// Undoes the packing in append. A null w means the short form, where dts is pts and a stored pos
// of 0 gives -1 again.
PacketProperties PacketStore::properties_of(const Record& r, const Wide* w) {
    PacketProperties p;
    p.pts = r.pts;
    if (!w) {
        p.dts = r.pts;
        p.duration = static_cast<std::int64_t>((r.rest >> DURATION_SHIFT) & ((std::uint64_t{1} << DURATION_BITS) - 1));
        p.pos = static_cast<std::int64_t>(r.rest >> POS_SHIFT) - 1;
        p.size = static_cast<int>(r.payload & ((std::uint64_t{1} << SIZE_BITS) - 1));
        p.flags = static_cast<int>((r.rest >> 1) & ((1u << FLAG_BITS) - 1));
        return p;
    }
    p.dts = w->dts;
    p.duration = w->duration;
    p.pos = w->pos;
    p.size = w->size;
    p.flags = w->flags;
    return p;
}

// Counts what is allocated rather than what is filled: vectors by capacity, record blocks whole.
// Spilled payloads and the threads' read-back blocks are not included.
std::size_t PacketStore::memory_bytes() const {
    return records_.capacity() * sizeof(records_[0]) + records_.size() * RECORDS_PER_BLOCK * sizeof(Record) +
           slots_.capacity() * sizeof(slots_[0]) + payload_total_ + wide_.capacity() * sizeof(Wide) +
           side_data_.capacity() * sizeof(AVPacketSideData) + side_bytes_.capacity() * sizeof(side_bytes_[0]) +
           side_bytes_total_;
}

}  // namespace splicora
