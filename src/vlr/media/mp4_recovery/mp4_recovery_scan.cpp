#include "vlr/media/mp4_recovery/mp4_recovery_scan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/aac_raw_decoder.h"
#include "vlr/media/mp4_recovery/mp4_recovery_decoder_bounds.h"
#include "vlr/media/mp4_recovery/mp4_recovery_ground_truth.h"
#include "vlr/media/mp4_recovery/mp4_recovery_opus.h"
#include "vlr/media/mp4_recovery/mp4_recovery_opus_decode.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace vlr::media {

namespace {

constexpr const char* PHASE_SCANNING = "Scanning...";
constexpr const char* PHASE_SCAN_COMPLETE = "Scanning complete";
constexpr int SCAN_COMPLETE_PERCENT = 85;
// Data left at an unexplained position below which the scan ends quietly (the tail of a recording
// cut off mid-write), and the larger margin when Opus gaps may have swallowed the last access unit.
constexpr std::int64_t QUIET_END_BYTES = 1000;
constexpr std::int64_t QUIET_END_BYTES_OPUS = 200000;
// A predicted track at least this probable also gets the relaxed AAC sizing.
constexpr double RELAXED_SIZING_PROBABILITY = 0.2;
// Loop iterations between two polls of the cancellation check.
constexpr std::uint64_t CANCEL_POLL_INTERVAL = 256;
// The AAC sizing decodes nothing with fewer bytes left than this; the samples of one AAC frame.
constexpr std::int64_t AAC_MIN_WINDOW = 50;
// Video units recovered before data that cannot be explained is taken as damage in the middle of
// the recording and skipped to the next keyframe: a recording that cannot be read from its first
// frames on was made with other settings than the reference.
constexpr std::size_t MIN_UNITS_BEFORE_SKIP = 30;
constexpr int AAC_FRAME_SAMPLES = 1024;
// The most frames the end of the data is read as when it is shorter than the sizing's window.
constexpr int MAX_TAIL_FRAMES = 8;
// The shortest run of zeros at the end of the data taken as room never filled rather than bytes of
// the last sample.
constexpr std::size_t MIN_ZERO_TAIL_BYTES = 64;
// The bytes of a timecode track's sample.
constexpr std::int64_t TIMECODE_SAMPLE_BYTES = 4;
// The chunk sizes of an uncompressed sound track tried, and the most chunks in a row between two
// video frames.
constexpr std::size_t MAX_PCM_CHUNK_SIZES = 8;
constexpr int MAX_PCM_CHAIN = 4;
// The largest text sample taken is twice the reference's largest, and at least this.
constexpr std::int64_t MIN_TEXT_SAMPLE_BOUND = 512;

bool is_slice(int nal_type) { return nal_type == 1 || nal_type == 5; }

// Whether at least MIN_ZERO_TAIL_BYTES zeros lie at `pos`.
bool zeros_at(ByteView data, std::int64_t pos) {
    if (pos < 0 || static_cast<std::uint64_t>(pos) + MIN_ZERO_TAIL_BYTES > data.size()) return false;
    const auto from = data.begin() + pos;
    return std::all_of(from, from + static_cast<std::ptrdiff_t>(MIN_ZERO_TAIL_BYTES),
                       [](std::uint8_t b) { return b == 0; });
}

// The bytes a text sample takes at `at` in the form QuickTime and MP4 text tracks share: a 16-bit
// length and as many bytes of UTF-8 text without control characters (tabs and line ends aside),
// then any boxes of a styled text. 0 when it has not that form or takes more than `max` bytes.
std::int64_t text_sample_extent(ByteView data, std::int64_t at, std::int64_t max) {
    static constexpr std::string_view STYLE_BOXES[] = {"styl", "hlit", "hclr", "krok", "dlay", "drpo",
                                                       "drpt", "href", "tbox", "blnk", "twrp", "encd"};
    const auto size = static_cast<std::int64_t>(data.size());
    if (at < 0 || size - at < 2) return 0;
    const auto byte = [&](std::int64_t i) { return data[static_cast<std::size_t>(i)]; };
    const std::int64_t length = (std::int64_t{byte(at)} << 8) | byte(at + 1);
    std::int64_t end = at + 2 + length;
    if (2 + length > max || end > size) return 0;
    for (std::int64_t i = at + 2; i < end;) {
        const std::uint8_t b = byte(i);
        int continuation = 0;
        if (b < 0x20) {
            if (b != '\n' && b != '\r' && b != '\t') return 0;
        } else if (b == 0x7F) {
            return 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            continuation = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            continuation = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            continuation = 3;
        } else if (b >= 0x80) {
            return 0;
        }
        if (end - i - 1 < continuation) return 0;
        for (int c = 1; c <= continuation; ++c) {
            if ((byte(i + c) & 0xC0) != 0x80) return 0;
        }
        i += 1 + continuation;
    }
    while (size - end >= 8) {
        const std::int64_t box = (std::int64_t{byte(end)} << 24) | (std::int64_t{byte(end + 1)} << 16) |
                                 (std::int64_t{byte(end + 2)} << 8) | byte(end + 3);
        const std::string_view type(reinterpret_cast<const char*>(data.data() + end + 4), 4);
        if (box < 8 || box > size - end || end + box - at > max ||
            std::find(std::begin(STYLE_BOXES), std::end(STYLE_BOXES), type) == std::end(STYLE_BOXES)) {
            break;
        }
        end += box;
    }
    return end - at;
}

// Where the first video unit with a keyframe after `pos` starts: the run of adjacent likely units
// (parameter sets, SEI) that ends in its IDR slice. Absent when none follows.
std::optional<std::int64_t> next_keyframe_unit(ByteView data, const std::vector<NalPosition>& likely, std::int64_t pos,
                                               int nal_length_size) {
    const auto after = std::upper_bound(likely.begin(), likely.end(), static_cast<std::uint64_t>(pos),
                                        [](std::uint64_t p, const NalPosition& n) { return p < n.pos; });
    for (auto it = after; it != likely.end(); ++it) {
        if ((data[static_cast<std::size_t>(it->pos) + static_cast<std::size_t>(nal_length_size)] & 0x1F) != 5) continue;
        auto first = it;
        while (first != after) {
            const auto before = std::prev(first);
            if (before->pos + static_cast<std::uint64_t>(nal_length_size + before->nal_len) != first->pos) break;
            first = before;
        }
        return static_cast<std::int64_t>(first->pos);
    }
    return std::nullopt;
}

// The reference opened for the Opus trial decoder: its first audio stream serves every Opus track.
struct OpusReference {
    splicora::FormatContextPtr fmt;
    splicora::CodecContextPtr ctx;
    std::unique_ptr<OpusDecoder> decoder;

    explicit OpusReference(const std::filesystem::path& path) {
        fmt = splicora::open_input(path.c_str(), {.open = {.file = path.string(), .what = "Cannot open the reference"}},
                                   false);
        const AVStream* stream = splicora::first_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, false);
        if (!stream) throw Mp4RecoveryError("The reference has no audio stream: '" + path.string() + "'");
        // The trial decoder is opened with the reference's own configuration: bounded first.
        if (!decoder_configuration_within_bounds(stream->codecpar, AV_CODEC_ID_OPUS))
            throw Mp4RecoveryError("The reference's audio is no Opus stream that can be decoded: '" + path.string() +
                                   "'");
        ctx.reset(avcodec_alloc_context3(avcodec_find_decoder(stream->codecpar->codec_id)));
        if (!ctx) throw std::bad_alloc();
        splicora::check_av_error(avcodec_parameters_to_context(ctx.get(), stream->codecpar), path.string());
        decoder = std::make_unique<OpusDecoder>(ctx.get(), stream);
    }
};

