/*
 * Turns requests to cut or restore words, pauses, selections and detected ranges into changes of
 * the cut list, each made as one undoable edit. Words and pauses are first moved to frame times of
 * the join, words outward and pauses inward, while exact selections and detections go to the list
 * as given. Snapshots taken before and after an edit tell whether anything changed. A sentence
 * decision touches cuts and transcript together, so it builds its own composite undo entry.
 */
#include "vlr/models/cuts/cut_edits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models::cut_edits {

namespace {

// A null join and one of zero length both count as no media; the two span functions below then
// return the times unmoved.
bool has_media(const JoinModel* join) { return join && join->total_duration() > splicora::Fraction(0); }

// A span in time order, or none for a time that is not finite or an empty span.
std::optional<Span> ordered(double start, double end) {
    // Infinity has to be caught here: 2.0 to infinity would pass both comparisons below and reach
    // the frame lookup.
    if (!std::isfinite(start) || !std::isfinite(end)) return std::nullopt;
    if (end < start) std::swap(start, end);
    if (!(end > start)) return std::nullopt;
    return Span{start, end};
}

// Runs one edit of the cut list as one undo step; true when the list changed.
template <class Edit>
bool undoable_edit(CutsModel& cuts, UndoManager* undo, const UndoLabel& label, Edit&& edit) {
    // The snapshots are compared by content, not by pointer, so an edit that ran but left the list
    // as it was returns false.
    const CutSnapshotPtr before = cuts.build_snapshot();
    cuts.undoable(label, undo, edit);
    return !(*cuts.build_snapshot() == *before);
}

}  // namespace

// Widens the span to frame times so that the words' edge frames are covered. With frames every
// 0.04 s, 1.01 to 1.05 becomes 1.00 to 1.08.
Span words_span(const JoinModel* join, double start, double end) {
    if (!has_media(join)) return {start, end};
    return {join->get_frame_time_at_or_before(start).to_double(), join->get_frame_time_at_or_after(end).to_double()};
}

std::optional<Span> pause_span(const JoinModel* join, double start, double end) {
    if (!has_media(join)) return Span{start, end};
    const double total = join->total_duration().to_double();
    const double from = start <= 0.0 ? 0.0 : join->get_frame_time_at_or_after(start).to_double();
    // A pause that reaches the end of the media keeps the full length as its edge; moving it back
    // to a frame time could leave a sliver uncut.
    const double to = end >= total ? total : join->get_frame_time_at_or_before(end).to_double();
    if (!(to > from)) return std::nullopt;
    return Span{from, to};
}

// Takes the times as they are, neither ordered nor moved to frames; callers that need either do it
// first.
bool cut_range(CutsModel& cuts, UndoManager* undo, double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    return undoable_edit(cuts, undo, undo_labels::add_cut_range(start, end), [&] { cuts.add_cut(start, end); });
}

bool restore_range(CutsModel& cuts, UndoManager* undo, double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    return undoable_edit(cuts, undo, undo_labels::remove_cut_range(start, end), [&] { cuts.remove_cut(start, end); });
}

namespace {

// Serves the undo labels only. The edits themselves pass the exact fractions on, so no rounding to
// double enters the list.
std::optional<Span> in_seconds(std::optional<ExactSpan> selection) {
    if (!selection) return std::nullopt;
    return Span{selection->first.to_double(), selection->second.to_double()};
}

}  // namespace

bool cut_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection) {
    if (!selection) return false;
    return undoable_edit(cuts, undo, undo_labels::cut_selection(in_seconds(selection)),
                         [&] { cuts.add_cut(selection->first, selection->second); });
}

// Cuts what lies outside the selection and leaves cuts inside it alone. With a total of 60 s, a
// selection of 10 to 20 adds the cuts 0 to 10 and 20 to 60; one that starts at 0 adds only the
// second.
bool keep_only_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection) {
    const JoinModel* join = cuts.join_model();
    if (!selection || !join) return false;
    const splicora::Fraction total = join->total_duration();
    if (total <= splicora::Fraction(0)) return false;
    const auto [start, end] = *selection;
    return undoable_edit(cuts, undo, undo_labels::cut_unselected(in_seconds(selection)), [&] {
        if (start > splicora::Fraction(0)) cuts.add_cut(splicora::Fraction(0), start);
        if (end < total) cuts.add_cut(end, total);
    });
}

