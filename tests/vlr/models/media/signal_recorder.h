// Records the signals of an AudioTracksModel and of TrackStates, in emission order, as text.
#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "support/signal_recorder.h"
#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/media/track_state.h"

namespace vlr::test {

// QString::number without a format keeps six significant digits and drops trailing zeros, so
// levels 1.0 and 0.5 read "[1,0.5]" and an empty list reads "[]". Levels that differ only past the
// sixth digit give the same text, so a test comparing records can't tell them apart.
inline std::string levels_text(const QList<double>& levels) {
    std::string s = "[";
    for (qsizetype i = 0; i < levels.size(); ++i) s += (i ? "," : "") + QString::number(levels[i]).toStdString();
    return s + "]";
}

// Watches an AudioTracksModel and TrackStates.
class MediaSignals : public SignalRecorder {
public:
    // The prefix is built once, from the index at the time of the call, so a muted change on index
    // 0 is recorded as "state0.mutedChanged". Two watched states with the same index would be
    // indistinguishable in the record.
    void watch(models::TrackState* state) {
        const std::string p = "state" + std::to_string(state->_get_index()) + ".";
        on(state, &models::TrackState::volumeChanged, p + "volumeChanged");
        on(state, &models::TrackState::mutedChanged, p + "mutedChanged");
        on(state, &models::TrackState::colorChanged, p + "colorChanged");
        on(state, &models::TrackState::selectedForTranscriptChanged, p + "selectedForTranscriptChanged");
        on(state, &models::TrackState::labelChanged, p + "labelChanged");
        on(state, &models::TrackState::collapsedChanged, p + "collapsedChanged");
    }

    // Signals that carry a value are recorded with it. Of a MixInfo only track_levels reaches the
    // text, so a change in another part of the mix doesn't show.
    void watch(models::AudioTracksModel* model) {
        on(model, &models::AudioTracksModel::mix_changed,
           [](const models::MixInfo& m) { return "mix_changed" + levels_text(m.track_levels); });
        on(model, &models::AudioTracksModel::mix_ready,
           [](const models::MixInfo& m) { return "mix_ready" + levels_text(m.track_levels); });
        on(model, &models::AudioTracksModel::levels_changed,
           [](const QList<double>& l) { return "levels_changed" + levels_text(l); });
        on(model, &models::AudioTracksModel::tracks_changed, "tracks_changed");
        on(model, &models::AudioTracksModel::track_updated,
           [](int i) { return "track_updated(" + std::to_string(i) + ")"; });
        on(model, &models::AudioTracksModel::global_mix_changed,
           [](double l) { return "global_mix_changed(" + QString::number(l).toStdString() + ")"; });
        on(model, &models::AudioTracksModel::mix_settings_changed, "mix_settings_changed");
    }
};

// The three signals of one mix change with the given levels text, e.g. mix("[1,0]").
inline std::vector<std::string> mix(const std::string& levels) {
    // The sequence matters: tests compare it with a record kept in emission order, and all three
    // entries must carry the same levels.
    return {"mix_changed" + levels, "mix_ready" + levels, "levels_changed" + levels};
}

// Joins the parts in the order given; an empty part adds nothing.
inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace vlr::test
