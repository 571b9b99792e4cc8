// Records the signals of an AudioTracksModel and of TrackStates, in emission order, as text.
#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "vlr/models/media/audio_tracks_model.h"
#include "vlr/models/media/track_state.h"

namespace vlr::test {

inline std::string levels_text(const QList<double>& levels) {
    std::string s = "[";
    for (qsizetype i = 0; i < levels.size(); ++i) s += (i ? "," : "") + QString::number(levels[i]).toStdString();
    return s + "]";
}

class SignalRecorder {
public:
    std::vector<std::string> events;

    void watch(models::TrackState* state) {
        const std::string p = "state" + std::to_string(state->_get_index()) + ".";
        auto add = [this, p](const char* name) { return [this, p, name] { events.push_back(p + name); }; };
        QObject::connect(state, &models::TrackState::volumeChanged, add("volumeChanged"));
        QObject::connect(state, &models::TrackState::mutedChanged, add("mutedChanged"));
        QObject::connect(state, &models::TrackState::colorChanged, add("colorChanged"));
        QObject::connect(state, &models::TrackState::selectedForTranscriptChanged, add("selectedForTranscriptChanged"));
        QObject::connect(state, &models::TrackState::labelChanged, add("labelChanged"));
        QObject::connect(state, &models::TrackState::collapsedChanged, add("collapsedChanged"));
    }

    void watch(models::AudioTracksModel* model) {
        QObject::connect(model, &models::AudioTracksModel::mix_changed, [this](const models::MixInfo& m) {
            events.push_back("mix_changed" + levels_text(m.track_levels));
        });
        QObject::connect(model, &models::AudioTracksModel::mix_ready, [this](const models::MixInfo& m) {
            events.push_back("mix_ready" + levels_text(m.track_levels));
        });
        QObject::connect(model, &models::AudioTracksModel::levels_changed,
                         [this](const QList<double>& l) { events.push_back("levels_changed" + levels_text(l)); });
        QObject::connect(model, &models::AudioTracksModel::tracks_changed, [this] { events.push_back("tracks_changed"); });
        QObject::connect(model, &models::AudioTracksModel::track_updated,
                         [this](int i) { events.push_back("track_updated(" + std::to_string(i) + ")"); });
        QObject::connect(model, &models::AudioTracksModel::global_mix_changed, [this](double l) {
            events.push_back("global_mix_changed(" + QString::number(l).toStdString() + ")");
        });
        QObject::connect(model, &models::AudioTracksModel::mix_settings_changed,
                         [this] { events.push_back("mix_settings_changed"); });
    }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

// The three signals of one mix change with the given levels text, e.g. mix("[1,0]").
inline std::vector<std::string> mix(const std::string& levels) {
    return {"mix_changed" + levels, "mix_ready" + levels, "levels_changed" + levels};
}

inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace vlr::test
