/*
 * Picks the one hint to show from an ordered table: the first entry whose condition holds and
 * whose milestone is not yet achieved. The setters feed in the state of the user interface, and
 * each real change runs evaluate_hints, which ends in set_current_hint and a change signal for
 * QML. Milestones live in the settings model, so a dismissal is recorded there and comes back as a
 * signal that triggers the next evaluation. The constructor leaves the table unbuilt, so
 * register_hints has to run before a hint can appear.
 */
#include "vlr/models/hints/hint_manager.h"

#include "vlr/core/qml_modules.h"
#include "vlr/models/settings/settings_model.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace vlr::models {
namespace {

constexpr char QML_NAME[] = "HintManager";
constexpr char QML_UNCREATABLE_REASON[] = "Use AppWorkspaceController.hintManager";
// Has to match the hint_id of the Transcribe tab entry in register_hints, whose milestone takes
// the same name; set_current_workspace records it.
constexpr char GO_TO_TRANSCRIBE_MILESTONE[] = "go_to_transcribe_tab";
constexpr char BELOW[] = "below";

// Looks the text up at the moment of the call. QT_TRANSLATE_NOOP in the table only marks the
// literal for extraction, and its context has to equal TRANSLATION_CONTEXT, or the lookup finds
// nothing and returns the source text.
QString tr_hint(const char* source) { return QCoreApplication::translate(HintManager::TRANSLATION_CONTEXT, source); }

}  // namespace

// The settings model has to stay valid as long as this object, because every evaluation reads it.
// The timer is a child of this object and is deleted with it.
HintManager::HintManager(SettingsModel* settings_model, QObject* parent)
    : QObject(parent), settings_(settings_model), placement_check_(new QTimer(this)) {
    placement_check_->setSingleShot(true);
    connect(placement_check_, &QTimer::timeout, this, &HintManager::placementCheckDue);
    connect(settings_, &SettingsModel::hints_enabled_changed, this, [this] { evaluate_hints(); });
    connect(settings_, &SettingsModel::milestone_achieved, this, [this] { on_milestone_achieved(); });
    connect(settings_, &SettingsModel::milestones_reset, this, [this] { on_milestones_reset(); });
    connect(settings_, &SettingsModel::language_changed, this, [this] { on_language_changed(); });
}

bool HintManager::cut_workspace() const { return current_workspace_ == QLatin1String(WORKSPACE_CUT); }
bool HintManager::transcribe_workspace() const { return current_workspace_ == QLatin1String(WORKSPACE_TRANSCRIBE); }