bool restore_selection(CutsModel& cuts, UndoManager* undo, std::optional<ExactSpan> selection) {
    if (!selection) return false;
    return undoable_edit(cuts, undo, undo_labels::uncut_selection(in_seconds(selection)),
                         [&] { cuts.remove_cut(selection->first, selection->second); });
}

bool clear(CutsModel& cuts, UndoManager* undo) {
    // The count for the label is read as an argument, before the edit empties the list.
    return undoable_edit(cuts, undo, undo_labels::clear_cuts(cuts.get_cuts().size()), [&] { cuts.clear_cuts(); });
}

bool cut_words(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    // Ordering has to come first: words_span moves its first time down and its second up, so a
    // backward pair would shrink instead of widen.
    const auto [from, to] = words_span(cuts.join_model(), span->first, span->second);
    return cut_range(cuts, undo, from, to);
}

bool restore_words(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    const auto [from, to] = words_span(cuts.join_model(), span->first, span->second);
    return restore_range(cuts, undo, from, to);
}

namespace {

// The runs' words spans in time order (runs not finite or empty left out).
std::vector<Span> words_spans(const JoinModel* join, const std::vector<Span>& runs) {
    std::vector<Span> spans;
    for (const auto& [start, end] : runs) {
        if (const auto run = ordered(start, end)) spans.push_back(words_span(join, run->first, run->second));
    }
    // Pairs sort by start and then by end, which puts the earliest start at the front for the undo
    // label. Spans that overlap after widening stay separate here.
    std::sort(spans.begin(), spans.end());
    return spans;
}

}  // namespace

bool cut_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs) {
    const auto spans = words_spans(cuts.join_model(), runs);
    if (spans.empty()) return false;
    std::vector<CutTimeRange> ranges(spans.begin(), spans.end());
    // The runs go in as one batch within one edit, so a single undo takes them all back.
    return undoable_edit(cuts, undo, undo_labels::add_cut_range(spans.front().first, spans.back().second),
                         [&] { cuts.add_cuts_batch(ranges); });
}

bool restore_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs) {
    const auto spans = words_spans(cuts.join_model(), runs);
    if (spans.empty()) return false;
    return undoable_edit(cuts, undo, undo_labels::remove_cut_range(spans.front().first, spans.back().second), [&] {
        // The last argument is true for the final span only: three spans pass false, false, true.
        for (std::size_t i = 0; i < spans.size(); ++i)
            cuts.remove_cut(spans[i].first, spans[i].second, i + 1 == spans.size());
    });
}

bool cut_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    const auto inward = pause_span(cuts.join_model(), span->first, span->second);
    // A stretch too short to hold two frame times gives no span, and the call returns false
    // without touching the list.
    return inward && cut_range(cuts, undo, inward->first, inward->second);
}

bool restore_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    const auto inward = pause_span(cuts.join_model(), span->first, span->second);
    return inward && restore_range(cuts, undo, inward->first, inward->second);
}

bool cut_detection(CutsModel& cuts, UndoManager* undo, DetectionKind detection, const std::vector<Span>& ranges,
                   bool clear_existing) {
    // Returning before the edit means that a detection with no ranges leaves the existing cuts in
    // place, even with clear_existing set.
    if (ranges.empty()) return false;
    const std::vector<CutTimeRange> batch(ranges.begin(), ranges.end());
    // Clearing and adding share one edit, so one undo brings the earlier cuts back.
    const bool changed = undoable_edit(cuts, undo, undo_labels::detection(detection, ranges.size()), [&] {
        if (clear_existing) cuts.clear_cuts();
        cuts.add_cuts_batch(batch);
    });
    cuts.update_export_duration();
    return changed;
}

bool invert(CutsModel& cuts, UndoManager* undo) {
    return undoable_edit(cuts, undo, undo_labels::invert_cuts(), [&] {
        cuts.invert_cuts();
        cuts.update_export_duration();
    });
}

