/*
 * Keeps a linear undo history and moves a position through it. stack_ holds the commands and
 * meta_, slot for slot, an optional record of the values behind each one; the two must grow and
 * shrink together. index_ counts the applied commands, so those below it can be undone and those
 * from it on redone. Pushing drops the undone commands, while undo, redo and jumps run the
 * commands' callbacks and then emit signals. The records let steps be remapped, saved as JSON and
 * rebuilt on import with appliers looked up by target.
 */
#include "vlr/models/cuts/undo_manager.h"

#include "vlr/core/validation.h"

#include <QVariantMap>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vlr::models {

namespace {

// The text of a label or target read from a file: text as it stands, anything else as JSON text.
std::string text_of(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return json_dumps(value);
}

// The saved position of an "undo" section: integers as they are, other numbers cut toward zero,
// booleans as 1 and 0, decimal integer text.
std::int64_t saved_index(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer: return value.get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            // Clamping is enough here: import_state later limits the position to the number of
            // steps, so a huge value simply means all applied.
            return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(u);
        }
        case Json::value_t::number_float: {
            const double d = value.get<double>();
            if (std::isnan(d)) {
                throw std::invalid_argument("undo index is not a number: NaN");
            }
            if (std::isinf(d)) {
                throw std::invalid_argument("undo index is infinite");
            }
            const double t = std::trunc(d);
            // The bound lies just below 2^63, about 9.223e18, because casting a double outside the
            // range of int64 is undefined; 2.9 passes and gives 2.
            if (t >= 9.2e18) {
                return std::numeric_limits<std::int64_t>::max();
            }
            if (t <= -9.2e18) {
                return std::numeric_limits<std::int64_t>::min();
            }
            return static_cast<std::int64_t>(t);
        }
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (auto parsed = parse_integer_text(text)) {
                return *parsed;
            }
            throw std::invalid_argument("undo index is not a whole number: " + json_dumps(value));
        }
        case Json::value_t::binary:
            if (const auto digits = json_integer_digits(value)) {  // an integer beyond 64 bits
                return digits->front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                              : std::numeric_limits<std::int64_t>::max();
            }
            [[fallthrough]];
        default:
            throw std::invalid_argument(std::string("undo index must be a number or a text, not ") + value.type_name());
    }
}

}  // namespace

Json CompositeUndoState::to_json() const {
    Json out = Json::object();
    for (const auto& [target, value] : parts_) out[target] = value ? value->to_json() : Json(nullptr);
    return out;
}

// Accepts both forms of a combined value: a CompositeUndoState hands over its parts directly,
// while one read from a file is taken apart from its JSON object.
std::map<std::string, UndoStatePtr> composite_parts(const UndoStatePtr& state) {
    if (!state) throw std::invalid_argument("combined undo value is missing");
    if (const auto* composite = dynamic_cast<const CompositeUndoState*>(state.get())) return composite->parts();
    // The JSON is kept in a local because items() refers to the object it walks and would dangle
    // on a temporary.
    const Json value = state->to_json();
    if (!value.is_object()) throw std::invalid_argument("combined undo value is not a map");
    std::map<std::string, UndoStatePtr> parts;
    for (const auto& [target, part] : value.items())
        parts[target] = part.is_null() ? nullptr : std::make_shared<const JsonUndoState>(part);
    return parts;
}

UndoApplier composite_applier(std::map<std::string, UndoApplier> appliers) {
    return [appliers = std::move(appliers)](const UndoStatePtr& state) {
        const auto parts = composite_parts(state);
        // All targets are checked before the first part is applied; otherwise an unknown target
        // could leave the model half changed.
        for (const auto& [target, part] : parts) {
            const auto it = appliers.find(target);
            if (it == appliers.end() || !it->second)
                throw std::invalid_argument("combined undo value has a part nothing applies: " + target);
        }
        for (const auto& [target, part] : parts) appliers.at(target)(part);
    };
}