// The order of the entries is their priority: when several conditions hold, the earliest open one
// is shown and the rest wait until its milestone is achieved or its condition ends. Moving an
// entry therefore changes what the user sees first. The messages are translated here, once, so a
// change of language needs a fresh table.
void HintManager::register_hints() {
    first_uncompleted_idx_ = 0;
    const QString below = QString::fromLatin1(BELOW);
    // Captures only this and reads the members when called, so the three export entries that copy
    // it follow the current state of the overlay.
    const auto first_export_tab = [this] { return export_overlay_open_ && export_tab_index_ == 0; };
    std::vector<HintPtr> table;
    const auto add = [&](HintArgs args) { table.push_back(hint(std::move(args))); };

    add({.hint_id = "waveform_selection",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click and drag on the waveform to select a region")),
         .target_object_name = "waveformContentArea",
         .condition = [this] { return cut_workspace() && timeline_ready_; },
         .position = below});
    // Applies up to the first cut only. Once has_cuts_ is true this condition fails and the entry
    // on Uncut becomes eligible, even if the milestone here was never achieved.
    add({.hint_id = "made_cut",
         .message =
             tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click Cut to remove the selected region from the output")),
         .target_object_name = "cutActionButton",
         .condition = [this] { return cut_workspace() && has_selection_ && !has_cuts_; }});
    add({.hint_id = "uncut_selection",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Use Uncut to restore portions you've cut")),
         .target_object_name = "uncutActionButton",
         .condition = [this] { return cut_workspace() && has_cuts_; }});
    add({.hint_id = "black_white_pills",
         .message =
             tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click and drag on the black or white sections to select them.")),
         .target_object_name = "pillsContentArea",
         .condition = [this] { return cut_workspace() && black_visualization_visible_; }});
    add({.hint_id = "speechless_tool",
         .message =
             tr_hint(QT_TRANSLATE_NOOP("HintManager", "Try Speechless Detection to automatically cut silent parts")),
         .target_object_name = "speechlessToolItem",
         .condition = [this] {
             // Offered only while none of the three detection panels is open; opening this tool's
             // own panel ends the hint and makes the two speechless entries further down eligible.
             return cut_workspace() && !speechless_panel_open_ && !silence_panel_open_ && !black_frame_panel_open_;
         }});
    add({.hint_id = "silence_threshold_picker",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Use the visual picker to set the silence threshold")),
         .target_object_name = "silenceThresholdPickerButton",
         // The picker takes the media's sound: it waits until the media is ready.
         .condition = [this] { return cut_workspace() && silence_panel_open_ && timeline_ready_; },
         .position = below});
    // Comes before the apply entry on purpose of order: with the panel open and the timeline ready
    // both conditions hold, and the checkbox is explained first.
    add({.hint_id = "speechless_clear_checkbox",
         .message = tr_hint(
             QT_TRANSLATE_NOOP("HintManager", "Enable this to replace your existing cuts with the detected ones")),
         .target_object_name = "speechlessClearCheckbox",
         .condition = [this] { return cut_workspace() && speechless_panel_open_; }});
    add({.hint_id = "speechless_apply",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click to analyze and cut speechless regions")),
         .target_object_name = "speechlessApplyButton",
         .condition = [this] { return cut_workspace() && speechless_panel_open_ && timeline_ready_; }});
    add({.hint_id = "skip_cuts_toggle",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Enable this to skip over cut regions during playback")),
         .target_object_name = "skipCutsToggle",
         .condition = [this] { return cut_workspace() && has_cuts_; }});
    // Depends on is_playing_, so the hint goes away when playback starts and returns when it
    // stops, unless its milestone was achieved meanwhile.
    add({.hint_id = "play_with_skip_cuts",
         .message =
             tr_hint(QT_TRANSLATE_NOOP("HintManager", "Press play to preview how your video will look after export")),
         .target_object_name = "playButton",
         .condition = [this] { return cut_workspace() && skip_cuts_enabled_ && !is_playing_; }});
    add({.hint_id = "undo_history",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Review and navigate your edit history here")),
         .target_object_name = "undoHistoryButton",
         .condition = [this] { return cut_workspace() && has_cuts_; },
         .position = below});
    add({.hint_id = "zoom_controls",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Zoom in for precise editing of the waveform")),
         .target_object_name = "zoomInButton",
         .condition = [this] { return cut_workspace() && timeline_ready_; }});
    add({.hint_id = "viewport_indicator",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Drag this handle to navigate through the timeline")),
         .target_object_name = "viewportIndicator",
         .condition = [this] { return cut_workspace() && is_zoomed_in_; },
         .highlight_enabled = false});
    add({.hint_id = "loop_playback",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "While the loop is set, playback will repeat the loop area over and "
                                              "over. Press here to disable the loop.")),
         .target_object_name = "loopToggle",
         .condition = [this] { return cut_workspace() && loop_enabled_; }});
    // Has no workspace test, so it can appear in any workspace once the timeline is ready and no
    // earlier entry applies.
    add({.hint_id = "export_button",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click Export to save your edited video")),
         .target_object_name = "exportButton",
         .condition = [this] { return timeline_ready_; },
         .position = below});
    // This entry and the next two share one condition, so they appear in turn as each milestone is
    // achieved: the output path, the start button, then the timeline tab.
    add({.hint_id = "export_output_path",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "By default, output is stored next to the input file with '_edited' "
                                              "added to the filename. You can change output file location here.")),
         .target_object_name = "exportOutputPathField",
         .condition = first_export_tab});
    add({.hint_id = "start_export",
         .message = tr_hint(
             QT_TRANSLATE_NOOP("HintManager", "Default settings are usually ok. Press here to start the export.")),
         .target_object_name = "startExportButton",
         .condition = first_export_tab});
    add({.hint_id = "timeline_export_tab",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "You can also directly export the edited timeline to other editing "
                                              "software like DaVinci Resolve or FCP")),
         .target_object_name = "timelineExportTab",
         .condition = first_export_tab});
    // Needs exactly one visited workspace, so entering a second one ends it whether or not the
    // milestone was recorded.
    add({.hint_id = "go_to_transcribe_tab",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Use the Transcribe tab to convert speech to text")),
         .target_object_name = "transcribeTab",
         .condition = [this] { return cut_workspace() && tabs_visited_.size() == 1; }});
    add({.hint_id = "transcription_engine",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "Choose where the speech is recognised.\n"
                                              "\"On this computer\" is fully local; transcription happens "
                                              "entirely on your own computer.")),
         .target_object_name = "englishEngineButton",
         .condition = [this] { return transcribe_workspace(); }});
    // Follows the engine entry, whose condition is the workspace alone: the language is explained
    // only after the engine milestone is achieved, and only for a multilingual choice.
    add({.hint_id = "transcription_language",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Select the language spoken in your video")),
         .target_object_name = "languageDropdown",
         .condition = [this] { return transcribe_workspace() && multilingual_selected_; }});
    add({.hint_id = "download_model",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "Each model needs to be downloaded before they can be used.\n"
                                              "Manage downloaded models through the Settings Panel")),
         .target_object_name = "downloadModelButton",
         .condition = [this] { return transcribe_workspace() && needs_download_; },
         .position = below});
    add({.hint_id = "start_transcription",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click to begin transcribing your video")),
         .target_object_name = "startTranscriptionButton",
         .condition = [this] { return transcribe_workspace() && model_downloaded_; }});
    add({.hint_id = "transcript_selection",
         .message =
             tr_hint(QT_TRANSLATE_NOOP("HintManager", "Select words in the transcript to mark regions for cutting")),
         .target_object_name = "transcriptSurface",
         .condition = [this] { return transcribe_workspace() && has_transcript_; },
         .target_anchor = "left"});
    add({.hint_id = "transcript_popup_toggle",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager",
                                              "Use these toggles to customize the transcript UI. This one disables "
                                              "the popup controls when selecting text.")),
         .target_object_name = "transcriptPopupToggle",
         .condition = [this] { return transcribe_workspace() && has_transcript_; }});
    // Counts distinct workspaces visited, so going back and forth still gives 2, and the hint is
    // not tied to the workspace now open.
    add({.hint_id = "view_customization",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Customize which panels are visible in each workspace")),
         .target_object_name = "viewOptionsButton",
         .condition = [this] { return tabs_visited_.size() >= 2; },
         .position = below});
    add({.hint_id = "frame_strip",
         .message = tr_hint(QT_TRANSLATE_NOOP("HintManager", "Click on frames to accurately seek to specific frames")),
         .target_object_name = "frameStrip",
         .condition = [this] { return has_video_ && frame_strip_visible_; },
         .target_anchor = "right"});

    // The finished table replaces the old one in a single step. A shown hint from the old table
    // stays alive through current_hint_ until the evaluation below replaces it.
    hints_ = std::move(table);
    evaluate_hints();
}

