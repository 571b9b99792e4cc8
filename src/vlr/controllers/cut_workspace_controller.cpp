/*
 * Turns the scene's commands into edits of the project's cuts model and keeps a display-ready copy
 * of the cut list. The commands leave cuts_payload_ alone: the project's cuts_changed signal makes
 * on_project_cuts_changed rebuild it, and cutsChanged carries it to the scene. Undo and redo go
 * through the undo manager, whose actionPerformed signal produces the notification text. The undo
 * manager and the settings model may be null, so they are tested before use here, while the edit
 * functions are handed the undo manager pointer as it is.
 */
#include "vlr/controllers/cut_workspace_controller.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QTimer>
#include <QVariantMap>

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/core/formatting.h"
#include "vlr/core/qml_modules.h"
#include "vlr/models/cuts/cut_edits.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_label_text.h"
#include "vlr/models/cuts/undo_manager.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.cut_workspace_controller");

constexpr int EXPECTED_CUT_ENTRIES = 2;

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double: return true;
        default: return false;
    }
}

}  // namespace

CutWorkspaceController::CutWorkspaceController(models::ProjectModel* project_model,
                                               models::TimelineBackend* timeline_backend,
                                               const CutWorkspaceOptions& options)
    : QObject(options.parent),
      project_model_(project_model),
      timeline_backend_(timeline_backend),
      undo_manager_(options.undo_manager),
      settings_model_(options.settings_model) {
    timeline_backend_->set_project_model(project_model_);
    connect(project_model_, &models::ProjectModel::cuts_changed, this,
            &CutWorkspaceController::on_project_cuts_changed);
    if (undo_manager_) {
        connect(undo_manager_, &models::UndoManager::stackChanged, this, &CutWorkspaceController::undoStackChanged);
        connect(undo_manager_, &models::UndoManager::actionPerformed, this,
                [this](const QString& kind, const QString&) {
                    // The step just taken back is the next to redo; the one just redone the next to undo.
                    const bool undid = kind == QLatin1String(models::UNDO_KIND_UNDO);
                    const models::UndoLabel& label =
                        undid ? undo_manager_->redo_step_label() : undo_manager_->undo_step_label();
                    // QT_TRANSLATE_NOOP only marks the two texts for extraction; translate looks
                    // them up when the step is taken, so the message is in the language of that
                    // moment. It is stored before the signal because the lastUndoNotification
                    // property reads the member.
                    last_undo_message_ =
                        QCoreApplication::translate("CutWorkspaceController",
                                                    undid ? QT_TRANSLATE_NOOP("CutWorkspaceController", "Undid %1")
                                                          : QT_TRANSLATE_NOOP("CutWorkspaceController", "Redid %1"))
                            .arg(models::shown_undo_label(label));
                    emit undoNotification(last_undo_message_);
                });
    }
    // The labels are shown in the new language once its translator is in place.
    if (settings_model_ && undo_manager_) {
        // The zero timer puts the signal off until control is back in the event loop, and this as
        // its context drops the call if the controller is destroyed first. undoStackChanged is the
        // notify signal of both labels and of the history, so it makes the scene read them all
        // again.
        connect(settings_model_, &models::SettingsModel::language_changed, this,
                [this] { QTimer::singleShot(0, this, [this] { emit undoStackChanged(); }); });
    }
    // Picks up cuts the project already holds, for which no signal will come. Nothing is emitted,
    // as nobody can be connected to this object during its construction.
    sync_cuts();
}

QObject* CutWorkspaceController::_get_projectModel() const { return project_model_; }
QObject* CutWorkspaceController::_get_timelineBackend() const { return timeline_backend_; }

QVariantList CutWorkspaceController::cut_pairs(const std::vector<std::pair<double, double>>& ranges) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(ranges.size()));
    // The explicit QVariant keeps each pair as one element; appending a bare QVariantList would
    // splice its two numbers into the list.
    for (const auto& [start, end] : ranges) list.append(QVariant(QVariantList{start, end}));
    return list;
}

