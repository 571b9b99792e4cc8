// The contracts between the cutting engine's driver and the producers of output packets, the
// progress consumer and the party that may stop a run; and the output container they all write to.
#pragma once

#include "splicora/export_plan.h"
#include "splicora/ffmpeg_raii.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVOutputFormat;
struct AVStream;
struct AVCodecContext;

namespace splicora {

// Default text of the container metadata entry "ENCODED_BY"; the application passes its own
// ("Vellaro " + its version) through the engine's arguments.
inline constexpr const char* DEFAULT_ENCODED_BY = "Vellaro " VLR_APP_VERSION;

using PacketList = std::vector<PacketPtr>;

// A producer of the packets of one output stream (or several). A generator lives for one output
// file: it receives every cut segment of that file in timeline order, then one finish().
// The returned packets carry the index of their output stream, their pts/dts/duration and their
// own time base (a zero time base means "the stream's"); ownership passes to the caller.
class StreamGenerator {
public:
    virtual ~StreamGenerator() = default;
    virtual PacketList segment(const CutSegment& cut_segment) = 0;
    virtual PacketList finish() = 0;
};

class OutputContainer;

// Called once per output file with the open output (header not yet written); creates its streams
// and returns the generator that fills them.
using StreamGeneratorFactory = std::function<std::unique_ptr<StreamGenerator>(OutputContainer&)>;

// Qt defines `emit` as an empty macro; keep the operation's name usable from Qt code.
#pragma push_macro("emit")
#undef emit
class ProgressCallback {
public:
    virtual ~ProgressCallback() = default;
    virtual void emit(long long value) = 0;
};
#pragma pop_macro("emit")

// A progress callback made from a function (so that Qt code need not spell the operation).
class ProgressFunction : public ProgressCallback {
public:
    explicit ProgressFunction(std::function<void(long long)> function) : function_(std::move(function)) {}
#pragma push_macro("emit")
#undef emit
    void emit(long long value) override {
        if (function_) function_(value);
    }
#pragma pop_macro("emit")

private:
    std::function<void(long long)> function_;
};

// Written by any thread (the owner asks the run to stop), read by the engine without a lock.
class CancelObject {
public:
    std::atomic<bool> cancelled{false};
};

// Thrown inside the engine once the run's cancel flag is found set: the run stops where it is,
// flushes no encoder, finishes no file, and ends with CutOutcome::CANCELLED.
class CutCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The export was cancelled"; }
};

// Throws CutCancelled when `cancel` is set (a null flag never is).
inline void throw_if_cancelled(const CancelObject* cancel) {
    if (cancel && cancel->cancelled.load(std::memory_order_relaxed)) throw CutCancelled();
}

// One output media file being written: the FFmpeg muxer context plus the encoders attached to its
// streams. Encoders that are not yet open are opened (with their options) when the header is
// written, and their parameters are then copied onto their streams.
class OutputContainer {
public:
    // Opens `path` for writing. `format_name` names the muxer; empty lets FFmpeg guess it from
    // `name_for_guess` (or from `path` when that is empty).
    OutputContainer(const std::string& path, const std::string& format_name = {},
                    const std::string& name_for_guess = {});
    ~OutputContainer();
    OutputContainer(const OutputContainer&) = delete;
    OutputContainer& operator=(const OutputContainer&) = delete;

    AVFormatContext* get() const { return ctx_.get(); }
    const AVOutputFormat* format() const;
    // The muxer's short name in lower case ("" when it has none).
    std::string container_name() const;
    const std::string& path() const { return path_; }

    // A new stream whose codec parameters are copied from `tmpl` (no encoder).
    AVStream* add_template_stream(const AVStream* tmpl);
    // A new stream fed by an encoder: the encoder of exactly `codec_name`, else FFmpeg's default
    // encoder of the codec of that name. The encoder context is owned by the container.
    AVStream* add_encoder_stream(const std::string& codec_name);
    // The encoder attached to a stream (nullptr for template streams) and its option dictionary,
    // which is applied when the encoder is opened at header time.
    AVCodecContext* encoder_of(const AVStream* stream) const;
    std::map<std::string, std::string>& encoder_options(const AVStream* stream);

    // Opens every encoder not yet open, then writes the header with the given muxer options.
    void write_header(const std::map<std::string, std::string>& options);
    bool header_written() const { return header_written_; }

    // Writes one packet: non-video packets get dts = pts; timestamps are converted from the
    // packet's own time base (the stream's when it has none) to the stream's, `time_offset` on
    // (see set_time_offset); interleaved write.
    void mux(PacketPtr packet);
    // Seconds every stream's times are moved on by, the same for all (before the first packet).
    void set_time_offset(Fraction seconds) { time_offset_ = std::move(seconds); }

    // Writes the trailer (when the header was written) and closes the file.
    void close();

private:
    struct Encoder {
        AVStream* stream = nullptr;
        CodecContextPtr context;
        std::map<std::string, std::string> options;
    };
    Encoder* find_encoder(const AVStream* stream) const;

    std::string path_;
    std::string display_name_;  // the name errors give: the user's target, not a temporary file
    OutputFormatContextPtr ctx_;
    std::vector<std::unique_ptr<Encoder>> encoders_;
    bool header_written_ = false;
    bool closed_ = false;
    std::vector<std::int64_t> last_dts_;  // per output stream: the last non-video dts written
    // Per output stream: the samples its times are written ahead of where its packets play
    // (an encoded Opus stream's codec delay in Matroska).
    std::vector<std::int64_t> written_ahead_;
    Fraction time_offset_;
};

}  // namespace splicora
