#include "vlr/models/cuts/cut_edits.h"

#include <algorithm>
#include <cmath>

#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models::cut_edits {

namespace {

bool has_media(const JoinModel* join) { return join && join->total_duration() > splicora::Fraction(0); }

// A span in time order, or none for a time that is not finite or an empty span.
std::optional<Span> ordered(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return std::nullopt;
    if (end < start) std::swap(start, end);
    if (!(end > start)) return std::nullopt;
    return Span{start, end};
}

// Runs one edit of the cut list as one undo step; true when the list changed.
template <class Edit>
bool undoable_edit(CutsModel& cuts, UndoManager* undo, const std::string& label, Edit&& edit) {
    const CutSnapshotPtr before = cuts.build_snapshot();
    cuts.undoable(label, undo, edit);
    return !(*cuts.build_snapshot() == *before);
}

}  // namespace

Span words_span(const JoinModel* join, double start, double end) {
    if (!has_media(join)) return {start, end};
    return {join->get_frame_time_at_or_before(start).to_double(), join->get_frame_time_at_or_after(end).to_double()};
}

std::optional<Span> pause_span(const JoinModel* join, double start, double end) {
    if (!has_media(join)) return Span{start, end};
    const double total = join->total_duration().to_double();
    const double from = start <= 0.0 ? 0.0 : join->get_frame_time_at_or_after(start).to_double();
    const double to = end >= total ? total : join->get_frame_time_at_or_before(end).to_double();
    if (!(to > from)) return std::nullopt;
    return Span{from, to};
}

bool cut_range(CutsModel& cuts, UndoManager* undo, double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    return undoable_edit(cuts, undo, undo_labels::add_cut_range(start, end), [&] { cuts.add_cut(start, end); });
}

bool restore_range(CutsModel& cuts, UndoManager* undo, double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    return undoable_edit(cuts, undo, undo_labels::remove_cut_range(start, end), [&] { cuts.remove_cut(start, end); });
}

bool cut_words(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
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
    std::sort(spans.begin(), spans.end());
    return spans;
}

}  // namespace

bool cut_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs) {
    const auto spans = words_spans(cuts.join_model(), runs);
    if (spans.empty()) return false;
    std::vector<CutTimeRange> ranges(spans.begin(), spans.end());
    return undoable_edit(cuts, undo, undo_labels::add_cut_range(spans.front().first, spans.back().second),
                         [&] { cuts.add_cuts_batch(ranges); });
}

bool restore_words(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& runs) {
    const auto spans = words_spans(cuts.join_model(), runs);
    if (spans.empty()) return false;
    return undoable_edit(cuts, undo, undo_labels::remove_cut_range(spans.front().first, spans.back().second), [&] {
        for (std::size_t i = 0; i < spans.size(); ++i)
            cuts.remove_cut(spans[i].first, spans[i].second, i + 1 == spans.size());
    });
}

bool cut_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    const auto inward = pause_span(cuts.join_model(), span->first, span->second);
    return inward && cut_range(cuts, undo, inward->first, inward->second);
}

bool restore_pause_stretch(CutsModel& cuts, UndoManager* undo, double start, double end) {
    const auto span = ordered(start, end);
    if (!span) return false;
    const auto inward = pause_span(cuts.join_model(), span->first, span->second);
    return inward && restore_range(cuts, undo, inward->first, inward->second);
}

bool invert(CutsModel& cuts, UndoManager* undo) {
    return undoable_edit(cuts, undo, undo_labels::INVERT_CUTS, [&] {
        cuts.invert_cuts();
        cuts.update_export_duration();
    });
}

std::size_t cut_pauses(CutsModel& cuts, UndoManager* undo, const std::vector<Span>& pauses, const std::string& kind) {
    std::vector<CutTimeRange> spans;
    for (const auto& [start, end] : pauses) {
        if (const auto span = pause_span(cuts.join_model(), start, end)) spans.emplace_back(span->first, span->second);
    }
    if (spans.empty()) return 0;
    const std::string word = kind == "all" || kind == "long" || kind == "short" ? kind : std::string();
    cuts.undoable(undo_labels::cut_pauses(word, spans.size()), undo, [&] { cuts.add_cuts_batch(spans); });
    return spans.size();
}

}  // namespace vlr::models::cut_edits