// The applier is not written; import_state finds one by the target, and of the label just the
// English text is kept.
Json UndoStateRecord::to_json() const {
    Json out = Json::object();
    out[UNDO_KEY_KIND] = kind;
    out[UNDO_KEY_TARGET] = target;
    out[UNDO_KEY_LABEL] = label.text;
    out[UNDO_KEY_BEFORE] = before ? before->to_json() : Json(nullptr);
    out[UNDO_KEY_AFTER] = after ? after->to_json() : Json(nullptr);
    return out;
}

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

// Records an edit without running it: redo is not called here. With five commands and index_ at 3,
// commands 3 and 4 are dropped and the new one takes slot 3, leaving index_ at 4.
void UndoManager::push(UndoCommand cmd) {
    if (index_ < static_cast<int>(stack_.size())) {
        stack_.erase(stack_.begin() + index_, stack_.end());
        meta_.erase(meta_.begin() + index_, meta_.end());
    }
    stack_.push_back(std::make_shared<const UndoCommand>(std::move(cmd)));
    // An empty record keeps the slots of meta_ level with stack_; push_state fills it afterwards.
    meta_.emplace_back(std::nullopt);
    index_ = static_cast<int>(stack_.size());
    emit stackChanged();
    emit contentModified();
}

// The callbacks capture the applier and values themselves, not the record, so a changed record has
// no effect until its command is built again, as remap_states does.
std::shared_ptr<const UndoCommand> UndoManager::state_command(const UndoStateRecord& record) {
    UndoCommand cmd;
    cmd.label = record.label;
    cmd.undo = [apply = record.apply, before = record.before] { (*apply)(before); };
    cmd.redo = [apply = record.apply, after = record.after] { (*apply)(after); };
    return std::make_shared<const UndoCommand>(std::move(cmd));
}

void UndoManager::push_state(const UndoLabel& label, UndoApplier apply, UndoStatePtr before, UndoStatePtr after,
                             const std::string& target) {
    UndoStateRecord record;
    record.target = target;
    record.label = label;
    record.before = std::move(before);
    record.after = std::move(after);
    record.apply = std::make_shared<const UndoApplier>(std::move(apply));
    auto cmd = state_command(record);
    push(UndoCommand(*cmd));
    meta_[static_cast<std::size_t>(index_ - 1)] = std::move(record);
}

// Maps the values of matching steps, applied and undone alike, and rebuilds their callbacks. A
// value shared by several steps, such as one step's after and the next one's before, is mapped
// once by address, so it stays shared.
void UndoManager::remap_states(const std::string& target, const UndoStateMap& map) {
    // Old value (kept alive, so no address is reused while mapping) -> new value.
    std::map<const UndoState*, std::pair<UndoStatePtr, UndoStatePtr>> mapped;
    const auto remap = [&](const UndoStatePtr& value) {
        const auto [it, added] = mapped.try_emplace(value.get());
        if (added) it->second = {value, map(value)};
        return it->second.second;
    };
    // Combined values hold parts of several targets: only their part of `target` is mapped.
    std::map<const UndoState*, std::pair<UndoStatePtr, UndoStatePtr>> mapped_composites;
    const auto remap_composite = [&](const UndoStatePtr& value) {
        const auto [it, added] = mapped_composites.try_emplace(value.get());
        if (!added) return it->second.second;
        UndoStatePtr result = value;
        try {
            auto parts = composite_parts(value);
            if (const auto part = parts.find(target); part != parts.end()) {
                part->second = remap(part->second);
                result = std::make_shared<const CompositeUndoState>(std::move(parts));
            }
        } catch (const std::invalid_argument&) {
            // a damaged saved value keeps failing when it is applied
        }
        it->second = {value, result};
        return result;
    };
    for (std::size_t i = 0; i < meta_.size(); ++i) {
        auto& record = meta_[i];
        // Steps without a record, such as plain commands and placeholders, offer no values to map
        // and keep their callbacks.
        if (!record || !record->apply) continue;
        if (record->target == target) {
            record->before = remap(record->before);
            record->after = remap(record->after);
        } else if (record->target == UNDO_TARGET_COMPOSITE) {
            record->before = remap_composite(record->before);
            record->after = remap_composite(record->after);
        } else {
            continue;
        }
        stack_[i] = state_command(*record);
    }
}