// The Opus gaps of a scan, at addresses that stay put as more are added (the decode pool holds
// them), in blocks of many gaps each.
class GapStore {
public:
    OpusGap& add(OpusGap&& gap) {
        if (blocks_.empty() || blocks_.back().size() == BLOCK) {
            blocks_.emplace_back();
            blocks_.back().reserve(BLOCK);  // never grown beyond: its gaps do not move
        }
        return blocks_.back().emplace_back(std::move(gap));
    }
    bool empty() const { return blocks_.empty(); }
    std::size_t size() const { return blocks_.empty() ? 0 : (blocks_.size() - 1) * BLOCK + blocks_.back().size(); }
    // The place of a gap of the store in the order added; absent for any other.
    std::optional<std::size_t> index_of(const OpusGap& gap) const {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const std::vector<OpusGap>& block = blocks_[b];
            if (!block.empty() && &gap >= block.data() && &gap < block.data() + block.size()) {
                return b * BLOCK + static_cast<std::size_t>(&gap - block.data());
            }
        }
        return std::nullopt;
    }
    // Calls `f` with every gap, in the order added.
    template <typename F>
    void for_each(F&& f) {
        for (auto& block : blocks_) {
            for (OpusGap& gap : block) f(gap);
        }
    }

private:
    static constexpr std::size_t BLOCK = 1024;
    std::vector<std::vector<OpusGap>> blocks_;
};

// The trial decodes of the Opus gaps' candidates, made while the scan goes on: the scan hands over
// each gap as it identifies it (and leaves it alone from then on), and helper threads decode the
// gaps in the order given, each with a decoder of its own. At the end of the pass the scan's thread
// gives the order in which the resolution will use the gaps: the helpers take the gaps still
// waiting in that order, and the scan's thread resolves each gap as soon as its decodes are made,
// making them itself when no helper has taken them yet (and any waiting gap while a helper makes
// the ones it needs). Every decode stands alone, so the features do not depend on which thread
// decodes what. The first failure of a helper stops them all and is rethrown to the scan's thread;
// destruction stops and joins the helpers.
class OpusDecodePool {
public:
    OpusDecodePool(ByteView data, const GapStore& gaps, std::filesystem::path reference_path, int helpers)
        : data_(data), gaps_(gaps), reference_path_(std::move(reference_path)) {
        for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { work(); });
    }
    ~OpusDecodePool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        ready_.notify_all();
        join();
    }
    OpusDecodePool(const OpusDecodePool&) = delete;
    OpusDecodePool& operator=(const OpusDecodePool&) = delete;

    // A gap to decode, the one added last to the store; the caller leaves it unchanged until
    // `await` returns for it (or `finish` returns).
    void add(OpusGap& gap) {
        {
            std::lock_guard lock(mutex_);
            added_.push_back(&gap);
            states_.push_back(State::WAITING);
            queue_.push_back(states_.size() - 1);
        }
        if (!helpers_.empty()) ready_.notify_one();
    }

    // No more gaps come; those still waiting are decoded in the order of `order` (gaps given to
    // `add`), then any others.
    void close(std::span<OpusGap* const> order) {
        {
            std::lock_guard lock(mutex_);
            std::deque<std::size_t> queue;
            for (const OpusGap* gap : order) {
                const auto i = gaps_.index_of(*gap);
                if (i && *i < states_.size() && states_[*i] == State::WAITING) queue.push_back(*i);
            }
            queue.insert(queue.end(), queue_.begin(), queue_.end());  // taken once: the rest is skipped
            queue_ = std::move(queue);
            closed_ = true;
        }
        ready_.notify_all();
    }

    // Returns once the candidates of `gap` (given to `add`) are decoded, decoding on the calling
    // thread with `decoder` while it waits; rethrows the first failure of a helper, and
    // RecoveryCancelled when `is_cancelled` says so (it is polled now and then).
    void await(const OpusGap& gap, OpusDecoder& decoder, const CancelCheck& is_cancelled) {
        if (++awaited_ % CANCEL_POLL_INTERVAL == 0 && is_cancelled && is_cancelled()) {
            {
                std::lock_guard lock(mutex_);
                stop_ = true;
            }
            ready_.notify_all();
            join();
            throw RecoveryCancelled();
        }
        const auto found = gaps_.index_of(gap);
        std::unique_lock lock(mutex_);
        if (!found || *found >= states_.size()) return;
        const std::size_t wanted = *found;
        while (true) {
            if (error_) std::rethrow_exception(error_);
            const State state = states_[wanted];
            if (state == State::DONE) return;
            std::size_t take = wanted;
            if (state == State::TAKEN) {
                // A helper decodes it: decode another gap meanwhile, or wait when none is left.
                const auto next = take_next(lock);
                if (!next) {
                    ++waiting_;
                    done_.wait(lock, [&] { return states_[wanted] == State::DONE || error_; });
                    --waiting_;
                    continue;
                }
                take = *next;
            }
            states_[take] = State::TAKEN;
            OpusGap& taken = *added_[take];
            lock.unlock();
            decode_gap_candidates(data_, taken, decoder);
            lock.lock();
            states_[take] = State::DONE;
        }
    }

    // Decodes the gaps still waiting on the calling thread with `decoder` and waits for the
    // helpers; rethrows the first failure of a helper, and RecoveryCancelled when cancelled.
    void finish(OpusDecoder& decoder, const CancelCheck& is_cancelled) {
        close({});
        bool cancelled = false;
        for (std::uint64_t n = 0;; ++n) {
            std::optional<std::size_t> next;
            OpusGap* gap = nullptr;
            {
                std::unique_lock lock(mutex_);
                if (!stop_) next = take_next(lock);
                if (next) {
                    states_[*next] = State::TAKEN;
                    gap = added_[*next];
                }
            }
            if (!next) break;
            decode_gap_candidates(data_, *gap, decoder);
            {
                std::lock_guard lock(mutex_);
                states_[*next] = State::DONE;
            }
            if (n % CANCEL_POLL_INTERVAL == 0 && is_cancelled && is_cancelled()) {
                cancelled = true;
                std::lock_guard lock(mutex_);
                stop_ = true;
                break;
            }
        }
        ready_.notify_all();
        join();
        if (error_) std::rethrow_exception(error_);
        if (cancelled) throw RecoveryCancelled();
    }

private:
    enum class State : std::uint8_t { WAITING, TAKEN, DONE };

    // The next waiting gap of the queue, taken off it; absent when none is left (under the lock).
    std::optional<std::size_t> take_next(std::unique_lock<std::mutex>& /*held*/) {
        while (!queue_.empty()) {
            const std::size_t i = queue_.front();
            queue_.pop_front();
            if (states_[i] == State::WAITING) return i;
        }
        return std::nullopt;
    }

    void work() {
        try {
            const OpusReference own(reference_path_);
            std::unique_lock lock(mutex_);
            while (true) {
                ready_.wait(lock, [this] { return stop_ || closed_ || !queue_.empty(); });
                if (stop_) return;
                const auto next = take_next(lock);
                if (!next) {
                    if (closed_) return;
                    continue;
                }
                states_[*next] = State::TAKEN;
                OpusGap& gap = *added_[*next];
                lock.unlock();
                decode_gap_candidates(data_, gap, *own.decoder);
                lock.lock();
                states_[*next] = State::DONE;
                if (waiting_ > 0) done_.notify_all();
            }
        } catch (...) {
            {
                std::lock_guard lock(mutex_);
                if (!error_) error_ = std::current_exception();
                stop_ = true;
            }
            ready_.notify_all();
            done_.notify_all();
        }
    }

    void join() {
        for (std::thread& t : helpers_) {
            if (t.joinable()) t.join();
        }
    }

    ByteView data_;
    std::filesystem::path reference_path_;
    std::mutex mutex_;
    std::condition_variable ready_;  // gaps to take, or the pool closed or stopped
    std::condition_variable done_;   // a helper finished a gap while the scan's thread waits for one
    const GapStore& gaps_;           // its gaps' places, asked for by the scan's thread only
    std::vector<OpusGap*> added_;    // the gaps added, by their place in the store
    std::vector<State> states_;      // theirs
    std::deque<std::size_t> queue_;  // gaps to take; an entry no longer waiting is skipped
    int waiting_ = 0;
    std::uint64_t awaited_ = 0;  // the scan's thread only
    bool closed_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::vector<std::thread> helpers_;
};

