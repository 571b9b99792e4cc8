// Project open and save: the project's media opened in the background (every file of a joined
// project, in order) and the saved state laid over it once it is attached.
#include "vlr/controllers/app_workspace_controller.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "splicora/logging.h"
#include "splicora/media_container.h"
#include "vlr/controllers/analysis_controller.h"
#include "vlr/controllers/app_workspace_flows.h"
#include "vlr/controllers/export_form_controller.h"
#include "vlr/controllers/project_io_controller.h"
#include "vlr/controllers/transcription_controller.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/cuts/join_model.h"
#include "vlr/models/cuts/undo_model.h"
#include "vlr/models/playback/playback_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/project/project_values.h"

namespace vlr::controllers {

namespace {

const splicora::logging::Logger log("vlr.controllers.app_workspace_controller");

namespace keys = models::project_keys;

constexpr char MEDIA_PATHS_ARG[] = "media_paths";
constexpr char STATUS_LOADING[] = "loading";

// The files a project opens: every saved file of a joined project in order, else its media file.
QStringList project_files(const QString& media_path, const Json& deferred_state) {
    if (deferred_state.is_object()) {
        if (const auto it = deferred_state.find(keys::JOIN_FILES); it != deferred_state.end()) {
            if (const auto paths = models::join_paths_from_json(*it)) {
                QStringList files;
                for (const std::string& path : *paths) files << QString::fromStdString(path);
                return files;
            }
        }
    }
    return {media_path};
}

// A double from a number or from text that spells one (surrounding blanks allowed).
double to_double(const Json& value, const char* what) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const double parsed = std::stod(text, &used);
            if (text.find_first_not_of(" \t\n\r", used) == std::string::npos) return parsed;
        } catch (const std::exception&) {}
    }
    throw std::invalid_argument(std::string(what) + " is not a number: " + value.dump());
}

// An integer from a number (truncated toward zero) or from text that spells a whole number.
int to_int(const Json& value, const char* what) {
    if (value.is_number_integer() || value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number > -2147483649.0 && number < 2147483648.0) {
            return static_cast<int>(std::trunc(number));
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const long parsed = std::stol(text, &used);
            if (text.find_first_not_of(" \t\n\r", used) == std::string::npos &&
                parsed >= std::numeric_limits<int>::min() && parsed <= std::numeric_limits<int>::max()) {
                return static_cast<int>(parsed);
            }
        } catch (const std::exception&) {}
    }
    throw std::invalid_argument(std::string(what) + " is not a whole number: " + value.dump());
}

const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A value that counts as present: not null, not an empty list, map or text, not false or 0.
bool present(const Json* value) { return value && json_truth(*value); }

}  // namespace

// The saved "black_detection" section in the form the analysis controller restores, every value
// converted as it is saved (numbers, or texts that spell them). A value that does not convert takes
// its default, a segment that does not is left out; `skipped` tells whether any did.
Json AppWorkspaceController::ProjectOps::normalized_black_detection(const Json& section, bool& skipped) {
    const auto convert = [&skipped](const Json* object, const char* key, auto convert_one, auto fallback) {
        const Json* value = object ? member(*object, key) : nullptr;
        if (!value) return fallback;
        try {
            return convert_one(*value, key);
        } catch (const std::invalid_argument& e) {
            log.warning("Black-frame detection: %s; the default is used", e.what());
            skipped = true;
            return fallback;
        }
    };
    const Json* area_json = member(section, keys::BLACK_DETECTION_AREA);
    const Json* params_json = member(section, keys::BLACK_PARAMS);
    Json area = Json::object();
    for (const char* key : {keys::AREA_TOP, keys::AREA_LEFT, keys::AREA_RIGHT, keys::AREA_BOTTOM}) {
        area[key] = convert(area_json, key, to_double, 0.0);
    }
    const models::BlackDetectionParams defaults;
    Json params = Json::object();
    params[keys::BLACK_AVG_BRIGHTNESS] =
        convert(params_json, keys::BLACK_AVG_BRIGHTNESS, to_int, defaults.avg_brightness_threshold);
    params[keys::BLACK_MAX_BRIGHTNESS] =
        convert(params_json, keys::BLACK_MAX_BRIGHTNESS, to_int, defaults.max_brightness_threshold);
    params[keys::BLACK_MIN_FRAMES] = convert(params_json, keys::BLACK_MIN_FRAMES, to_int, defaults.min_black_frames);
    Json segments = Json::array();
    if (const Json* list = member(section, keys::BLACK_SEGMENTS); list && list->is_array()) {
        for (const Json& entry : *list) {
            if (!entry.is_array() || entry.size() < 2) continue;
            try {
                segments.push_back(
                    Json::array({to_double(entry[0], "segment start"), to_double(entry[1], "segment end")}));
            } catch (const std::invalid_argument& e) {
                log.warning("Black-frame detection: %s; the segment is left out", e.what());
                skipped = true;
            }
        }
    }
    Json out = Json::object();
    out[keys::BLACK_SEGMENTS] = std::move(segments);
    out[keys::BLACK_PARAMS] = std::move(params);
    out[keys::BLACK_DETECTION_AREA] = std::move(area);
    return out;
}

