// Renders a 2-hour transcript (20,000 words in 2,000 segments, a pause marker every few segments)
// into a Qt Quick TextEdit's document in batches of 100 segments, then, with a screenful of text in
// the middle styled, times the restyling after one cut edit there. Goals: the whole render under
// 1 s, a cut restyle under 16 ms (one frame). Best of three runs each.
//
// The transcript view wraps its text at its width, as the goals are measured; the same figures for
// a TextEdit without width or wrapping follow (that item measures its unwrapped width again after
// every change, which lays out much of the document).
#include "bench_support.h"
#include "vlr/models/transcription/transcript_document_manager.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vlr::models;
using vlr::Json;
using vlr::bench::seconds;

namespace {

constexpr int SEGMENTS = 2000;
constexpr int WORDS_PER_SEGMENT = 10;
constexpr int BATCH = 100;

std::vector<SegmentRecord> transcript() {
    std::vector<SegmentRecord> segments;
    double t = 0.4;
    for (int s = 0; s < SEGMENTS; ++s) {
        Json words = Json::array();
        const double seg_start = t;
        for (int w = 0; w < WORDS_PER_SEGMENT; ++w) {
            words.push_back(
                Json{{"word", "word" + std::to_string((s * 7 + w) % 1000)}, {"start", t}, {"end", t + 0.28}});
            t += 0.34;
        }
        segments.push_back(make_segment_record(s + 1, seg_start, t, std::nullopt, STATUS_DONE, "", words, s % 9 == 0));
        t += s % 3 == 0 ? 1.2 : 0.2;  // a short pause marker after every third segment
    }
    return segments;
}

struct Run {
    double render_s = 0;
    double restyle_s = 0;
    std::size_t entries = 0;
};

constexpr const char* WRAPPED_VIEW =
    "import QtQuick\nTextEdit { textFormat: TextEdit.RichText; wrapMode: TextEdit.Wrap; width: 800 }";
constexpr const char* UNWRAPPED_VIEW = "import QtQuick\nTextEdit { textFormat: TextEdit.RichText }";

Run run_once(QQmlEngine& engine, const std::vector<SegmentRecord>& segments, const char* view) {
    QQmlComponent component(&engine);
    component.setData(view, QUrl());
    std::unique_ptr<QObject> edit(component.create());
    if (!edit) {
        std::fprintf(stderr, "%s\n", component.errorString().toUtf8().constData());
        std::exit(1);
    }
    auto* quick_doc = edit->property("textDocument").value<QQuickTextDocument*>();
    TranscriptDocumentManager manager;
    manager.set_document(quick_doc);
    Run run;
    run.render_s = seconds([&] {
        for (std::size_t i = 0; i < segments.size(); i += BATCH)
            manager.render_segments_batch(
                std::span(segments).subspan(i, std::min<std::size_t>(BATCH, segments.size() - i)));
    });
    run.entries = manager.word_ranges().size();

    // A screenful (about 3,000 characters) in the middle, with the project's cuts styled.
    const WordRange& middle = manager.word_ranges()[run.entries / 2];
    CutList cuts;
    for (double c = 10.0; c < 7000.0; c += 60.0) cuts.emplace_back(c, c + 2.0);
    manager.set_cuts(cuts);
    manager.set_visible_range(middle.start - 1500, middle.start + 1500);
    manager.flush_pending_styling();

    // One edit: a 3 s cut in the middle of the screen.
    CutList edited = cuts;
    edited.emplace_back(middle.t0, middle.t0 + 3.0);
    std::sort(edited.begin(), edited.end());
    run.restyle_s = seconds([&] {
        manager.update_cut_styling(edited);
        manager.flush_pending_styling();
    });
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QQmlEngine engine;
    const auto segments = transcript();
    auto best_of_three = [&](const char* view) {
        Run best{1e300, 1e300, 0};
        for (int i = 0; i < 3; ++i) {
            const Run r = run_once(engine, segments, view);
            best.render_s = std::min(best.render_s, r.render_s);
            best.restyle_s = std::min(best.restyle_s, r.restyle_s);
            best.entries = r.entries;
        }
        return best;
    };
    const Run unwrapped = best_of_three(UNWRAPPED_VIEW);
    const Run best = best_of_three(WRAPPED_VIEW);
    std::printf("entries: %zu (words and pause markers)\n", best.entries);
    std::printf("unwrapped TextEdit: render %.3f s, cut restyle %.3f ms\n", unwrapped.render_s,
                unwrapped.restyle_s * 1000.0);
    std::printf("transcript_render: %.3f s (goal 1 s)\n", best.render_s);
    std::printf("transcript_document: %.3f ms cut restyle (goal 16 ms)\n", best.restyle_s * 1000.0);
    return 0;
}
