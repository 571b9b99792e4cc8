// The mixed audio track of an export: the level-weighted sum of several source audio tracks,
// resampled to one mixing rate, converted to one channel layout and encoded into a new output
// audio stream; and the silence of the same shape for a joined file that has none of the tracks.
//
//     auto setup = create_mix_audio_stream(output, settings);         // before the header
//     MixAudioGenerator mix(setup, {{&reader0, 1.0}, {&reader1, 0.5}});
//     for (const auto& cut : cut_segments) mux(mix.segment(cut));     // after the header
//     mux(mix.finish());                                              // what is still buffered
//     mux(setup.encoder->drain());                                    // once, before the trailer
//
// Several generators may feed one stream in turn (one per joined file): each starts at the pts
// where its predecessor stopped, and the encoder keeps the samples that do not fill a whole codec
// frame until the next generator's audio or the drain. Everything runs on the export thread.
#pragma once

#include "splicora/splicora.h"
#include "vlr/media/audio_reader.h"
#include "vlr/media/audio_utils.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlr::exporting {

// Seconds of buffered audio above which a segment call encodes the buffer.
inline constexpr double BUFFER_FLUSH_THRESHOLD = 5.0;
inline constexpr int DEFAULT_MIX_SAMPLE_RATE = 48000;
inline constexpr char DEFAULT_MIX_LAYOUT[] = "stereo";

// Whether the encoder writes lossless audio (FLAC, PCM): it takes no bit rate.
bool is_lossless_codec(const std::string& codec);
// The bit rate an export gives that encoder for `channels` channels: 192 kb/s (AAC, MP3, AC-3,
// MP2) or 128 kb/s (Opus, Vorbis) per stereo pair, at least one pair; 0 for lossless codecs.
std::int64_t default_audio_bitrate(const std::string& codec, int channels);

// Feeds planar float frames of any length to one output audio encoder: converts them to the
// encoder's sample format, cuts them to its frame size and keeps the remainder for the next call.
class MixAudioEncoder {
public:
    MixAudioEncoder(splicora::OutputContainer& output, AVStream* stream, int sample_rate, std::string layout);
    ~MixAudioEncoder();
    MixAudioEncoder(const MixAudioEncoder&) = delete;
    MixAudioEncoder& operator=(const MixAudioEncoder&) = delete;

    // The encoder's time base (1 / sample rate).
    splicora::Fraction time_base() const;
    // Encodes `samples` (rows = the layout's channels, at the mixing rate) stamped `pts` in the
    // encoder's time base; returns the packets that are ready. Throws when the encoder is drained.
    splicora::PacketList encode(const media::SampleMatrix& samples, std::int64_t pts);
    // The remainder as a last (padded when the codec needs whole frames) frame, then the encoder's
    // delayed packets. Later calls return nothing.
    splicora::PacketList drain();

private:
    struct State;
    std::unique_ptr<State> state_;
};

struct MixAudioStreamSetup {
    AVStream* out_stream = nullptr;  // owned by the output container
    int sample_rate = DEFAULT_MIX_SAMPLE_RATE;
    std::string layout = DEFAULT_MIX_LAYOUT;
    std::shared_ptr<MixAudioEncoder> encoder;  // shared by every generator of the stream
};

// Adds the mixed stream to `output` (before its header is written): the settings' codec, bit rate,
// sample rate (48000 when absent or 0) and channels ("stereo" when absent or empty).
MixAudioStreamSetup create_mix_audio_stream(splicora::OutputContainer& output,
                                            const splicora::AudioExportSettings& export_settings);

// A source track and its gain.
using MixSource = std::pair<media::AudioReader*, double>;

// The number of samples a cut segment has at `rate`: its duration as a double times the rate,
// rounded half to even.
std::size_t segment_sample_count(const splicora::CutSegment& cut_segment, int rate);

// What the two generators share: the buffer, its flush rule and the running pts.
class BufferedMixStream : public splicora::StreamGenerator {
public:
    splicora::PacketList finish() override;
    // The pts of the next frame in the encoder's time base; after finish, where the next
    // generator on the stream starts.
    double pts() const { return pts_; }

protected:
    BufferedMixStream(MixAudioStreamSetup setup, std::int64_t initial_pts, bool drain_at_finish);
    splicora::PacketList append_and_maybe_flush(media::SampleMatrix block);
    splicora::PacketList flush_buffer();

    MixAudioStreamSetup setup_;

private:
    std::vector<media::SampleMatrix> buffer_;
    double pts_;
    bool drain_at_finish_;
};

// Fills the mixed stream with silence, segment by segment.
class SilenceAudioGenerator : public BufferedMixStream {
public:
    explicit SilenceAudioGenerator(MixAudioStreamSetup setup, std::int64_t initial_pts = 0,
                                   bool drain_at_finish = false);
    splicora::PacketList segment(const splicora::CutSegment& cut_segment) override;

private:
    int n_channels_;
};

// Fills the mixed stream with the sum of its sources, segment by segment. Every source's block is
// resampled to the mixing rate when needed and forced to the segment's sample count before it is
// added, so tracks of different rates always line up. The readers stay owned by the caller.
// With `drain_at_finish` (one generator per stream, as in a single-file export) finish also
// drains the encoder.
class MixAudioGenerator : public BufferedMixStream {
public:
    MixAudioGenerator(MixAudioStreamSetup setup, std::vector<MixSource> audio_readers, std::int64_t initial_pts = 0,
                      bool drain_at_finish = false);
    splicora::PacketList segment(const splicora::CutSegment& cut_segment) override;

private:
    std::vector<MixSource> audio_readers_;
};

// `block` with exactly `samples` columns: longer rows are cut, shorter ones repeat their last value.
media::SampleMatrix force_sample_count(media::SampleMatrix block, std::size_t samples);

}  // namespace vlr::exporting
