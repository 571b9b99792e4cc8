/*
 * Runs an encoder on a worker thread that shares a picture queue and a packet list with the caller
 * under one mutex. send() queues pictures, run() codes them in order and publishes their packets,
 * and the take calls empty the list. A null picture ends the stream; an encoder error stops the
 * coding for good and is thrown by the take calls from then on.
 */
#include "splicora/encoder_feeder.h"

#include "splicora/cut_ffmpeg.h"

#include <stdexcept>
#include <utility>

namespace splicora {

// thread_ is the last member declared, so the mutex, queue and flags exist before run() uses them.
EncoderFeeder::EncoderFeeder(AVCodecContext* encoder) : encoder_(encoder), thread_([this] { run(); }) {}

EncoderFeeder::~EncoderFeeder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void EncoderFeeder::send(FramePtr frame) {
    {
        std::lock_guard lock(mutex_);
        if (!frame) sending_end_ = true;
        queue_.push_back(std::move(frame));
    }
    changed_.notify_all();
}

std::size_t EncoderFeeder::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void EncoderFeeder::wait_queued_below(std::size_t most, std::chrono::milliseconds wait) const {
    std::unique_lock lock(mutex_);
    // An error also ends the wait, since nothing leaves the queue after one.
    changed_.wait_for(lock, wait, [&] { return queue_.size() < most || error_ != 0; });
}

bool EncoderFeeder::ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

void EncoderFeeder::throw_if_failed() const {
    if (error_ != 0) cut::check_av(error_, "Encoding failed");
}

std::vector<PacketPtr> EncoderFeeder::take(bool until_end) {
    std::unique_lock lock(mutex_);
    if (until_end) {
        // With no end queued, ended_ would never be set and the wait below could last forever.
        if (!sending_end_) throw std::logic_error("the encoder was not told the end");
        changed_.wait(lock, [&] { return ended_ || error_ != 0; });
    }
    throw_if_failed();
    return std::exchange(packets_, {});
}

std::vector<PacketPtr> EncoderFeeder::take_some(bool& ended, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait, [&] { return !packets_.empty() || ended_ || error_ != 0; });
    throw_if_failed();
    // Read under the same lock as the packets: when it is true, the packets returned are the last
    // ones. After a timeout it is false and the result is empty.
    ended = ended_;
    return std::exchange(packets_, {});
}

void EncoderFeeder::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stop_ || (!queue_.empty() && error_ == 0 && !ended_); });
        if (stop_) return;
        // The picture stays queued while it is sent: it counts as waiting until the encoder has it.
        AVFrame* frame = queue_.front().get();
        // Unlocked so that send() and the take calls need not wait for the encoder. Only this
        // thread pops the queue, so the frame stays alive.
        lock.unlock();
        int r = avcodec_send_frame(encoder_, frame);
        std::vector<PacketPtr> made;
        auto receive = [&](bool all) {
            while (true) {
                PacketPtr packet(av_packet_alloc());
                if (!packet) return AVERROR(ENOMEM);
                const int got = avcodec_receive_packet(encoder_, packet.get());
                if (got == AVERROR(EAGAIN)) return all ? AVERROR(EINVAL) : 0;  // none before the end
                if (got < 0) return got;
                made.push_back(std::move(packet));
            }
        };
        // The encoder accepts no picture until its output is read, so the ready packets are
        // drained and the same picture is sent once more.
        if (r == AVERROR(EAGAIN)) {
            r = receive(false);
            if (r == 0) r = avcodec_send_frame(encoder_, frame);
        }
        bool end = false;
        if (r >= 0 || (r == AVERROR_EOF && !frame)) {
            // After the end, every packet the encoder holds; else those that are ready.
            const int got = receive(!frame);
            if (got == AVERROR_EOF)
                end = true;
            else
                r = got;
        }
        if (r == AVERROR_EOF && frame) r = AVERROR(EINVAL);  // a picture after the end
        lock.lock();
        for (auto& p : made) packets_.push_back(std::move(p));
        queue_.pop_front();
        if (r < 0 && !end) error_ = r;
        if (end) ended_ = true;
        lock.unlock();
        changed_.notify_all();
        lock.lock();
    }
}

}  // namespace splicora
