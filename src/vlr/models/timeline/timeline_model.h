// The view state of the timeline (seconds per pixel, the time at the left edge, the
// visible range, the chat visualisation flag) with time <-> pixel conversions. The timeline backend
// owns one and mirrors its viewport into it. Plain values, no signals; GUI thread only.
#pragma once

#include <QObject>

#include <utility>

namespace vlr::models {

class TimelineModel : public QObject {
    Q_OBJECT
public:
    // Lowest zoom level kept, seconds per pixel.
    static constexpr double MIN_ZOOM_LEVEL = 0.0001;
    static constexpr double ZOOM_IN_FACTOR = 2.0 / 3.0;
    static constexpr double ZOOM_OUT_FACTOR = 1.5;

    TimelineModel();

    double zoom_level() const { return zoom_level_; }
    double scroll_position() const { return scroll_position_; }
    const std::pair<double, double>& view_range() const { return view_range_; }
    bool chat_enabled() const { return chat_enabled_; }

    // max(0.0001, zoom).
    void set_zoom_level(double zoom);
    // max(0.0, position).
    void set_scroll_position(double position);
    // Stored as given.
    void set_view_range(double start, double end);
    // Scales the zoom by `factor` (above 1 zooms out) keeping the time under `cursor_x` (pixels from
    // the left edge) in place; the scroll position may become negative. `view_width` is not used.
    void zoom_at_position(double factor, double cursor_x, double view_width);
    void zoom_in_center(double view_width);
    void zoom_out_center(double view_width);
    double time_to_pixel(double time, double view_width) const;
    double pixel_to_time(double x, double view_width) const;
    void enable_chat_visualization(bool enabled) { chat_enabled_ = enabled; }
    // Back to the constructor's values.
    void reset();

private:
    double zoom_level_ = 1.0;
    double scroll_position_ = 0.0;
    std::pair<double, double> view_range_{0.0, 10.0};
    bool chat_enabled_ = false;
};

}  // namespace vlr::models
