/*
 * Keeps transcript records in a map by id, with a separate vector of ids that gives their order by
 * start time; lookups by position and bulk translation walk the vector, single lookups use the
 * map. Changes to the record list, edits through update_segment and decision changes pass through
 * one notifier, which emits at once or, in batch mode, marks the state dirty and lets a timer emit
 * later. Translation, track, flag and cut signals bypass that batching. Cut ranges are turned into
 * a decision per record by testing its words first and its whole span only when no word is usable.
 */
#include "vlr/models/transcription/transcription_state_model.h"

#include "vlr/models/transcription/transcript_document_manager.h"

#include <algorithm>
#include <set>

namespace vlr::models {

namespace {

using namespace segment_keys;

// An absent key and a value of another type, such as null or a string, both give the fallback, so
// callers need no check of their own.
double number_or(const SegmentRecord& record, const char* key, double fallback) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

// The record's decision; "pending" when the key is absent.
Json decision_of(const SegmentRecord& record) {
    const auto it = record.find(DECISION);
    return it != record.end() ? *it : Json(DECISION_PENDING);
}

// The pointer leads into the record itself, so writes through it change the model. With create, a
// value that is not an object is replaced by an empty one; without it, the record is left
// untouched and null says there is no map.
Json* translations_of(SegmentRecord& record, bool create) {
    auto it = record.find(TRANSLATIONS);
    if (it == record.end() || !it->is_object()) {
        if (!create) return nullptr;
        record[TRANSLATIONS] = Json::object();
        return &record[TRANSLATIONS];
    }
    return &*it;
}

}  // namespace

TranscriptionStateModel::TranscriptionStateModel(QObject* parent) : QObject(parent), batch_timer_(new QTimer(this)) {
    batch_timer_->setSingleShot(true);
    batch_timer_->setInterval(SIGNAL_BATCH_INTERVAL_MS);
    connect(batch_timer_, &QTimer::timeout, this, &TranscriptionStateModel::flush_segments_changed);
}

double TranscriptionStateModel::start_of(int record_id) const {
    const auto it = segment_records_.find(record_id);
    return it == segment_records_.end() ? 0.0 : number_or(*it->second, START, 0.0);
}

int TranscriptionStateModel::add_segment(double start, double end, std::optional<int> track_id,
                                         const std::string& status, const std::string& text, Json words,
                                         const std::string& decision, bool has_speaker_turn_before) {
    // Ids only grow between clears, so an id is not reused while its record is in the map.
    const int id = segment_auto_id_++;
    segment_records_[id] = std::make_shared<SegmentRecord>(make_segment_record(
        id, start, end, track_id, status, text, std::move(words), has_speaker_turn_before, decision));
    if (segment_order_.empty() || start >= start_of(segment_order_.back())) {
        segment_order_.push_back(id);
    } else {
        std::vector<double> starts;
        starts.reserve(segment_order_.size());
        for (const int other : segment_order_) starts.push_back(start_of(other));
        // The first start that is not earlier gives the place: with starts 1, 3, 3, 5, a new 3
        // lands at index 1, before both equal ones, and a new 4 at index 3.
        const auto pos = std::lower_bound(starts.begin(), starts.end(), start) - starts.begin();
        segment_order_.insert(segment_order_.begin() + pos, id);
    }
    notify_segments_changed();
    if (status == STATUS_DONE) emit segment_completed(id);
    return id;
}

bool TranscriptionStateModel::update_segment(int record_id, const std::vector<std::pair<std::string, Json>>& changes,
                                             bool emit_completed) {
    const auto it = segment_records_.find(record_id);
    if (it == segment_records_.end() || !it->second || it->second->empty()) return false;
    SegmentRecord& record = *it->second;
    const auto status_before = record.find(STATUS);
    // A copy, because the loop below may overwrite the status, and the completion signal depends
    // on the step from another status to done. Setting done on a record that is already done
    // therefore signals nothing.
    const Json old_status = status_before != record.end() ? *status_before : Json(nullptr);
    bool changed = false;
    for (const auto& [key, value] : changes) {
        const auto current = record.find(key);
        // An absent key compares as null, so giving null for it counts as no change.
        const Json& now = current != record.end() ? *current : Json(nullptr);
        if (now == value) continue;
        record[key] = value;
        changed = true;
    }
    if (!changed) return false;
    notify_segments_changed();
    const auto status_after = record.find(STATUS);
    if (emit_completed && old_status != STATUS_DONE && status_after != record.end() && *status_after == STATUS_DONE)
        emit segment_completed(record_id);
    return true;
}

SegmentRecordPtr TranscriptionStateModel::get_segment(int record_id) const {
    const auto it = segment_records_.find(record_id);
    return it == segment_records_.end() ? nullptr : it->second;
}

std::vector<SegmentRecordPtr> TranscriptionStateModel::get_segments() const {
    std::vector<SegmentRecordPtr> out;
    out.reserve(segment_order_.size());
    for (const int id : segment_order_)
        if (auto r = get_segment(id)) out.push_back(std::move(r));
    return out;
}

std::optional<int> TranscriptionStateModel::get_segment_at_time(double position) const {
    if (segment_order_.empty()) return std::nullopt;
    std::vector<double> starts;
    for (const int id : segment_order_) starts.push_back(start_of(id));
    // Finds the first start after the position, so the entry before it is the last one starting at
    // or before it. With records 0 to 4 and 5 to 9, position 4.5 gives index 1 and examines the
    // first record, whose end of 4 rules it out; position 5 gives the second.
    const auto idx = std::upper_bound(starts.begin(), starts.end(), position) - starts.begin();
    if (idx == 0) return std::nullopt;
    const int id = segment_order_[static_cast<std::size_t>(idx - 1)];
    const SegmentRecordPtr record = get_segment(id);
    if (!record) return std::nullopt;
    const double start = number_or(*record, START, 0.0);
    // A record without a numeric end is treated as an instant and matches only its exact start.
    const double end = number_or(*record, END, start);
    if (start <= position && position <= end) return id;
    return std::nullopt;
}

void TranscriptionStateModel::clear_segments() {
    segment_records_.clear();
    segment_order_.clear();
    // Numbering starts again, so an id kept from before the clear may later name a different
    // record.
    segment_auto_id_ = 1;
    notify_segments_changed();
}

bool TranscriptionStateModel::set_segment_translation(int record_id, const std::string& lang_code,
                                                      const std::string& text) {
    const SegmentRecordPtr record = get_segment(record_id);
    if (!record) return false;
    (*translations_of(*record, true))[lang_code] = text;
    return true;
}

void TranscriptionStateModel::set_all_translations(const std::string& lang_code,
                                                   const std::vector<std::string>& translations) {
    for (std::size_t i = 0; i < segment_order_.size() && i < translations.size(); ++i)
        if (const SegmentRecordPtr record = get_segment(segment_order_[i]))
            (*translations_of(*record, true))[lang_code] = translations[i];
    // Announced once for the whole list, and also when no record was there to take a text.
    emit translations_changed();
}

std::optional<std::string> TranscriptionStateModel::get_segment_translation(int record_id,
                                                                            const std::string& lang_code) const {
    const SegmentRecordPtr record = get_segment(record_id);
    if (!record) return std::nullopt;
    const Json* map = translations_of(*record, false);
    if (!map) return std::nullopt;
    const auto it = map->find(lang_code);
    // A stored value that is not a string reads as no translation.
    if (it == map->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::vector<std::string> TranscriptionStateModel::get_available_translations() const {
    std::set<std::string> codes;  // byte order of UTF-8 is code-point order
    for (const auto& [id, record] : segment_records_)
        if (const Json* map = translations_of(*record, false))
            for (auto it = map->begin(); it != map->end(); ++it) codes.insert(it.key());
    return {codes.begin(), codes.end()};
}

void TranscriptionStateModel::clear_translations(const std::optional<std::string>& lang_code) {
    for (const auto& [id, record] : segment_records_) {
        Json* map = translations_of(*record, false);
        if (!map) continue;
        // An empty code means every language here, just like an absent one; the map then stays in
        // the record as an empty object.
        if (lang_code && !lang_code->empty())
            map->erase(*lang_code);
        else
            *map = Json::object();
    }
    emit translations_changed();
}

void TranscriptionStateModel::set_tracks_cache(const QVariantList& tracks) {
    if (tracks == tracks_cache_) return;
    tracks_cache_ = tracks;
    emit tracks_changed();
}

void TranscriptionStateModel::set_embed_subtitles_on_export(bool value) {
    if (value == embed_subtitles_on_export_) return;
    embed_subtitles_on_export_ = value;
    emit embed_subtitles_changed(value);
}

void TranscriptionStateModel::reset() {
    clear_segments();
    selected_track_.reset();
    tracks_cache_.clear();
    embed_subtitles_on_export_ = false;
    // Emitted without comparing old and new values, so listeners refresh even when the state was
    // already empty.
    emit tracks_changed();
    emit embed_subtitles_changed(false);
}

void TranscriptionStateModel::notify_segments_changed() {
    if (!batch_mode_) {
        emit segments_changed();
        return;
    }
    segments_dirty_ = true;
    // A running timer is not restarted, which bounds the delay: changes at 0, 500 and 1900 ms
    // share one emission at about 2000 ms. Restarting it on each change would hold the signal back
    // for as long as changes keep coming.
    if (!batch_timer_->isActive()) batch_timer_->start();
}

void TranscriptionStateModel::flush_segments_changed() {
    // Needed when leaving batch mode calls this before the interval is over; otherwise the timer
    // would still fire later.
    batch_timer_->stop();
    if (!segments_dirty_) return;
    // Cleared before emitting, so a change made by a slot during the emission marks the state
    // dirty again instead of being wiped.
    segments_dirty_ = false;
    emit segments_changed();
}

void TranscriptionStateModel::set_batch_mode(bool enabled) {
    if (enabled == batch_mode_) return;
    batch_mode_ = enabled;
    if (!enabled) flush_segments_changed();
}

bool is_segment_cut(const SegmentRecord& record, const CutList& cuts) {
    if (cuts.empty()) return false;
    const double s = number_or(record, START, 0.0);
    const double e = number_or(record, END, s);
    bool any_word = false;
    const auto words = record.find(WORDS);
    if (words != record.end() && words->is_array()) {
        for (const Json& word : *words) {
            if (!word.is_object()) continue;
            const auto t0 = word.find(word_keys::START);
            const auto t1 = word.find(word_keys::END);
            // Words without two numeric times are passed over and have no say in the result.
            if (t0 == word.end() || t1 == word.end() || !t0->is_number() || !t1->is_number()) continue;
            const double w0 = t0->get<double>();
            const double w1 = t1->get<double>();
            if (!(w1 > w0)) continue;  // an instant has no share to cut
            any_word = true;
            // One kept word settles it. With words 1.0 to 1.4 and 1.4 to 2.0 and a cut from 0.9 to
            // 1.9, the first is covered fully but the second only for 0.5 of 0.6 s, about 83 %, so
            // the sentence is not cut.
            if (!is_range_mostly_cut(w0, w1, cuts)) return false;
        }
    }
    if (any_word) return true;
    // An instant is cut when a cut holds it (start inclusive, end exclusive).
    if (!(e > s))
        return std::any_of(cuts.begin(), cuts.end(), [s](const auto& cut) { return cut.first <= s && s < cut.second; });
    return is_range_mostly_cut(s, e, cuts);
}

bool TranscriptionStateModel::sync_with_cuts(const CutList& cuts) {
    if (segment_records_.empty()) {
        emit cuts_changed(cuts);
        return false;
    }
    // The cut test needs ranges sorted by start, so it works on a sorted copy, while cuts_changed
    // passes on the caller's list in its own order.
    CutList sorted = cuts;
    std::sort(sorted.begin(), sorted.end());
    bool changed = false;
    for (const int id : segment_order_) {
        const SegmentRecordPtr record = get_segment(id);
        if (!record || record->empty()) continue;
        const Json decision = decision_of(*record);
        // A cut overrides a rejection, and the earlier decision is not remembered: a rejected
        // record that gets cut becomes accepted, and once the cut is gone it becomes pending.
        const char* target = is_segment_cut(*record, sorted) ? DECISION_ACCEPTED
                             : decision == DECISION_REJECTED ? DECISION_REJECTED
                                                             : DECISION_PENDING;
        // An absent decision reads as pending, so an uncut record without the key is neither
        // written to nor counted as changed.
        if (decision != target) {
            (*record)[DECISION] = target;
            changed = true;
        }
    }
    if (changed) notify_segments_changed();
    emit cuts_changed(cuts);
    return changed;
}

}  // namespace vlr::models