bool UndoManager::undo() {
    if (!can_undo()) {
        return false;
    }
    // The position moves before the callback here and after it in redo, so in both cases index_
    // points at the running command meanwhile.
    --index_;
    // A copy of the pointer keeps the command alive should its callback clear or remap the
    // history.
    const auto cmd = stack_[static_cast<std::size_t>(index_)];
    if (cmd->undo) {
        cmd->undo();
    }
    emit stackChanged();
    emit contentModified();
    emit actionPerformed(QString::fromLatin1(UNDO_KIND_UNDO), QString::fromStdString(cmd->label.text));
    return true;
}

bool UndoManager::redo() {
    if (!can_redo()) {
        return false;
    }
    const auto cmd = stack_[static_cast<std::size_t>(index_)];
    if (cmd->redo) {
        cmd->redo();
    }
    ++index_;
    emit stackChanged();
    emit contentModified();
    emit actionPerformed(QString::fromLatin1(UNDO_KIND_REDO), QString::fromStdString(cmd->label.text));
    return true;
}

void UndoManager::clear() {
    // An empty history emits nothing; otherwise stackChanged goes out, but not contentModified,
    // unlike in push.
    if (stack_.empty() && index_ == 0) {
        return;
    }
    stack_.clear();
    meta_.clear();
    index_ = 0;
    emit stackChanged();
}

std::string UndoManager::undo_label() const { return undo_step_label().text; }

std::string UndoManager::redo_label() const { return redo_step_label().text; }

// Returns a reference into the command, or to a shared empty label when nothing can be undone; a
// caller that keeps it past a change of the history needs a copy.
const UndoLabel& UndoManager::undo_step_label() const {
    static const UndoLabel none;
    return can_undo() ? stack_[static_cast<std::size_t>(index_ - 1)]->label : none;
}

const UndoLabel& UndoManager::redo_step_label() const {
    static const UndoLabel none;
    return can_redo() ? stack_[static_cast<std::size_t>(index_)]->label : none;
}

std::vector<UndoHistoryEntry> UndoManager::history_entries(int limit) const {
    std::vector<UndoHistoryEntry> out;
    const int total = count();
    if (total == 0 || limit <= 0) {
        return out;
    }
    const int start = std::max(0, total - limit);
    out.reserve(static_cast<std::size_t>(total - start));
    // Newest first: with five commands, limit 3 and index_ at 4, the entries are 4 (undone), 3
    // (current) and 2 (applied). At index_ 0 none is current.
    for (int i = total - 1; i >= start; --i) {
        UndoHistoryEntry entry;
        entry.index = i;
        entry.label = stack_[static_cast<std::size_t>(i)]->label;
        entry.is_applied = i < index_;
        entry.is_current = i == index_ - 1;
        out.push_back(std::move(entry));
    }
    return out;
}

QVariantList UndoManager::history_to_variant_list(const std::vector<UndoHistoryEntry>& entries) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) {
        QVariantMap map;
        map.insert(QStringLiteral("index"), entry.index);
        map.insert(QStringLiteral("label"), QString::fromStdString(entry.label.text));
        map.insert(QStringLiteral("isApplied"), entry.is_applied);
        map.insert(QStringLiteral("isCurrent"), entry.is_current);
        out.push_back(map);
    }
    return out;
}

bool UndoManager::jump_to_index(int target_index) {
    // The target counts applied commands, so history entry i becomes current with target i + 1;
    // values outside 0 to count() are clamped.
    const int target = std::max(0, std::min(target_index, count()));
    if (target == index_) {
        return false;
    }
    // Steps are taken one by one because the model changes through the callbacks; setting index_
    // alone would leave it behind. Each step emits its own signals.
    while (index_ > target) {
        undo();
    }
    while (index_ < target) {
        redo();
    }
    return true;
}

Json UndoManager::export_state(int max_entries) const { return export_window(max_entries).to_json(); }

