#include "splicora/opus_seam.h"

#include "splicora/opus_packet.h"

#include <opus.h>

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace splicora {

namespace {

constexpr int RATE = 48000;
// The longest frame made: the source's usual one.
constexpr std::int64_t FULL_FRAME = 960;  // 20 ms
// The longest sound an Opus packet decodes to (120 ms).
constexpr int MAX_PACKET_SAMPLES = 5760;
constexpr int MAX_PACKET_BYTES = 1275 * 3;
// Sound decoded before the sound used, so that the decoder has settled as a player's has.
constexpr std::int64_t DECODER_SETTLE_SAMPLES = 3840;  // 80 ms
// Sound the encoder is given before the packets wanted, so that what it predicts from the frames
// before (energies, pitch, the overlap of its transforms) follows the source as its own coding did.
constexpr std::int64_t ENCODER_WARM_UP_SAMPLES = 4800;  // 100 ms
// The bit rate of the packets encoded again: twice the source's, so that coding the sound a second
// time adds less noise than the source's coding has, within what Opus gives a channel.
constexpr std::int64_t RATE_FACTOR = 2;
constexpr std::int64_t MIN_CHANNEL_BIT_RATE = 32000;
constexpr std::int64_t MAX_CHANNEL_BIT_RATE = 256000;
// The fades into and out of the silence left where neither side of a seam keeps sound.
constexpr std::int64_t FADE_SAMPLES = RATE / 4000;
// The encoder takes the lowest frequencies off its input with a one-pole high-pass at 3 Hz
// (y = x - m, m += c * (x - m), c = 6.3 * 3 Hz / rate), its memory empty when it is made. The
// sound to encode again was already filtered so when the source was coded: filtered a second
// time, its swells below some 20 Hz come back lower and later, an error of up to half the sound
// on loud low noise, whatever the bit rate.
constexpr float DC_REJECT_COEFFICIENT = 6.3f * 3.0f / static_cast<float>(RATE);
// The loudest sample the encoder takes in as it is (twice full scale; it clips beyond).
constexpr float MAX_ENCODER_INPUT = 2.0f;

struct DecoderDeleter {
    void operator()(OpusDecoder* d) const { opus_decoder_destroy(d); }
};
struct EncoderDeleter {
    void operator()(OpusEncoder* e) const { opus_encoder_destroy(e); }
};

// The audio bandwidth a packet is coded with, from its table-of-contents byte.
int packet_bandwidth(const AVPacket* packet) {
    const int config = packet->data[0] >> 3;
    if (config < 12) {
        static constexpr int SILK[3] = {OPUS_BANDWIDTH_NARROWBAND, OPUS_BANDWIDTH_MEDIUMBAND, OPUS_BANDWIDTH_WIDEBAND};
        return SILK[config / 4];
    }
    if (config < 16) return config < 14 ? OPUS_BANDWIDTH_SUPERWIDEBAND : OPUS_BANDWIDTH_FULLBAND;
    static constexpr int CELT[4] = {OPUS_BANDWIDTH_NARROWBAND, OPUS_BANDWIDTH_WIDEBAND, OPUS_BANDWIDTH_SUPERWIDEBAND,
                                    OPUS_BANDWIDTH_FULLBAND};
    return CELT[(config - 16) / 4];
}

// Decodes source packets [from, end) one after another, as a player does; keeps the sound of those
// from `kept` on (interleaved). Absent when a packet does not decode to the length it declares.
std::optional<std::vector<float>> decode(const AudioTrack& track, int channels, std::size_t from, std::size_t kept,
                                         std::size_t end) {
    int error = OPUS_OK;
    const std::unique_ptr<OpusDecoder, DecoderDeleter> decoder(opus_decoder_create(RATE, channels, &error));
    if (!decoder || error != OPUS_OK) return std::nullopt;
    std::vector<float> frame(static_cast<std::size_t>(MAX_PACKET_SAMPLES * channels));
    std::vector<float> out;
    for (std::size_t i = from; i < end; ++i) {
        const PacketView view = track.packets[i];
        if (!view->data || view->size <= 0) return std::nullopt;
        const int n = opus_decode_float(decoder.get(), view->data, view->size, frame.data(), MAX_PACKET_SAMPLES, 0);
        if (n <= 0 || n != opus_packet_samples(view.get())) return std::nullopt;
        if (i >= kept) out.insert(out.end(), frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n) * channels);
    }
    return out;
}

// The first packet before `index` from which the packets up to it play at least `samples`; 0 where
// the track's start comes first.
std::size_t back_by(const AudioTrack& track, std::size_t index, std::int64_t samples) {
    std::int64_t have = 0;
    while (index > 0 && have < samples) {
        --index;
        const PacketView view = track.packets[index];
        have += opus_packet_samples(view.get());
    }
    return index;
}

// Frames of Opus's lengths that add up to `samples` (a whole number of steps): whole frames, the
// shorter ones that make the rest put in after the first `whole_first` whole frames.
std::vector<int> frames_of(std::int64_t samples, std::int64_t whole_first) {
    std::vector<int> frames;
    const std::int64_t whole = samples / FULL_FRAME;
    std::int64_t rest = samples % FULL_FRAME;
    const std::int64_t first = std::clamp<std::int64_t>(whole_first, 0, whole);
    for (std::int64_t k = 0; k < first; ++k) frames.push_back(static_cast<int>(FULL_FRAME));
    for (std::int64_t f = FULL_FRAME / 2; f >= OPUS_FRAME_STEP_SAMPLES; f /= 2)
        if (rest >= f) {
            frames.push_back(static_cast<int>(f));
            rest -= f;
        }
    for (std::int64_t k = first; k < whole; ++k) frames.push_back(static_cast<int>(FULL_FRAME));
    return frames;
}

}  // namespace