// The strict AAC sizing of the frames that open every audio stretch between two video access units,
// computed ahead of the scan on several threads, each with decoders of its own. Stretches are
// independent: a stretch starts where an access unit ends, so the chain of frames in it can be
// sized without knowing what the scan did before. The scan asks for the sizing of (position, track)
// and decodes itself only when it is not known; a known answer is what its own decode would give.
class AacSizeAhead {
public:
    struct Track {
        const AACConfig* config;
        const SampleSizeStats* stats;
    };
    // Byte ranges [start, end) of the stretches, ascending.
    using Stretches = std::vector<std::pair<std::int64_t, std::int64_t>>;

    AacSizeAhead(ByteView data, const std::vector<Track>& tracks, const Stretches& stretches, int threads,
                 const CancelCheck& is_cancelled) {
        if (tracks.empty() || stretches.empty() || threads < 2) return;
        // The stretches are taken in runs of STRETCHES_PER_TAKE by whichever thread is free, so that
        // a thread the machine runs less often holds up no more than its run.
        const std::size_t runs = (stretches.size() + STRETCHES_PER_TAKE - 1) / STRETCHES_PER_TAKE;
        const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(threads), runs);
        std::vector<std::vector<Sized>> parts(runs);
        std::vector<std::exception_ptr> errors(workers);
        std::atomic<bool> stop{false};
        std::atomic<std::size_t> next_run{0};
        auto work = [&](std::size_t w) {
            try {
                std::vector<std::unique_ptr<AacRawDecoder>> decoders;
                for (const Track& t : tracks) decoders.push_back(make_aac_raw_decoder(*t.config));
                std::size_t taken = 0;
                for (std::size_t run = next_run++; run < runs && !stop.load(std::memory_order_relaxed);
                     run = next_run++) {
                    const std::size_t last = std::min(stretches.size(), (run + 1) * STRETCHES_PER_TAKE);
                    for (std::size_t i = run * STRETCHES_PER_TAKE; i < last; ++i) {
                        size_stretch(data, stretches[i], tracks, decoders, parts[run]);
                    }
                    // Only this thread asks the cancellation check: it need not be thread-safe.
                    if (w == 0 && taken++ % CANCEL_POLL_TAKES == 0 && is_cancelled && is_cancelled()) stop = true;
                }
            } catch (...) {
                errors[w] = std::current_exception();
                stop = true;
            }
        };
        std::vector<std::thread> pool;
        for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work, w);
        work(0);
        for (std::thread& t : pool) t.join();
        // A failure ahead of the scan only costs speed: the scan sizes those frames itself.
        if (stop) return;
        for (const auto& e : errors) {
            if (e) return;
        }
        for (auto& part : parts) sized_.insert(sized_.end(), part.begin(), part.end());
        tracks_ = tracks.size();
    }

    // The strict sizing of track `track` (its index) at `pos`, when known: 0 when it found no frame.
    std::optional<std::int64_t> find(std::int64_t pos, std::size_t track) const {
        if (track >= tracks_) return std::nullopt;
        const auto it = std::lower_bound(sized_.begin(), sized_.end(), std::make_pair(pos, track),
                                         [](const Sized& a, const std::pair<std::int64_t, std::size_t>& key) {
                                             return std::make_pair(a.pos, a.track) < key;
                                         });
        if (it == sized_.end() || it->pos != pos || it->track != track) return std::nullopt;
        return it->size;
    }

private:
    struct Sized {
        std::int64_t pos;
        std::size_t track;
        std::int64_t size;
    };
    static constexpr std::size_t STRETCHES_PER_TAKE = 16;
    // Runs taken by the scan's thread between two polls of the cancellation check.
    static constexpr std::size_t CANCEL_POLL_TAKES = 4;

    // Frames from the start of the stretch on, each taken by the first track that sizes it, until
    // none does or the stretch is covered.
    static void size_stretch(ByteView data, std::pair<std::int64_t, std::int64_t> stretch,
                             const std::vector<Track>& tracks, std::vector<std::unique_ptr<AacRawDecoder>>& decoders,
                             std::vector<Sized>& out) {
        std::int64_t pos = stretch.first;
        while (pos < stretch.second) {
            std::int64_t size = 0;
            for (std::size_t t = 0; t < tracks.size() && size == 0; ++t) {
                size = decode_aac_frame_size(data, static_cast<std::uint64_t>(pos), *decoders[t], *tracks[t].stats);
                out.push_back({pos, t, size});
            }
            if (size == 0) return;
            pos += size;
        }
    }

    std::vector<Sized> sized_;  // ascending by position, then track
    std::size_t tracks_ = 0;
};

// The gaps in the order the resolution first reads their features: the one-packet gaps, then the
// others but those that end the data, then those (each group in the order given).
std::vector<OpusGap*> resolution_order(std::span<OpusGap* const> gaps) {
    std::vector<OpusGap*> order;
    order.reserve(gaps.size());
    for (const int group : {0, 1, 2}) {
        for (OpusGap* gap : gaps) {
            const int of = gap->open_count ? 2 : gap->expected_packets == 1 ? 0 : 1;
            if (of == group) order.push_back(gap);
        }
    }
    return order;
}

// The audio side of one scan: AAC decoders per track, the gap tracker, the Opus matchers and the
// Opus gaps collected for resolution after the pass.
class AudioScanner {
public:
    // `data` is the data scanned; `with_tail` the same bytes and any after them that a last frame
    // may end in.
    AudioScanner(ByteView data, ByteView with_tail, std::shared_ptr<const AudioPatternInfo> pattern_info,
                 const std::optional<std::filesystem::path>& reference_path, const GroundTruthVerifier& verifier,
                 ScanResult& result, const AacSizeAhead::Stretches& stretches, const ScanOptions& options)
        : data_(data),
          with_tail_(with_tail.data() == data.data() && with_tail.size() >= data.size() ? with_tail : data),
          pattern_info_(std::move(pattern_info)),
          verifier_(verifier),
          frames_(result.audio_frames),
          result_(result) {
        if (!pattern_info_) return;
        for (const auto& t : pattern_info_->audio_tracks) {
            frames_.push_back({t.track_id, {}});
            if (t.aac_config) {
                const auto stats = pattern_info_->track_frame_stats.find(t.track_id);
                if (stats == pattern_info_->track_frame_stats.end()) continue;
                aac_.push_back({t.track_id, make_aac_raw_decoder(*t.aac_config), &stats->second});
            } else if (t.opus_config) {
                opus_.push_back({t.track_id, std::make_unique<OpusPatternMatcher>(pattern_info_, t.track_id)});
            }
        }
        for (const auto& t : pattern_info_->audio_tracks) {
            if (t.pcm_config && !t.sample_sizes.empty()) pcm_.push_back(pcm_track(t));
        }
        for (std::size_t i = 0; i < aac_.size(); ++i) aac_index_[aac_[i].track_id] = i;
        if (!aac_.empty()) {
            std::vector<AacSizeAhead::Track> sized;
            for (const AacTrack& t : aac_) {
                sized.push_back({&*pattern_info_->audio_track(t.track_id).aac_config, t.stats});
            }
            ahead_.emplace(data_, sized, stretches, options.sizing_threads, options.is_cancelled);
        }
        for (std::size_t i = 0; i < frames_.size(); ++i) frame_index_[frames_[i].track_id] = i;
        if (!opus_.empty() && reference_path && !reference_path->empty()) {
            opus_reference_ = std::make_unique<OpusReference>(*reference_path);
            opus_reference_path_ = *reference_path;
        }
        is_cancelled_ = options.is_cancelled;
        cut_off_ = options.cut_off;
        if (opus_reference_) {
            const int threads = options.decode_threads;
            pool_ =
                std::make_unique<OpusDecodePool>(data_, found_gaps_, opus_reference_path_, std::max(1, threads) - 1);
        }
        tracker_.emplace(pattern_info_);
    }