UndoManager::ExportedWindow UndoManager::export_window(int max_entries) const {
    ExportedWindow window;
    const int total = count();
    if (max_entries <= 0 || total == 0) return window;
    // The newest commands, unless more of them are undone than fit: then the window starts at the
    // position, so that its "before" is the state the model holds now.
    const int start = std::min(std::max(0, total - max_entries), index_);
    // With ten commands and room for four, index_ 9 gives slots 6 to 9 with position 3, while
    // index_ 2 gives slots 2 to 5 with position 0.
    const int end = std::min(total, start + max_entries);
    window.entries.assign(meta_.begin() + start, meta_.begin() + end);
    // The copy is only written: it does not keep the appliers (and what they point at).
    for (auto& record : window.entries)
        if (record) record->apply.reset();
    window.index = std::max(0, index_ - start);
    return window;
}

Json UndoManager::ExportedWindow::to_json() const {
    Json out = Json::object();
    Json list = Json::array();
    // A command without a record becomes null, which import_state turns into a placeholder, so the
    // saved position still counts the same steps.
    for (const auto& record : entries) list.push_back(record ? record->to_json() : Json(nullptr));
    out[UNDO_KEY_INDEX] = index;
    out[UNDO_KEY_ENTRIES] = std::move(list);
    return out;
}

// Adds at the end without dropping undone commands or emitting signals, so index_ has to be at the
// end already, as it is during import.
void UndoManager::append_placeholder(const UndoLabel& label) {
    UndoCommand cmd;
    cmd.label = label;
    stack_.push_back(std::make_shared<const UndoCommand>(std::move(cmd)));
    meta_.emplace_back(std::nullopt);
    index_ = static_cast<int>(stack_.size());
}

void UndoManager::import_state(const Json& data, const std::map<std::string, UndoApplier>& appliers) {
    if (!data.is_object()) {
        return;
    }
    const auto raw_it = data.find(UNDO_KEY_ENTRIES);
    if (raw_it == data.end() || !raw_it->is_array()) {
        return;
    }
    const Json& raw = *raw_it;
    const auto index_it = data.find(UNDO_KEY_INDEX);
    // Read before clear(), since saved_index throws on a bad value and the present history then
    // stays as it was. A missing index means all steps applied.
    const std::int64_t saved = index_it == data.end() ? static_cast<std::int64_t>(raw.size()) : saved_index(*index_it);

    clear();
    for (const Json& element : raw) {
        if (!element.is_object()) {
            append_placeholder(std::string());
            continue;
        }
        const auto kind_it = element.find(UNDO_KEY_KIND);
        const auto target_it = element.find(UNDO_KEY_TARGET);
        const auto label_it = element.find(UNDO_KEY_LABEL);
        const bool has_target = target_it != element.end() && json_truth(*target_it);
        const bool has_label = label_it != element.end() && json_truth(*label_it);
        const UndoLabel label = stored_undo_label(has_label ? text_of(*label_it) : std::string());
        const bool is_state =
            kind_it != element.end() && kind_it->is_string() && kind_it->get<std::string>() == UNDO_RECORD_KIND_STATE;
        std::optional<std::string> target;
        // An absent target gets the default one; a target that is not text stays unset, finds no
        // applier and ends as a placeholder.
        if (!has_target) {
            target = UNDO_DEFAULT_TARGET;
        } else if (target_it->is_string()) {
            target = target_it->get<std::string>();
        }
        const auto applier = target ? appliers.find(*target) : appliers.end();
        if (is_state && applier != appliers.end()) {
            auto read_value = [&element](const char* key) -> UndoStatePtr {
                const auto it = element.find(key);
                if (it == element.end() || it->is_null()) {
                    return nullptr;
                }
                return std::make_shared<const JsonUndoState>(*it);
            };
            push_state(label, applier->second, read_value(UNDO_KEY_BEFORE), read_value(UNDO_KEY_AFTER), *target);
        } else {
            append_placeholder(label);
        }
    }

    const std::int64_t desired = std::max<std::int64_t>(0, std::min<std::int64_t>(saved, count()));
    // The loop above leaves all steps applied, so this one undoes for real down to the saved
    // position: four entries with position 1 mean three undos, the last applying the before value
    // of entry 1.
    while (index_ > desired) {
        undo();
    }
}

}  // namespace vlr::models
