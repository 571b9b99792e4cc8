// undo_manager: the undo manager (UndoManager), the one undo/redo history of the workspace: an
// unbounded stack of labelled commands with a position, the history list the scene shows, and the
// undo section of the project file.
//
// Commands are pushed after their effect is in place; the manager runs a command's actions only on
// undo and redo. Every command the program pushes is a state command (push_state): two opaque state
// values, "before" and "after", handed to an applier. State values are shared, never copied: the
// command's actions and its state record refer to the same objects.
//
// GUI thread only, no locks. Signals are emitted synchronously after the change is complete.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vlr/core/json_io.h"
#include "vlr/models/cuts/undo_label.h"

namespace vlr::models {

// One state value of the history. What a value is depends on the target that uses it (for "cuts",
// a cut-list snapshot); the manager only stores it, hands it to the applier and writes it into the
// project file through to_json.
class UndoState {
public:
    virtual ~UndoState() = default;
    // The value as the project file's "undo" section carries it.
    virtual Json to_json() const = 0;
};
using UndoStatePtr = std::shared_ptr<const UndoState>;

// A state value as read back from a project file.
class JsonUndoState final : public UndoState {
public:
    explicit JsonUndoState(Json value) : value_(std::move(value)) {}
    Json to_json() const override { return value_; }
    const Json& value() const { return value_; }

private:
    Json value_;
};

// Puts one state value in place. A value that the project file stored as null arrives as nullptr.
using UndoApplier = std::function<void(const UndoStatePtr&)>;

// A state made of the values of several targets that one command changes together (a transcript
// decision that also removes cuts, say), saved as {target: value, ...}. The parts are kept, saved
// and applied in the order of their target names.
class CompositeUndoState final : public UndoState {
public:
    explicit CompositeUndoState(std::map<std::string, UndoStatePtr> parts) : parts_(std::move(parts)) {}
    const std::map<std::string, UndoStatePtr>& parts() const { return parts_; }
    Json to_json() const override;

private:
    std::map<std::string, UndoStatePtr> parts_;
};

// The parts of a combined value: a CompositeUndoState's own, or those of a saved {target: value}
// map (each as a JsonUndoState, null as nullptr). Throws std::invalid_argument for anything else.
std::map<std::string, UndoStatePtr> composite_parts(const UndoStatePtr& state);
// The applier of combined values: each part goes to the applier of its target, in the order of the
// target names. A part of a target without an applier throws std::invalid_argument before anything
// is applied.
UndoApplier composite_applier(std::map<std::string, UndoApplier> appliers);
// Gives the value that replaces a stored state value (see UndoManager::remap_states).
using UndoStateMap = std::function<UndoStatePtr(const UndoStatePtr&)>;

inline constexpr const char* UNDO_KIND_UNDO = "undo";
inline constexpr const char* UNDO_KIND_REDO = "redo";
inline constexpr const char* UNDO_RECORD_KIND_STATE = "state";
inline constexpr const char* UNDO_DEFAULT_TARGET = "generic";
inline constexpr const char* UNDO_TARGET_CUTS = "cuts";
// Commands whose values are CompositeUndoState; their parts carry the targets below.
inline constexpr const char* UNDO_TARGET_COMPOSITE = "composite";
// One transcript segment's decision: {"start", "end", "decision"}.
inline constexpr const char* UNDO_TARGET_TRANSCRIPT_DECISION = "transcript_decision";
// A whole transcript, as the project file's "transcript" section carries it.
inline constexpr const char* UNDO_TARGET_TRANSCRIPT = "transcript";
inline constexpr int UNDO_HISTORY_LIMIT = 10;
inline constexpr int UNDO_EXPORT_MAX_ENTRIES = 10;

// Keys of the project file's "undo" section and of its state records.
inline constexpr const char* UNDO_KEY_INDEX = "index";
inline constexpr const char* UNDO_KEY_ENTRIES = "entries";
inline constexpr const char* UNDO_KEY_KIND = "kind";
inline constexpr const char* UNDO_KEY_TARGET = "target";
inline constexpr const char* UNDO_KEY_LABEL = "label";
inline constexpr const char* UNDO_KEY_BEFORE = "before";
inline constexpr const char* UNDO_KEY_AFTER = "after";

// One command of the history. Held by the manager as an immutable record.
struct UndoCommand {
    UndoLabel label;
    std::function<void()> undo;  // restores the state from before the command
    std::function<void()> redo;  // re-establishes the state from after the command
};

// The record kept for a command pushed through push_state.
struct UndoStateRecord {
    std::string kind = UNDO_RECORD_KIND_STATE;
    std::string target;
    UndoLabel label;  // saved as its English text
    UndoStatePtr before;
    UndoStatePtr after;
    // What undo and redo hand the values to (not part of the saved form).
    std::shared_ptr<const UndoApplier> apply;

