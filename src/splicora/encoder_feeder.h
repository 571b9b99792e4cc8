// Feeds an encoder from a thread of its own: the caller queues pictures and takes the packets that
// came of them, and does not wait for the encoder's frame threads while it decodes and copies.
#pragma once

#include "splicora/ffmpeg_raii.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace splicora {

class EncoderFeeder {
public:
    // `encoder` is opened and outlives the feeder; while the feeder lives, only it calls into the
    // encoder (the caller may read its settings).
    explicit EncoderFeeder(AVCodecContext* encoder);
    // Stops after the call under way; pictures still queued are not coded.
    ~EncoderFeeder();
    EncoderFeeder(const EncoderFeeder&) = delete;
    EncoderFeeder& operator=(const EncoderFeeder&) = delete;

    AVCodecContext* encoder() const { return encoder_; }
    // Queues a picture (null: the end of the pictures, after which the encoder gives all it holds).
    void send(FramePtr frame);
    // The pictures queued and not yet taken by the encoder (the one it is taking counts).
    std::size_t queued() const;
    // Waits until fewer than `most` pictures are queued, or for `wait` at the most.
    void wait_queued_below(std::size_t most, std::chrono::milliseconds wait) const;
    // The packets made so far, in order; with `until_end`, waits until the encoder has given all
    // (after send(nullptr)). Throws what the encoder failed with, as "Encoding failed".
    std::vector<PacketPtr> take(bool until_end);
    // Waits for at least one packet or the end, then takes what there is; `ended` tells whether
    // the encoder has given all.
    std::vector<PacketPtr> take_some(bool& ended, std::chrono::milliseconds wait);
    bool ended() const;

private:
    void run();
    void throw_if_failed() const;

    AVCodecContext* encoder_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<FramePtr> queue_;  // null: the end
    bool sending_end_ = false;    // the end is queued or being sent
    bool ended_ = false;
    bool stop_ = false;
    int error_ = 0;
    std::vector<PacketPtr> packets_;
    std::thread thread_;
};

}  // namespace splicora
