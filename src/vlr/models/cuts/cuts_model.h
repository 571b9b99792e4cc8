// vlr/models/cuts: the join list, the cut list, undo and time-to-frame mapping.
//
// The cut list of one project: the time ranges removed from the joined timeline.
//
// Cuts are stored per source file, in that file's local time (seconds from the file's start,
// without the container's start offset), as exact rationals; they are handed out in global time,
// converted with the join list's current offsets at the moment of the request, sorted by start and
// merged. Edits split a range at file boundaries, align its edges to the video frames of their
// file and merge it into the file's list; every edit recomputes the export duration (the length
// left after the cuts) and announces the new global list once.
//
// The per-file lists are persistent sequences: a snapshot for the undo history shares the lists'
// structure, so taking one, comparing it with the previous one and restoring it cost next to
// nothing however many cuts there are.
//
// GUI thread only, no locks. Signals are emitted synchronously before the call returns.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/core/json_io.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_manager.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// One cut: [start, end] in exact seconds.
struct CutRange {
    splicora::Fraction start;
    splicora::Fraction end;
    friend bool operator==(const CutRange&, const CutRange&) = default;
};

// A kept segment: (start, end) in exact global seconds, start < end.
using KeptSegment = std::pair<splicora::Fraction, splicora::Fraction>;

// A time handed to an edit: a double is taken at its exact value (its power-of-two fraction, no
// bound on the denominator), an integer or a rational as it is. A double that is not finite throws
// std::invalid_argument when the argument is made, before anything changes.
struct CutTime {
    CutTime(double seconds) : value(splicora::Fraction::from_double(seconds)) {}  // NOLINT
    CutTime(int seconds) : value(seconds) {}                                      // NOLINT
    CutTime(std::int64_t seconds) : value(seconds) {}                             // NOLINT
    CutTime(splicora::Fraction seconds) : value(std::move(seconds)) {}            // NOLINT
    splicora::Fraction value;
};
using CutTimeRange = std::pair<CutTime, CutTime>;

// The ordered cuts of one file, as a persistent sequence: copies share their structure and every
// change returns a new sequence (O(log n)) without touching the others. Each sequence also knows
// the summed length of its cuts.
class CutSequence {
public:
    CutSequence() = default;
    static CutSequence from_vector(const std::vector<CutRange>& cuts);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The sum of end - start over all cuts.
    const splicora::Fraction& total_length() const { return total_length_; }
    const CutRange& at(std::size_t position) const;
    // The number of cuts whose start lies below `start` (the leftmost insertion point).
    std::size_t lower_bound(const splicora::Fraction& start) const;
    // Positions [from, to) replaced by `with`.
    CutSequence replaced(std::size_t from, std::size_t to, const std::vector<CutRange>& with) const;
    std::vector<CutRange> to_vector() const;
    void for_each(const std::function<void(const CutRange&)>& visit) const;

    // Whether both share the same structure (then they are equal without looking further).
    bool same_as(const CutSequence& other) const { return root_ == other.root_; }
    friend bool operator==(const CutSequence& a, const CutSequence& b);

    struct Node;

private:
    CutSequence(std::shared_ptr<const Node> root, splicora::Fraction total)
        : root_(std::move(root)), total_length_(std::move(total)) {}
    std::shared_ptr<const Node> root_;
    splicora::Fraction total_length_;
};

// File index -> that file's cuts, in the order in which the indices got their entry.
using CutsByFile = std::vector<std::pair<int, CutSequence>>;

// A value copy of the whole cut list: the "before" and "after" of every undo step of the cut list.
// Never changes once made.
class CutSnapshot final : public UndoState {
public:
    CutSnapshot() = default;
    explicit CutSnapshot(CutsByFile files) : files_(std::move(files)) {}

    const CutsByFile& files() const { return files_; }
    // The cuts of one file (empty when it has none).
    std::vector<CutRange> cuts_of(int file_index) const;

    // {"<file index>": [[start, end], ...], ...} with exact rationals in their project-file form.
    Json to_json() const override;

    // Same file indices with equal lists; the order of the indices does not matter.
    friend bool operator==(const CutSnapshot& a, const CutSnapshot& b);

private:
    CutsByFile files_;
};
using CutSnapshotPtr = std::shared_ptr<const CutSnapshot>;