// Turns the short form used in the table into a shared definition. Without a milestone_id of its
// own, a hint uses its hint_id as the milestone.
HintPtr HintManager::hint(HintArgs args) const {
    auto definition = std::make_shared<HintDefinition>();
    definition->hint_id = args.hint_id;
    definition->milestone_id = args.milestone_id.isEmpty() ? args.hint_id : args.milestone_id;
    definition->message = std::move(args.message);
    definition->target_object_name = std::move(args.target_object_name);
    // Wraps the entry's own condition so that an achieved milestone switches the hint off wherever
    // it stands in the table. The milestone is captured by value; capturing the definition itself
    // would make it own a reference to itself and never be freed.
    definition->condition = [this, own = std::move(args.condition), milestone = definition->milestone_id] {
        return own() && !is_milestone_achieved(milestone);
    };
    definition->position = std::move(args.position);
    definition->target_anchor = std::move(args.target_anchor);
    definition->highlight_enabled = args.highlight_enabled;
    return definition;
}

bool HintManager::is_milestone_achieved(const QString& milestone_id) const {
    return settings_->is_milestone_achieved(milestone_id);
}

// Runs in two stages: the start index moves past the achieved entries at the front, then the rest
// are asked in order. If entries 0, 1 and 3 are achieved and 2 is open, the index stops at 2, and
// entry 3 is turned down by its own wrapped condition.
void HintManager::evaluate_hints() {
    if (!settings_->hints_enabled()) {
        set_current_hint(nullptr);
        return;
    }
    // The index only moves forward here, which is valid as long as milestones are not taken back;
    // on_milestones_reset and register_hints set it to 0 for that reason.
    while (first_uncompleted_idx_ < hints_.size() &&
           is_milestone_achieved(hints_[first_uncompleted_idx_]->milestone_id))
        ++first_uncompleted_idx_;
    HintPtr found;
    for (std::size_t i = first_uncompleted_idx_; i < hints_.size(); ++i) {
        if (hints_[i]->condition()) {
            found = hints_[i];
            break;
        }
    }
    // An empty pointer, when no condition held, clears the hint.
    set_current_hint(std::move(found));
}

