/*
 * Keeps the segment records, the drawn transcript and the project's cuts in step, and turns
 * choices made in the transcript into cut edits that can be undone. A completed record goes from
 * the state model to the document manager, appended or through a full redraw. Cut and restore
 * calls edit the project's cuts model; the project's change signal then leads through the state
 * model to the styling of the document. Sentence decisions also write to the record itself.
 * transcript_section and load_section carry the same state out to a project file and back, the
 * latter in batch mode with one redraw at the end.
 */
#include "vlr/controllers/transcript_controller.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/controllers/cut_workspace_controller.h"
#include "vlr/models/cuts/cut_edits.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcript_document_manager.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

using namespace transcription_texts;
namespace keys = models::segment_keys;

namespace {

const splicora::logging::Logger& LOG = transcription_log();

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A double from a JSON number or numeric text; none otherwise.
std::optional<double> json_number(const Json& value) {
    // Text is read in the C locale, so "1.5" is a number and "1,5" is not. The texts "inf" and
    // "nan" do convert, which is why callers that need finite times check for that themselves.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const QString text = qs(value.get<std::string>()).trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok) return d;
    }
    return std::nullopt;
}

// Lets a flag be stored as something other than a boolean: 1 is true, 0 and an empty list or map
// are false. Text is not interpreted, so "false" is true.
bool json_truth(const Json& value) {
    if (value.is_null()) return false;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string() || value.is_array() || value.is_object()) return !value.empty();
    return false;
}
}  // namespace

// --- construction -------------------------------------------------------------------------------------

TranscriptController::TranscriptController(models::ProjectModel* project_model,
                                           const TranscriptionControllerOptions& options, QObject* parent)
    : QObject(parent),
      project_model_(project_model),
      settings_model_(options.settings_model),
      undo_manager_(options.undo_manager) {
    // Both models are children of this object and are deleted with it, so the destructor has
    // nothing to do.
    state_model_ = new models::TranscriptionStateModel(this);
    document_manager_ = new models::TranscriptDocumentManager(this);
    // The document can become ready after records have arrived. Rendering then draws those not
    // drawn yet, so a repeated signal does no harm.
    connect(document_manager_, &models::TranscriptDocumentManager::document_ready, this,
            [this] { render_transcript_segments(); });
    // The stored preference is handed over once here, since the signal connected further down
    // reports changes alone.
    if (settings_model_) document_manager_->set_show_speaker_turns(settings_model_->transcript_show_speaker_turns());

    connect(state_model_, &models::TranscriptionStateModel::segments_changed, this,
            &TranscriptController::transcriptSegmentsChanged);
    connect(project_model_, &models::ProjectModel::speechless_segments_changed, this,
            &TranscriptController::speechlessSegmentsChanged);
    connect(state_model_, &models::TranscriptionStateModel::segment_completed, this,
            [this](int id) { on_transcript_segment_completed(id); });
    // Styling takes its cuts from the state model, not straight from the project, so it follows
    // the cuts that model has been synced with.
    connect(state_model_, &models::TranscriptionStateModel::cuts_changed, document_manager_,
            [this](const models::CutList& cuts) { document_manager_->update_cut_styling(cuts); });
    if (settings_model_) {
        connect(settings_model_, &models::SettingsModel::transcript_show_speaker_turns_changed, this,
                [this](bool enabled) { on_transcript_show_speaker_turns_changed(enabled); });
    }
    connect(project_model_, &models::ProjectModel::cuts_changed, this,
            [this](const models::GlobalCutList& cuts) { on_project_cuts_changed(cuts.to_doubles()); });
}

TranscriptController::~TranscriptController() = default;

// --- getters --------------------------------------------------------------------------------------------

QVariantList TranscriptController::transcriptSegments() const {
    // The list is built anew on each read, with one conversion per record, so a caller that needs
    // it repeatedly should keep the result.
    QVariantList out;
    for (const auto& record : state_model_->get_segments()) out.push_back(models::segment_record_to_variant(*record));
    return out;
}

QVariantList TranscriptController::speechlessSegments() const {
    return project_model_->get_speechless_segments_for_qml();
}

QObject* TranscriptController::documentManager() const { return document_manager_; }

// --- cuts and rendering -----------------------------------------------------------------------------------