    bool has_opus() const { return !opus_.empty(); }

    // Asked of an Opus gap between two video units that its packets cannot fill (more bytes than
    // they may hold): whether the data it spans swallowed video too. A gap so judged is not taken.
    using DamagedGapCheck = std::function<bool(std::int64_t start, std::int64_t end, int packets)>;
    void set_damaged_gap_check(DamagedGapCheck check) { damaged_gap_check_ = std::move(check); }
    // Whether the last attempt that failed met such a gap at its position (and forgets it).
    bool take_damaged_gap() { return std::exchange(damaged_gap_, false); }

    // The scan skipped data: the Opus matchers relearn where the recording's rhythm stands.
    void on_skipped() {
        for (auto& [track_id, matcher] : opus_) matcher->lose_state();
    }

    // Whether an AAC frame can be sized, or an Opus packet's TOC byte lies, at `pos` (nothing is
    // taken).
    bool may_start_at(std::int64_t pos) {
        if (pos < 0 || pos >= static_cast<std::int64_t>(data_.size())) return false;
        for (std::size_t i = 0; i < aac_.size(); ++i) {
            if (strict_size(static_cast<std::uint64_t>(pos), i) > 0) return true;
        }
        for (const auto& [track_id, matcher] : opus_) {
            if (matcher->toc_set().contains(data_[static_cast<std::size_t>(pos)])) return true;
        }
        return false;
    }

    // Takes back the AAC frame that ends at `pos`; where it started, or absent when none does.
    std::optional<std::int64_t> drop_frame_ending_at(std::int64_t pos) {
        for (const AacTrack& track : aac_) {
            std::vector<ByteView>& frames = frames_[frame_index_.at(track.track_id)].frames;
            if (frames.empty() || frames.back().data() + frames.back().size() != data_.data() + pos) continue;
            const auto start = static_cast<std::int64_t>(frames.back().data() - data_.data());
            frames.pop_back();
            return start;
        }
        return std::nullopt;
    }

    void on_video_frame() {
        if (tracker_) tracker_->on_video_frame();
    }

    // Recognises an AAC frame or an Opus gap at `pos` and moves `pos` past it.
    bool attempt(std::int64_t& pos, const std::vector<std::pair<std::int64_t, std::int64_t>>& access_units) {
        if (!tracker_) return false;
        if (attempt_aac(pos)) return true;
        if (attempt_pcm(pos, access_units)) return true;
        for (auto& [track_id, matcher] : opus_) {
            // The candidates are decoded after the pass, on several threads.
            auto found = identify_opus_gap(data_, pos, *matcher, access_units, track_id, nullptr);
            if (!found) continue;
            auto& [gap, gap_end] = *found;
            if (!gap.open_count && damaged_gap_check_ &&
                gap.end_pos - gap.start_pos > std::int64_t{gap.expected_packets} * MAX_OPUS_PACKET_SIZE &&
                damaged_gap_check_(gap.start_pos, gap.end_pos, gap.expected_packets)) {
                damaged_gap_ = true;
                return false;
            }
            // The packets of a gap that ends the data are counted when it is resolved.
            if (!gap.open_count) {
                verifier_.check_opus_gap(gap.start_pos, gap.end_pos, gap.expected_packets, gap.pattern,
                                         matcher->state());
            }
            matcher->advance_state(gap.pattern);
            gap.cut_off = gap.open_count && cut_off_ && gap.end_pos == static_cast<std::int64_t>(data_.size());
            OpusGap& kept = found_gaps_.add(std::move(gap));
            if (pool_) pool_->add(kept);
            pos = gap_end;
            return true;
        }
        return false;
    }

    // Splits the Opus gaps into packets and appends them to their tracks.
    void complete_opus() {
        if (found_gaps_.empty()) {
            if (pool_) pool_->finish(*opus_reference_->decoder, is_cancelled_);
            pool_.reset();
            return;
        }
        // Resolved least ambiguous first, each as soon as its trial decodes are made. A resolved gap
        // gives its packets and lets go of its candidates then, while later decodes go on.
        std::vector<OpusGap*> order;
        order.reserve(found_gaps_.size());
        found_gaps_.for_each([&](OpusGap& gap) { order.push_back(&gap); });
        std::stable_sort(order.begin(), order.end(),
                         [](const OpusGap* a, const OpusGap* b) { return a->excess_tocs() < b->excess_tocs(); });
        struct Packet {
            std::int64_t start;
            std::int64_t size;  // -1: a packet of silence in place of audio that could not be read
            std::size_t track;  // index into frames_
        };
        std::vector<Packet> packets;
        GapResolutionHooks hooks;
        hooks.resolved = [&](OpusGap& gap) {
            if (!gap.chosen_packets) return;
            for (std::size_t i = 0; i < gap.chosen_packets->size(); ++i) {
                const OpusCandidate* packet = (*gap.chosen_packets)[i];
                const auto slot = frame_index_.find(gap.slot_track(i));
                if (slot != frame_index_.end()) packets.push_back({packet->start_pos, packet->size(), slot->second});
            }
            // The verifier counts the packets of a gap that ends the data once all are resolved.
            if (!gap.open_count) {
                gap.candidates = {};
                gap.all_partitions = {};
                gap.chosen_packets.reset();
            }
        };
        if (pool_) {
            pool_->close(resolution_order(order));
            hooks.before_use = [&](const OpusGap& gap) { pool_->await(gap, *opus_reference_->decoder, is_cancelled_); };
            resolve_gaps_multipass(order, hooks);
            pool_->finish(*opus_reference_->decoder, is_cancelled_);
            pool_.reset();
        } else {
            resolve_gaps_multipass(order, hooks);
        }
        found_gaps_.for_each([&](const OpusGap& gap) {
            if (gap.cut_off && gap.end_pos < static_cast<std::int64_t>(data_.size())) {
                result_.audio_cut_off_at = gap.end_pos;
            }
        });
        for (const OpusGap* gap : order) {
            if (!gap->open_count) continue;
            const int count = gap->resolved && gap->chosen_packets ? static_cast<int>(gap->chosen_packets->size()) : 0;
            verifier_.check_opus_gap(gap->start_pos, gap->end_pos, count, gap->pattern, gap->matcher->state());
        }
        // A gap that no run of candidate packets fills (bytes of no Opus packet inside it, such as a
        // stretch the recorder never wrote) gives no audio: the log says which bytes. Its packets
        // give way to as many packets of silence, so that the audio after it keeps its time.
        std::unordered_map<std::uint8_t, std::optional<ByteView>> silence;  // by TOC byte
        found_gaps_.for_each([&](const OpusGap& gap) {
            if (gap.resolved || gap.open_count) return;
            splicora::logging::print_diagnostic("[scan] The audio from position " + std::to_string(gap.start_pos) +
                                                " to " + std::to_string(gap.end_pos) + " could not be read as " +
                                                std::to_string(gap.expected_packets) + " Opus packets: it is left out");
            const std::uint8_t toc = data_[static_cast<std::size_t>(gap.start_pos)];
            auto [known, inserted] = silence.try_emplace(toc);
            if (inserted) {
                if (auto packet = opus_silence_packet(toc)) {
                    known->second = result_.silence_packets.emplace_back(std::move(*packet));
                }
            }
            UnreadAudio unread{gap.start_pos, gap.end_pos, 0, known->second.has_value()};
            std::unordered_map<std::size_t, std::int64_t> per_track;
            for (int i = 0; i < gap.expected_packets; ++i) {
                const auto slot = frame_index_.find(gap.slot_track(static_cast<std::size_t>(i)));
                if (slot == frame_index_.end()) continue;
                const std::int64_t samples = per_track[slot->second] += parse_opus_toc(toc).samples_per_frame;
                unread.samples = std::max(unread.samples, samples);
                if (known->second) packets.push_back({gap.start_pos, -1, slot->second});
            }
            if (!unread.silenced) {
                splicora::logging::print_diagnostic(
                    "[scan] No Opus packet of silence can take its place: the audio "
                    "after it is early by its length");
            }
            result_.unread_audio.push_back(unread);
        });
        // In file order: the gaps do not overlap, and each gap's packets follow one another.
        // (A gap's packets of silence, of size -1, share its start and keep their order.)
        std::stable_sort(packets.begin(), packets.end(),
                         [](const Packet& a, const Packet& b) { return a.start < b.start; });
        for (const Packet& p : packets) {
            frames_[p.track].frames.push_back(
                p.size < 0 ? *silence.at(data_[static_cast<std::size_t>(p.start)])
                           : data_.subspan(static_cast<std::size_t>(p.start), static_cast<std::size_t>(p.size)));
        }
        opus_reference_.reset();
    }

private:
    struct AacTrack {
        TrackId track_id;
        std::unique_ptr<AacRawDecoder> decoder;
        const SampleSizeStats* stats;
    };