bool AppWorkspaceController::saveProject() { return project_io_controller_->save(); }

bool AppWorkspaceController::saveProjectTo(const QVariant& destination) {
    return project_io_controller_->save_to(destination);
}

bool AppWorkspaceController::loadProjectFrom(const QVariant& source) {
    return project_io_controller_->load_from(source);
}

void AppWorkspaceController::handle_project_media_load_requested(const QString& media_path,
                                                                 const Json& deferred_state) {
    const QStringList files = project_files(media_path, deferred_state);
    for (const QString& file : files) {
        if (!path_exists(file)) {
            // Nothing of the project is loaded: the media shown before stays, and so does its
            // project path.
            apply_media_error(QString::fromLatin1(MEDIA_NOT_FOUND) + file);
            pending_timeline_state_.reset();
            project_io_controller_->media_load_failed();
            return;
        }
    }
    pause();
    cancel_pending_media_load();
    cancel_pending_join_add();
    set_media_status(QString::fromLatin1(STATUS_LOADING));
    media_error_.clear();
    emit mediaErrorChanged();
    deferred_project_state_ = deferred_state;
    pending_media_path_ = files.front();
    models::Task task(
        [](const TaskContext& context) {
            // Every file in order; a file that does not open ends the load with its message, and
            // the files opened before it are closed again.
            QVariantList opened;
            const QStringList paths = context.named_args.value(QString::fromLatin1(MEDIA_PATHS_ARG)).toStringList();
            try {
                for (const QString& path : paths) {
                    if (context.cancelled()) break;
                    opened.push_back(create_media_container(path));
                }
            } catch (...) {
                close_opened(opened_media_from(QVariant(opened)));
                throw;
            }
            return QVariant(opened);
        },
        models::TaskSignature{
            QStringList{QString::fromLatin1(MEDIA_PATHS_ARG), QString::fromLatin1(IS_CANCELLED_ARG)}});
    pending_media_load_handle_ = LoadingOps::submit(
        this, std::move(task), QVariantMap{{QString::fromLatin1(MEDIA_PATHS_ARG), files}}, models::TaskPriority::HIGH,
        &FlowsState::media_load_generation, &AppWorkspaceController::on_media_container_created_with_state,
        &AppWorkspaceController::on_media_container_error_with_state);
}

void AppWorkspaceController::on_media_container_created_with_state(const QVariant& result) {
    pending_media_load_handle_.reset();
    const std::vector<OpenedMedia> opened = opened_media_from(result);
    const QStringList files =
        project_files(pending_media_path_.value_or(QString()), deferred_project_state_.value_or(Json()));
    bool complete = pending_media_path_ && static_cast<qsizetype>(opened.size()) == files.size();
    for (std::size_t i = 0; complete && i < opened.size(); ++i) complete = opened[i].path == files[i];
    if (!complete) {
        close_opened(opened);
        return;
    }
    pending_media_path_.reset();
    // Replacing the media drops a held per-track state before the new tracks exist; the project's
    // own is kept for them.
    std::optional<Json> timeline_state = pending_timeline_state_;
    // Every file joins in one change: the listeners of the media set up once for the whole list.
    std::vector<models::JoinModel::OpenedContainer> containers;
    for (const OpenedMedia& media : opened) containers.push_back({media.container, media.path.toStdString()});
    project_model_->attach_media_containers(std::move(containers));
    if (timeline_state && !pending_timeline_state_) {
        pending_timeline_state_ = std::move(timeline_state);
        apply_pending_timeline_state();
    }
    const Json state = std::exchange(deferred_project_state_, std::nullopt).value_or(Json::object());
    apply_deferred_project_state(state);
    media_name_ = QString::fromStdString(models::display_name_of(opened.front().path.toStdString()));
    media_duration_ = resolve_duration();
    emit mediaMetadataChanged();
    sync_media_status();
    project_io_controller_->media_load_succeeded();
    // The restore's own changes are no unsaved changes.
    project_io_controller_->clear_dirty();
}