void TranscriptController::on_project_cuts_changed(const std::vector<std::pair<double, double>>& cuts) {
    models::CutList normalized;
    for (const auto& [start, end] : cuts) {
        // A pair with an infinite or not-a-number bound is dropped, because comparisons with
        // not-a-number are false and would make ordering and overlap tests meaningless.
        if (std::isfinite(start) && std::isfinite(end)) normalized.emplace_back(start, end);
    }
    state_model_->sync_with_cuts(normalized);
}

void TranscriptController::on_transcript_segment_completed(int segment_id) {
    const auto record = state_model_->get_segment(segment_id);
    // The record may have been removed before its completion is handled; there is then nothing to
    // draw.
    if (!record) return;
    // A record that belongs before what is drawn (a sentence recognised again) is drawn in its
    // place: the document is drawn again in time order, so that every pause lies between the
    // words it separates. The first record of a run that replaces the transcript takes the place
    // of the one still shown.
    if (!showing_replaced_ && document_manager_->appends_in_time_order(*record))
        document_manager_->render_segment(*record);
    else
        redraw_transcript();
}

void TranscriptController::redraw_transcript() {
    showing_replaced_ = false;
    // Clearing comes before rendering because render_transcript_segments skips segments that count
    // as drawn. The cuts are set in between, so that they are known when the segments are drawn.
    document_manager_->clear_content();
    const auto cuts = project_model_->get_cuts();
    document_manager_->set_cuts(models::CutList(cuts.begin(), cuts.end()));
    render_transcript_segments();
}

// Draws the finished records that are not in the document yet, collected into one batch. It can be
// called again at any time, as drawn segments are skipped.
void TranscriptController::render_transcript_segments() {
    const std::string lang = current_translation_view_;
    std::vector<models::SegmentRecord> batch;
    for (const auto& record : state_model_->get_segments()) {
        // A record without a status does not count as finished.
        if (record->value(keys::STATUS, std::string()) != models::STATUS_DONE) continue;
        const auto id_value = record->find(keys::ID);
        // A missing or non-integer identifier becomes -1.
        const int id = id_value != record->end() && id_value->is_number_integer() ? id_value->get<int>() : -1;
        if (document_manager_->is_segment_rendered(id)) continue;
        if (!lang.empty()) {
            const auto translation = state_model_->get_segment_translation(id, lang);
            if (translation && !translation->empty()) {
                // The translation goes into a copy, so the record in the state model keeps its
                // original text. The word list is emptied because its words and times belong to
                // the original language. Without a translation, or with an empty one, the original
                // is drawn.
                models::SegmentRecord copy = *record;
                copy[keys::TEXT] = *translation;
                copy[keys::WORDS] = Json::array();
                batch.push_back(std::move(copy));
                continue;
            }
        }
        batch.push_back(*record);
    }
    if (!batch.empty()) document_manager_->render_segments_batch(batch);
    // The silence after the last sentence is a pause too, once the transcript is complete.
    if (!is_transcribing_) {
        // The duration is that of all joined files; zero means there is no timeline to measure a
        // pause against.
        const double duration = project_model_->join_model()->total_duration().to_double();
        if (duration > 0.0) document_manager_->render_trailing_pause(duration);
    }
    const auto cuts = project_model_->get_cuts();
    // Syncs once more after drawing, so that the new segments are matched with the existing cuts
    // as well. Without cuts there is nothing to mark.
    if (!cuts.empty()) state_model_->sync_with_cuts(models::CutList(cuts.begin(), cuts.end()));
}

void TranscriptController::on_transcript_show_speaker_turns_changed(bool enabled) {
    document_manager_->set_show_speaker_turns(enabled);
    // The whole document is drawn again, so that segments drawn earlier follow the new preference
    // too.
    redraw_transcript();
}

void TranscriptController::handle_time_range_selection(double start, double end) {
    // A selection dragged backwards arrives with its ends reversed: 8 to 5 becomes 5 to 8.
    if (end < start) std::swap(start, end);
    emit time_range_selected(QVariantList{start, end});
    // The milestone belongs to a range chosen by hand; select_transcript_segment_range emits the
    // same signal without recording it.
    if (settings_model_) settings_model_->record_milestone(MILESTONE_TRANSCRIPT_SELECTION);
}

// --- segment decisions -----------------------------------------------------------------------------------------

void TranscriptController::select_transcript_segment_range(int record_id) {
    const auto record = state_model_->get_segment(record_id);
    if (!record) return;
    const double start = json_number(record->value(keys::START, Json())).value_or(0.0);
    // A missing end falls back to the start, which gives an empty range at that position.
    const double end = json_number(record->value(keys::END, Json())).value_or(start);
    emit time_range_selected(QVariantList{start, end});
}

