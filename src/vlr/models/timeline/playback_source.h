// What the timeline backend follows of the playback model: the playhead position and the A/B loop
// range with its on/off state, each with a change signal emitted on the GUI thread. The playback
// model derives from it; a model that offers no loop reports looping off and no range.
#pragma once

#include <QObject>

#include <optional>
#include <utility>

namespace vlr::models {

class PlaybackSource : public QObject {
    Q_OBJECT
public:
    using LoopRange = std::optional<std::pair<double, double>>;

    explicit PlaybackSource(QObject* parent = nullptr) : QObject(parent) {}

    // Global seconds.
    virtual double get_playback_position() const = 0;
    virtual bool is_loop_enabled() const { return false; }
    // (start, end) in global seconds, or none.
    virtual LoopRange get_loop_range() const { return std::nullopt; }

signals:
    void playback_position_changed(double position);
    void loop_range_changed(const vlr::models::PlaybackSource::LoopRange& loop_range);
    void loop_enabled_changed(bool enabled);
};

}  // namespace vlr::models
