// The state of one transcription session: the transcript's segment records in time order with
// their decisions and translations, the track chosen for transcription, the track list shown to the
// scene and the embed-subtitles flag. It stores, orders, looks up and announces changes; the
// transcription workflow is its only writer.
//
// GUI thread only. segments_changed can be coalesced (batch mode): a burst of changes then gives
// one emission SIGNAL_BATCH_INTERVAL_MS after its first change; every other signal is immediate.
#pragma once

#include "vlr/models/media/analyzed_audio_track.h"
#include "vlr/models/transcription/segment_record.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {

// Cut ranges (start, end) in seconds on the project timeline, sorted by start and disjoint.
using CutList = std::vector<std::pair<double, double>>;

// Whether a sentence counts as cut: every word of it with a length counts as cut (one single cut
// covers at least 90 % of it, the rule the strike-through and the subtitles follow), or, without
// such words, its own span does (an instant: when a cut holds it, start inclusive). Cuts sorted by
// start.
bool is_segment_cut(const SegmentRecord& record, const CutList& cuts);

class TranscriptionStateModel : public QObject {
    Q_OBJECT

public:
    static constexpr int SIGNAL_BATCH_INTERVAL_MS = 2000;

    explicit TranscriptionStateModel(QObject* parent = nullptr);

    // Adds a record with a fresh id (1, 2, ... since the last clear) at its place by start: after
    // records with an equal start when it is not earlier than the last one, else before every
    // record with that start. `words` is stored as given. Emits segment_completed for "done".
    int add_segment(double start, double end, std::optional<int> track_id, const std::string& status = STATUS_QUEUED,
                    const std::string& text = "", Json words = nullptr, const std::string& decision = DECISION_PENDING,
                    bool has_speaker_turn_before = false);
    // Sets each key whose value differs (any key; an absent key given null is not added). True when
    // something changed. Emits segment_completed when the status turns "done" and `emit_completed`.
    // The record keeps its place in the order.
    bool update_segment(int record_id, const std::vector<std::pair<std::string, Json>>& changes,
                        bool emit_completed = true);
    // The live record (changes made through it change the model, without a signal), or null.
    SegmentRecordPtr get_segment(int record_id) const;
    // A new list of the live records in time order.
    std::vector<SegmentRecordPtr> get_segments() const;
    // The record whose start..end (inclusive) holds the position; only the last record starting at
    // or before it is examined.
    std::optional<int> get_segment_at_time(double position) const;
    void clear_segments();

    bool set_segment_translation(int record_id, const std::string& lang_code, const std::string& text);
    // The i-th text goes to the i-th record in time order; extras on either side are left alone.
    void set_all_translations(const std::string& lang_code, const std::vector<std::string>& translations);
    std::optional<std::string> get_segment_translation(int record_id, const std::string& lang_code) const;
    // Every language code present, sorted.
    std::vector<std::string> get_available_translations() const;
    // One language, or every language when none or "".
    void clear_translations(const std::optional<std::string>& lang_code = std::nullopt);

    void set_selected_track(std::shared_ptr<AnalyzedAudioTrack> track) { selected_track_ = std::move(track); }
    const std::shared_ptr<AnalyzedAudioTrack>& get_selected_track() const { return selected_track_; }
    // Entries are the workflow's maps, compared by value.
    void set_tracks_cache(const QVariantList& tracks);
    QVariantList get_tracks_cache() const { return tracks_cache_; }
    void set_embed_subtitles_on_export(bool value);
    bool get_embed_subtitles_on_export() const { return embed_subtitles_on_export_; }

    // Clears the records, the track, the cache and the flag; always emits tracks_changed and
    // embed_subtitles_changed(false). Batch mode is left as it is.
    void reset();

    void set_batch_mode(bool enabled);
    bool batch_mode() const { return batch_mode_; }
    bool segments_dirty() const { return segments_dirty_; }

    // Brings every record's "decision" in line with the cuts, so that it says what an export keeps:
    // "accepted" when the record counts as cut (is_segment_cut), whatever it said before; else a
    // "rejected" record stays "rejected" and every other becomes "pending". Emits cuts_changed with
    // the list on every call, after the segments-changed notification. True when a decision changed.
    bool sync_with_cuts(const CutList& cuts);

signals:
    void segments_changed();
    void segment_completed(int record_id);
    void tracks_changed();
    void embed_subtitles_changed(bool value);
    void cuts_changed(const vlr::models::CutList& cuts);
    void translations_changed();

private:
    void notify_segments_changed();
    void flush_segments_changed();
    double start_of(int record_id) const;

    std::map<int, SegmentRecordPtr> segment_records_;
    std::vector<int> segment_order_;
    int segment_auto_id_ = 1;
    std::shared_ptr<AnalyzedAudioTrack> selected_track_;
    QVariantList tracks_cache_;
    bool embed_subtitles_on_export_ = false;
    bool batch_mode_ = false;
    bool segments_dirty_ = false;
    QTimer* batch_timer_;
};

}  // namespace vlr::models
