#include "vlr/controllers/cut_workspace_controller.h"

#include <QtQml/qqml.h>
#include <QVariantMap>

#include <charconv>
#include <cmath>
#include <mutex>

#include "vlr/controllers/qml_types.h"
#include "vlr/core/formatting.h"
#include "vlr/models/cuts/cuts_model.h"
#include "vlr/models/project/project_model.h"
#include "vlr/models/settings/settings_model.h"
#include "vlr/models/timeline/timeline_backend.h"

namespace vlr::controllers {

namespace {

constexpr int EXPECTED_CUT_ENTRIES = 2;

// The number in fixed notation with two decimals, independent of the locale.
std::string two_decimals(double value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

QVariantList cut_list_of(const std::vector<std::pair<double, double>>& ranges) {
    QVariantList list;
    for (const auto& [start, end] : ranges) list.append(QVariant(QVariantList{start, end}));
    return list;
}

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double: return true;
        default: return false;
    }
}

}  // namespace

CutWorkspaceController::CutWorkspaceController(models::ProjectModel* project_model,
                                               models::TimelineBackend* timeline_backend,
                                               const CutWorkspaceOptions& options)
    : QObject(options.parent),
      project_model_(project_model),
      timeline_backend_(timeline_backend),
      undo_manager_(options.undo_manager),
      settings_model_(options.settings_model) {
    timeline_backend_->set_project_model(project_model_);
    connect(project_model_, &models::ProjectModel::cuts_changed, this,
            &CutWorkspaceController::on_project_cuts_changed);
    sync_cuts();
}

QObject* CutWorkspaceController::_get_projectModel() const { return project_model_; }
QObject* CutWorkspaceController::_get_timelineBackend() const { return timeline_backend_; }

QVariantList CutWorkspaceController::_format_cuts(const QVariantList& cuts) {
    QVariantList out;
    for (qsizetype position = 0; position < cuts.size(); ++position) {
        const QVariant& entry = cuts[position];
        if (entry.typeId() != QMetaType::QVariantList) continue;
        const QVariantList pair = entry.toList();
        if (pair.size() != EXPECTED_CUT_ENTRIES || !is_number(pair[0]) || !is_number(pair[1])) continue;
        const double start = pair[0].toDouble();
        const double end = pair[1].toDouble();
        if (!(end > start) || !std::isfinite(start) || !std::isfinite(end)) continue;
        QVariantMap cut;
        cut.insert(cut_keys::INDEX, static_cast<int>(position));
        cut.insert(cut_keys::START, start);
        cut.insert(cut_keys::END, end);
        cut.insert(cut_keys::START_LABEL, QString::fromStdString(format_timestamp(start)));
        cut.insert(cut_keys::END_LABEL, QString::fromStdString(format_timestamp(end)));
        cut.insert(cut_keys::DURATION_LABEL, QString::fromStdString(format_duration(end - start)));
        out.append(cut);
    }
    return out;
}

void CutWorkspaceController::on_project_cuts_changed(const models::GlobalCutList& cuts) {
    cuts_payload_ = _format_cuts(cut_list_of(cuts.to_doubles()));
    emit cutsChanged(cuts_payload_);
}

void CutWorkspaceController::sync_cuts() { cuts_payload_ = _format_cuts(cut_list_of(project_model_->get_cuts())); }

bool CutWorkspaceController::loadMedia(const QString& source) {
    const bool ok = project_model_->open_media(source.toStdString());
    emit mediaLoaded(ok);
    return ok;
}

std::string CutWorkspaceController::selection_label(const char* prefix, const char* fallback) const {
    const auto selection = project_model_->get_selection();
    if (!selection) return fallback;
    return prefix + format_timestamp(selection->first) + "-" + format_timestamp(selection->second);
}

void CutWorkspaceController::run_command(const std::string& label, const std::function<void()>& edit,
                                         const char* milestone) {
    project_model_->cuts_model()->undoable(label, undo_manager_, edit);
    if (milestone && settings_model_) settings_model_->record_milestone(milestone);
}

void CutWorkspaceController::cutSelection() {
    run_command(
        selection_label("Cut ", "Cut selection"), [this] { project_model_->cut_selection(); }, MILESTONE_MADE_CUT);
}

void CutWorkspaceController::cutUnselected() {
    run_command(
        selection_label("Keep only ", "Cut unselected"), [this] { project_model_->cut_unselected(); },
        MILESTONE_MADE_CUT);
}

void CutWorkspaceController::uncutSelection() {
    run_command(
        selection_label("Uncut ", "Uncut selection"), [this] { project_model_->uncut_selection(); },
        MILESTONE_UNCUT_SELECTION);
}

void CutWorkspaceController::clearCuts() {
    const std::size_t count = project_model_->get_cuts().size();
    const std::string label = "Clear " + std::to_string(count) + " cut" + (count == 1 ? "" : "s");
    run_command(
        label, [this] { project_model_->clear_cuts(); }, nullptr);
}

void CutWorkspaceController::cutRange(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;  // no time to cut at
    run_command(
        "Add cut " + two_decimals(start) + "-" + two_decimals(end),
        [this, start, end] { project_model_->cut_range(start, end); }, MILESTONE_MADE_CUT);
}

void CutWorkspaceController::uncutRange(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    run_command(
        "Remove cut " + two_decimals(start) + "-" + two_decimals(end),
        [this, start, end] { project_model_->uncut_range(start, end); }, MILESTONE_UNCUT_SELECTION);
}

void register_cut_workspace_controller_qml_type() {
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterUncreatableType<QmlCutWorkspaceController>(QML_CONTROLLERS_MODULE, 1, 0, "CutWorkspaceController",
                                                              "CutWorkspaceController is created by the workspace");
    });
}

}  // namespace vlr::controllers