// Tells speech from silence for the cut and restore calls. The comparison is strict, so touching
// is not overlapping: a word at 2.0-2.5 is not heard in 2.5-3.0, but it is heard in 2.4-3.0.
bool TranscriptController::span_holds_words(double start, double end) const {
    if (end < start) std::swap(start, end);
    const auto heard = [&](const Json& entry, double fallback_start, double fallback_end) {
        const double t0 = json_number(entry.value(keys::START, Json())).value_or(fallback_start);
        const double t1 = json_number(entry.value(keys::END, Json())).value_or(fallback_end);
        return t1 > start && t0 < end;
    };
    for (const auto& record : state_model_->get_segments()) {
        const auto words = record->find(keys::WORDS);
        if (words == record->end() || !words->is_array() || words->empty()) {
            // A sentence without timed words is heard over its whole span.
            if (heard(*record, 0.0, 0.0)) return true;
            continue;
        }
        // A word without times counts as 0-0, which cannot overlap a range that starts at 0 or
        // later.
        for (const Json& word : *words)
            if (word.is_object() && heard(word, 0.0, 0.0)) return true;
    }
    return false;
}

void TranscriptController::cut_transcript_range(double start, double end) {
    models::CutsModel& cuts = *project_model_->cuts_model();
    // One overlapping word is enough for the whole range to be edited as words; just a range free
    // of words is edited as part of a pause.
    if (span_holds_words(start, end))
        models::cut_edits::cut_words(cuts, undo_manager_, start, end);
    else
        models::cut_edits::cut_pause_stretch(cuts, undo_manager_, start, end);
}

void TranscriptController::restore_transcript_range(double start, double end) {
    models::CutsModel& cuts = *project_model_->cuts_model();
    // The test reads the records and not the cuts, so a range is restored as the same kind, words
    // or pause, as it was cut, as long as the records are unchanged.
    if (span_holds_words(start, end))
        models::cut_edits::restore_words(cuts, undo_manager_, start, end);
    else
        models::cut_edits::restore_pause_stretch(cuts, undo_manager_, start, end);
    if (settings_model_) settings_model_->record_milestone(MILESTONE_UNCUT_SELECTION);
}

void TranscriptController::cut_transcript_spans(const QVariantList& spans) {
    const auto runs = models::normalize_cut_list(spans);
    // A single run goes through the choice between words and pause. Several runs are handed over
    // together in one word edit without that test, and an empty list does nothing.
    if (runs.size() == 1)
        cut_transcript_range(runs[0].first, runs[0].second);
    else if (!runs.empty())
        models::cut_edits::cut_words(*project_model_->cuts_model(), undo_manager_, runs);
}

void TranscriptController::restore_transcript_spans(const QVariantList& spans) {
    const auto runs = models::normalize_cut_list(spans);
    if (runs.size() == 1) {
        // restore_transcript_range records the milestone itself, so it is recorded here for
        // several runs alone.
        restore_transcript_range(runs[0].first, runs[0].second);
    } else if (!runs.empty()) {
        models::cut_edits::restore_words(*project_model_->cuts_model(), undo_manager_, runs);
        if (settings_model_) settings_model_->record_milestone(MILESTONE_UNCUT_SELECTION);
    }
}

void TranscriptController::cut_transcript_segment(int record_id) {
    decide_segment(record_id, models::cut_edits::SentenceDecision::Cut);
}

void TranscriptController::reject_transcript_segment(int record_id) {
    decide_segment(record_id, models::cut_edits::SentenceDecision::Keep);
}

void TranscriptController::clear_transcript_segment_decision(int record_id) {
    decide_segment(record_id, models::cut_edits::SentenceDecision::Clear);
}

namespace {

// The saved form of one segment's decision in the undo history.
Json decision_value(const models::SegmentRecord& record) {
    // The sentence is saved by its times and not by its identifier, because load_section gives
    // restored segments new identifiers.
    return Json{{keys::START, record.value(keys::START, Json())},
                {keys::END, record.value(keys::END, Json())},
                {keys::DECISION, record.value(keys::DECISION, Json(models::DECISION_PENDING))}};
}

}  // namespace