// The global view of the cuts at one moment: every cut in global seconds, sorted by start and
// merged where one starts at or before the end of the previous one. It is made from a frozen copy
// of the storage and of the file offsets and worked out on first reading, so announcing it costs
// nothing until a listener looks at it. Copies share the result; reading is thread-safe.
class GlobalCutList {
public:
    GlobalCutList();  // empty

    const std::vector<CutRange>& ranges() const;
    std::size_t size() const { return ranges().size(); }
    bool empty() const { return ranges().empty(); }
    // Both ends as the nearest doubles.
    std::vector<std::pair<double, double>> to_doubles() const;

    struct Impl;

private:
    friend class CutsModel;
    explicit GlobalCutList(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<Impl> impl_;
};

class CutsModel : public QObject {
    Q_OBJECT

public:
    CutsModel();
    ~CutsModel() override;

    // --- the global view and queries (no signals) ---

    // The global view (reading the plain property "cuts").
    GlobalCutList cuts() const { return to_global_cuts(); }
    // Replaces every stored cut by these global pairs (writing the property "cuts"): each goes
    // through the same splitting, alignment and merging as add_cut, without clamping, except that
    // across several files an end beyond the timeline stops at its end. Emits nothing; the export
    // duration keeps its value.
    void assign_cuts(const std::vector<CutRange>& cuts);

    // The global view as doubles: the program's cut list.
    std::vector<std::pair<double, double>> get_cuts() const;
    std::vector<CutRange> get_cuts_fractions() const;
    // The cut containing `timestamp` (both ends inside), else the first one after it.
    std::optional<std::pair<double, double>> current_or_next_cut(double timestamp) const;
    bool is_time_in_cut(double timestamp) const;
    // Whether a global frame lies in a cut (start inclusive, end exclusive). The frame is first
    // mapped to its file through the join list (frames count over the files with video); without a
    // join list it counts the frames of the fallback container.
    bool is_frame_index_cut(std::int64_t frame_index) const;
    // The cuts overlapping (start, end) by more than a point.
    std::vector<std::pair<double, double>> get_cuts_in_range(double start, double end) const;

    // --- editing ---

    // Marks [start, end] (global seconds) as removed. Nothing happens without media or for an empty
    // or reversed range after clamping to the timeline.
    void add_cut(CutTime start, CutTime end, bool update_duration = true);
    // Takes [start, end] out of the cuts.
    void remove_cut(CutTime start, CutTime end, bool update_duration = true);
    // Adds every range; one export-duration update and one cuts_changed. Nothing for an empty list
    // or without media.
    void add_cuts_batch(const std::vector<CutTimeRange>& ranges);
    // Replaces every cut by these ranges; one export-duration update and one cuts_changed (without
    // media only cuts_changed with an empty list).
    void set_cuts(const std::vector<CutTimeRange>& cuts);
    // Per file, kept parts become cuts and cuts become kept parts.
    void invert_cuts();
    void clear_cuts();

    // --- export duration ---

    // Total duration minus the length of every stored cut; always emits export_duration_changed.
    void update_export_duration();
    splicora::Fraction get_export_duration() const { return export_duration_; }

    // --- snapshots and undo ---

    CutSnapshotPtr build_snapshot() const;
    // Puts a snapshot in place as it stands (no sorting, merging or alignment) and announces it.
    void restore_snapshot(const CutSnapshot& snapshot);
    // The same from the project-file form: keys as integers' decimal text, cuts as [start, end]
    // with exact rationals ({"_type": "Fraction", ...}), integers or doubles. Throws
    // std::invalid_argument for anything else, before anything changes.
    void restore_snapshot(const Json& snapshot);
    // The applier of target "cuts": a snapshot made here, or one read from a project file. A
    // missing (null) value throws std::invalid_argument.
    void restore_state(const UndoStatePtr& state);
    UndoApplier snapshot_applier();