void HintManager::set_current_hint(HintPtr hint) {
    // Compares pointers, not ids. Repeated evaluations with the same winner emit nothing, while a
    // rebuilt table has new objects and so announces the hint again with its new text.
    if (hint == current_hint_) return;
    current_hint_ = std::move(hint);
    if (current_hint_) {
        // The map is filled before the signal is emitted, so a listener that reads it at once gets
        // the new hint. QML uses these keys by name, so they have to change together with it.
        current_hint_map_ = QVariantMap{
            {"id", current_hint_->hint_id},
            {"message", current_hint_->message},
            {"targetObjectName", current_hint_->target_object_name},
            {"milestoneId", current_hint_->milestone_id},
            {"position", current_hint_->position},
            {"targetAnchor", current_hint_->target_anchor},
            {"highlightEnabled", current_hint_->highlight_enabled},
        };
    } else {
        // An invalid QVariant reaches QML as undefined, which tells no hint from a hint with empty
        // fields.
        current_hint_map_ = QVariant();
    }
    emit current_hint_changed();
}

// Counts entries of the table, so an achieved milestone that belongs to no hint is left out, and
// before register_hints the result is 0.
int HintManager::completedMilestones() const {
    int done = 0;
    for (const HintPtr& h : hints_)
        if (is_milestone_achieved(h->milestone_id)) ++done;
    return done;
}

QStringList HintManager::getMissingMilestones() const {
    QStringList missing;
    for (const HintPtr& h : hints_)
        if (!is_milestone_achieved(h->milestone_id)) missing << h->milestone_id;
    return missing;
}

// Records the milestone and leaves current_hint_ alone; the hint is replaced when
// milestone_achieved leads back to evaluate_hints. An unknown id does nothing.
void HintManager::dismissHint(const QString& hint_id) {
    for (const HintPtr& h : hints_) {
        if (h->hint_id == hint_id) {
            settings_->record_milestone(h->milestone_id);
            return;
        }
    }
}

void HintManager::dismissCurrentHint() {
    if (current_hint_) settings_->record_milestone(current_hint_->milestone_id);
}

void HintManager::recalculate_positions() { emit layoutChanged(); }

// Without restart, a pending check keeps its time: a call with 200 and soon after one with 50 fire
// once, 200 ms after the first. With restart, the second call wins and the check fires 50 ms after
// it. A negative delay counts as 0.
void HintManager::checkPlacementLater(int delay_ms, bool restart) {
    if (placement_check_->isActive() && !restart) return;
    placement_check_->start(std::max(0, delay_ms));
}

void HintManager::on_milestone_achieved() {
    evaluate_hints();
    emit milestones_changed();
}