// Joins the edit of the cuts with the change of the record's decision, so that undo covers both.
// The work is done by decide_sentence, which gets three callbacks: read the present decision,
// write the new one, and apply a saved one.
void TranscriptController::decide_segment(int record_id, models::cut_edits::SentenceDecision decision) {
    using models::cut_edits::SentenceDecision;
    const auto record = state_model_->get_segment(record_id);
    if (!record) return;
    const double start = json_number(record->value(keys::START, Json())).value_or(0.0);
    const double end = json_number(record->value(keys::END, Json())).value_or(start);
    const bool accepted = record->value(keys::DECISION, std::string()) == models::DECISION_ACCEPTED;
    // Keep is stored as rejected, while Cut and Clear both store pending: the cut itself lives in
    // the cuts model, not in the record.
    const char* value = decision == SentenceDecision::Keep ? models::DECISION_REJECTED : models::DECISION_PENDING;
    models::cut_edits::decide_sentence(*project_model_->cuts_model(), undo_manager_, decision, start, end, accepted,
                                       {[this, record_id] {
                                            // The record is looked up again at each call, so a
                                            // segment that has gone since gives a null value and
                                            // not an outdated one.
                                            const auto now = state_model_->get_segment(record_id);
                                            return now ? decision_value(*now) : Json();
                                        },
                                        [this, record_id, value] {
                                            state_model_->update_segment(record_id, {{keys::DECISION, value}}, true);
                                        },
                                        decision_undo_applier()});
}

models::UndoApplier TranscriptController::decision_undo_applier() {
    // The undo history may still hold this function when the controller is gone; the guarded
    // pointer is null by then and the call does nothing.
    QPointer<TranscriptController> self(this);
    return [self](const models::UndoStatePtr& state) {
        if (!self || !state) return;
        const Json value = state->to_json();
        // A saved value of the wrong shape is an error and throws, whereas a sentence that no
        // longer exists is passed over silently.
        if (!value.is_object()) throw std::invalid_argument("saved transcript decision is not a map");
        const auto start = json_number(value.value(keys::START, Json()));
        const auto end = json_number(value.value(keys::END, Json()));
        const auto decision = value.find(keys::DECISION);
        if (!start || !end || decision == value.end() || !decision->is_string())
            throw std::invalid_argument("saved transcript decision is malformed");
        for (const auto& record : self->state_model_->get_segments()) {
            // Exact comparison of doubles works here because the saved times were taken from the
            // record itself. The first record with both times equal gets the decision, and a
            // record without times cannot match.
            if (json_number(record->value(keys::START, Json())) == start &&
                json_number(record->value(keys::END, Json())) == end) {
                self->state_model_->update_segment(record->value(keys::ID, -1), {{keys::DECISION, *decision}}, true);
                return;
            }
        }
    };
}

void TranscriptController::set_translation_view(const QString& lang_code) {
    const std::string code = lang_code.toStdString();
    // An unchanged language ends the call here, without a signal or a redraw. An empty code
    // returns to the original text.
    if (code == current_translation_view_) return;
    // The new language is set before the signal and the redraw, since rendering reads it from this
    // field.
    current_translation_view_ = code;
    emit currentTranslationViewChanged(lang_code);
    redraw_transcript();
}

// --- pause cutting -----------------------------------------------------------------------------------------------------

int TranscriptController::cut_pauses(const QString& pause_type) {
    // The pauses come from the document manager, so what can be cut depends on what has been
    // drawn.
    const auto pauses = document_manager_->get_pauses(pause_type);
    return static_cast<int>(models::cut_edits::cut_pauses(
        *project_model_->cuts_model(), undo_manager_,
        std::vector<models::cut_edits::Span>(pauses.begin(), pauses.end()), pause_type.toStdString()));
}

// --- the project file's section ---------------------------------------------------------------------------------------

Json TranscriptController::transcript_section() const {
    const auto records = state_model_->get_segments();
    // Without segments the section is an empty map, which load_section refuses.
    if (records.empty()) return Json::object();
    Json segments = Json::array();
    // Each record is copied whole, so words, decisions and translations go along with it.
    for (const auto& record : records) segments.push_back(*record);
    Json section = Json::object();
    section[KEY_SEGMENTS] = std::move(segments);
    section[KEY_EMBED_SUBTITLES] = state_model_->get_embed_subtitles_on_export();
    section[KEY_CURRENT_TRANSLATION_VIEW] = current_translation_view_;
    return section;
}

