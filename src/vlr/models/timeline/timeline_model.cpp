/*
 * Maps between time and pixels by one linear rule, time = scroll position + pixel * zoom level.
 * Zooming changes both terms together, and the two conversions are inverses of each other.
 */
#include "vlr/models/timeline/timeline_model.h"

#include <algorithm>

namespace vlr::models {

TimelineModel::TimelineModel() : QObject(nullptr) {}

void TimelineModel::set_zoom_level(double zoom) { zoom_level_ = std::max(MIN_ZOOM_LEVEL, zoom); }

void TimelineModel::set_scroll_position(double position) { scroll_position_ = std::max(0.0, position); }

void TimelineModel::set_view_range(double start, double end) { view_range_ = {start, end}; }

void TimelineModel::zoom_at_position(double factor, double cursor_x, double /*view_width*/) {
    // Read before the zoom changes. With scroll 0, zoom 1, cursor 300 and factor 1.5 the cursor
    // time goes from 300 to 450, so the scroll becomes -150 and pixel 300 shows 300 again.
    const double cursor_time = scroll_position_ + zoom_level_ * cursor_x;
    zoom_level_ = std::max(MIN_ZOOM_LEVEL, zoom_level_ * factor);
    const double new_cursor_time = scroll_position_ + zoom_level_ * cursor_x;
    scroll_position_ += cursor_time - new_cursor_time;
}

void TimelineModel::zoom_in_center(double view_width) { zoom_at_position(ZOOM_IN_FACTOR, view_width / 2, view_width); }

void TimelineModel::zoom_out_center(double view_width) {
    zoom_at_position(ZOOM_OUT_FACTOR, view_width / 2, view_width);
}

double TimelineModel::time_to_pixel(double time, double /*view_width*/) const {
    return (time - scroll_position_) / zoom_level_;
}

double TimelineModel::pixel_to_time(double x, double /*view_width*/) const {
    return scroll_position_ + x * zoom_level_;
}

void TimelineModel::reset() {
    zoom_level_ = 1.0;
    scroll_position_ = 0.0;
    // Repeats the header's member initialisers; change both together.
    view_range_ = {0.0, 10.0};
    chat_enabled_ = false;
}

}  // namespace vlr::models
