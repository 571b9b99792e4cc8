/*
 * Turns the settings record into JSON and supplies the value conversions around it: JSON
 * comparison, text trimming, UTF-8 checking and the way between JSON and Qt variants.
 * SettingsState::to_json is the centre: two records are equal when their JSON forms are, so a
 * field has to appear there to count in a comparison. Values bound for Qt pass through
 * json_to_variant, and values coming back pass through variant_to_json; both call themselves for
 * nested lists and maps. The free functions share no state and leave their arguments unchanged,
 * while the seek_modifier methods hand out pointers into the record itself.
 */
#include "vlr/models/settings/settings_state.h"

#include "vlr/models/settings/system_theme.h"

#include <QJsonValue>
#include <QMetaType>

#include <array>
#include <cmath>
#include <limits>

namespace vlr::models {

// Builds a new object on each call, so a caller may change its result without altering the
// defaults another caller gets. The presets entry starts as an empty object, not null, so code
// that walks it needs no special case.
Json default_export_preferences() {
    Json prefs = Json::object();
    prefs[EXPORT_SEGMENT_MODE] = false;
    prefs[EXPORT_MIX_ENABLED] = false;
    prefs[EXPORT_VIDEO_QUALITY_INDEX] = DEFAULT_VIDEO_QUALITY_INDEX;
    prefs[EXPORT_VIDEO_ENCODER_OVERRIDE] = DEFAULT_VIDEO_ENCODER;
    prefs[EXPORT_XML_MODE] = DEFAULT_XML_MODE;
    prefs[EXPORT_VIDEO_MODE] = DEFAULT_VIDEO_MODE;
    prefs[EXPORT_TAB_INDEX] = 0;
    prefs[EXPORT_PRESETS] = Json::object();
    return prefs;
}

// The theme's default is asked from default_theme() each time a record is constructed, so it is a
// run-time value and not a constant.
SettingsState::SettingsState() : theme(default_theme()) {}

namespace {

// An unset optional becomes JSON null instead of a missing key. For the bool fields this keeps
// three states apart: null for never answered, false and true.
Json optional_json(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }
Json optional_json(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
Json optional_json(const std::optional<bool>& v) { return v ? Json(*v) : Json(nullptr); }

Json list_json(const std::vector<std::string>& items) {
    Json out = Json::array();
    for (const auto& item : items) out.push_back(item);
    return out;
}

}  // namespace

// Writes a key for each field it handles even when the value is unset, so the set of top-level
// keys is the same for any record. A new field must be added here too, otherwise operator== cannot
// see a difference in it.
Json SettingsState::to_json() const {
    Json out = Json::object();
    out["language"] = language;
    out["theme"] = theme;
    out["window_state"] = window_state;
    out["window_width"] = window_width;
    out["window_height"] = window_height;
    out["preview_master_volume"] = preview_master_volume;
    out["preview_muted"] = preview_muted;
    Json keys = Json::object();
    // An action whose list is empty is still written, as an empty array, which keeps it distinct
    // from an action that has no entry at all.
    for (const auto& [action, sequences] : shortcuts) keys[action] = list_json(sequences);
    out["shortcuts"] = std::move(keys);
    out["transcription_model_size"] = transcription_model_size;
    out["transcription_use_gpu"] = transcription_use_gpu;
    out["transcription_gpu_device"] = transcription_gpu_device;
    out["transcription_use_tinydiarize"] = transcription_use_tinydiarize;
    out["default_transcription_language"] = default_transcription_language;
    out["recent_transcription_languages"] = list_json(recent_transcription_languages);
    out["transcription_backend"] = transcription_backend;
    out["transcription_cloud_provider"] = transcription_cloud_provider;
    out["export_preferences"] = export_preferences;
    out["seek_small_amount"] = seek_small_amount;
    out["seek_small_unit"] = seek_small_unit;
    out["seek_medium_amount"] = seek_medium_amount;
    out["seek_medium_unit"] = seek_medium_unit;
    out["seek_large_amount"] = seek_large_amount;
    out["seek_large_unit"] = seek_large_unit;
    out["seek_small_shift_amount"] = optional_json(seek_small_shift_amount);
    out["seek_small_shift_unit"] = optional_json(seek_small_shift_unit);
    out["seek_medium_shift_amount"] = optional_json(seek_medium_shift_amount);
    out["seek_medium_shift_unit"] = optional_json(seek_medium_shift_unit);
    out["seek_large_shift_amount"] = optional_json(seek_large_shift_amount);
    out["seek_large_shift_unit"] = optional_json(seek_large_shift_unit);
    out["seek_small_ctrl_amount"] = optional_json(seek_small_ctrl_amount);
    out["seek_small_ctrl_unit"] = optional_json(seek_small_ctrl_unit);
    out["seek_medium_ctrl_amount"] = optional_json(seek_medium_ctrl_amount);
    out["seek_medium_ctrl_unit"] = optional_json(seek_medium_ctrl_unit);
    out["seek_large_ctrl_amount"] = optional_json(seek_large_ctrl_amount);
    out["seek_large_ctrl_unit"] = optional_json(seek_large_ctrl_unit);
    Json views = Json::object();
    // Two levels: workspace key, then flag name with its bool. A workspace without flags still
    // appears, as an empty object.
    for (const auto& [workspace, flags] : workspace_view) {
        Json f = Json::object();
        for (const auto& [name, on] : flags) f[name] = on;
        views[workspace] = std::move(f);
    }
    out["workspace_view"] = std::move(views);
    out["transcript_font_size"] = transcript_font_size;
    out["transcript_show_timestamps"] = transcript_show_timestamps;
    out["transcript_sync_timeline"] = transcript_sync_timeline;
    out["transcript_show_popup"] = transcript_show_popup;
    out["transcript_select_pauses"] = transcript_select_pauses;
    out["transcript_show_speaker_turns"] = transcript_show_speaker_turns;
    out["default_track_mode"] = default_track_mode;
    out["timeline_track_height"] = timeline_track_height;
    out["active_keyset"] = active_keyset;
    out["translation_target_language"] = translation_target_language;
    out["model_source_primary"] = model_source_primary;
    out["model_source_fallback"] = model_source_fallback;
    out["recent_projects"] = list_json(recent_projects);
    out["check_updates_on_startup"] = optional_json(check_updates_on_startup);
    out["allow_telemetry"] = optional_json(allow_telemetry);
    out["telemetry_device_id"] = optional_json(telemetry_device_id);
    out["subtitle_max_chars_per_line"] = subtitle_max_chars_per_line;
    out["subtitle_max_lines"] = subtitle_max_lines;
    out["subtitle_max_duration"] = subtitle_max_duration;
    out["hardware_decoding"] = hardware_decoding;
    Json ms = Json::object();
    for (const auto& [id, time] : milestones) ms[id] = time;
    out["milestones"] = std::move(ms);
    out["hints_enabled"] = hints_enabled;
    out["frame_strip_show_frame_types"] = frame_strip_show_frame_types;
    out["timecode_show_frame_types"] = timecode_show_frame_types;
    out["show_export_stats"] = show_export_stats;
    out["frame_strip_context_frames"] = frame_strip_context_frames;
    out["ignored_update_version"] = ignored_update_version;
    out["default_open_folder"] = default_open_folder;
    out["margin_mode"] = margin_mode;
    return out;
}

// Builds both JSON trees for one comparison, so it costs far more than comparing a few members.
// Numbers follow json_equal: a field holding NaN makes a record unequal even to itself.
bool SettingsState::operator==(const SettingsState& other) const { return json_equal(to_json(), other.to_json()); }

namespace {

// The field of the seek size ("small", "medium", "large") and modifier ("shift", "ctrl") among the six
// given in that order (small shift, small ctrl, medium shift, …); null for any other size or modifier.
template <class T>
T* pick_seek_field(std::string_view size, std::string_view modifier, std::array<T*, 6> fields) {
    // The index is two per size plus the column, 0 for shift and 1 for ctrl. For "medium" and
    // "ctrl" that is 2 + 1 = 3, the fourth pointer given. The names must match exactly, in lower
    // case.
    const bool shift = modifier == "shift";
    if (!shift && modifier != "ctrl") return nullptr;
    const std::size_t column = shift ? 0 : 1;
    if (size == "small") return fields[column];
    if (size == "medium") return fields[2 + column];
    if (size == "large") return fields[4 + column];
    return nullptr;
}

}  // namespace

// The result points into this record, so it is valid only as long as the record lives, and writing
// through it changes the setting directly. A null pointer means an unknown size or modifier; a
// known pair without a value gives a valid pointer to an empty optional.
std::optional<double>* SettingsState::seek_modifier_amount(std::string_view size, std::string_view modifier) {
    return pick_seek_field<std::optional<double>>(
        size, modifier,
        {&seek_small_shift_amount, &seek_small_ctrl_amount, &seek_medium_shift_amount, &seek_medium_ctrl_amount,
         &seek_large_shift_amount, &seek_large_ctrl_amount});
}

// The pointers must stand in the same order as in seek_modifier_amount, so that one size and
// modifier pair yields an amount and a unit that belong together.
std::optional<std::string>* SettingsState::seek_modifier_unit(std::string_view size, std::string_view modifier) {
    return pick_seek_field<std::optional<std::string>>(
        size, modifier,
        {&seek_small_shift_unit, &seek_small_ctrl_unit, &seek_medium_shift_unit, &seek_medium_ctrl_unit,
         &seek_large_shift_unit, &seek_large_ctrl_unit});
}

// ---- value helpers ------------------------------------------------------------------------------

namespace {

bool is_numeric(const Json& v) { return v.is_number() || v.is_boolean(); }

// Numbers compare by value across integers, floats and booleans. long double holds every 64-bit
// integer and every double exactly, so one comparison in it is exact.
long double numeric_value(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1.0L : 0.0L;
    // The unsigned test has to come before the integer test, because is_number_integer() is also
    // true for unsigned values. In the other order 18446744073709551615 would be read as a signed
    // number and come out as -1.
    if (v.is_number_unsigned()) return static_cast<long double>(v.get<std::uint64_t>());
    if (v.is_number_integer()) return static_cast<long double>(v.get<std::int64_t>());
    return static_cast<long double>(v.get<double>());
}

bool numbers_equal(const Json& a, const Json& b) { return numeric_value(a) == numeric_value(b); }

}  // namespace

// Compares by value and at any depth: 1, 1.0 and true are equal to each other, but the string "1"
// equals none of them. Objects match whatever the order of their keys, arrays only position by
// position.
bool json_equal(const Json& a, const Json& b) {
    // Must run before the type check, since an integer and a float have different JSON types.
    // Without it a field written as 5 and read back as 5.0 would count as changed.
    if (is_numeric(a) && is_numeric(b)) return numbers_equal(a, b);
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        // Keys are unique within an object, so equal sizes plus finding each key of one in the
        // other prove that the key sets are the same; no second pass from the other side is
        // needed.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !json_equal(it.value(), *other)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!json_equal(a[i], b[i])) return false;
        return true;
    }
    // Reached only when both types are equal and are neither numeric, object nor array, as with
    // strings and nulls.
    return a == b;
}

namespace {

// Unicode white space (the characters with the White_Space property and the ASCII separators).
bool is_space(char32_t c) {
    // The range 0x1C to 0x20 takes in the four ASCII separators and the ordinary space. Zero-width
    // characters such as U+200B are not in the list, so they count as text and survive trimming.
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 character at `i` (a bad byte counts as one non-space character).
char32_t decode_at(std::string_view s, std::size_t i, std::size_t& len) {
    // The index must lie inside the text. Each path sets the length to at least 1, so a caller
    // that steps by it always ends. Example: the bytes E2 80 83 give 0x02, then 0x80, then 0x2003,
    // with length 3, and is_space accepts the result.
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t need = 0;
    char32_t cp = b0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        need = 1, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        need = 2, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        need = 3, cp = b0 & 0x07;
    else {
        len = 1;
        return b0 < 0x80 ? cp : 0xFFFD;
    }
    // The last continuation byte sits at i + need, so that index must still be inside the text; a
    // character cut off at the end is taken as single bad bytes.
    if (i + need >= s.size()) {
        len = 1;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is examined
            // again as a possible start of its own character.
            len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    len = need + 1;
    return cp;
}

}  // namespace

std::string strip_text(std::string_view text) {
    // The start is set to the text's size to mean that no non-space character has been seen; a
    // real position is always smaller.
    std::size_t begin = text.size();
    std::size_t end = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = 1;
        const char32_t c = decode_at(text, i, len);
        if (!is_space(c)) {
            if (begin == text.size()) begin = i;
            // Moves on with each non-space character and so ends just behind the last one, counted
            // in bytes, which never cuts a multi-byte character. For " a b " the start becomes 1
            // and the end 4, giving "a b" with the inner space kept.
            end = i + len;
        }
        i += len;
    }
    // Empty or all-space text leaves the start at the size and the end at 0, and the result is an
    // empty string.
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

std::string strip_lower_text(std::string_view text) {
    const std::string stripped = strip_text(text);
    // Lower-casing goes through QString so that letters outside ASCII are covered too, and it does
    // not depend on the user's locale. Bytes that are not valid UTF-8 come out as replacement
    // characters.
    return QString::fromUtf8(stripped.data(), static_cast<qsizetype>(stripped.size())).toLower().toStdString();
}

// Stricter than decode_at, which only has to tell spaces from other text: one bad sequence
// anywhere fails the whole string. Empty text is valid.
bool is_valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t need;
        char32_t cp;
        if (b0 < 0x80) {
            ++i;
            continue;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1, cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2, cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3, cp = b0 & 0x07;
        } else {
            // Catches stray continuation bytes, C0 and C1, which could only start overlong forms,
            // and F5 and above, which lie beyond Unicode.
            return false;
        }
        if (i + need >= s.size()) return false;
        for (std::size_t k = 1; k <= need; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Rejects sequences that are well formed but not allowed. E0 80 AF decodes to 0x2F, which
        // needs just one byte, so it fails as overlong; ED A0 80 gives the surrogate 0xD800; F4 90
        // 80 80 gives 0x110000, past the last code point.
        if ((need == 2 && cp < 0x800) || (need == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += need + 1;
    }
    return true;
}

std::string json_text(const Json& value) {
    // A string is returned bare, without the quotes and escapes its JSON form would have.
    if (value.is_string()) return value.get<std::string>();
    return json_dumps(value);
}

// Holds a nullptr, so the variant is valid but null and QML sees null. A default-constructed
// QVariant would be invalid and reach QML as undefined.
QVariant null_variant() { return QVariant::fromValue(nullptr); }

QVariant json_to_variant(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return null_variant();
        case Json::value_t::boolean: return QVariant(value.get<bool>());
        case Json::value_t::number_integer: {
            const auto v = value.get<std::int64_t>();
            // Values that fit become a plain int and only larger ones a 64-bit type: 3000000000 is
            // above 2147483647 and so becomes a qlonglong.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(static_cast<int>(v));
            return QVariant(static_cast<qlonglong>(v));
        }
        case Json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            // An unsigned value has no lower bound to check. The limit is cast to the unsigned
            // type so that both sides are compared with the same signedness.
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return QVariant(static_cast<int>(v));
            return QVariant(static_cast<qulonglong>(v));
        }
        case Json::value_t::number_float: return QVariant(value.get<double>());
        case Json::value_t::string: return QVariant(QString::fromStdString(value.get<std::string>()));
        case Json::value_t::array: {
            QVariantList list;
            for (const auto& item : value) list.append(json_to_variant(item));
            return list;
        }
        case Json::value_t::object: return json_to_variant_map(value);
        default: return null_variant();
    }
}

// Anything but an object gives an empty map, so callers need no type check first. QVariantMap
// sorts by key, so the order of the JSON object is not kept.
QVariantMap json_to_variant_map(const Json& object) {
    QVariantMap map;
    if (!object.is_object()) return map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(QString::fromStdString(it.key()), json_to_variant(it.value()));
    return map;
}

Json variant_to_json(const QVariant& value) {
    // Takes in both the invalid variant and the one from null_variant(), so a JSON null survives
    // the way to Qt and back.
    if (!value.isValid() || value.isNull()) return nullptr;
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Char:
        case QMetaType::SChar: return static_cast<std::int64_t>(value.toLongLong());
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        // Unsigned types have their own branch so that values above the signed 64-bit maximum do
        // not turn negative.
        case QMetaType::UChar: return static_cast<std::uint64_t>(value.toULongLong());
        case QMetaType::Double:
        case QMetaType::Float: return value.toDouble();
        case QMetaType::QString: return value.toString().toStdString();
        // The bytes are copied unchecked; whether they are valid UTF-8 is for is_valid_utf8 to
        // tell.
        case QMetaType::QByteArray: return value.toByteArray().toStdString();
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            Json out = Json::array();
            for (const QVariant& item : value.toList()) out.push_back(variant_to_json(item));
            return out;
        }
        case QMetaType::QVariantMap: {
            Json out = Json::object();
            const QVariantMap map = value.toMap();
            for (auto it = map.begin(); it != map.end(); ++it)
                out[it.key().toStdString()] = variant_to_json(it.value());
            return out;
        }
        case QMetaType::QVariantHash: {
            Json out = Json::object();
            const QVariantHash hash = value.toHash();
            for (auto it = hash.begin(); it != hash.end(); ++it)
                out[it.key().toStdString()] = variant_to_json(it.value());
            return out;
        }
        default: break;
    }
    // Anything else (QJSValue from QML among others) through its JSON form when it has one.
    if (value.canConvert<QVariantMap>() && value.typeId() != QMetaType::QString) {
        // Rewrapping the map gives a variant whose type is exactly QVariantMap, so the recursive
        // call lands in the case above and cannot come back here. An empty result proves nothing
        // about the value, which therefore goes on to the list attempt.
        const QVariant as_map = value.toMap();
        if (!as_map.toMap().isEmpty()) return variant_to_json(as_map);
    }
    if (value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString) {
        // Works like the map step: a non-empty list is handled by the QVariantList case, and an
        // empty one falls through to the JSON conversion.
        const QVariantList list = value.toList();
        if (!list.isEmpty()) return variant_to_json(QVariant(list));
    }
    const QJsonValue jv = QJsonValue::fromVariant(value);
    switch (jv.type()) {
        case QJsonValue::Bool: return jv.toBool();
        case QJsonValue::Double: {
            // Numbers that get this far are stored as floats, 5 as 5.0; json_equal still treats
            // that as equal to the integer 5.
            const double d = jv.toDouble();
            return d;
        }
        case QJsonValue::String: return jv.toString().toStdString();
        case QJsonValue::Null:
        case QJsonValue::Undefined: return nullptr;
        default: break;
    }
    // Last resort, also for an array or object result above: the variant's text, which is empty
    // when its type has no text form.
    return value.toString().toStdString();
}

// Keeps order and duplicates, and reads each string as UTF-8.
QVariantList to_variant_list(const std::vector<std::string>& items) {
    QVariantList list;
    for (const auto& item : items) list.append(QString::fromStdString(item));
    return list;
}

QVariantMap flags_to_variant_map(const FlagMap& flags) {
    QVariantMap map;
    for (const auto& [name, on] : flags) map.insert(QString::fromStdString(name), on);
    return map;
}

}  // namespace vlr::models