    // An uncompressed sound track: its chunks hold nothing to check, so a chunk is known by its size
    // (one the reference's chunks had) and by the video frame or the end of the data after it.
    struct PcmTrack {
        TrackId track_id;
        std::int64_t bytes_per_frame;
        std::vector<std::int64_t> sizes;  // the reference's chunk sizes, most frequent first
        std::int64_t max_size;
    };

    static PcmTrack pcm_track(const AudioTrackInfo& t) {
        std::unordered_map<std::int64_t, std::int64_t> counts;
        for (const std::int64_t size : t.sample_sizes) {
            if (size > 0) ++counts[size];
        }
        std::vector<std::pair<std::int64_t, std::int64_t>> by_count(counts.begin(), counts.end());
        std::sort(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        PcmTrack track{t.track_id, t.pcm_config->bytes_per_frame, {}, 0};
        for (std::size_t i = 0; i < by_count.size() && i < MAX_PCM_CHUNK_SIZES; ++i) {
            track.sizes.push_back(by_count[i].first);
        }
        for (const auto& [size, count] : by_count) track.max_size = std::max(track.max_size, size);
        return track;
    }

    // A chunk of uncompressed sound at `pos`: of a size the reference's chunks had, followed by a
    // video unit, the end of the data or (up to a few) more such chunks. With that sound alone in
    // the recording, the stretch to the next video unit is taken whole when it holds whole sample
    // frames and is no longer than a few of the reference's chunks (the end of the data too, its
    // cut-off last frame left out).
    bool attempt_pcm(std::int64_t& pos, const std::vector<std::pair<std::int64_t, std::int64_t>>& gap_ends) {
        if (pcm_.empty()) return false;
        const auto size = static_cast<std::int64_t>(data_.size());
        std::vector<const PcmTrack*> order;
        for (const ExpectedTrack& expected : tracker_->get_expected_tracks()) {
            for (const PcmTrack& t : pcm_) {
                if (t.track_id == expected.track_id) order.push_back(&t);
            }
        }
        for (const PcmTrack& t : pcm_) {
            if (std::find(order.begin(), order.end(), &t) == order.end()) order.push_back(&t);
        }
        for (const PcmTrack* track : order) {
            for (const std::int64_t chunk : track->sizes) {
                if (chunk > size - pos) continue;
                if (pcm_chunks_end(pos + chunk, gap_ends, MAX_PCM_CHAIN - 1)) return accept_pcm(pos, *track, chunk);
            }
        }
        if (pcm_.size() != 1 || !aac_.empty() || !opus_.empty()) return false;
        const PcmTrack& only = pcm_.front();
        const auto next = std::upper_bound(gap_ends.begin(), gap_ends.end(), std::make_pair(pos, std::int64_t{-1}));
        if (next == gap_ends.end()) return false;
        std::int64_t stretch = next->first - pos;
        if (next->first == size) stretch -= stretch % only.bytes_per_frame;
        if (stretch <= 0 || stretch % only.bytes_per_frame != 0 || stretch > MAX_PCM_CHAIN * only.max_size)
            return false;
        return accept_pcm(pos, only, stretch);
    }

    // Whether a video unit or the end of the data starts at `pos`, or `chains` more chunks lead to one.
    bool pcm_chunks_end(std::int64_t pos, const std::vector<std::pair<std::int64_t, std::int64_t>>& gap_ends,
                        int chains) const {
        const auto at = std::lower_bound(gap_ends.begin(), gap_ends.end(), std::make_pair(pos, std::int64_t{-1}));
        if (at != gap_ends.end() && at->first == pos) return true;
        if (chains <= 0) return false;
        const auto size = static_cast<std::int64_t>(data_.size());
        for (const PcmTrack& t : pcm_) {
            for (const std::int64_t chunk : t.sizes) {
                if (chunk <= size - pos && pcm_chunks_end(pos + chunk, gap_ends, chains - 1)) return true;
            }
        }
        return false;
    }

    bool accept_pcm(std::int64_t& pos, const PcmTrack& track, std::int64_t size) {
        frames_[frame_index_.at(track.track_id)].frames.push_back(
            data_.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(size)));
        pos += size;
        tracker_->on_audio_frame(track.track_id);
        return true;
    }

    bool attempt_aac(std::int64_t& pos) {
        if (aac_.empty()) return false;
        const auto at = static_cast<std::uint64_t>(pos);
        std::unordered_set<TrackId> tried;
        for (const ExpectedTrack& expected : tracker_->get_expected_tracks()) {
            const auto it = aac_index_.find(expected.track_id);
            if (it == aac_index_.end()) continue;
            tried.insert(expected.track_id);
            AacTrack& track = aac_[it->second];
            std::int64_t size = strict_size(at, it->second);
            if (size == 0 && expected.probability >= RELAXED_SIZING_PROBABILITY) {
                size = decode_aac_frame_size_no_bounds(data_, at, *track.decoder, *track.stats);
            }
            if (size > 0) return accept_aac(pos, track.track_id, size);
        }
        for (std::size_t i = 0; i < aac_.size(); ++i) {
            if (tried.contains(aac_[i].track_id)) continue;
            const std::int64_t size = strict_size(at, i);
            if (size > 0) return accept_aac(pos, aac_[i].track_id, size);
        }
        return attempt_aac_tail(pos);
    }

    // The strict sizing of track `index` at `at`: sized ahead, or decoded now.
    std::int64_t strict_size(std::uint64_t at, std::size_t index) {
        if (ahead_) {
            if (const auto known = ahead_->find(static_cast<std::int64_t>(at), index)) return *known;
        }
        AacTrack& track = aac_[index];
        return decode_aac_frame_size(data_, at, *track.decoder, *track.stats);
    }