// Entries that the index had passed are open again, so the search has to begin at the front before
// the evaluation.
void HintManager::on_milestones_reset() {
    first_uncompleted_idx_ = 0;
    evaluate_hints();
    emit milestones_changed();
}

// The hint in the old language is removed at once. The rebuild waits for the next pass of the
// event loop, after the slots called directly by the same signal have run, so it uses the
// translators they leave installed. With this as context, the call is dropped if the object is
// destroyed first.
void HintManager::on_language_changed() {
    set_current_hint(nullptr);
    QTimer::singleShot(0, this, [this] { register_hints(); });
}

// Shared by all the boolean setters through a pointer to member. An unchanged value returns early,
// so setting the same state again costs no walk through the table.
void HintManager::set_bool_state(bool HintManager::*member, bool value) {
    if (this->*member == value) return;
    this->*member = value;
    evaluate_hints();
}

void HintManager::set_timeline_ready(bool value) { set_bool_state(&HintManager::timeline_ready_, value); }
void HintManager::set_has_transcript(bool value) { set_bool_state(&HintManager::has_transcript_, value); }
void HintManager::set_has_selection(bool value) { set_bool_state(&HintManager::has_selection_, value); }
void HintManager::set_has_cuts(bool value) { set_bool_state(&HintManager::has_cuts_, value); }
void HintManager::set_speechless_panel_open(bool value) { set_bool_state(&HintManager::speechless_panel_open_, value); }
void HintManager::set_silence_panel_open(bool value) { set_bool_state(&HintManager::silence_panel_open_, value); }
void HintManager::set_black_frame_panel_open(bool value) {
    set_bool_state(&HintManager::black_frame_panel_open_, value);
}
void HintManager::set_skip_cuts_enabled(bool value) { set_bool_state(&HintManager::skip_cuts_enabled_, value); }
void HintManager::set_is_playing(bool value) { set_bool_state(&HintManager::is_playing_, value); }
void HintManager::set_is_zoomed_in(bool value) { set_bool_state(&HintManager::is_zoomed_in_, value); }
void HintManager::set_model_downloaded(bool value) { set_bool_state(&HintManager::model_downloaded_, value); }
void HintManager::set_needs_download(bool value) { set_bool_state(&HintManager::needs_download_, value); }
void HintManager::set_multilingual_selected(bool value) { set_bool_state(&HintManager::multilingual_selected_, value); }
void HintManager::set_frame_strip_visible(bool value) { set_bool_state(&HintManager::frame_strip_visible_, value); }
void HintManager::set_has_video(bool value) { set_bool_state(&HintManager::has_video_, value); }
void HintManager::set_loop_enabled(bool value) { set_bool_state(&HintManager::loop_enabled_, value); }
void HintManager::set_export_overlay_open(bool value) { set_bool_state(&HintManager::export_overlay_open_, value); }
void HintManager::set_black_visualization_visible(bool value) {
    set_bool_state(&HintManager::black_visualization_visible_, value);
}

void HintManager::set_export_tab_index(int index) {
    if (export_tab_index_ == index) return;
    export_tab_index_ = index;
    evaluate_hints();
}

// The workspace and the visited set are updated before the milestone is recorded, so an evaluation
// triggered by the recording already sees the new state. The closing call is still needed for a
// workspace that records nothing; if the winner is unchanged it has no effect.
void HintManager::set_current_workspace(const QString& workspace) {
    if (workspace == current_workspace_) return;
    current_workspace_ = workspace;
    tabs_visited_.insert(workspace);
    if (workspace == QLatin1String(WORKSPACE_TRANSCRIBE))
        settings_->record_milestone(QString::fromLatin1(GO_TO_TRANSCRIBE_MILESTONE));
    evaluate_hints();
}

// May be called repeatedly and from several threads; the type is registered once. QML can then
// refer to the type but not create it, and an attempt reports the given reason.
void register_hint_manager_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlHintManager>(QML_CONTROLLERS_MODULE, 1, 0, QML_NAME,
                                                   QString::fromLatin1(QML_UNCREATABLE_REASON));
    });
}

}  // namespace vlr::models
