// The transcript's controller: the sentence records a run made (in the transcription state model)
// and the document that shows them, the words and pauses cut from it, the decisions on its
// sentences, the language it is shown in and the project file's form of it.
//
//     TranscriptController transcript(&project, {.settings_model = &settings, .undo_manager = &undo});
//     transcript.cut_transcript_range(1.2, 2.05);   // out to whole frames, one undo step
//     transcript.restore_transcript_range(1.2, 2.05);  // puts back exactly what that cut took
//     transcript.reject_transcript_segment(id);     // "Keep sentence"
//     transcript.cut_pauses("long");                // in to whole frames
//
// GUI thread only. The runs add records through state_model(); the run controller tells it while
// a run is under way, so the silence after the last sentence is drawn only once the transcript is
// complete.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vlr/controllers/transcription_tasks.h"
#include "vlr/core/json_io.h"
#include "vlr/models/cuts/cut_edits.h"
#include "vlr/models/project/project_sections.h"

namespace vlr::models {
class ProjectModel;
class SettingsModel;
class TranscriptDocumentManager;
class TranscriptionStateModel;
class UndoManager;
}  // namespace vlr::models

namespace vlr::controllers {

class TranscriptController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList transcriptSegments READ transcriptSegments NOTIFY transcriptSegmentsChanged)
    Q_PROPERTY(QVariantList speechlessSegments READ speechlessSegments NOTIFY speechlessSegmentsChanged)
    Q_PROPERTY(QObject* documentManager READ documentManager CONSTANT)
    // The language whose translation the transcript shows; empty: the recognised text.
    Q_PROPERTY(QString currentTranslationView READ currentTranslationView NOTIFY currentTranslationViewChanged)

public:
    // Reads the settings and the undo manager of the options; both may be absent.
    TranscriptController(models::ProjectModel* project_model, const TranscriptionControllerOptions& options,
                         QObject* parent = nullptr);
    ~TranscriptController() override;

    QVariantList transcriptSegments() const;
    QVariantList speechlessSegments() const;
    QObject* documentManager() const;
    QString currentTranslationView() const { return QString::fromStdString(current_translation_view_); }
    // Whether a new run would replace decisions or cut words: a sentence decided, or a word cut.
    Q_INVOKABLE bool transcriptHasEdits() const;

    // --- collaborators the runs, subtitles and other subsystems read ---
    models::TranscriptionStateModel* state_model() const { return state_model_; }
    models::TranscriptDocumentManager* document_manager() const { return document_manager_; }
    const std::string& translation_view() const { return current_translation_view_; }

    // --- plain operations ---
    // Whether a run is under way (the run controller tells it).
    void set_transcribing(bool transcribing) { is_transcribing_ = transcribing; }
    // A run that replaces the transcript starts: the document keeps showing the transcript it
    // replaces until the run's first record is drawn (or the replaced one is put back).
    void keep_showing_until_replaced() { showing_replaced_ = true; }
    // Draws the finished records not drawn yet, in the language shown, and the cut styling.
    void render_transcript_segments();
    // The project's cuts handed to the state model (finite ones only).
    void on_project_cuts_changed(const std::vector<std::pair<double, double>>& cuts);
    // Puts a segment's saved decision ({"start", "end", "decision"}) back on the segment with that
    // start and end; nothing when the transcript no longer has it.
    models::UndoApplier decision_undo_applier();
    // The project file's section of the transcript held (empty without segments).
    Json transcript_section() const;
    // The section with the speechless stretches: the value of the replacing run's undo step.
    Json transcript_value() const;
    // Puts a saved section ({"segments", ..., "speechless_segments"}) in place and draws it; false
    // (and nothing changed) for a value without "segments". Malformed entries are skipped with a line.
    bool load_section(const Json& data);

public slots:
    void select_transcript_segment_range(int record_id);
    // Cuts what is selected between start and end (seconds, either order), one undo step "Add cut"
    // (no usage milestone): words out to whole frames (cut_edits::words_span); a stretch of pauses
    // alone in to whole frames, as the pauses are cut (cut_edits::pause_span).
    void cut_transcript_range(double start, double end);
    // "Restore": puts back what cut_transcript_range cuts for the same span, one undo step
    // "Remove cut"; records the milestone of restoring a selection.
    void restore_transcript_range(double start, double end);
    // The same for the spans of a selection ([start, end] lists): one span as above; several (runs
    // of words a selection holds without the pauses between them) each over its words' span, all
    // in one undo step.
    void cut_transcript_spans(const QVariantList& spans);
    void restore_transcript_spans(const QVariantList& spans);
    // "Cut sentence": cuts the span of the segment's words (as cut_transcript_range); the step also
    // holds the segment's decision, so that undoing it brings back the decision it had ("kept").
    void cut_transcript_segment(int record_id);
    // "Keep sentence": uncuts the span "Cut sentence" cuts for the segment (its range out to whole
    // frames) and marks it "rejected". One undo step for the cut change and the decision together;
    // none when neither changes.
    void reject_transcript_segment(int record_id);
    // "Clear decision": uncuts an "accepted" segment's span, as above, and marks it "pending". One
    // undo step, as above.
    void clear_transcript_segment_decision(int record_id);
    // Cuts the transcript's pauses of a kind ("all", "long", "short") in one undo step, each in to
    // whole frames: no cut takes a frame of a word. The number of pauses cut (0: the transcript has
    // none of that kind).
    int cut_pauses(const QString& pause_type);
    void handle_time_range_selection(double start, double end);
    void set_translation_view(const QString& lang_code);

signals:
    void transcriptSegmentsChanged();
    void speechlessSegmentsChanged();
    void currentTranslationViewChanged(const QString& lang_code);
    // One value: the list [start, end] in seconds, start first.
    void time_range_selected(const QVariant& range);

private:
    void on_transcript_segment_completed(int segment_id);
    // Empties the document and draws every finished record again, in time order, with the cuts.
    void redraw_transcript();
    void on_transcript_show_speaker_turns_changed(bool enabled);

    // Whether a word of the transcript (by the words' times) is heard in the span.
    bool span_holds_words(double start, double end) const;
    // The sentence's decision and its cuts as one undo step (cut_edits::decide_sentence).
    void decide_segment(int record_id, models::cut_edits::SentenceDecision decision);

    models::ProjectModel* project_model_;
    models::SettingsModel* settings_model_;
    models::UndoManager* undo_manager_;
    models::TranscriptionStateModel* state_model_;
    models::TranscriptDocumentManager* document_manager_;
    std::string current_translation_view_;
    bool is_transcribing_ = false;
    bool showing_replaced_ = false;
};

}  // namespace vlr::controllers