    // The last frames of a recording may be shorter than the sizing's minimum window (an encoder's
    // flush gives frames of a few bytes, one per track): the rest of the data is taken as frames
    // when it decodes to whole frames to its last byte, predicted tracks first.
    bool attempt_aac_tail(std::int64_t& pos) {
        const auto remaining = static_cast<std::int64_t>(data_.size()) - pos;
        if (remaining >= AAC_MIN_WINDOW || remaining <= 0) return false;
        for (AacTrack* track : tail_order()) {
            // Sized on the data with the zeros cut off its end: the last frame may end in some.
            const std::int64_t size = whole_frame_size(with_tail_.subspan(static_cast<std::size_t>(pos)), *track);
            if (size > 0 && (size >= remaining || tail_is_frames(pos + size, MAX_TAIL_FRAMES - 1))) {
                return accept_aac(pos, track->track_id, size);
            }
        }
        return false;
    }

    // The bytes one whole frame of `track` takes at the start of `rest`; 0 when it decodes none.
    static std::int64_t whole_frame_size(ByteView rest, AacTrack& track) {
        AacDecodeResult r;
        try {
            r = track.decoder->decode_raw(rest);
        } catch (const std::exception&) {
            return 0;
        }
        const bool whole =
            r.got_frame && r.nb_samples == AAC_FRAME_SAMPLES && r.nb_channels == track.decoder->channels();
        return whole && r.consumed > 0 && r.consumed <= static_cast<std::int64_t>(rest.size()) ? r.consumed : 0;
    }

    // Whether the data from `pos` to its end is up to `frames` whole frames of any tracks.
    bool tail_is_frames(std::int64_t pos, int frames) {
        const auto remaining = static_cast<std::int64_t>(data_.size()) - pos;
        if (remaining == 0) return true;
        if (frames <= 0 || remaining < 0) return false;
        for (AacTrack& track : aac_) {
            const std::int64_t size = whole_frame_size(data_.subspan(static_cast<std::size_t>(pos)), track);
            if (size > 0 && tail_is_frames(pos + size, frames - 1)) return true;
        }
        return false;
    }

    // The AAC tracks, those the gap tracker predicts first.
    std::vector<AacTrack*> tail_order() {
        std::vector<AacTrack*> order;
        for (const ExpectedTrack& expected : tracker_->get_expected_tracks()) {
            if (const auto it = aac_index_.find(expected.track_id); it != aac_index_.end())
                order.push_back(&aac_[it->second]);
        }
        for (AacTrack& track : aac_) {
            if (std::find(order.begin(), order.end(), &track) == order.end()) order.push_back(&track);
        }
        return order;
    }

    bool accept_aac(std::int64_t& pos, TrackId track_id, std::int64_t size) {
        verifier_.check_ground_truth("audio", size, pos, track_id);
        frames_[frame_index_.at(track_id)].frames.push_back(
            with_tail_.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(size)));
        pos += size;
        tracker_->on_audio_frame(track_id);
        return true;
    }

    ByteView data_;
    ByteView with_tail_;  // data_ and the bytes after it that a last frame may end in
    std::shared_ptr<const AudioPatternInfo> pattern_info_;
    const GroundTruthVerifier& verifier_;
    std::vector<RecoveredAudioTrack>& frames_;
    ScanResult& result_;  // for the audio that could not be read
    std::vector<AacTrack> aac_;
    std::vector<PcmTrack> pcm_;
    std::unordered_map<TrackId, std::size_t> aac_index_;
    std::unordered_map<TrackId, std::size_t> frame_index_;
    std::vector<std::pair<TrackId, std::unique_ptr<OpusPatternMatcher>>> opus_;
    std::unique_ptr<OpusReference> opus_reference_;
    std::filesystem::path opus_reference_path_;
    CancelCheck is_cancelled_;
    std::optional<GapPatternTracker> tracker_;
    std::optional<AacSizeAhead> ahead_;
    // The gaps as the pass identifies them (where the decode pool finds them), resolved in place.
    GapStore found_gaps_;
    std::unique_ptr<OpusDecodePool> pool_;  // stopped before the gaps it decodes go
    DamagedGapCheck damaged_gap_check_;
    bool damaged_gap_ = false;
    bool cut_off_ = false;  // the data was cut off where it ends
};

}  // namespace

std::int64_t RecoveredVideoUnit::size_with_lengths(int length_size) const {
    std::int64_t total = 0;
    for (const ByteView nal : nals) total += length_size + static_cast<std::int64_t>(nal.size());
    return total;
}

ByteString RecoveredVideoUnit::to_bytes(int length_size) const {
    ByteString out(static_cast<std::size_t>(size_with_lengths(length_size)));
    copy_to(out, length_size);
    return out;
}

void RecoveredVideoUnit::copy_to(std::span<std::uint8_t> out, int length_size) const {
    if (out.size() != static_cast<std::size_t>(size_with_lengths(length_size))) {
        throw Mp4BuildError("A video unit of " + std::to_string(size_with_lengths(length_size)) +
                            " bytes does not fill " + std::to_string(out.size()));
    }
    std::uint8_t* at = out.data();
    for (const ByteView nal : nals) {
        if (length_size < 4 && nal.size() >> (8 * length_size) != 0) {
            throw Mp4BuildError("A NAL unit of " + std::to_string(nal.size()) + " bytes does not fit a " +
                                std::to_string(length_size) + "-byte length field");
        }
        for (int i = length_size - 1; i >= 0; --i) *at++ = static_cast<std::uint8_t>(nal.size() >> (8 * i));
        if (!nal.empty()) std::memcpy(at, nal.data(), nal.size());
        at += nal.size();
    }
}

bool RecoveredVideoUnit::is_keyframe() const {
    return std::any_of(nals.begin(), nals.end(),
                       [](ByteView nal) { return !nal.empty() && (nal[0] == 0x65 || nal[0] == 0x25); });
}

const std::vector<ByteView>* ScanResult::frames_of(TrackId track_id) const {
    for (const auto& t : audio_frames) {
        if (t.track_id == track_id) return &t.frames;
    }
    return nullptr;
}

std::int64_t ScanResult::audio_frame_count() const {
    std::int64_t n = 0;
    for (const auto& t : audio_frames) n += static_cast<std::int64_t>(t.frames.size());
    return n;
}

int default_sizing_threads() {
    constexpr unsigned MAX_SIZING_THREADS = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MAX_SIZING_THREADS));
}

int default_decode_threads() {
    constexpr unsigned MAX_DECODE_THREADS = 32;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MAX_DECODE_THREADS));
}

VideoNALInfo fallback_nal_info() {
    VideoNALInfo info;
    info.valid_nal_types = {1, 5, 6, 7, 8};
    info.valid_ref_idcs = {0, 2, 3};
    info.ref_idcs_per_type = {{1, {0, 2, 3}}, {5, {0, 2, 3}}, {6, {0}}, {7, {3}}, {8, {3}}};
    info.max_pps_id = 0;
    return info;
}

