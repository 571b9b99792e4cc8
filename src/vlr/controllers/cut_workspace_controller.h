// The scene's cut, selection and undo commands: the cut commands as undoable edits of the project's
// cut list, the cut list formatted for display, the selection's marks and the undo history.
//
//     CutWorkspaceController cuts(&project, &timeline, {.undo_manager = &undo, .settings_model = &s});
//     project.set_selection(10.0, 12.5);
//     cuts.cutSelection();   // one undo entry "Cut 00:10.000-00:12.500", milestone "made_cut"
//     cuts.cutRange(1.5, 3.25);  // "Add cut 1.50-3.25"
//     cuts.undo();           // "Undid Add cut 1.50-3.25"; the project's cuts_changed -> cutsChanged
//
// Every command builds its undo label first (the labels of models/cuts' undo_labels), runs the project's edit inside the cuts model's undo
// scope (one entry when the cut list changed and an undo manager is given) and then records its
// usage milestone, whether the edit changed anything or not ("Clear" records none). A command
// whose edit throws records neither. The formatted list follows every change of the project's cuts,
// whoever made it (these commands, other parts of the workspace, undo and redo).
//
// GUI thread only. The constructor hands the project model to the timeline backend.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlr::models {
class ProjectModel;
class TimelineBackend;
class UndoManager;
class SettingsModel;
class GlobalCutList;
}  // namespace vlr::models

namespace vlr::controllers {

inline constexpr const char* MILESTONE_MADE_CUT = "made_cut";
inline constexpr const char* MILESTONE_UNCUT_SELECTION = "uncut_selection";

// Keys of one formatted cut.
namespace cut_keys {
inline constexpr char INDEX[] = "index";
inline constexpr char START[] = "start";
inline constexpr char END[] = "end";
inline constexpr char START_LABEL[] = "startLabel";
inline constexpr char END_LABEL[] = "endLabel";
inline constexpr char DURATION_LABEL[] = "durationLabel";
}  // namespace cut_keys

// Optional constructor arguments; designated initialisers name them.
struct CutWorkspaceOptions {
    QObject* engine = nullptr;  // accepted and not kept
    models::UndoManager* undo_manager = nullptr;
    models::SettingsModel* settings_model = nullptr;
    QObject* parent = nullptr;
};

class CutWorkspaceController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* projectModel READ _get_projectModel CONSTANT)
    Q_PROPERTY(QObject* timelineBackend READ _get_timelineBackend CONSTANT)
    Q_PROPERTY(QVariantList cuts READ _get_cuts NOTIFY cutsChanged)
    Q_PROPERTY(bool hasCuts READ _get_hasCuts NOTIFY cutsChanged)
    Q_PROPERTY(bool canUndo READ _get_canUndo NOTIFY undoStackChanged)
    Q_PROPERTY(bool canRedo READ _get_canRedo NOTIFY undoStackChanged)
    Q_PROPERTY(QString undoLabel READ _get_undoLabel NOTIFY undoStackChanged)
    Q_PROPERTY(QString redoLabel READ _get_redoLabel NOTIFY undoStackChanged)
    Q_PROPERTY(QString lastUndoNotification READ _get_lastUndoNotification NOTIFY undoNotification)
    Q_PROPERTY(QVariantList undoHistory READ _get_undoHistory NOTIFY undoStackChanged)
    Q_PROPERTY(int undoCurrentIndex READ _get_undoCurrentIndex NOTIFY undoStackChanged)

public:
    // Both models are required and outlive the controller.
    CutWorkspaceController(models::ProjectModel* project_model, models::TimelineBackend* timeline_backend,
                           const CutWorkspaceOptions& options = {});

    QObject* _get_projectModel() const;
    QObject* _get_timelineBackend() const;
    QVariantList _get_cuts() const { return cuts_payload_; }
    bool _get_hasCuts() const;
    // Without an undo manager nothing can be undone and the history is empty.
    bool _get_canUndo() const;
    bool _get_canRedo() const;
    QString _get_undoLabel() const;
    QString _get_redoLabel() const;
    QString _get_lastUndoNotification() const { return last_undo_message_; }
    // The newest entries first (models::UNDO_HISTORY_LIMIT at most).
    QVariantList _get_undoHistory() const;
    int _get_undoCurrentIndex() const;

    // One map {"index", "start", "end", "startLabel", "endLabel", "durationLabel"} per entry that is
    // a two-element list of numbers with end > start; "index" counts every input entry.
    static QVariantList _format_cuts(const QVariantList& cuts);
    // Cut ranges as the scene's lists [start, end].
    static QVariantList cut_pairs(const std::vector<std::pair<double, double>>& ranges);

public slots:
    void cutSelection();
    void cutUnselected();
    void uncutSelection();
    void clearCuts();
    // "Add cut " / "Remove cut " and the range with two decimals; nothing at all without media (not
    // even the milestone) or for a time that is not finite.
    void cutRange(double start, double end) { cut_range(start, end, MILESTONE_MADE_CUT); }
    void uncutRange(double start, double end);
    // "Invert cuts": what was cut is kept and what was kept is cut; no milestone.
    void invertCuts();

    // The cuts from the start to the playhead and from the playhead to the end, through cutRange;
    // nothing without media or when the range would be empty.
    void cutBeforePlayhead();
    void cutAfterPlayhead();

    // The selection: the range the scene asks for (a range the project refuses is logged and
    // ignored), the marks at the playhead and the ranges to either end.
    void setSelectionRange(double start, double end);
    void clearSelection();
    void markIn();
    void markOut();
    void markOutExclusive();
    // Selects everything and asks the timeline to show it all (requestFitToView), media or not.
    void selectAll();
    void selectToStart();
    void selectToEnd();

    // The undo history; each step taken is announced as "Undid " / "Redid " and its label.
    void undo();
    void redo();
    void jumpToHistoryIndex(int index);

public:
    // The one range cut: cutRange with the usage milestone to record (none when null).
    void cut_range(double start, double end, const char* milestone);

signals:
    void cutsChanged(const QVariantList& cuts);
    void undoStackChanged();
    void undoNotification(const QString& text);
    void requestFitToView();

private:
    void on_project_cuts_changed(const models::GlobalCutList& cuts);
    void sync_cuts();
    void record_milestone(const char* milestone);

    models::ProjectModel* project_model_;
    models::TimelineBackend* timeline_backend_;
    models::UndoManager* undo_manager_;
    models::SettingsModel* settings_model_;
    QVariantList cuts_payload_;
    QString last_undo_message_;
};

// The QML element "CutWorkspaceController" of "VLR.Controllers" 1 (not creatable from the scene:
// it needs the workspace's models).
class QmlCutWorkspaceController : public CutWorkspaceController {
    Q_OBJECT
public:
    using CutWorkspaceController::CutWorkspaceController;
};
void register_cut_workspace_controller_qml_type();

}  // namespace vlr::controllers