namespace {

// The words of a restored entry: entries with a text "word" and numeric "start" and "end".
std::optional<Json> restored_words(const Json& value) {
    // Missing words are fine and give an empty list, but one malformed word rejects the whole list
    // and with it the segment. Unlike segment times, word times must be real numbers; numeric text
    // is refused. Other members of a word are left behind.
    if (value.is_null()) return Json::array();
    if (!value.is_array()) return std::nullopt;
    Json words = Json::array();
    for (const Json& word : value) {
        if (!word.is_object()) return std::nullopt;
        const auto text = word.find(models::word_keys::WORD);
        const auto start = word.find(models::word_keys::START);
        const auto end = word.find(models::word_keys::END);
        if (text == word.end() || !text->is_string() || start == word.end() || !start->is_number() ||
            end == word.end() || !end->is_number())
            return std::nullopt;
        words.push_back(Json{{models::word_keys::WORD, text->get<std::string>()},
                             {models::word_keys::START, start->get<double>()},
                             {models::word_keys::END, end->get<double>()}});
    }
    return words;
}

// A string member, its default when missing or null; none when of another type.
std::optional<std::string> string_member(const Json& entry, const char* key, const std::string& fallback) {
    const auto it = entry.find(key);
    // Tells an absent value, which takes the default, from one of the wrong type, which makes the
    // caller skip the segment.
    if (it == entry.end() || it->is_null()) return fallback;
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

bool TranscriptController::load_section(const Json& data) {
    // Refused before anything is cleared, so the present transcript survives a section without
    // segments.
    if (!data.is_object() || data.empty() || !data.contains(KEY_SEGMENTS)) return false;
    // Batch mode is on for the restore and goes off again however it ends.
    class BatchGuard {
    public:
        explicit BatchGuard(models::TranscriptionStateModel* model) : model_(model) { model_->set_batch_mode(true); }
        // A copy would switch batch mode off when it is destroyed, while the restore is still
        // running.
        BatchGuard(const BatchGuard&) = delete;
        BatchGuard& operator=(const BatchGuard&) = delete;
        ~BatchGuard() { model_->set_batch_mode(false); }

    private:
        models::TranscriptionStateModel* model_;
    };
    // Held in an optional so that batch mode can end before the closing signal and redraw, while
    // an exception on the way still ends it.
    std::optional<BatchGuard> guard;
    guard.emplace(state_model_);
    // From here on the old transcript is gone, even if "segments" turns out not to be a list.
    state_model_->clear_segments();

    const Json& entries = data.at(KEY_SEGMENTS);
    if (!entries.is_array()) {
        LOG.warning("Transcript section: \"segments\" is not a list; nothing restored");
    } else {
        int position = 0;
        for (const Json& entry : entries) {
            // Counts skipped entries too, so the number in a warning is the entry's place in the
            // file, starting from 0.
            const int at = position++;
            if (!entry.is_object()) {
                LOG.warning("Transcript section: segment %d is not a map, skipped", at);
                continue;
            }
            // Numeric text is accepted as well, so "12.5" serves as a start time.
            const auto start = entry.contains(keys::START) ? json_number(entry.at(keys::START)) : std::nullopt;
            const auto end = entry.contains(keys::END) ? json_number(entry.at(keys::END)) : std::nullopt;
            const auto status = string_member(entry, keys::STATUS, models::STATUS_DONE);
            const auto text = string_member(entry, keys::TEXT, "");
            const auto decision = string_member(entry, keys::DECISION, models::DECISION_PENDING);
            const auto words = restored_words(entry.value(keys::WORDS, Json()));
            std::optional<int> track_id;
            bool track_ok = true;
            if (const auto it = entry.find(keys::TRACK_ID); it != entry.end() && !it->is_null()) {
                // A missing or null track is allowed and stays unset; a value such as 1.5 or "1"
                // makes the segment malformed.
                if (it->is_number_integer())
                    track_id = it->get<int>();
                else
                    track_ok = false;
            }
            const auto translations = entry.find(keys::TRANSLATIONS);
            const bool translations_ok =
                translations == entry.end() || translations->is_null() || translations->is_object();
            // A segment is taken whole or not at all; one bad member skips it and the rest of the
            // list goes on. The finite test catches texts such as "nan", which json_number lets
            // through.
            if (!start || !end || !std::isfinite(*start) || !std::isfinite(*end) || !status || !text || !decision ||
                !words || !track_ok || !translations_ok) {
                LOG.warning("Transcript section: segment %d is malformed, skipped", at);
                continue;
            }
            const bool turn = json_truth(entry.value(keys::HAS_SPEAKER_TURN_BEFORE, Json())) ||
                              json_truth(entry.value(KEY_SPEAKER_TURNS, Json()));
            // The state model hands out a new identifier, and the translations below are attached
            // to that one, not to an identifier stored in the entry.
            const int id = state_model_->add_segment(*start, *end, track_id, *status, *text, *words, *decision, turn);
            if (translations != entry.end() && translations->is_object()) {
                for (const auto& [code, value] : translations->items()) {
                    // A translation that is not text is left out without losing the segment.
                    if (value.is_string()) state_model_->set_segment_translation(id, code, value.get<std::string>());
                }
            }
        }
    }

    // Without this member the project's speechless segments stay as they are. When it is present
    // they are replaced, by an empty list if nothing in it can be used.
    if (const auto it = data.find(KEY_SPEECHLESS_SEGMENTS); it != data.end()) {
        std::vector<models::TimeRange> ranges;
        if (it->is_array()) {
            for (const Json& pair : *it) {
                if (pair.is_array() && pair.size() == 2) {
                    const auto a = json_number(pair[0]);
                    const auto b = json_number(pair[1]);
                    if (a && b) {
                        ranges.emplace_back(*a, *b);
                        // Jumps over the warning below, which is reached for pairs that could not
                        // be read.
                        continue;
                    }
                }
                LOG.warning("Transcript section: a speechless segment is malformed, skipped");
            }
        }
        project_model_->set_speechless_segments(ranges);
    }
    if (const auto it = data.find(KEY_EMBED_SUBTITLES); it != data.end())
        state_model_->set_embed_subtitles_on_export(json_truth(*it));

    std::string view;
    if (const auto it = data.find(KEY_CURRENT_TRANSLATION_VIEW); it != data.end() && it->is_string())
        view = it->get<std::string>();
    // Asked after the segments are in place, because the languages come from their restored
    // translations. A saved view "de" is kept if "de" is among them; otherwise the original text
    // is shown.
    const auto languages = state_model_->get_available_translations();
    current_translation_view_ =
        !view.empty() && std::find(languages.begin(), languages.end(), view) != languages.end() ? view : "";

    // Batch mode ends first, so that listeners of the signal and the redraw work on a state model
    // in its normal mode.
    guard.reset();
    // Emitted directly instead of through set_translation_view, which would return early for an
    // unchanged language and skip the redraw that the new segments need.
    emit currentTranslationViewChanged(qs(current_translation_view_));
    redraw_transcript();
    return true;
}

// Looks for a decision that is no longer pending or for a cut that touches a spoken word. Cuts
// that lie wholly in pauses do not count as edits of the transcript.
bool TranscriptController::transcriptHasEdits() const {
    const auto cuts = project_model_->get_cuts();
    for (const auto& record : state_model_->get_segments()) {
        if (record->value(keys::DECISION, std::string(models::DECISION_PENDING)) != models::DECISION_PENDING)
            return true;
        const auto words = record->find(keys::WORDS);
        // A record without a word list counts through its decision alone.
        if (words == record->end() || !words->is_array()) continue;
        for (const Json& word : *words) {
            const auto start = json_number(word.value(models::word_keys::START, Json()));
            const auto end = json_number(word.value(models::word_keys::END, Json()));
            if (!start || !end) continue;
            // Two ranges overlap when the smaller end lies after the larger start. For a word at
            // 2.0-2.4, a cut 2.3-5.0 compares 2.4 with 2.3 and counts, while a cut 2.4-5.0
            // compares 2.4 with 2.4 and does not.
            for (const auto& [cut_start, cut_end] : cuts)
                if (std::min(cut_end, *end) > std::max(cut_start, *start)) return true;
        }
    }
    return false;
}

Json TranscriptController::transcript_value() const {
    Json value = transcript_section();
    Json speechless = Json::array();
    // Each range is written as a list of two numbers, the form load_section reads back. The member
    // is added even when there are no segments, so the result is then not an empty map.
    for (const auto& [start, end] : project_model_->get_speechless_segments()) speechless.push_back({start, end});
    value[KEY_SPEECHLESS_SEGMENTS] = std::move(speechless);
    return value;
}

}  // namespace vlr::controllers