// Asks the cuts model itself, so entries that _format_cuts leaves out do not affect the answer.
bool CutWorkspaceController::_get_hasCuts() const { return !project_model_->cuts_model()->get_cuts().empty(); }

bool CutWorkspaceController::_get_canUndo() const { return undo_manager_ && undo_manager_->can_undo(); }

bool CutWorkspaceController::_get_canRedo() const { return undo_manager_ && undo_manager_->can_redo(); }

QString CutWorkspaceController::_get_undoLabel() const {
    return undo_manager_ ? models::shown_undo_label(undo_manager_->undo_step_label()) : QString();
}

QString CutWorkspaceController::_get_redoLabel() const {
    return undo_manager_ ? models::shown_undo_label(undo_manager_->redo_step_label()) : QString();
}

QVariantList CutWorkspaceController::_get_undoHistory() const {
    if (!undo_manager_) return {};
    const auto entries = undo_manager_->history_entries(models::UNDO_HISTORY_LIMIT);
    QVariantList rows = models::UndoManager::history_to_variant_list(entries);
    // Each label in the interface's language.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Row i belongs to entries[i], and the label replacement relies on that shared order.
        // toMap returns a copy, so the changed map has to be written back into its row.
        QVariantMap map = rows[static_cast<qsizetype>(i)].toMap();
        map.insert(QStringLiteral("label"), models::shown_undo_label(entries[i].label));
        rows[static_cast<qsizetype>(i)] = map;
    }
    return rows;
}

int CutWorkspaceController::_get_undoCurrentIndex() const { return undo_manager_ ? undo_manager_->current_index() : 0; }

QVariantList CutWorkspaceController::_format_cuts(const QVariantList& cuts) {
    QVariantList out;
    for (qsizetype position = 0; position < cuts.size(); ++position) {
        const QVariant& entry = cuts[position];
        if (entry.typeId() != QMetaType::QVariantList) continue;
        const QVariantList pair = entry.toList();
        if (pair.size() != EXPECTED_CUT_ENTRIES || !is_number(pair[0]) || !is_number(pair[1])) continue;
        const double start = pair[0].toDouble();
        const double end = pair[1].toDouble();
        // The negated test also refuses NaN, for which every ordering comparison is false. The
        // finite checks are still needed for a range such as [3, infinity], which passes the order
        // test.
        if (!(end > start) || !std::isfinite(start) || !std::isfinite(end)) continue;
        QVariantMap cut;
        // The position in the input, not in the output: [[1, 2], [5, 5], [7, 9]] gives two maps
        // with the indexes 0 and 2.
        cut.insert(cut_keys::INDEX, static_cast<int>(position));
        cut.insert(cut_keys::START, start);
        cut.insert(cut_keys::END, end);
        cut.insert(cut_keys::START_LABEL, QString::fromStdString(format_timestamp(start)));
        cut.insert(cut_keys::END_LABEL, QString::fromStdString(format_timestamp(end)));
        cut.insert(cut_keys::DURATION_LABEL, QString::fromStdString(format_duration(end - start)));
        out.append(cut);
    }
    return out;
}

void CutWorkspaceController::on_project_cuts_changed(const models::GlobalCutList& cuts) {
    // Replaced before the signal, since the cuts property reads this member when the scene is
    // notified.
    cuts_payload_ = _format_cuts(cut_pairs(cuts.to_doubles()));
    emit cutsChanged(cuts_payload_);
}

void CutWorkspaceController::sync_cuts() { cuts_payload_ = _format_cuts(cut_pairs(project_model_->get_cuts())); }

void CutWorkspaceController::record_milestone(const char* milestone) {
    if (milestone && settings_model_) settings_model_->record_milestone(milestone);
}

void CutWorkspaceController::cutSelection() {
    models::cut_edits::cut_selection(*project_model_->cuts_model(), undo_manager_, project_model_->selection());
    record_milestone(MILESTONE_MADE_CUT);
}

void CutWorkspaceController::cutUnselected() {
    models::cut_edits::keep_only_selection(*project_model_->cuts_model(), undo_manager_, project_model_->selection());
    record_milestone(MILESTONE_MADE_CUT);
}