bool decide_sentence(CutsModel& cuts, UndoManager* undo, SentenceDecision decision, double start, double end,
                     bool was_accepted, const SentenceState& state) {
    const auto [from, to] = words_span(cuts.join_model(), start, end);
    // Cut and Keep act on the cuts for any span of positive length, Clear only when the sentence
    // had been accepted. With end equal to start, only the decision can change.
    const bool changes_cuts = end > start && (decision != SentenceDecision::Clear || was_accepted);
    const CutSnapshotPtr cuts_before = cuts.build_snapshot();
    const Json decision_before = state.read();

    // The cut change comes first: the decisions it re-derives cannot overwrite the one set after it.
    if (changes_cuts) {
        if (decision == SentenceDecision::Cut)
            cuts.add_cut(from, to);
        else
            cuts.remove_cut(from, to);
    }
    // state.write may be left unset, but state.read is called without a check and must be there.
    if (decision != SentenceDecision::Cut && state.write) state.write();

    const CutSnapshotPtr cuts_after = cuts.build_snapshot();
    const Json now = state.read();
    // A null read after the edit counts as an unchanged decision: the earlier value takes its
    // place in both the comparison and the redo state.
    const Json decision_after = now.is_null() ? decision_before : now;
    if (*cuts_after == *cuts_before && decision_after == decision_before) return false;
    // Without an undo manager the change stands and is still reported; only the undo entry is left
    // out.
    if (!undo) return true;

    // Packs one moment's cuts and decision under the same two keys that composite_applier gets
    // below, so both parts travel in one undo entry.
    const auto value = [](const CutSnapshotPtr& snapshot, const Json& decision_part) {
        return std::make_shared<const CompositeUndoState>(std::map<std::string, UndoStatePtr>{
            {UNDO_TARGET_CUTS, snapshot},
            {UNDO_TARGET_TRANSCRIPT_DECISION, std::make_shared<const JsonUndoState>(decision_part)}});
    };
    // Cut is labelled with the widened times that were cut, Keep and Clear with the sentence's own
    // times.
    const UndoLabel label = decision == SentenceDecision::Cut    ? undo_labels::add_cut_range(from, to)
                            : decision == SentenceDecision::Keep ? undo_labels::keep_sentence(start, end)
                                                                 : undo_labels::clear_decision(start, end);
    undo->push_state(label,
                     composite_applier({{UNDO_TARGET_CUTS, cuts.snapshot_applier()},
                                        {UNDO_TARGET_TRANSCRIPT_DECISION, state.applier}}),
                     value(cuts_before, decision_before), value(cuts_after, decision_after), UNDO_TARGET_COMPOSITE);
    return true;
}

// Only hands the two states to the undo manager. False means there was none, unlike in
// decide_sentence, where the edit happens without one.
bool transcribe_again(UndoManager* undo, const UndoApplier& applier, Json before, Json after) {
    if (!undo) return false;
    undo->push_state(undo_labels::transcribe_again(), applier, std::make_shared<const JsonUndoState>(std::move(before)),
                     std::make_shared<const JsonUndoState>(std::move(after)), UNDO_TARGET_TRANSCRIPT);
    return true;
}

// Returns how many pauses were left after narrowing, not whether the list changed: if one of five
// is too short, the label and the result both say four.
std::size_t cut_pauses(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& pauses, const std::string& kind) {
    std::vector<CutTimeRange> spans;
    for (const auto& [start, end] : pauses) {
        if (const auto span = pause_span(cuts.join_model(), start, end)) spans.emplace_back(span->first, span->second);
    }
    if (spans.empty()) return 0;
    // The kind affects the label alone; an unknown text becomes Unnamed and the pauses are cut all
    // the same.
    const PauseKind pauses_kind = kind == "all"     ? PauseKind::All
                                  : kind == "long"  ? PauseKind::Long
                                  : kind == "short" ? PauseKind::Short
                                                    : PauseKind::Unnamed;
    cuts.undoable(undo_labels::cut_pauses(pauses_kind, spans.size()), undo, [&] { cuts.add_cuts_batch(spans); });
    return spans.size();
}

}  // namespace vlr::models::cut_edits