ScanResult scan_interleaved(ByteView mdat_data, const ReferenceInfo& reference,
                            std::shared_ptr<const AudioPatternInfo> pattern_info, const ScanOptions& options) {
    const auto mdat_len = static_cast<std::int64_t>(mdat_data.size());
    const int nal_length_size = reference.nal_length_size;
    const GroundTruthVerifier verifier = GroundTruthVerifier::load(options.cheating_path);

    std::optional<VideoNALInfo> nal_info;
    if (options.reference_path && !options.reference_path->empty()) {
        nal_info = analyze_reference_nals(*options.reference_path, options.is_cancelled);
        throw_if_cancelled(options.is_cancelled);
    }
    if (!nal_info) nal_info = fallback_nal_info();
    allow_in_band_units(*nal_info);
    throw_if_cancelled(options.is_cancelled);

    std::vector<NalPosition> likely =
        scan_for_likely_nal_positions(mdat_data, *nal_info, nal_length_size, options.is_cancelled);
    throw_if_cancelled(options.is_cancelled);
    // Zeros that end the data (room a recorder reserved and never filled) hold no samples: the data
    // is taken to end where they begin. The last audio frame may end in zero bytes of its own, so
    // frames are still sized on the data with them (`audio_tail`). Uncompressed sound may end in
    // silence, which is zeros: with such a track the data keeps them.
    ByteView audio_tail = mdat_data;
    const bool uncompressed_sound =
        pattern_info && std::any_of(pattern_info->audio_tracks.begin(), pattern_info->audio_tracks.end(),
                                    [](const AudioTrackInfo& t) { return t.pcm_config.has_value(); });
    if (!uncompressed_sound) {
        std::size_t zeros_from = mdat_data.size();
        while (zeros_from > 0 && mdat_data[zeros_from - 1] == 0) --zeros_from;
        if (mdat_data.size() - zeros_from >= MIN_ZERO_TAIL_BYTES) {
            splicora::logging::print_diagnostic("[scan] The data ends in " +
                                                std::to_string(mdat_data.size() - zeros_from) +
                                                " bytes of zeros: it is taken to end where they begin");
            audio_tail = mdat_data;
            mdat_data = mdat_data.first(zeros_from);
            std::erase_if(likely, [&](const NalPosition& n) {
                return n.pos + static_cast<std::uint64_t>(nal_length_size + n.nal_len) > zeros_from;
            });
        }
    }
    // The samples of other tracks that the reference holds before its first video or audio sample
    // (a timecode) open the damaged data too, unless a NAL unit starts it.
    std::int64_t start = 0;
    const auto leading = static_cast<std::int64_t>(std::min<std::uint64_t>(reference.leading_bytes, mdat_data.size()));
    if (leading > 0 && (likely.empty() || likely.front().pos != 0)) {
        splicora::logging::print_diagnostic("[scan] Skipping the " + std::to_string(leading) +
                                            " bytes of other tracks before the first sample");
        start = leading;
    }
    std::unordered_map<std::int64_t, std::int64_t> nal_pos_to_len;
    nal_pos_to_len.reserve(likely.size());
    std::vector<std::pair<std::int64_t, std::int64_t>> access_units;
    AacSizeAhead::Stretches stretches;  // the data between two runs of NAL units
    std::int64_t prev_end = start;
    for (const NalPosition& n : likely) {
        const auto p = static_cast<std::int64_t>(n.pos);
        if (p < start) continue;
        nal_pos_to_len.emplace(p, n.nal_len);
        if (p != prev_end || access_units.empty()) access_units.emplace_back(p, n.nal_len);
        if (p > prev_end) stretches.emplace_back(prev_end, p);
        prev_end = p + nal_length_size + n.nal_len;
    }
    // A recording cut off inside a video frame ends with the start of that frame: a slice whose
    // length runs past the end of the data (at most MAX_NAL_SIZE back from it). The data is taken
    // to end where that slice starts, so that its bytes are not read as audio.
    const std::int64_t tail_from = std::max<std::int64_t>(prev_end, mdat_len - MAX_NAL_SIZE - nal_length_size);
    for (std::int64_t q = tail_from; q + nal_length_size + 6 < mdat_len; ++q) {
        const auto at = static_cast<std::uint64_t>(q);
        const NalCheck check = is_valid_video_nal(mdat_data, at, *nal_info, nal_length_size);
        if (check.valid || check.nal_type != NAL_TYPE_EOF_TRUNCATED) continue;
        const int header = mdat_data[static_cast<std::size_t>(q + nal_length_size)];
        const int type = header & 0x1F;
        const auto idcs = nal_info->ref_idcs_per_type.find(type);
        if (!is_slice(type) || idcs == nal_info->ref_idcs_per_type.end() || !idcs->second.contains((header >> 5) & 3) ||
            !validate_slice_header_strict(mdat_data, at, type, nal_info->max_pps_id, nal_info->valid_slice_types,
                                          nal_length_size)) {
            continue;
        }
        splicora::logging::print_diagnostic("[NAL scan] A video unit cut off by the end of the data starts at " +
                                            std::to_string(q) + ": the data is taken to end there");
        mdat_data = mdat_data.first(static_cast<std::size_t>(q));
        audio_tail = mdat_data;
        break;
    }
    const auto scan_len = static_cast<std::int64_t>(mdat_data.size());
    if (prev_end < scan_len) stretches.emplace_back(prev_end, scan_len);
    // The audio after the last video unit ends with the data: the end of the data closes that gap.
    std::vector<std::pair<std::int64_t, std::int64_t>> gap_ends = access_units;
    gap_ends.emplace_back(scan_len, 0);
    splicora::logging::print_diagnostic("[NAL scan] Found " + std::to_string(likely.size()) +
                                        " likely NAL positions (" + std::to_string(access_units.size()) +
                                        " access units)");

    ScanResult result;
    result.data_size = mdat_len;
    // Data taken to end at a cut-off video unit ends there, not inside an audio packet.
    ScanOptions audio_options = options;
    audio_options.cut_off = options.cut_off && scan_len == mdat_len;
    AudioScanner audio(mdat_data, audio_tail, std::move(pattern_info), options.reference_path, verifier, result,
                       stretches, audio_options);

    // Damage that begins inside a sample leaves its length readable and its bytes not all its own:
    // the video unit or AAC frame that ends where unexplained data starts is taken back. Where it
    // started, or absent when none ends there.
    const auto drop_sample_ending_at = [&](std::int64_t at) -> std::optional<std::int64_t> {
        if (!result.video_nals.empty()) {
            const ByteView slice = result.video_nals.back().slice();
            if (slice.data() + slice.size() == mdat_data.data() + at) {
                const std::int64_t unit_start = result.video_nals.back().position;
                result.video_nals.pop_back();
                return unit_start;
            }
        }
        return audio.drop_frame_ending_at(at);
    };
    // A sample of the reference's text tracks at `pos` (left out of the repaired file, whose text
    // would need times the data does not hold): its 16-bit length and that much text, the boxes of
    // a styled text after it, and a video unit, an audio frame, another text sample or the end of
    // the data after that. Its size, or 0.
    std::int64_t text_samples = 0;
    const std::int64_t text_max = std::max<std::int64_t>(2 * reference.text_sample_max, MIN_TEXT_SAMPLE_BOUND);
    std::function<std::int64_t(std::int64_t, int)> text_sample_at = [&](std::int64_t at, int depth) -> std::int64_t {
        const std::int64_t size = text_sample_extent(mdat_data, at, text_max);
        if (size == 0) return 0;
        const std::int64_t end = at + size;
        if (scan_len - end < QUIET_END_BYTES || nal_pos_to_len.contains(end) || audio.may_start_at(end) ||
            (depth > 0 && text_sample_at(end, depth - 1) > 0)) {
            return size;
        }
        return 0;
    };
    const auto text_sample_size = [&](std::int64_t at) -> std::int64_t {
        return reference.text_sample_max > 0 ? text_sample_at(at, 2) : 0;
    };
    // A sample of the reference's timed-data tracks at `pos` (a camera's sensor records, left out
    // as text is): of a size the reference's samples take, and followed by a video unit, an audio
    // frame, a text sample or the end of the data. Its size, or 0.
    std::int64_t data_samples = 0;
    const auto data_sample_size = [&](std::int64_t at) -> std::int64_t {
        for (const std::int64_t size : reference.data_sample_sizes) {
            const std::int64_t end = at + size;
            if (end > scan_len) break;
            if (scan_len - end < QUIET_END_BYTES || nal_pos_to_len.contains(end) || audio.may_start_at(end) ||
                text_sample_size(end) > 0) {
                return size;
            }
        }
        return 0;
    };
    // An Opus gap that its packets cannot fill swallowed video when the picture after it does not
    // follow the one before it (its frame_num is not the next), or when what its packets cannot
    // hold is larger than the reference's largest picture: the data there is damage, and the scan
    // goes on at the next keyframe as for other damage. Otherwise only audio was lost, which
    // packets of silence replace once the gaps are resolved.
    std::int64_t largest_picture = 0;
    for (const std::uint32_t size : reference.video_sample_sizes) {
        largest_picture = std::max<std::int64_t>(largest_picture, size);
    }
    const SPSPOCInfo* sps = nal_info->sps_info ? &*nal_info->sps_info : nullptr;
    audio.set_damaged_gap_check([&](std::int64_t gap_start, std::int64_t gap_end, int packets) {
        const std::int64_t excess = gap_end - gap_start - std::int64_t{packets} * MAX_OPUS_PACKET_SIZE;
        if (largest_picture > 0 && excess > largest_picture) return true;
        if (!sps || result.video_nals.empty() || !nal_pos_to_len.contains(gap_end)) return false;
        const ByteView before = result.video_nals.back().slice();
        const auto before_pos =
            static_cast<std::uint64_t>(before.data() - mdat_data.data()) - static_cast<std::uint64_t>(nal_length_size);
        const auto before_num = validate_slice_header_deep(
            mdat_data, before_pos, before[0] & 0x1F, static_cast<std::int64_t>(before.size()), *sps, nal_length_size);
        // The first slice after the gap (parameter sets and SEI may come first).
        std::int64_t at = gap_end;
        while (true) {
            const auto it = nal_pos_to_len.find(at);
            if (it == nal_pos_to_len.end()) return false;
            const int type = mdat_data[static_cast<std::size_t>(at + nal_length_size)] & 0x1F;
            if (is_slice(type)) {
                if (type == 5) return false;  // a keyframe: the scan goes on there in any case
                const auto after_num = validate_slice_header_deep(mdat_data, static_cast<std::uint64_t>(at), type,
                                                                  it->second, *sps, nal_length_size);
                if (!before_num || !after_num) return false;
                // After a reference picture frame_num counts on by one; after another it stays.
                const std::int64_t modulus = FrameNumTracker::from_sps(*sps).max_frame_num;
                const bool reference_picture = ((before[0] >> 5) & 3) != 0;
                const std::int64_t expected = (*before_num + (reference_picture ? 1 : 0)) % modulus;
                return *after_num != expected;
            }
            at += nal_length_size + it->second;
        }
    });
    std::int64_t pos = start;
    bool passed_timecode = leading > 0;
    std::int64_t last_progress = 0;
    std::vector<ByteView> pending;
    std::int64_t pending_start = 0;  // where the first of `pending` lies
    std::uint64_t iterations = 0;
    while (pos < scan_len - 5) {
        if (++iterations % CANCEL_POLL_INTERVAL == 0) throw_if_cancelled(options.is_cancelled);
        if (options.progress_callback) {
            const auto progress = static_cast<std::int64_t>(static_cast<unsigned __int128>(pos) * 80 /
                                                            static_cast<unsigned __int128>(mdat_len));
            if (progress > last_progress + 5) {
                last_progress = progress;
                options.progress_callback({PHASE_SCANNING, static_cast<int>(5 + progress)});
            }
        }
        if (const auto it = nal_pos_to_len.find(pos); it != nal_pos_to_len.end()) {
            const std::int64_t nal_len = it->second;
            const ByteView nal =
                mdat_data.subspan(static_cast<std::size_t>(pos + nal_length_size), static_cast<std::size_t>(nal_len));
            const int nal_type = nal[0] & 0x1F;
            if (is_slice(nal_type)) {
                RecoveredVideoUnit unit{pending.empty() ? pos : pending_start, std::move(pending)};
                unit.nals.push_back(nal);
                verifier.check_ground_truth("video", unit.size_with_lengths(), unit.position);
                result.video_nals.push_back(std::move(unit));
                pending.clear();
                audio.on_video_frame();
            } else {
                if (pending.empty()) pending_start = pos;
                pending.push_back(nal);
            }
            pos += nal_length_size + nal_len;
            continue;
        }
        if (audio.attempt(pos, gap_ends)) continue;
        // The damage begins inside the audio at `pos`: the sample before it is whole.
        const bool damaged_audio = audio.take_damaged_gap();
        if (!damaged_audio) {
            if (const std::int64_t text = text_sample_size(pos)) {
                ++text_samples;
                pos += text;
                continue;
            }
            if (const std::int64_t data = data_sample_size(pos)) {
                ++data_samples;
                pos += data;
                continue;
            }
        }

        // A recording without the reference's timecode track opens with its first sample.
        if (pos == start && leading > 0 && start == leading && result.video_nals.empty() && pending.empty() &&
            !damaged_audio && (nal_pos_to_len.contains(0) || audio.may_start_at(0))) {
            splicora::logging::print_diagnostic("[scan] The data holds no samples of other tracks at its start");
            pos = 0;
            start = 0;
            continue;
        }
        // The data of a device that writes a timecode track the reference lacks opens with its
        // 4-byte timecode sample: when nothing explains the first bytes but a video unit or an
        // audio frame follows it, it is passed over.
        if (pos == start && !passed_timecode && result.video_nals.empty() && pending.empty() && !damaged_audio &&
            scan_len - pos > TIMECODE_SAMPLE_BYTES &&
            (nal_pos_to_len.contains(pos + TIMECODE_SAMPLE_BYTES) || audio.may_start_at(pos + TIMECODE_SAMPLE_BYTES))) {
            splicora::logging::print_diagnostic("[scan] Skipping a timecode sample the reference does not have");
            pos += TIMECODE_SAMPLE_BYTES;
            start = pos;
            passed_timecode = true;
            continue;
        }
        const std::int64_t remaining = scan_len - pos;
        if (remaining < QUIET_END_BYTES) break;
        // A run of zeros is damage wherever it lies (at the start of the data too), never the
        // pictures of other settings.
        if (!(audio.has_opus() && remaining < QUIET_END_BYTES_OPUS) && !verifier.active() &&
            (result.video_nals.size() >= MIN_UNITS_BEFORE_SKIP || zeros_at(mdat_data, pos))) {
            if (const auto next = next_keyframe_unit(mdat_data, likely, pos, nal_length_size)) {
                const std::int64_t lost_from = damaged_audio ? pos : drop_sample_ending_at(pos).value_or(pos);
                splicora::logging::print_diagnostic("[WARN] Unidentified data from position " + std::to_string(pos) +
                                                    " to " + std::to_string(*next) + ": skipped to the next keyframe");
                result.skipped.push_back({lost_from, *next});
                audio.on_skipped();
                pending.clear();
                pos = *next;
                continue;
            }
        }
        result.stopped_at = pos;
        if (audio.has_opus() && remaining < QUIET_END_BYTES_OPUS) break;
        if (!verifier.active() && !damaged_audio) drop_sample_ending_at(pos);
        if (verifier.active()) {
            verifier.on_nothing_recognised(pos, mdat_len);
            break;
        }
        splicora::logging::print_diagnostic("[WARN] Unidentified data at position " + std::to_string(pos) +
                                            ", stopping recovery");
        result.unexplained_at = pos;
        break;
    }

    result.samples_start = start;
    if (text_samples > 0) {
        splicora::logging::print_diagnostic("[scan] Left out " + std::to_string(text_samples) +
                                            " samples of the text tracks");
    }
    if (data_samples > 0) {
        splicora::logging::print_diagnostic("[scan] Left out " + std::to_string(data_samples) +
                                            " samples of the data tracks");
    }
    if (options.progress_callback) options.progress_callback({PHASE_SCAN_COMPLETE, SCAN_COMPLETE_PERCENT});
    throw_if_cancelled(options.is_cancelled);
    audio.complete_opus();
    throw_if_cancelled(options.is_cancelled);
    return result;
}

}  // namespace vlr::media