    // {"kind", "target", "label", "before", "after"}, in this order; a missing value is null.
    Json to_json() const;
};

// One row of the history list, newest first.
struct UndoHistoryEntry {
    int index = 0;  // 0-based stack position
    UndoLabel label;
    bool is_applied = false;
    bool is_current = false;

    friend bool operator==(const UndoHistoryEntry&, const UndoHistoryEntry&) = default;
};

class UndoManager : public QObject {
    Q_OBJECT

public:
    explicit UndoManager(QObject* parent = nullptr);

    // Appends an already applied command; the redo tail is dropped. Emits stackChanged, then
    // contentModified.
    void push(UndoCommand cmd);
    // Pushes a command whose undo applies `before` and whose redo applies `after`, and keeps the
    // state record. `apply` is not called here.
    void push_state(const UndoLabel& label, UndoApplier apply, UndoStatePtr before, UndoStatePtr after,
                    const std::string& target = UNDO_DEFAULT_TARGET);

    // Undo/redo one command; false at the ends of the stack. A failing action's exception reaches
    // the caller without signals (after a failed undo the position has already moved back).
    bool undo();
    bool redo();
    // Empties the history without running any action; emits stackChanged when it held anything.
    void clear();

    bool can_undo() const { return index_ > 0; }
    bool can_redo() const { return index_ < static_cast<int>(stack_.size()); }
    // The English labels of the commands that undo and redo would take back ("" at an end).
    std::string undo_label() const;
    std::string redo_label() const;
    // The same with their kinds and values (of kind Text and empty at an end).
    const UndoLabel& undo_step_label() const;
    const UndoLabel& redo_step_label() const;
    int current_index() const { return index_; }
    int count() const { return static_cast<int>(stack_.size()); }

    // The newest `limit` commands, newest first.
    std::vector<UndoHistoryEntry> history_entries(int limit = UNDO_HISTORY_LIMIT) const;
    // The same as maps {"index", "label", "isApplied", "isCurrent"} for the scene, each label its
    // English text.
    static QVariantList history_to_variant_list(const std::vector<UndoHistoryEntry>& entries);

    // Undoes or redoes until `target_index` commands are applied (clamped to the stack); false when
    // that is the current position.
    bool jump_to_index(int target_index);

    // Replaces every state value of the commands of `target` by `map(value)`, so that undo, redo and
    // the saved section use the new values (for example cut lists whose files got new indices); the
    // parts of that target inside combined values are mapped too. A value shared by two commands is
    // mapped once and stays shared. The position and the labels stay; emits nothing.
    void remap_states(const std::string& target, const UndoStateMap& map);

    // The state record of the command at a stack position (absent for plain commands).
    const std::optional<UndoStateRecord>& state_record(int position) const { return meta_.at(position); }

    // The project file's "undo" section: {"index", "entries"} for a window of at most `max_entries`
    // of the newest commands that always contains the current position, so that reopening the
    // project ends at the state that was saved with it.
    Json export_state(int max_entries = UNDO_EXPORT_MAX_ENTRIES) const;
    // The same section as a frozen copy that is turned into JSON later, on any thread: the window's
    // records share their immutable state values with the history.
    struct ExportedWindow {
        int index = 0;
        std::vector<std::optional<UndoStateRecord>> entries;
        Json to_json() const;
    };
    ExportedWindow export_window(int max_entries = UNDO_EXPORT_MAX_ENTRIES) const;
    // Rebuilds the history from such a section and undoes back to its saved position; the labels
    // are read back from their English text (stored_undo_label). A section
    // that is not an object, or whose "entries" is not an array, is ignored. An "index" that is not
    // a number, a boolean or a decimal integer text throws std::invalid_argument before anything
    // changes. An applier's failure reaches the caller.
    void import_state(const Json& data, const std::map<std::string, UndoApplier>& appliers);

signals:
    void stackChanged();
    void actionPerformed(const QString& kind, const QString& label);
    void contentModified();

private:
    void append_placeholder(const UndoLabel& label);
    static std::shared_ptr<const UndoCommand> state_command(const UndoStateRecord& record);

    std::vector<std::shared_ptr<const UndoCommand>> stack_;
    std::vector<std::optional<UndoStateRecord>> meta_;
    int index_ = 0;
};

}  // namespace vlr::models