std::optional<std::vector<PacketPtr>> encode_opus_seam(const AudioTrack& track, const OpusSeam& seam) {
    const AVCodecParameters* par = track.av_stream->codecpar;
    const int channels = par->ch_layout.nb_channels;
    // Mono and stereo only (channel mapping family 0): others are coded as several streams.
    if (par->codec_id != AV_CODEC_ID_OPUS || par->sample_rate != RATE || channels < 1 || channels > 2)
        return std::nullopt;
    if (par->extradata && par->extradata_size >= 19 && par->extradata[18] != 0) return std::nullopt;
    if (seam.length <= 0 || seam.length % OPUS_FRAME_STEP_SAMPLES != 0 || seam.trim < 0 ||
        seam.trim >= OPUS_FRAME_STEP_SAMPLES)
        return std::nullopt;
    const std::size_t count = std::min<std::size_t>(track.packets.size(), track.frame_times_pts.size());
    if (seam.before_first >= count || seam.after_first >= count || seam.after_first == 0) return std::nullopt;

    int error = OPUS_OK;
    const std::unique_ptr<OpusEncoder, EncoderDeleter> encoder(
        opus_encoder_create(RATE, channels, OPUS_APPLICATION_AUDIO, &error));
    if (!encoder || error != OPUS_OK) return std::nullopt;
    opus_int32 lookahead = 0;
    if (opus_encoder_ctl(encoder.get(), OPUS_GET_LOOKAHEAD(&lookahead)) != OPUS_OK || lookahead < 0)
        return std::nullopt;

    // The sound before the seam: the encoder's warm-up, then the source's sound from the seam's
    // first packet on, over the whole seam.
    const std::size_t warm_first = back_by(track, seam.before_first, ENCODER_WARM_UP_SAMPLES);
    std::size_t before_end = seam.before_first;
    for (std::int64_t have = 0; before_end < count && have < seam.length; ++before_end) {
        const PacketView view = track.packets[before_end];
        have += opus_packet_samples(view.get());
    }
    const auto before =
        decode(track, channels, back_by(track, warm_first, DECODER_SETTLE_SAMPLES), warm_first, before_end);
    // The sound after it: the source's up to the packet copied after the seam, over the whole seam,
    // and on past that packet's start as far as the encoder looks ahead.
    const std::size_t after_from = back_by(track, seam.after_first, seam.length);
    std::size_t after_end = seam.after_first;
    for (std::int64_t have = 0; after_end < count && have < lookahead + FULL_FRAME; ++after_end) {
        const PacketView view = track.packets[after_end];
        have += opus_packet_samples(view.get());
    }
    const auto after =
        decode(track, channels, back_by(track, after_from, DECODER_SETTLE_SAMPLES), after_from, after_end);
    if (!before || !after) return std::nullopt;

    std::int64_t warm_up = 0;  // samples before the seam's first packet
    for (std::size_t i = warm_first; i < seam.before_first; ++i) {
        const PacketView view = track.packets[i];
        warm_up += opus_packet_samples(view.get());
    }
    std::int64_t after_to_first = 0;  // samples of `after` before the packet copied after the seam
    for (std::size_t i = after_from; i < seam.after_first; ++i) {
        const PacketView view = track.packets[i];
        after_to_first += opus_packet_samples(view.get());
    }
    const auto ch = static_cast<std::int64_t>(channels);
    const auto before_samples = static_cast<std::int64_t>(before->size()) / ch;
    const auto after_samples = static_cast<std::int64_t>(after->size()) / ch;
    const std::int64_t tail = after_samples - after_to_first;
    // The samples the packets made play: all of theirs, but those the last one drops at its end.
    const std::int64_t played = seam.length - seam.trim;
    if (after_to_first < played || tail < lookahead || before_samples < warm_up) return std::nullopt;

    // Where the sound changes over (samples from the seam's first packet): where both sides keep
    // sound, at the place asked for; else the sound before ends where its kept sound does and the
    // sound after starts where its own does, silent between.
    const std::int64_t kept_end =
        std::clamp<std::int64_t>(seam.kept_end, 0, std::min(before_samples - warm_up, played));
    const std::int64_t kept_start = std::clamp<std::int64_t>(seam.kept_start, 0, played);
    const std::int64_t before_to = kept_start <= kept_end ? std::clamp(seam.change_at, kept_start, kept_end) : kept_end;
    const std::int64_t after_from_sample = std::max(before_to, kept_start);

    // What the packets made are to play, the warm-up before it and the sound after it.
    const std::int64_t heard = warm_up + played + tail;
    std::vector<float> sound(static_cast<std::size_t>(heard * ch), 0.0f);
    const auto at = [&](std::int64_t sample) { return static_cast<std::size_t>(sample * ch); };
    std::copy(before->begin(), before->begin() + static_cast<std::ptrdiff_t>(at(warm_up + before_to)), sound.begin());
    const std::int64_t after_shift = after_to_first - played;  // `after` sample of a seam sample
    std::copy(after->begin() + static_cast<std::ptrdiff_t>(at(after_shift + after_from_sample)), after->end(),
              sound.begin() + static_cast<std::ptrdiff_t>(at(warm_up + after_from_sample)));
    if (after_from_sample > before_to) {
        for (std::int64_t i = 0; i < FADE_SAMPLES; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(FADE_SAMPLES);
            const std::int64_t out = warm_up + before_to - 1 - i;
            const std::int64_t in = warm_up + after_from_sample + i;
            for (std::int64_t c = 0; c < ch; ++c) {
                if (out >= 0) sound[at(out) + static_cast<std::size_t>(c)] *= gain;
                if (in < heard) sound[at(in) + static_cast<std::size_t>(c)] *= gain;
            }
        }
    }

    // The samples the last packet drops are coded at the end of the packets made, before the
    // sound of the packet copied after them: unheard, they lead from the sound played last over to
    // the sound that packet goes on from, fading from the one to the other so that the coding
    // sees no jump.
    if (seam.trim > 0) {
        const std::int64_t from = warm_up + played;
        std::vector<float> hidden(static_cast<std::size_t>(seam.trim * ch));
        for (std::int64_t i = 0; i < seam.trim; ++i) {
            const float w = static_cast<float>(i + 1) / static_cast<float>(seam.trim + 1);
            for (std::int64_t c = 0; c < ch; ++c) {
                const auto k = static_cast<std::size_t>(c);
                const float going_on = from + i < heard ? sound[at(from + i) + k] : 0.0f;
                hidden[at(i) + k] = (1.0f - w) * going_on + w * sound[at(from + i - seam.trim) + k];
            }
        }
        sound.insert(sound.begin() + static_cast<std::ptrdiff_t>(at(from)), hidden.begin(), hidden.end());
    }
    const std::int64_t total = heard + seam.trim;

    // The encoder is given the sound its high-pass turns back into the sound wanted (its inverse,
    // from its first input sample on: x = y + m, m += c * y), so that the packets made play the
    // source's sound down to its lowest frequencies from the first packet on. (Sound that holds
    // a steady offset, which the source's coding would have taken off, builds up there: beyond
    // what the encoder takes in, it is encoded as it is.)
    std::vector<float> restored = sound;
    float loudest = 0.0f;
    for (std::int64_t c = 0; c < ch; ++c) {
        float memory = 0.0f;
        for (std::int64_t i = lookahead; i < total; ++i) {
            float& sample = restored[at(i) + static_cast<std::size_t>(c)];
            const float wanted = sample;
            sample = wanted + memory;
            memory += DC_REJECT_COEFFICIENT * wanted;
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    if (loudest < MAX_ENCODER_INPUT) sound = std::move(restored);

    // The source's bit rate, from the bytes of the packets around the seam.
    std::int64_t bytes = 0;
    std::int64_t samples = 0;
    for (std::size_t i = warm_first; i < after_end; ++i) {
        const PacketView view = track.packets[i];
        bytes += view->size;
        samples += opus_packet_samples(view.get());
    }
    const std::int64_t source_rate = samples > 0 ? bytes * 8 * RATE / samples : 0;
    const auto bit_rate = static_cast<opus_int32>(
        std::clamp(source_rate * RATE_FACTOR, MIN_CHANNEL_BIT_RATE * ch, MAX_CHANNEL_BIT_RATE * ch));
    const PacketView first_view = track.packets[seam.before_first];
    if (opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(bit_rate)) != OPUS_OK ||
        opus_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(10)) != OPUS_OK ||
        opus_encoder_ctl(encoder.get(), OPUS_SET_MAX_BANDWIDTH(packet_bandwidth(first_view.get()))) != OPUS_OK)
        return std::nullopt;

    // A packet the encoder makes plays its input `lookahead` samples later: the input is the sound
    // that far ahead, so that each packet plays the sound of its own place.
    std::vector<int> frames = frames_of(warm_up, warm_up / FULL_FRAME);
    const std::size_t wanted_from = frames.size();
    for (const int f : frames_of(seam.length, before_to / FULL_FRAME)) frames.push_back(f);
    std::vector<PacketPtr> out;
    std::vector<unsigned char> buffer(MAX_PACKET_BYTES);
    std::int64_t position = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const int f = frames[k];
        if (position + lookahead + f > total) return std::nullopt;
        // The player's decoder comes to the first packet made from the source's packets, not from
        // those of the warm-up: that packet is coded without what a frame predicts from the one
        // before it (its band energies, its pitch filter), where the two codings differ.
        if (k == wanted_from || k == wanted_from + 1) {
            const opus_int32 independent = k == wanted_from ? 1 : 0;
            if (opus_encoder_ctl(encoder.get(), OPUS_SET_PREDICTION_DISABLED(independent)) != OPUS_OK)
                return std::nullopt;
        }
        const int size = opus_encode_float(encoder.get(), sound.data() + at(position + lookahead), f, buffer.data(),
                                           static_cast<opus_int32>(buffer.size()));
        position += f;
        if (size <= 0) return std::nullopt;
        if (k < wanted_from) continue;
        if (opus_packet_get_nb_samples(buffer.data(), size, RATE) != f) return std::nullopt;
        PacketPtr packet = make_packet();
        if (av_new_packet(packet.get(), size) < 0) throw std::bad_alloc();
        std::memcpy(packet->data, buffer.data(), static_cast<std::size_t>(size));
        out.push_back(std::move(packet));
    }
    if (seam.trim > 0) {
        // Matroska's discard padding: the samples a decoder drops at the end of the last packet.
        if (out.empty() || seam.trim >= opus_packet_samples(out.back().get())) return std::nullopt;
        std::uint8_t* skip = av_packet_new_side_data(out.back().get(), AV_PKT_DATA_SKIP_SAMPLES, 10);
        if (!skip) throw std::bad_alloc();
        AV_WL32(skip, 0);
        AV_WL32(skip + 4, static_cast<std::uint32_t>(seam.trim));
        skip[8] = 0;
        skip[9] = 0;
    }
    return out;
}

}  // namespace splicora
