#include "vlr/media/mp4_recovery/mp4_recovery.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "vlr/media/mp4_recovery/mapped_file.h"

namespace vlr::media {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t MOOV_HEAD_BYTES = 10485760;
constexpr std::size_t MOOV_SEARCH_BLOCK = std::size_t{4} << 20;

RecoveryResult failure(std::string error, VideoCodec codec, std::int64_t video_frames = 0) {
    RecoveryResult r;
    r.video_frames = video_frames;
    r.video_codec = codec;
    r.error = std::move(error);
    return r;
}

void report(const ProgressCallback& callback, const char* phase, int percent) {
    if (callback) callback({phase, percent});
}

// The system's description of why the file cannot be mapped: the text after the last ": " of the
// mapping error is the path, so the reason is what precedes it.
std::string read_error_text(const std::exception& e) {
    std::string_view text = e.what();
    const auto first = text.find(": ");
    if (first != std::string_view::npos) text.remove_prefix(first + 2);
    const auto last = text.rfind(": '");
    if (last != std::string_view::npos) text = text.substr(0, last);
    return std::string(text);
}

}  // namespace

bool is_same_file(const fs::path& output_path, const fs::path& input) {
    std::error_code ec;
    const bool same = fs::equivalent(output_path, input, ec);
    return !ec && same;
}

RecoveryResult recover_media(const fs::path& corrupt_path, const fs::path& reference_path, const fs::path& output_path,
                             const RecoveryOptions& options) {
    if (is_same_file(output_path, corrupt_path) || is_same_file(output_path, reference_path)) {
        return failure(OUTPUT_WOULD_REPLACE_INPUT, VideoCodec::UNKNOWN);
    }
    report(options.progress_callback, PHASE_ANALYZING_REFERENCE, 0);
    const std::optional<ReferenceInfo> reference = analyze_reference_file(reference_path);
    if (!reference) return failure(FAILED_TO_PARSE_REFERENCE, VideoCodec::UNKNOWN);
    const VideoCodec codec = reference->video_codec;
    // Only H.264 can be written, and the scan only knows H.264 NAL units: refuse anything else
    // before reading the damaged file.
    if (codec != VideoCodec::H264) return failure(ONLY_H264_SUPPORTED, codec);

    std::optional<MappedFile> corrupt;
    try {
        corrupt.emplace(corrupt_path);
    } catch (const std::exception& e) {
        return failure(FAILED_TO_READ_CORRUPT + read_error_text(e), codec);
    }
    const ByteView file = corrupt->view();
    const auto mdat = find_atom(file, "mdat");
    if (!mdat) return failure(NO_MDAT_IN_CORRUPT, codec);
    const std::uint64_t end = std::min<std::uint64_t>(file.size(), mdat->data_offset + mdat->data_size);
    const ByteView mdat_data = mdat->data_offset >= end
                                   ? ByteView{}
                                   : file.subspan(static_cast<std::size_t>(mdat->data_offset),
                                                  static_cast<std::size_t>(end - mdat->data_offset));

    std::shared_ptr<const AudioPatternInfo> pattern_info;
    if (!reference->audio_tracks.empty()) {
        if (auto extracted = extract_audio_patterns(reference_path)) {
            pattern_info = std::make_shared<const AudioPatternInfo>(std::move(*extracted));
        }
    }
    throw_if_cancelled(options.is_cancelled);

    report(options.progress_callback, "Scanning...", 5);
    ScanOptions scan_options;
    scan_options.progress_callback = options.progress_callback;
    scan_options.reference_path = reference_path;
    scan_options.cheating_path = options.cheating_path;
    scan_options.is_cancelled = options.is_cancelled;
    const ScanResult found = scan_interleaved(mdat_data, *reference, pattern_info, scan_options);
    const auto units = static_cast<std::int64_t>(found.video_nals.size());
    if (found.video_nals.empty()) return failure(NO_VIDEO_RECOVERED, codec);

    report(options.progress_callback, PHASE_MUXING, 85);
    try {
        const MuxCounts counts =
            mux_recovered_media(found.video_nals, found.audio_frames, *reference, pattern_info.get(), reference_path,
                                output_path, options.fps, options.is_cancelled);
        report(options.progress_callback, PHASE_RECOVERY_COMPLETE, 100);
        RecoveryResult r;
        r.success = true;
        r.output_path = output_path.string();
        r.video_frames = counts.video_frames;
        r.audio_frames = counts.audio_frames;
        r.video_codec = codec;
        r.audio_recovered = counts.audio_frames > 0;
        return r;
    } catch (const RecoveryCancelled&) {
        throw;
    } catch (const std::exception& e) {
        return failure(MUXING_FAILED + std::string(e.what()), codec, units);
    }
}

bool is_mp4_missing_moov(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) || ec) return false;
    const std::uintmax_t file_size = fs::file_size(path, ec);
    if (ec || file_size == 0) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::uint64_t chunk_size = std::min<std::uint64_t>(MOOV_HEAD_BYTES, file_size);
    std::vector<std::uint8_t> head(static_cast<std::size_t>(chunk_size));
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return false;
    if (const auto moov = find_atom(head, "moov")) return moov->data_offset + moov->data_size > file_size;
    if (file_size <= chunk_size) return true;

    // The first "moov" bytes of the rest, searched block by block; a block keeps the previous one's
    // last 7 bytes so a match across blocks, and the size field before it, are seen whole.
    constexpr std::string_view MOOV = "moov";
    constexpr std::size_t KEEP = 7;
    std::vector<std::uint8_t> block;
    std::uint64_t block_start = chunk_size;  // file offset of block[0]
    std::size_t searched_from = 0;           // earlier positions of the block were already searched
    std::vector<std::uint8_t> buffer(MOOV_SEARCH_BLOCK);
    while (true) {
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        block.insert(block.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
        const auto begin = block.begin() + static_cast<std::ptrdiff_t>(searched_from);
        const auto hit = std::search(begin, block.end(), MOOV.begin(), MOOV.end());
        if (hit != block.end()) {
            const std::uint64_t moov_pos = block_start + static_cast<std::uint64_t>(hit - block.begin()) - chunk_size;
            if (moov_pos < 4) return true;
            const auto at = static_cast<std::size_t>(hit - block.begin());
            const std::uint32_t moov_size = (std::uint32_t{block[at - 4]} << 24) |
                                            (std::uint32_t{block[at - 3]} << 16) | (std::uint32_t{block[at - 2]} << 8) |
                                            std::uint32_t{block[at - 1]};
            const std::uint64_t moov_abs_offset = chunk_size + moov_pos - 4;
            return moov_abs_offset + moov_size > file_size;
        }
        if (in.bad()) return false;
        if (block.size() > KEEP) {
            const std::size_t drop = block.size() - KEEP;
            block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(drop));
            block_start += drop;
        }
        searched_from = block.size() >= MOOV.size() - 1 ? block.size() - (MOOV.size() - 1) : 0;
        if (in.eof()) break;
    }
    return !in.bad() ? true : false;
}

}  // namespace vlr::media
