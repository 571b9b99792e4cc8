/*
 * Reads a healthy recording through a memory mapping, takes its track tables from the moov parser
 * and turns them into the plain values a repair works with. Both analyze_reference_file and
 * extract_audio_patterns map and parse the file for themselves and share audio_track_info for the
 * audio records. The first yields codec, timing, picture size and sample tables; the second merges
 * video and audio sample locations by file offset and hands the resulting sequence to
 * build_audio_pattern_info. What they return holds copies, so it outlives the mapping. An unusable
 * file mostly gives an absent value, but Mp4RecoveryError from a malformed index passes through
 * both.
 */
#include "vlr/media/mp4_recovery/mp4_recovery_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <set>

#include "splicora/splicora.h"
#include "vlr/media/mp4_recovery/mapped_file.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace vlr::media {

namespace {

// The most bytes before the first sample taken as other tracks' samples rather than a broken index.
constexpr std::uint64_t MAX_LEADING_BYTES = 65536;

// The reference mapped in place; absent on any file-system error (missing, no access, a folder).
std::optional<MappedFile> map_reference(const std::filesystem::path& path) {
    try {
        return MappedFile(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The count is checked before the copy because a table with one constant size can state a huge
// count in a few bytes; copying first would allocate for all of it.
std::vector<std::int64_t> sizes_of(const SampleSizes& sizes) {
    if (sizes.size() > MAX_EXPANDED_SAMPLES) throw Mp4RecoveryError("Too many samples in an audio track");
    return {sizes.begin(), sizes.end()};
}

// The first configuration present decides, in the order AAC, Opus, PCM. UNKNOWN keeps a track out
// of the pattern model, though analyze_reference_file still lists it.
AudioCodec audio_codec_of(const TrackInfo& track) {
    if (track.aac_config) return AudioCodec::AAC;
    if (track.opus_config) return AudioCodec::OPUS;
    if (track.pcm_config) return AudioCodec::PCM;
    return AudioCodec::UNKNOWN;
}

// An audio track's record; an Opus track's TOC byte is the file's byte at its first chunk, and its
// packets' TOC bytes the first bytes of its samples.
AudioTrackInfo audio_track_info(const TrackInfo& track, ByteView file) {
    AudioTrackInfo info;
    info.track_id = track.track_id;
    info.codec = audio_codec_of(track);
    info.codec_id = track.codec_id;
    info.timescale = track.timescale;
    info.aac_config = track.aac_config;
    info.opus_config = track.opus_config;
    info.pcm_config = track.pcm_config;
    if (track.pcm_config) {
        // Uncompressed sound is found chunk by chunk: a chunk is what lies between two video frames.
        for (const SampleLocation& chunk : expand_pcm_chunks(track, track.pcm_config->bytes_per_frame)) {
            info.sample_sizes.push_back(chunk.sample_size);
        }
    } else {
        info.sample_sizes = sizes_of(track.sample_sizes);
    }
    info.chunk_offsets = track.chunk_offsets;
    info.samples_per_chunk = track.samples_per_chunk;
    // The two emptiness tests must precede front(), and the offset test keeps the read inside the
    // mapping. When one fails, reference_toc stays absent and packet_tocs empty.
    if (track.opus_config && !track.chunk_offsets.empty() && !track.sample_sizes.empty() &&
        track.chunk_offsets.front() < file.size()) {
        info.reference_toc = file[track.chunk_offsets.front()];
        // One flag per byte value removes duplicates without sorting: packets starting with 0x7C,
        // 0x78, 0x7C end up as 0x78, 0x7C.
        std::array<bool, 256> seen{};
        for_each_chunk_sample(track, [&](const SampleLocation& s) {
            // A sample of size zero has no first byte; the byte at its offset would belong to
            // whatever follows it.
            if (s.sample_size > 0 && s.sample_offset < file.size()) seen[file[s.sample_offset]] = true;
            return true;
        });
        for (std::size_t b = 0; b < seen.size(); ++b) {
            if (seen[b]) info.packet_tocs.push_back(static_cast<std::uint8_t>(b));
        }
    }
    return info;
}

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The first video stream's picture size as FFmpeg reports it; absent on any failure.
std::optional<PictureSize> ffmpeg_picture_size(const std::filesystem::path& path) {
    splicora::FormatContextPtr fmt;
    try {
        fmt = splicora::open_input(path.c_str(), {});
    } catch (const splicora::AvError&) {
        return std::nullopt;
    }
    const AVStream* video = splicora::first_stream(fmt.get(), AVMEDIA_TYPE_VIDEO, false);
    if (!video) return std::nullopt;
    return PictureSize{video->codecpar->width, video->codecpar->height};
}

// Totals over a track's time-to-sample entries. Count and delta are 32-bit fields in MP4, so one
// product can nearly fill 64 bits and a few entries would overflow a 64-bit sum.
struct Timing {
    unsigned __int128 samples = 0;
    unsigned __int128 duration = 0;
};

Timing timing_of(const TrackInfo& track) {
    Timing t;
    for (const auto& e : track.sample_durations) {
        t.samples += e.sample_count;
        // The cast comes before the multiplication so that the product itself is formed in 128
        // bits.
        t.duration += static_cast<unsigned __int128>(e.sample_count) * e.sample_delta;
    }
    return t;
}

}  // namespace

// The pointer refers into audio_tracks, so it holds only as long as this object and that vector
// stay unchanged.
const AACConfig* ReferenceInfo::aac_config() const {
    for (const auto& t : audio_tracks) {
        if (t.aac_config) return &*t.aac_config;
    }
    return nullptr;
}

const OpusConfig* ReferenceInfo::opus_config() const {
    for (const auto& t : audio_tracks) {
        if (t.opus_config) return &*t.opus_config;
    }
    return nullptr;
}

// The mean weighs each entry by its sample count. With timescale 600, three samples of 20 ticks
// and one of 24 last 84 ticks, 21 on average, which gives about 28.57 frames per second.
double calculate_frame_rate(const TrackInfo& track) {
    if (track.sample_durations.empty() || track.timescale == 0) return DEFAULT_FRAME_RATE;
    const Timing t = timing_of(track);
    if (t.samples == 0 || t.duration == 0) return DEFAULT_FRAME_RATE;
    const double avg_duration = static_cast<double>(t.duration) / static_cast<double>(t.samples);
    return static_cast<double>(track.timescale) / avg_duration;
}

std::int64_t calculate_frame_duration(const TrackInfo& track) {
    const Timing t = timing_of(track);
    if (t.samples == 0 || t.duration == 0) return 0;
    // Adding half the divisor before an integer division rounds to the nearest tick without going
    // through double. For 82 ticks over 4 samples (20.5 on average) this is (164 + 4) / 8 = 21.
    const unsigned __int128 rounded = (2 * t.duration + t.samples) / (2 * t.samples);
    // A duration too large for the result type is reported as 0, the same answer as for missing
    // timing.
    return rounded > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max())
               ? 0
               : static_cast<std::int64_t>(rounded);
}

std::optional<ReferenceInfo> analyze_reference_file(const std::filesystem::path& path) {
    const auto file = map_reference(path);
    if (!file) return std::nullopt;
    // The view points into the mapping, so `file` has to stay alive for as long as `bytes` is
    // read.
    const ByteView bytes = file->view();
    const std::vector<TrackInfo> tracks = parse_moov(bytes);
    if (tracks.empty()) return std::nullopt;
    // An index that claims more samples than the file holds cannot serve, and is not handed to
    // FFmpeg, whose reader would lay every claimed sample out.
    if (std::any_of(tracks.begin(), tracks.end(), [](const TrackInfo& t) { return t.claims_beyond_file; })) {
        return std::nullopt;
    }
    const auto mdat = find_atom(bytes, "mdat");
    if (!mdat) return std::nullopt;

    const TrackInfo* video = nullptr;
    ReferenceInfo ref;
    for (const auto& t : tracks) {
        if (t.track_type == TRACK_TYPE_VIDEO) {
            // Only the first video track counts. The pointer stays valid because `tracks` is const
            // and is never resized.
            if (!video) video = &t;
        } else if (t.track_type == TRACK_TYPE_AUDIO) {
            ref.audio_tracks.push_back(audio_track_info(t, bytes));
        }
    }
    if (!video) return std::nullopt;
    // avcC wins when a track carries both configurations; the codec and the NAL length width are
    // then both taken from it.
    if (video->avcc_config) {
        ref.video_codec = VideoCodec::H264;
        ref.nal_length_size = video->avcc_config->nal_length_size;
    } else if (video->hvcc_config) {
        ref.video_codec = VideoCodec::H265;
        ref.nal_length_size = video->hvcc_config->nal_length_size;
    } else {
        return std::nullopt;
    }
    // FFmpeg opens the file by path on its own, and only after the index has passed the checks
    // above.
    const auto size = ffmpeg_picture_size(path);
    if (!size) return std::nullopt;

    ref.avcc_config = video->avcc_config;
    ref.hvcc_config = video->hvcc_config;
    ref.frame_rate = calculate_frame_rate(*video);
    ref.video_frame_duration = calculate_frame_duration(*video);
    ref.video_timescale = video->timescale;
    ref.video_width = size->width;
    ref.video_height = size->height;
    ref.video_sample_sizes = video->sample_sizes;
    ref.video_chunk_offsets = video->chunk_offsets;
    ref.video_samples_per_chunk = video->samples_per_chunk;
    ref.mdat_offset = mdat->data_offset;
    for (const TrackInfo& text : parse_moov_text_tracks(bytes)) {
        const SampleSizes& sizes = text.sample_sizes;
        // A constant size is taken straight from the table, with no walk over a possibly huge
        // count. It counts only if the table has samples, since otherwise no sample of that size
        // exists.
        if (const auto constant = sizes.constant_size()) {
            if (!sizes.empty()) ref.text_sample_max = std::max<std::int64_t>(ref.text_sample_max, *constant);
            continue;
        }
        for (const std::uint32_t size : sizes) ref.text_sample_max = std::max<std::int64_t>(ref.text_sample_max, size);
    }
    // A few distinct sizes at most: a data track of sizes all different tells nothing to look for.
    constexpr std::size_t MAX_DATA_SAMPLE_SIZES = 64;
    // The set merges the sizes of all data tracks, ascending and without duplicates; zero sizes
    // are left out.
    std::set<std::int64_t> data_sizes;
    for (const TrackInfo& data : parse_moov_data_tracks(bytes)) {
        if (const auto constant = data.sample_sizes.constant_size()) {
            if (!data.sample_sizes.empty() && *constant > 0) data_sizes.insert(*constant);
            continue;
        }
        for (const std::uint32_t size : data.sample_sizes) {
            if (size > 0) data_sizes.insert(size);
            // This leaves only the current track's loop. The set never shrinks, so once it holds
            // 65 sizes the limit stays exceeded whatever later tracks add.
            if (data_sizes.size() > MAX_DATA_SAMPLE_SIZES) break;
        }
    }
    // It is all or nothing: 64 distinct sizes are kept in full, while 65 leave the list empty.
    if (data_sizes.size() <= MAX_DATA_SAMPLE_SIZES) ref.data_sample_sizes.assign(data_sizes.begin(), data_sizes.end());
    // The lowest chunk offset over all parsed tracks; neither the tracks nor their chunks are
    // assumed to be in file order.
    std::optional<std::uint64_t> first_sample;
    for (const auto& t : tracks) {
        for (const std::uint64_t offset : t.chunk_offsets) {
            if (!first_sample || offset < *first_sample) first_sample = offset;
        }
    }
    // The first comparison also keeps the unsigned subtraction from wrapping. With mdat data at 48
    // and the first chunk at 64, leading_bytes is 16; a distance of 65537 leaves it at 0.
    if (first_sample && *first_sample > mdat->data_offset && *first_sample - mdat->data_offset <= MAX_LEADING_BYTES) {
        ref.leading_bytes = *first_sample - mdat->data_offset;
    }
    return ref;
}

// Here exceptions become 0 as well, so the caller cannot tell a broken reference from one without
// audio.
int get_reference_audio_track_count(const std::filesystem::path& path) {
    try {
        const auto ref = analyze_reference_file(path);
        return ref ? static_cast<int>(ref->audio_tracks.size()) : 0;
    } catch (...) {
        return 0;
    }
}

std::optional<AudioPatternInfo> extract_audio_patterns(const std::filesystem::path& path, int chain_length,
                                                       const std::function<bool()>& is_cancelled) {
    // An empty callable means the work cannot be cancelled; calling it untested would throw
    // std::bad_function_call.
    const auto cancelled = [&] { return is_cancelled && is_cancelled(); };
    const auto file = map_reference(path);
    if (!file) return std::nullopt;
    const ByteView bytes = file->view();
    const std::vector<TrackInfo> tracks = parse_moov(bytes);
    if (tracks.empty()) return std::nullopt;

    const TrackInfo* video = nullptr;
    std::vector<AudioTrackInfo> audio;
    // Runs parallel to `audio`: the entry at index i holds the locations of the samples of
    // audio[i].
    std::vector<std::vector<SampleLocation>> audio_samples;
    for (const auto& t : tracks) {
        if (t.track_type == TRACK_TYPE_VIDEO) {
            if (!video) video = &t;
            continue;
        }
        if (t.track_type != TRACK_TYPE_AUDIO || audio_codec_of(t) == AudioCodec::UNKNOWN) continue;
        if (cancelled()) return std::nullopt;
        AudioTrackInfo info = audio_track_info(t, bytes);
        // Uncompressed sound is laid out in chunks, the same unit audio_track_info uses for its
        // sample_sizes.
        std::vector<SampleLocation> samples =
            t.pcm_config ? expand_pcm_chunks(t, t.pcm_config->bytes_per_frame) : expand_chunk_samples(t);
        // A later track with the same id takes the place of the earlier one.
        const auto same = std::find_if(audio.begin(), audio.end(),
                                       [&](const AudioTrackInfo& a) { return a.track_id == info.track_id; });
        // Both vectors are replaced at the same index, which keeps them parallel, leaves the
        // earlier track's position in the order and makes the ids unique, as the model requires.
        if (same != audio.end()) {
            audio_samples[static_cast<std::size_t>(same - audio.begin())] = std::move(samples);
            *same = std::move(info);
        } else {
            audio.push_back(std::move(info));
            audio_samples.push_back(std::move(samples));
        }
    }
    if (audio.empty()) return std::nullopt;

    struct Located {
        std::uint64_t offset;
        InterleavedSample sample;
    };
    std::vector<Located> merged;
    if (cancelled()) return std::nullopt;
    if (video) {
        for (const auto& s : expand_chunk_samples(*video)) merged.push_back({s.sample_offset, {true, 0, 0}});
    }
    // Without video samples there are no gaps to learn, so the audio locations are not merged and
    // the model is built from an empty sequence.
    if (!merged.empty()) {
        for (std::size_t i = 0; i < audio.size(); ++i) {
            for (const auto& s : audio_samples[i]) {
                merged.push_back({s.sample_offset, {false, audio[i].track_id, s.sample_size}});
            }
        }
        // Stability settles equal offsets by insertion order: video first, then audio in track
        // order.
        std::stable_sort(merged.begin(), merged.end(),
                         [](const Located& a, const Located& b) { return a.offset < b.offset; });
    }
    // Last poll: building the model takes no cancel check and runs to its end.
    if (cancelled()) return std::nullopt;
    std::vector<InterleavedSample> in_file_order;
    in_file_order.reserve(merged.size());
    for (const auto& m : merged) in_file_order.push_back(m.sample);
    // `audio` is moved only here, after the merge has read its track ids.
    return build_audio_pattern_info(std::move(audio), in_file_order, chain_length);
}

}  // namespace vlr::media
