/*
 * Writes the transcript's segments as subtitle text for the kept parts of the timeline, and has
 * their texts translated on a task pool. An export runs to its end inside the call: segments,
 * limits and the ranges between the cuts are split into entries, formatted and then written. A
 * translation returns at once; its completion stores the texts in the state model shared with the
 * transcript controller and then switches that controller's view. The status string also serves as
 * the lock that refuses a second translation while one is under way.
 */
#include "vlr/controllers/subtitles_controller.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/controllers/transcript_controller.h"
#include "vlr/core/atomic_write.h"
#include "vlr/media/export/subtitles.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/transcription/cloud_translation_model.h"
#include "vlr/models/transcription/segment_record.h"
#include "vlr/models/transcription/transcription_state_model.h"

namespace vlr::controllers {

using splicora::Fraction;
using namespace transcription_texts;
namespace keys = models::segment_keys;

namespace {

const splicora::logging::Logger& LOG = transcription_log();

constexpr double DEFAULT_MAX_DURATION = models::SUBTITLE_MAX_DURATION;
constexpr int DEFAULT_MAX_CHARS_PER_LINE = models::SUBTITLE_MAX_CHARS_PER_LINE;
constexpr int DEFAULT_MAX_LINES = models::SUBTITLE_MAX_LINES;
constexpr std::int64_t SUBTITLE_MAX_DENOMINATOR = 1000;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Walks the sorted cuts and keeps each gap before the next one. With cuts 5-7, 1-3 and 2-4 over a
// duration of 10, the gaps are 0-1, 4-5 and 7-10: the cut 2-4 starts before 3, so it opens no gap
// and just moves the end to 4.
std::vector<std::pair<Fraction, Fraction>> calculate_positive_segments(std::vector<std::pair<double, double>> cuts,
                                                                       const Fraction& duration) {
    std::vector<std::pair<Fraction, Fraction>> kept;
    if (cuts.empty()) {
        kept.emplace_back(Fraction(0), duration);
        return kept;
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Fraction prev_end(0);
    for (const auto& [start, end] : cuts) {
        // A double such as 0.1 is not exactly one tenth; rounding to a small denominator gives
        // 1/10 again, so the bounds stay exact in the later arithmetic.
        const Fraction s = Fraction::from_double(start).limit_denominator(SUBTITLE_MAX_DENOMINATOR);
        const Fraction e = Fraction::from_double(end).limit_denominator(SUBTITLE_MAX_DENOMINATOR);
        if (s > prev_end) kept.emplace_back(prev_end, s);
        // The maximum matters for a cut inside an earlier one: after 1-9, the cut 2-3 must not
        // pull the end back to 3.
        prev_end = std::max(prev_end, e);
    }
    // A last cut that reaches the duration or passes it leaves no closing range.
    if (prev_end < duration) kept.emplace_back(prev_end, duration);
    return kept;
}

// --- construction -------------------------------------------------------------------------------------

SubtitlesController::SubtitlesController(models::ProjectModel* project_model, models::TaskManager* task_manager,
                                         TranscriptController* transcript, TranscriptionControllerOptions options,
                                         QObject* parent)
    : QObject(parent),
      project_model_(project_model),
      transcript_(transcript),
      state_model_(transcript->state_model()),
      options_(std::move(options)),
      tasks_(task_manager, this) {
    // The state model's signal is passed on as this controller's own, so set_embed_subtitles emits
    // nothing itself.
    connect(state_model_, &models::TranscriptionStateModel::embed_subtitles_changed, this,
            &SubtitlesController::embedSubtitlesChanged);
}

// The task callbacks hold a plain pointer to this object, so the tasks are cancelled before it
// goes. The running task shares ownership of the translation model, which can therefore outlive
// the controller and is told to cancel separately.
SubtitlesController::~SubtitlesController() {
    tasks_.cancel_all();
    if (cloud_translation_model_) cloud_translation_model_->cancel();
}

bool SubtitlesController::embedSubtitles() const { return state_model_->get_embed_subtitles_on_export(); }

QVariantList SubtitlesController::availableTranslations() const {
    QVariantList out;
    for (const auto& code : state_model_->get_available_translations()) out.push_back(qs(code));
    return out;
}

void SubtitlesController::set_embed_subtitles(bool enabled) { state_model_->set_embed_subtitles_on_export(enabled); }

// Acts on the error status alone; a translation that is running or ready keeps its status.
void SubtitlesController::forget_translation_error() {
    if (translation_status_ != STATUS_ERROR) return;
    translation_status_ = STATUS_IDLE;
    translation_error_.clear();
    emit translationStatusChanged(qs(translation_status_));
}

void SubtitlesController::on_transcript_loaded() {
    // This has to come before the status becomes "ready": forget_translation_error returns early
    // for any status but the error, and the old error text would stay behind.
    forget_translation_error();
    emit availableTranslationsChanged();
    if (!state_model_->get_segments().empty() && !state_model_->get_available_translations().empty()) {
        translation_status_ = STATUS_READY;
        emit translationStatusChanged(qs(translation_status_));
    }
}

// --- translation ----------------------------------------------------------------------------------------------------

void SubtitlesController::start_translation(const QString& target_language) {
    // A call made while a translation runs is dropped, not queued.
    if (translation_status_ == TRANSLATION_TRANSLATING) return;
    const auto records = state_model_->get_segments();
    if (records.empty()) return;
    if (!cloud_translation_model_)
        cloud_translation_model_ = options_.cloud_translation_factory(options_.token_provider);
    std::vector<std::string> texts;
    bool any = false;
    // One text is added per record, an empty one where the text is missing or not a string, so
    // that the list keeps the records' order and positions.
    for (const auto& record : records) {
        const auto text = record->find(keys::TEXT);
        texts.push_back(text != record->end() && text->is_string() ? text->get<std::string>() : std::string());
        any = any || !texts.back().empty();
    }
    // With no text at all the call ends before the status is touched, so the scene sees no change.
    if (!any) return;
    translation_status_ = TRANSLATION_TRANSLATING;
    translation_progress_ = 0;
    translation_error_.clear();
    emit translationStatusChanged(qs(translation_status_));
    emit translationProgressChanged(0);
    const std::string target = target_language.toStdString();
    // Carries the translations from the pool to the completion callback, which ignores its own
    // argument. Shared ownership keeps the vector alive until the last of the two lambdas is gone.
    auto result = std::make_shared<std::vector<std::string>>();
    tasks_.submit(
        [model = cloud_translation_model_, texts = std::move(texts), target, result](const TaskContext& context) {
            // Thrown instead of returned, because a plain return would look like a finished
            // translation with an empty result.
            if (!model) throw std::runtime_error(TRANSLATION_MODEL_MISSING);
            *result = model->translate_batch(texts, target, "auto", [&context](int done, int total) {
                context.report_progress(QVariantList{done, total});
            });
        },
        models::TRANSCRIPTION_POOL,
        [this, result, target](const QVariant&) { on_translation_complete(*result, target); },
        [this](const QVariant& error) { on_translation_error(error.toString().toStdString()); },
        [this](const QVariant& value) {
            // Unpacks the pair of done and total reported by the task; a value of another shape is
            // ignored.
            const QVariantList pair = value.toList();
            if (pair.size() == 2) on_translation_progress(pair[0].toInt(), pair[1].toInt());
        });
}

// The percentage is cut down to a whole number and announced when it changes: 1 of 3 gives 33,
// while 1 of 300 gives 0, equal to the starting value, and emits nothing. A total of zero is
// refused before the division.
void SubtitlesController::on_translation_progress(int current, int total) {
    if (total <= 0) return;
    const int progress = static_cast<int>(static_cast<double>(current) / total * 100.0);
    if (progress == translation_progress_) return;
    translation_progress_ = progress;
    emit translationProgressChanged(progress);
}

void SubtitlesController::on_translation_complete(const std::vector<std::string>& translations,
                                                  const std::string& target_language) {
    // The texts are stored first, since the view switch at the end redraws the transcript from the
    // state model and would otherwise not find them.
    state_model_->set_all_translations(target_language, translations);
    translation_status_ = STATUS_READY;
    translation_progress_ = 100;
    emit translationStatusChanged(qs(translation_status_));
    emit translationProgressChanged(100);
    emit availableTranslationsChanged();
    transcript_->set_translation_view(qs(target_language));
}

void SubtitlesController::on_translation_error(const std::string& error) {
    LOG.error("Translation error: %s", error.c_str());
    diag("Translation error: " + error);
    translation_status_ = STATUS_ERROR;
    translation_error_ = error;
    // The error text has the same notify signal as the status, so both are set before it is
    // emitted.
    emit translationStatusChanged(qs(translation_status_));
}

// --- subtitles -------------------------------------------------------------------------------------------------------

void SubtitlesController::export_subtitles() {
    if (state_model_->get_segments().empty()) return;
    QString proposal = DEFAULT_SUBTITLE_FILE;
    const auto& path = project_model_->media_path();
    if (path && !path->empty()) {
        std::error_code ec;
        // If the path cannot be resolved, the plain absolute path serves instead. Just the last
        // extension is replaced: "talk.v2.mp4" gives "talk.v2.srt".
        std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(*path), ec);
        if (ec) absolute = std::filesystem::absolute(*path);
        absolute.replace_extension(".srt");
        proposal = QString::fromStdString(absolute.make_preferred().string());
    }
    emit exportSubtitlesRequested(proposal);
}

bool SubtitlesController::export_subtitles_to_path(const QString& file_path) {
    if (file_path.isEmpty()) return false;
    const auto records = state_model_->get_segments();
    if (records.empty()) return false;
    // The file name alone decides the format: ".vtt" in any case gives WebVTT, and any other
    // ending, or none, gives SubRip.
    const bool vtt = file_path.toLower().endsWith(QStringLiteral(".vtt"));
    int max_chars = DEFAULT_MAX_CHARS_PER_LINE;
    int max_lines = DEFAULT_MAX_LINES;
    double max_duration = DEFAULT_MAX_DURATION;
    if (const models::SettingsModel* settings = options_.settings_model) {
        max_chars = settings->subtitle_max_chars_per_line();
        max_lines = settings->subtitle_max_lines();
        max_duration = settings->subtitle_max_duration();
    }
    std::optional<std::string> language;
    // An empty view means the original text is shown; the language then stays unset, so the file
    // follows what the transcript displays.
    if (!transcript_->translation_view().empty()) language = transcript_->translation_view();
    // The kept ranges span the whole joined timeline, every file of the project.
    const auto kept = calculate_positive_segments(project_model_->cuts_model()->get_cuts(),
                                                  project_model_->join_model()->total_duration());
    std::vector<Json> segments;
    segments.reserve(records.size());
    for (const auto& record : records) segments.push_back(*record);
    std::string text;
    // The whole text is built before the file is touched, so a failure in splitting or formatting
    // leaves an existing file as it was.
    try {
        const auto entries = models::split_long_segments(segments, kept, max_chars, max_lines, max_duration, language);
        text = models::format_subtitles_to_string(entries, vtt);
    } catch (const std::exception& e) {
        LOG.error("Subtitle export failed: %s", e.what());
        emit subtitle_export_failed(qs(ERROR_PREFIX + std::string(e.what())));
        return false;
    }
    std::string write_error;
    if (!write_file_atomic(std::filesystem::path(QFile::encodeName(file_path).toStdString()), text, &write_error)) {
        const std::string message = SUBTITLE_WRITE_FAILED_PREFIX + write_error;
        LOG.error("%s", message.c_str());
        emit subtitle_export_failed(qs(ERROR_PREFIX + message));
        return false;
    }
    emit subtitles_saved(file_path);
    return true;
}

}  // namespace vlr::controllers