    // Runs `block`; when `undo_manager` is given and the cut list changed, records one undo step
    // of target "cuts" labelled `label`. A block that throws records nothing and rethrows. The first
    // manager given becomes this model's history (set_undo_manager) unless one is set.
    void undoable(const UndoLabel& label, UndoManager* undo_manager, const std::function<void()>& block);
    // The history that holds this model's snapshots: when files move or leave the join list, its
    // snapshots of target "cuts" are re-keyed like the live cut list, so that undo and redo put every
    // file's cuts back on that file (and the saved undo section follows). None: no history.
    void set_undo_manager(UndoManager* undo_manager);
    UndoManager* undo_manager() const { return undo_manager_.data(); }

    // The ranges that survive the cuts, in global time.
    std::vector<KeptSegment> get_positive_segments() const;

    // --- join list and fallback container ---

    // Attaches a join list (or none); its files_changed, files_reordered and file_removed reach
    // this model from then on. Emits nothing; the stored cuts stay.
    void set_join_model(JoinModel* join_model);
    JoinModel* join_model() const { return join_model_.data(); }
    // The fallback container (the first file's); emits export_duration_changed.
    void set_media_container(std::shared_ptr<splicora::MediaContainer> container);
    const std::shared_ptr<splicora::MediaContainer>& media_container() const { return media_container_; }

    // Cut lists move with their files (an old index missing from the map loses its cuts), in the
    // live list and in the history's snapshots.
    void on_files_reordered(const std::map<int, int>& old_to_new);
    // A file left the list: its cuts go and the cuts of the files after it move down by one index,
    // so they stay with their files, in the live list and in the history's snapshots. Emits nothing
    // (files_changed follows).
    void on_file_removed(int index);
    // Drops the cut lists of indices the join list no longer has; announces the result.
    void on_files_changed();

    // Empties everything: cuts, fallback container, export duration (the join list stays attached).
    void reset();

    // The stored cuts of one file, in file-local time.
    std::vector<CutRange> file_cuts(int file_index) const;

signals:
    void cuts_changed(const vlr::models::GlobalCutList& cuts);
    void export_duration_changed(const splicora::Fraction& duration);

private:
    // Re-keys the history's cut snapshots the way the live list was re-keyed.
    void rekey_history(const std::function<CutsByFile(CutsByFile)>& rekey);
    GlobalCutList to_global_cuts() const;
    GlobalCutList empty_cut_list() const;
    bool has_join_files() const;
    std::pair<int, splicora::Fraction> global_to_file_local(const splicora::Fraction& global_time) const;
    splicora::Fraction file_local_to_global(int file_idx, const splicora::Fraction& local_time) const;

    splicora::Fraction get_total_duration() const;
    splicora::Fraction get_file_duration(int file_idx) const;
    std::shared_ptr<splicora::MediaContainer> get_container_at_time(const splicora::Fraction& time) const;
    splicora::Fraction frame_align_local_time(int file_idx, const splicora::Fraction& local_time) const;

    void add_cut_to_files(const splicora::Fraction& global_start, const splicora::Fraction& global_end);
    void remove_cut_from_files(const splicora::Fraction& global_start, const splicora::Fraction& global_end);
    // Clamps [start, end] to the timeline, applies `edit` to a non-empty range and announces it.
    void edit_range(const splicora::Fraction& start, const splicora::Fraction& end, bool update_duration,
                    void (CutsModel::*edit)(const splicora::Fraction&, const splicora::Fraction&));
    template <class PerFile>
    void walk_files(const splicora::Fraction& global_start, const splicora::Fraction& global_end, PerFile&& per_file);
    void add_cut_to_file(int file_idx, const splicora::Fraction& local_start, const splicora::Fraction& local_end);
    void remove_cut_from_file(int file_idx, const splicora::Fraction& local_start, const splicora::Fraction& local_end);
    void take_in_ranges(const std::vector<CutTimeRange>& ranges);

    CutSequence* find_file(int file_idx);
    const CutSequence* find_file(int file_idx) const;
    void announce();

    CutsByFile cuts_by_file_;
    std::shared_ptr<splicora::MediaContainer> media_container_;
    QPointer<JoinModel> join_model_;
    QPointer<UndoManager> undo_manager_;
    std::vector<QMetaObject::Connection> join_connections_;
    splicora::Fraction export_duration_;
};

}  // namespace vlr::models