void AppWorkspaceController::on_media_container_error_with_state(const QVariant& error) {
    pending_media_load_handle_.reset();
    pending_media_path_.reset();
    deferred_project_state_.reset();
    // The project's per-track state must not land on the media that stays.
    pending_timeline_state_.reset();
    apply_media_error(error_text_or_default(error));
    project_io_controller_->media_load_failed();
}

void AppWorkspaceController::apply_deferred_project_state(const Json& state) {
    if (!state.is_object() || state.empty()) return;
    std::vector<std::string> skipped;
    // Each section on its own: one that cannot be applied is left out with a warning, the others
    // still are.
    const auto section = [&](const char* key, auto&& apply) {
        const Json* value = member(state, key);
        if (!present(value)) return;
        try {
            apply(*value);
        } catch (const std::exception& e) {
            log.warning("The saved %s could not be restored: %s", key, e.what());
            skipped.emplace_back(key);
        }
    };
    models::CutsModel* cuts = project_model_->cuts_model();
    std::optional<std::vector<models::CutTimeRange>> saved_cuts;
    section(keys::CUTS, [&](const Json& value) {
        const auto pairs = models::json_time_pairs(value);
        if (!pairs) throw std::invalid_argument("not a list of (start, end) pairs");
        std::vector<models::CutTimeRange> ranges;
        for (const auto& [start, end] : *pairs) {
            if (!std::isfinite(start) || !std::isfinite(end)) throw std::invalid_argument("a time is not finite");
            ranges.emplace_back(start, end);
        }
        cuts->set_cuts(ranges);
        saved_cuts = std::move(ranges);
    });
    std::optional<double> position;
    if (const Json* value = member(state, keys::PLAYBACK_POSITION)) {
        const auto seconds = models::json_seconds(*value);
        if (seconds && std::isfinite(*seconds)) {
            position = *seconds;
            project_model_->set_playback_position(*seconds);
            emit project_model_->playback_position_changed(*seconds);
        } else {
            log.warning("The saved playback_position could not be restored: %s", value->dump().c_str());
            skipped.emplace_back(keys::PLAYBACK_POSITION);
        }
    }
    section(keys::SELECTION, [&](const Json& value) {
        const auto pair = models::json_time_pair(value);
        if (!pair) throw std::invalid_argument("not a (start, end) pair");
        project_model_->set_selection(pair->first, pair->second);
    });
    section(KEY_EXPORT_SETTINGS, [&](const Json& value) { export_form_controller_->load_state(value); });
    section(KEY_UNDO, [&](const Json& value) {
        try {
            undo_manager_->import_state(value, {{models::UNDO_TARGET_CUTS, cuts->snapshot_applier()}});
        } catch (...) {
            // A history that failed half-way is no history; the saved cuts stand.
            undo_manager_->clear();
            if (saved_cuts) cuts->set_cuts(*saved_cuts);
            throw;
        }
    });
    section(KEY_TRANSCRIPT, [&](const Json& value) { transcription_controller_->load_state(value); });
    if (const Json* value = member(state, keys::BLACK_DETECTION); value && value->is_object() && !value->empty()) {
        bool values_skipped = false;
        analysis_controller_->restore_black_detection(ProjectOps::normalized_black_detection(*value, values_skipped));
        if (values_skipped) skipped.emplace_back(keys::BLACK_DETECTION);
    }
    // The playhead reaches the preview once the cuts stand (skip-cut playback leaves a cut).
    if (position) playback_model_->seek_to_time(*position);
    if (!skipped.empty()) project_io_controller_->report_invalid_values(skipped);
}

}  // namespace vlr::controllers
