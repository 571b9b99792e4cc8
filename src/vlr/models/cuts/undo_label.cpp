/*
 * Builds the English labels of undo steps and reads them back from stored text. The builders in
 * undo_labels go through a few shared helpers that write the text and set the kind and values
 * together, so the two agree. stored_undo_label runs the other way: it tests for a trailing count
 * in brackets first, hands other texts to read_plain, and rebuilds a match with the same helpers.
 */
#include "vlr/models/cuts/undo_label.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "vlr/core/formatting.h"

namespace vlr::models {

namespace {

// Fixed notation with two decimals, independent of the locale.
std::string two_decimals(double value) {
    // The largest double has 309 digits before the point; with a sign, the point and two decimals
    // that makes 313 characters, so to_chars cannot run out of room.
    char buf[400];  // the longest double in fixed notation fits
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

std::string count_of_cuts(std::size_t count) { return std::to_string(count) + (count == 1 ? " cut" : " cuts"); }

// The English start of each kind of stretch label (then a space and "a-b").
struct StretchForm {
    UndoLabelKind kind;
    const char* prefix;
};
// Longer starts before the shorter ones they begin with.
constexpr std::array STRETCH_FORMS = {
    StretchForm{UndoLabelKind::AddCut, "Add cut"},
    StretchForm{UndoLabelKind::RemoveCut, "Remove cut"},
    StretchForm{UndoLabelKind::KeepOnly, "Keep only"},
    StretchForm{UndoLabelKind::KeepSentence, "Keep sentence"},
    StretchForm{UndoLabelKind::ClearDecision, "Clear decision"},
    StretchForm{UndoLabelKind::Uncut, "Uncut"},
    StretchForm{UndoLabelKind::Cut, "Cut"},
};

const char* stretch_prefix(UndoLabelKind kind) {
    for (const StretchForm& form : STRETCH_FORMS)
        if (form.kind == kind) return form.prefix;
    return "";
}

UndoLabel stretch(UndoLabelKind kind, std::string from, std::string to) {
    // The text is put together before from and to are moved into the label, since a moved-from
    // string no longer holds a dependable value.
    UndoLabel label(std::string(stretch_prefix(kind)) + " " + from + "-" + to);
    label.kind = kind;
    label.from = std::move(from);
    label.to = std::move(to);
    return label;
}

// Chooses between two kinds: with bounds the label is a stretch of the first kind, without them it
// carries the fallback text, the second kind and empty from and to.
UndoLabel selection(UndoLabelKind kind, UndoLabelKind without, const char* fallback,
                    const std::optional<std::pair<double, double>>& bounds) {
    if (!bounds) {
        UndoLabel label(fallback);
        label.kind = without;
        return label;
    }
    return stretch(kind, format_timestamp(bounds->first), format_timestamp(bounds->second));
}

UndoLabel fixed(UndoLabelKind kind, const char* text) {
    UndoLabel label(text);
    label.kind = kind;
    return label;
}

// Adds the count to the text and to the cuts field in one place; a label "Cut silence" with 3
// becomes "Cut silence (3 cuts)" with cuts at 3.
UndoLabel counted(UndoLabel label, std::size_t count) {
    label.text += " (" + count_of_cuts(count) + ")";
    label.cuts = count;
    return label;
}

// --- reading stored labels back ---

bool is_digits(const std::string& text) {
    // At most 18 digits pass, so the later std::stoull stays below 10^18 and cannot overflow;
    // signs, blanks and an empty text fail.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "n cut" / "n cuts" as the labels write it; none for another text.
std::optional<std::size_t> read_count_of_cuts(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string number = text.substr(0, blank);
    if (!is_digits(number)) return std::nullopt;
    const std::size_t count = std::stoull(number);
    // The plural must fit the number: "1 cut" and "0 cuts" are read, "1 cuts" is not. Leading
    // zeros do pass, so "003 cuts" gives 3.
    if (text.substr(blank) != (count == 1 ? " cut" : " cuts")) return std::nullopt;
    return count;
}

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A stretch "a-b" whose times hold no "-" nor blank of their own.
std::optional<std::pair<std::string, std::string>> read_stretch(const std::string& times) {
    const auto dash = times.find('-');
    // A dash must stand between two non-empty parts, so "1.50-3.25" splits into "1.50" and "3.25",
    // while a time with a minus sign leaves the text unread.
    if (dash == std::string::npos || dash == 0 || dash + 1 == times.size()) return std::nullopt;
    if (times.find('-', dash + 1) != std::string::npos) return std::nullopt;
    if (std::any_of(times.begin(), times.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    return std::pair{times.substr(0, dash), times.substr(dash + 1)};
}

constexpr std::array DETECTIONS = {DetectionKind::Analysis, DetectionKind::Silence, DetectionKind::BlackFrames,
                                   DetectionKind::Speechless};
constexpr std::array PAUSE_KINDS = {PauseKind::All, PauseKind::Long, PauseKind::Short};

// A label without a count of its own.
UndoLabel read_plain(const std::string& text) {
    // Passing std::nullopt selects the builders' wordings without times, so the text is compared
    // with exactly what the builders write.
    for (const UndoLabel& known :
         {undo_labels::invert_cuts(), undo_labels::transcribe_again(), undo_labels::cut_selection(std::nullopt),
          undo_labels::cut_unselected(std::nullopt), undo_labels::uncut_selection(std::nullopt)}) {
        if (text == known.text) return known;
    }
    // A sentence's decision without its times.
    for (const UndoLabelKind kind : {UndoLabelKind::KeepSentence, UndoLabelKind::ClearDecision}) {
        if (text == stretch_prefix(kind)) return fixed(kind, stretch_prefix(kind));
    }
    for (const DetectionKind detection : DETECTIONS) {
        if (text == detection_name(detection)) {
            UndoLabel label(text);
            label.kind = UndoLabelKind::Detection;
            label.detection = detection;
            return label;
        }
    }
    if (starts_with(text, "Clear ")) {
        // The 6 skips "Clear ". "Clear decision" followed by times also gets here, but "decision"
        // is no number, so it goes on to the stretch forms below.
        if (const auto count = read_count_of_cuts(text.substr(6))) {
            UndoLabel label = undo_labels::clear_cuts(*count);
            // Leading zeros are caught here: "Clear 003 cuts" would be rebuilt as "Clear 3 cuts",
            // which differs, so it is not taken as this kind.
            if (label.text == text) return label;
        }
    }
    for (const StretchForm& form : STRETCH_FORMS) {
        const std::string start = std::string(form.prefix) + " ";
        if (!starts_with(text, start)) continue;
        if (const auto times = read_stretch(text.substr(start.size())))
            return stretch(form.kind, times->first, times->second);
    }
    return UndoLabel(text);
}

}  // namespace

const char* detection_name(DetectionKind detection) {
    switch (detection) {
        case DetectionKind::Silence: return "Cut silence";
        case DetectionKind::BlackFrames: return "Cut black frames";
        case DetectionKind::Speechless: return "Cut speechless sections";
        case DetectionKind::Analysis: break;
    }
    return "Analysis cuts";
}

const char* pause_kind_name(PauseKind pauses) {
    switch (pauses) {
        case PauseKind::All: return "all";
        case PauseKind::Long: return "long";
        case PauseKind::Short: return "short";
        case PauseKind::Unnamed: break;
    }
    return "";
}

// An empty text holds no " (", so the first test ends before text.back() is reached.
UndoLabel stored_undo_label(const std::string& text) {
    // "<label> (n cut(s))": a detection's or a pause cut's.
    if (const auto open = text.rfind(" ("); open != std::string::npos && text.back() == ')') {
        const std::string head = text.substr(0, open);
        // The opening " (" and the closing bracket are left out: in "Cut silence (3 cuts)", 20
        // characters long with open at 11, the part from 13 with length 6 is "3 cuts".
        if (const auto count = read_count_of_cuts(text.substr(open + 2, text.size() - open - 3))) {
            for (const DetectionKind detection : DETECTIONS) {
                if (head == detection_name(detection)) {
                    UndoLabel label = undo_labels::detection(detection, *count);
                    // The builder writes the count without leading zeros; putting the stored text
                    // back keeps the label exactly as it was given.
                    label.text = text;
                    return label;
                }
            }
            for (const PauseKind pauses : PAUSE_KINDS) {
                if (head == "Cut " + std::string(pause_kind_name(pauses)) + " pauses") {
                    UndoLabel label = undo_labels::cut_pauses(pauses, *count);
                    label.text = text;
                    return label;
                }
            }
        }
        // A bracketed ending with an unknown head or count stays kind Text, without a try at the
        // forms that have no brackets.
        return UndoLabel(text);
    }
    UndoLabel label = read_plain(text);
    label.text = text;
    return label;
}

namespace undo_labels {

UndoLabel cut_selection(std::optional<std::pair<double, double>> bounds) {
    return selection(UndoLabelKind::Cut, UndoLabelKind::CutSelection, "Cut selection", bounds);
}

UndoLabel cut_unselected(std::optional<std::pair<double, double>> bounds) {
    return selection(UndoLabelKind::KeepOnly, UndoLabelKind::CutUnselected, "Cut unselected", bounds);
}

UndoLabel uncut_selection(std::optional<std::pair<double, double>> bounds) {
    return selection(UndoLabelKind::Uncut, UndoLabelKind::UncutSelection, "Uncut selection", bounds);
}

UndoLabel keep_sentence(double start, double end) {
    return stretch(UndoLabelKind::KeepSentence, format_timestamp(start), format_timestamp(end));
}

UndoLabel clear_decision(double start, double end) {
    return stretch(UndoLabelKind::ClearDecision, format_timestamp(start), format_timestamp(end));
}

// The count stands inside the phrase, not in brackets after it, so the field is set here and
// counted is not used.
UndoLabel clear_cuts(std::size_t count) {
    UndoLabel label("Clear " + count_of_cuts(count));
    label.kind = UndoLabelKind::ClearCuts;
    label.cuts = count;
    return label;
}

UndoLabel add_cut_range(double start, double end) {
    return stretch(UndoLabelKind::AddCut, two_decimals(start), two_decimals(end));
}

UndoLabel remove_cut_range(double start, double end) {
    return stretch(UndoLabelKind::RemoveCut, two_decimals(start), two_decimals(end));
}

// The name alone comes first and counted adds the bracketed number, the form stored_undo_label
// takes apart again.
UndoLabel detection(DetectionKind detection, std::size_t count) {
    UndoLabel label = fixed(UndoLabelKind::Detection, detection_name(detection));
    label.detection = detection;
    return counted(std::move(label), count);
}

UndoLabel invert_cuts() { return fixed(UndoLabelKind::InvertCuts, "Invert cuts"); }

UndoLabel transcribe_again() { return fixed(UndoLabelKind::TranscribeAgain, "Transcribe again"); }

UndoLabel cut_pauses(PauseKind pauses, std::size_t count) {
    UndoLabel label("Cut " + std::string(pause_kind_name(pauses)) + " pauses");
    label.kind = UndoLabelKind::CutPauses;
    label.pauses = pauses;
    return counted(std::move(label), count);
}

}  // namespace undo_labels

}  // namespace vlr::models
