// The in-app tutorial: an ordered table of hints, each a short text the scene shows beside one
// named item. At most one hint is current: the first, in table order, whose own condition holds
// and whose usage milestone is not yet achieved. A hint retires for good when its milestone is
// recorded in the settings, by the feature it teaches or by dismissal; resetting the milestones
// brings every hint back.
//
// The manager mirrors the bits of interface and workspace state that the conditions read. The
// workspace and the scene feed it through the state slots; a slot given its current value does
// nothing. Every change that can alter the outcome evaluates at once, and current_hint_changed is
// emitted only when the current hint becomes another one. Everything runs on the GUI thread.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vlr::models {

class SettingsModel;

// One registered hint. Two definitions are the same hint only when they are the same entry of one
// registration.
struct HintDefinition {
    QString hint_id;
    QString message;  // translated when the hint was registered
    QString target_object_name;
    QString milestone_id;
    // The hint's own condition combined with "milestone not achieved".
    std::function<bool()> condition;
    QString position = QStringLiteral("above");
    QString target_anchor = QStringLiteral("center");
    bool highlight_enabled = true;
};

using HintPtr = std::shared_ptr<const HintDefinition>;

class HintManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant currentHint READ currentHint NOTIFY current_hint_changed)
    Q_PROPERTY(bool hasActiveHint READ hasActiveHint NOTIFY current_hint_changed)
    Q_PROPERTY(int totalMilestones READ totalMilestones NOTIFY milestones_changed)
    Q_PROPERTY(int completedMilestones READ completedMilestones NOTIFY milestones_changed)

public:
    // Translation context of the hint messages.
    static constexpr char TRANSLATION_CONTEXT[] = "HintManager";
    static constexpr char WORKSPACE_CUT[] = "cut";
    static constexpr char WORKSPACE_TRANSCRIBE[] = "transcribe";

    // What a hint is built from; a milestone left empty is the hint's own id.
    struct HintArgs {
        QString hint_id;
        QString message;
        QString target_object_name;
        std::function<bool()> condition;
        QString position = QStringLiteral("above");
        QString milestone_id;
        QString target_anchor = QStringLiteral("center");
        bool highlight_enabled = true;
    };

    // Follows the settings' hints-enabled, milestone and language signals. Registers nothing:
    // the owner calls register_hints right after construction.
    explicit HintManager(SettingsModel* settings_model, QObject* parent = nullptr);

    // Builds the hint table anew (messages translated in the current language), restarts the scan
    // at the first hint and evaluates.
    void register_hints();

    // A definition whose condition is `args.condition` and then "milestone not achieved" (the
    // settings are asked only when the own condition holds).
    HintPtr hint(HintArgs args) const;
    // Chooses the current hint and publishes it when it changed.
    void evaluate_hints();

    QVariant currentHint() const { return current_hint_map_; }
    bool hasActiveHint() const { return current_hint_ != nullptr; }
    int totalMilestones() const { return static_cast<int>(hints_.size()); }
    int completedMilestones() const;

    // The registered hints in priority order, the current one (null for none), the skip index
    // (every hint before it has its milestone achieved) and the workspaces visited in this run.
    const std::vector<HintPtr>& hints() const { return hints_; }
    const HintPtr& current_hint() const { return current_hint_; }
    std::size_t first_uncompleted_index() const { return first_uncompleted_idx_; }
    const QSet<QString>& tabs_visited() const { return tabs_visited_; }

public slots:
    void set_timeline_ready(bool value);
    void set_has_transcript(bool value);
    void set_has_selection(bool value);
    void set_has_cuts(bool value);
    void set_speechless_panel_open(bool value);
    void set_silence_panel_open(bool value);
    void set_black_frame_panel_open(bool value);
    void set_skip_cuts_enabled(bool value);
    void set_is_playing(bool value);
    void set_is_zoomed_in(bool value);
    void set_model_downloaded(bool value);
    void set_needs_download(bool value);
    void set_multilingual_selected(bool value);
    // Switching to "transcribe" records the milestone "go_to_transcribe_tab".
    void set_current_workspace(const QString& workspace);
    void set_frame_strip_visible(bool value);
    void set_has_video(bool value);
    void set_loop_enabled(bool value);
    void set_export_overlay_open(bool value);
    void set_export_tab_index(int index);
    void set_black_visualization_visible(bool value);

    // The milestones of the registered hints not yet achieved, in priority order.
    QStringList getMissingMilestones() const;
    // Records the milestone of the first hint with that id; the hint goes through the settings'
    // milestone signal. An unknown id changes nothing.
    void dismissHint(const QString& hint_id);
    void dismissCurrentHint();
    // Tells the scene to place the hint again.
    void recalculate_positions();
    // Asks for placementCheckDue after `delay_ms`: with `restart`, counted from this request (the
    // check follows the last of a burst of requests); without, from the first request still
    // waiting (at most one check per delay). A plain timer, not the scene's animation clock: its
    // end asks the window for no frame.
    void checkPlacementLater(int delay_ms, bool restart);

signals:
    void current_hint_changed();
    void milestones_changed();
    void layoutChanged();
    void placementCheckDue();

private:
    bool is_milestone_achieved(const QString& milestone_id) const;
    void set_bool_state(bool HintManager::*member, bool value);
    void set_current_hint(HintPtr hint);
    void on_milestone_achieved();
    void on_milestones_reset();
    void on_language_changed();

    bool cut_workspace() const;
    bool transcribe_workspace() const;

    SettingsModel* settings_;
    QTimer* placement_check_;
    std::vector<HintPtr> hints_;
    HintPtr current_hint_;
    QVariant current_hint_map_;
    std::size_t first_uncompleted_idx_ = 0;

    bool timeline_ready_ = false;
    bool has_transcript_ = false;
    bool has_selection_ = false;
    bool has_cuts_ = false;
    bool speechless_panel_open_ = false;
    bool silence_panel_open_ = false;
    bool black_frame_panel_open_ = false;
    bool skip_cuts_enabled_ = false;
    bool is_playing_ = false;
    bool is_zoomed_in_ = false;
    bool model_downloaded_ = false;
    bool needs_download_ = false;
    bool multilingual_selected_ = false;
    QString current_workspace_ = QString::fromLatin1(WORKSPACE_CUT);
    QSet<QString> tabs_visited_{QString::fromLatin1(WORKSPACE_CUT)};
    bool frame_strip_visible_ = false;
    bool has_video_ = false;
    bool loop_enabled_ = false;
    bool export_overlay_open_ = false;
    int export_tab_index_ = 0;
    bool black_visualization_visible_ = false;
};

// The type the scene knows as "HintManager" (module "VLR.Controllers", version 1); it adds nothing.
// The scene uses the workspace's instance and cannot create one.
class QmlHintManager : public HintManager {
    Q_OBJECT
public:
    using HintManager::HintManager;
};

// Registers QmlHintManager as "HintManager" in "VLR.Controllers" 1.0; safe to call more than once.
void register_hint_manager_qml_type();

}  // namespace vlr::models