void CutWorkspaceController::uncutSelection() {
    models::cut_edits::restore_selection(*project_model_->cuts_model(), undo_manager_, project_model_->selection());
    record_milestone(MILESTONE_UNCUT_SELECTION);
}

void CutWorkspaceController::clearCuts() { models::cut_edits::clear(*project_model_->cuts_model(), undo_manager_); }

void CutWorkspaceController::cut_range(double start, double end, const char* milestone) {
    if (!project_model_->media_container()) return;
    // Start and end are passed on in the order given; this method does not sort them.
    if (!std::isfinite(start) || !std::isfinite(end)) return;  // no time to cut at
    models::cut_edits::cut_range(*project_model_->cuts_model(), undo_manager_, start, end);
    record_milestone(milestone);
}

void CutWorkspaceController::uncutRange(double start, double end) {
    if (!project_model_->media_container()) return;
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    models::cut_edits::restore_range(*project_model_->cuts_model(), undo_manager_, start, end);
    record_milestone(MILESTONE_UNCUT_SELECTION);
}

void CutWorkspaceController::cutBeforePlayhead() {
    if (!project_model_->media_container()) return;
    const double playhead = project_model_->get_playback_position();
    // Through cutRange the playhead cuts get the same undo handling and milestone as any range
    // cut. With the playhead at 4.0 this cuts 0.0 to 4.0.
    if (playhead > 0.0) cutRange(0.0, playhead);
}

void CutWorkspaceController::cutAfterPlayhead() {
    if (!project_model_->media_container()) return;
    const double playhead = project_model_->get_playback_position();
    // The end is the join model's total duration. With the playhead at 4.0 of 10.0 the cut runs
    // from 4.0 to 10.0; at 10.0 or beyond nothing is cut, which also keeps the start below the
    // end.
    const double duration = project_model_->join_model()->total_duration().to_double();
    if (playhead < duration) cutRange(playhead, duration);
}

void CutWorkspaceController::invertCuts() {
    if (!project_model_->media_container()) return;
    models::cut_edits::invert(*project_model_->cuts_model(), undo_manager_);
}

// A std::invalid_argument from the project becomes a warning and does not leave the slot; other
// exception types pass through.
void CutWorkspaceController::setSelectionRange(double start, double end) {
    try {
        project_model_->set_selection(start, end);
    } catch (const std::invalid_argument& e) {
        log.warning("setSelectionRange ignored (%f, %f): %s", start, end, e.what());
    }
}

void CutWorkspaceController::clearSelection() { project_model_->clear_selection(); }
void CutWorkspaceController::markIn() { project_model_->mark_in(); }
void CutWorkspaceController::markOut() { project_model_->mark_out(); }
void CutWorkspaceController::markOutExclusive() { project_model_->mark_out_exclusive(); }
void CutWorkspaceController::selectToStart() { project_model_->select_to_start(); }
void CutWorkspaceController::selectToEnd() { project_model_->select_to_end(); }

void CutWorkspaceController::selectAll() {
    // The selection is set before the request goes out, so a handler that reads it finds the new
    // range.
    project_model_->select_all();
    emit requestFitToView();
}

// The notification is not sent from here but from the actionPerformed handler, so a step that
// another caller takes on the same undo manager is announced as well.
void CutWorkspaceController::undo() {
    if (undo_manager_) undo_manager_->undo();
}

void CutWorkspaceController::redo() {
    if (undo_manager_) undo_manager_->redo();
}

void CutWorkspaceController::jumpToHistoryIndex(int index) {
    if (undo_manager_) undo_manager_->jump_to_index(index);
}

void register_cut_workspace_controller_qml_type() {
    static std::once_flag once;
    // Repeated calls, even from several threads, register the type once. The subclass is
    // registered under the base class's name, and the text is the error QML reports when a scene
    // tries to create one.
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlCutWorkspaceController>(QML_CONTROLLERS_MODULE, 1, 0, "CutWorkspaceController",
                                                              "CutWorkspaceController is created by the workspace");
    });
}

}  // namespace vlr::controllers
