// The per-track user settings of the audio tracks shown in the timeline, the global mix level and
// the user's overrides for an export's mixed audio track; turns them into the mix levels that audio
// preview and export use, and reads and writes the project file's "timeline" section.
//
// GUI thread only, no locks; listeners run inside the emitting call.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vlr/core/json_io.h"
#include "vlr/models/media/track_state.h"

namespace vlr::models {

// The level per track: entry i is 0.0 when track i is muted, else its volume x the global level.
struct MixInfo {
    QList<double> track_levels;
    friend bool operator==(const MixInfo&, const MixInfo&) = default;
};

inline constexpr const char* MIX_MODE_AUTO = "auto";
inline constexpr const char* MIX_MODE_MANUAL = "manual";

// The user's settings for the mixed audio track of an export; in memory only. A none override
// means the export's automatic value.
struct AudioMixUISettings {
    QString mode = MIX_MODE_AUTO;  // "auto" or "manual"
    std::optional<QString> codec;
    std::optional<int> sample_rate;
    std::optional<QString> channels;
    std::optional<int> bitrate;
};

// Keys of the "timeline" section.
inline constexpr const char* TIMELINE_GLOBAL_MIX_LEVEL_KEY = "global_mix_level";
inline constexpr const char* TIMELINE_TRACKS_KEY = "tracks";
inline constexpr const char* TIMELINE_MUTED_KEY = "muted";
inline constexpr const char* TIMELINE_VOLUME_KEY = "volume";
inline constexpr const char* TIMELINE_COLOR_KEY = "color";
inline constexpr const char* TIMELINE_SELECTED_KEY = "selected_for_transcript";
inline constexpr const char* TIMELINE_LABEL_KEY = "label";
inline constexpr const char* TIMELINE_COLLAPSED_KEY = "collapsed";

inline constexpr double GLOBAL_MIX_LEVEL_MIN = 0.0;
inline constexpr double GLOBAL_MIX_LEVEL_MAX = 4.0;

class AudioTracksModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList tracks READ tracks NOTIFY tracks_changed)

public:
    // Track index -> state, in insertion order.
    using TrackStateMap = std::vector<std::pair<int, std::shared_ptr<TrackState>>>;

    // The seven default track colours; tracks from the seventh on take the last one.
    static const std::array<QColor, 7> DEFAULT_COLORS;

    AudioTracksModel();

    const TrackStateMap& track_states() const { return track_states_; }
    double global_mix_level() const { return global_mix_level_; }
    // The live record (not a copy).
    const AudioMixUISettings& mix_ui_settings() const { return mix_ui_settings_; }

    // The track states (as QObject pointers) in ascending index order.
    QVariantList tracks() const;

    // The state of `index`, created when new (colour from DEFAULT_COLORS, only track 0 selected for
    // transcription); an existing index is returned unchanged without a signal.
    std::shared_ptr<TrackState> add_track(int index);
    void clear_tracks();
    std::shared_ptr<TrackState> get_track_state(int index) const;

    // These six do nothing for an index without a state.
    void set_track_muted(int index, bool muted);
    void set_track_volume(int index, double volume);
    void set_track_color(int index, const std::optional<QColor>& color);
    void set_track_transcript_selection(int index, bool selected);
    void set_track_label(int index, const QString& label);
    void set_track_collapsed(int index, bool collapsed);
    void reset_all_tracks();

    // Stores the level clamped to 0.0 .. 4.0 (NaN gives 4.0) and always signals.
    void set_global_mix_level(double level);

    // The current levels; also writes every state's level_ignoring_mute.
    MixInfo generate_mix_info();

    void set_mix_mode(const QString& mode);
    void set_mix_codec(const std::optional<QString>& codec);
    void set_mix_sample_rate(std::optional<int> rate);
    void set_mix_channels(const std::optional<QString>& channels);
    void set_mix_bitrate(std::optional<int> bitrate);

    // The "timeline" section of the project file.
    Json serialize_state() const;
    // Applies a "timeline" section through the public setters (so their signals follow); never
    // creates or removes a track; bad values are replaced or skipped silently.
    void apply_state(const Json& state);

signals:
    void mix_changed(const vlr::models::MixInfo& mix);
    void mix_ready(const vlr::models::MixInfo& mix);
    void levels_changed(const QList<double>& levels);
    void tracks_changed();
    void track_updated(int index);
    void global_mix_changed(double level);
    void mix_settings_changed();

private:
    void emit_mix_change();
    TrackState* find(int index) const;

    TrackStateMap track_states_;
    double global_mix_level_ = 1.0;
    AudioMixUISettings mix_ui_settings_;
};

}  // namespace vlr::models

Q_DECLARE_METATYPE(vlr::models::MixInfo)
