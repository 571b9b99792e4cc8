/*
 * Keeps one state object per audio track in a vector of index and pointer pairs, and turns
 * volumes, mutes and the global level into a list of mix levels. Changes that affect loudness are
 * stored first, then signalled, then passed through emit_mix_change, which recomputes the levels
 * for its listeners; colour, label, selection and collapse changes stop at track_updated.
 * serialize_state writes the states and the global level as JSON, and apply_state feeds such JSON
 * back through the setters, so the tracks must have been added before it runs. The helpers at the
 * top read loosely typed JSON values, so that a number may also arrive as text or as a boolean.
 */
#include "vlr/models/media/audio_tracks_model.h"

#include <QQmlEngine>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace vlr::models {

namespace {

// The text without surrounding ASCII white space.
std::string_view strip(std::string_view s) {
    // Spelled out instead of std::isspace, so the result does not depend on the locale and
    // negative char values need no cast.
    auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Decimal digits, single underscores allowed between two digits. Appends the digits to `out`.
bool take_digits(std::string_view s, std::size_t& i, std::string& out) {
    // The start of the run serves two checks: an underscore cannot come first, and the result
    // tells whether a digit was taken. "1_000" appends "1000"; "1__0" stops at the first
    // underscore with only "1" taken, and the caller sees the rest as left over.
    const std::size_t begin = i;
    while (i < s.size()) {
        // The cast matters: std::isdigit is undefined for negative values, which bytes of
        // non-ASCII text have where char is signed.
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            out += s[i++];
        } else if (s[i] == '_' && i > begin && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                   std::isdigit(static_cast<unsigned char>(s[i - 1]))) {
            ++i;
        } else {
            break;
        }
    }
    // The underscore branch needs i > begin, so i can only have moved if at least one digit was
    // appended.
    return i > begin;
}

bool iequals(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A floating-point number written as text: surrounding white space, a sign, digits (underscores
// between digits allowed), a fraction, an exponent, and "inf", "infinity", "nan" in any case.
std::optional<double> parse_float_text(std::string_view text) {
    std::string_view s = strip(text);
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    // Collects the number without underscores, which strtod would stop at.
    std::string clean;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        clean += s[i++];
    }
    // The words must fill everything after the sign, so "-inf" passes and "info" falls through to
    // the digits and fails there. A sign before "nan" is accepted and dropped.
    const std::string_view rest = s.substr(i);
    if (iequals(rest, "inf") || iequals(rest, "infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (iequals(rest, "nan")) return std::numeric_limits<double>::quiet_NaN();

    const bool int_part = take_digits(s, i, clean);
    bool frac_part = false;
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        frac_part = take_digits(s, i, clean);
    }
    // One side of the point is enough: "5." and ".5" pass, while "." and "e5" fail here.
    if (!int_part && !frac_part) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        // An exponent mark must have digits after it; "1e" and "1e+" are rejected, not read as 1.
        if (!take_digits(s, i, clean)) return std::nullopt;
    }
    // Leftovers fail the whole text. This also keeps out forms strtod itself would take, such as
    // "0x10", where reading stops at the x.
    if (i != s.size()) return std::nullopt;
    // strtod follows LC_NUMERIC, which the program keeps at "C".
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(clean.c_str(), &end);
    // strtod must use up all of the cleaned text; under a locale with a decimal comma it would
    // stop at the point, and the text would be refused instead of cut short.
    if (end != clean.c_str() + clean.size()) return std::nullopt;
    return value;  // out-of-range values become +-inf or 0
}

// A track index written as decimal text: white space, a sign, leading zeros and underscores between
// digits allowed. Values beyond int range name no track and fail as well.
std::optional<int> parse_index_text(std::string_view text) {
    std::string_view s = strip(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    // Empty text ends here too, since take_digits then finds no digit.
    if (!take_digits(s, i, digits) || i != s.size()) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value cannot overflow long long however many digits follow.
        // The sign is applied later, which makes the accepted range symmetric: -2147483647 to
        // 2147483647.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

// The truth value of a JSON value: null, false, 0, "", [] and {} are false, everything else true.
bool truthy(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return false;
        case Json::value_t::boolean: return v.get<bool>();
        case Json::value_t::number_integer: return v.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned: return v.get<std::uint64_t>() != 0;
        case Json::value_t::number_float: return v.get<double>() != 0.0;  // NaN counts as true
        case Json::value_t::string: return !v.get_ref<const std::string&>().empty();
        case Json::value_t::array:
        case Json::value_t::object: return !v.empty();
        default: return true;
    }
}

// A JSON value as a number: numbers as they are, booleans as 1 and 0, texts parsed; absent otherwise.
std::optional<double> to_number(const Json& v) {
    switch (v.type()) {
        case Json::value_t::boolean: return v.get<bool>() ? 1.0 : 0.0;
        case Json::value_t::number_integer: return static_cast<double>(v.get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<double>(v.get<std::uint64_t>());
        case Json::value_t::number_float: return v.get<double>();
        case Json::value_t::string: return parse_float_text(v.get_ref<const std::string&>());
        // Null, arrays and objects have no number; apply_state then keeps the current value.
        default: return std::nullopt;
    }
}

// The result points into the object, so it is valid only while that object lives and is not
// changed.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Takes null so that it can wrap member directly; a missing key, another type and an empty text
// all end as null.
const Json* non_empty_text(const Json* v) {
    return (v && v->is_string() && !v->get_ref<const std::string&>().empty()) ? v : nullptr;
}

}  // namespace

const std::array<QColor, 7> AudioTracksModel::DEFAULT_COLORS = {
    QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 158, 115),   QColor(240, 228, 66),
    QColor(0, 114, 178), QColor(213, 94, 0),   QColor(204, 121, 167),
};

AudioTracksModel::AudioTracksModel() : QObject(nullptr) {
    // Registering the type lets MixInfo travel through queued signal connections; the static local
    // does it once per process.
    static const int mix_info_type = qRegisterMetaType<vlr::models::MixInfo>();
    (void)mix_info_type;
}

// The pointer is borrowed from track_states_ and gives the caller no ownership.
TrackState* AudioTracksModel::find(int index) const {
    for (const auto& [i, state] : track_states_)
        if (i == index) return state.get();
    return nullptr;
}

QVariantList AudioTracksModel::tracks() const {
    // Sorts a copy, because track_states_ keeps insertion order: tracks added as 2, 0, 1 are
    // listed as 0, 1, 2.
    std::vector<std::pair<int, TrackState*>> sorted;
    for (const auto& [i, state] : track_states_) sorted.emplace_back(i, state.get());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVariantList list;
    for (const auto& [i, state] : sorted) list.append(QVariant::fromValue(static_cast<QObject*>(state)));
    return list;
}

std::shared_ptr<TrackState> AudioTracksModel::add_track(int index) {
    if (auto existing = get_track_state(index)) return existing;
    // Clamped, not wrapped: indexes 6 and 9 both take entry 6, and a negative index takes entry 0.
    const std::size_t colour =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(DEFAULT_COLORS.size()) - 1));
    auto state = std::make_shared<TrackState>(index, TrackStateInit{.muted = false,
                                                                    .volume = 1.0,
                                                                    .color = DEFAULT_COLORS[colour],
                                                                    .selected_for_transcript = index == 0,
                                                                    .label = {},
                                                                    .collapsed = false});
    // The scene reaches the states through `tracks`; it must never take them over.
    QQmlEngine::setObjectOwnership(state.get(), QQmlEngine::CppOwnership);
    // Stored before the signals, since listeners run inside them and may read the tracks at once.
    track_states_.emplace_back(index, state);
    emit tracks_changed();
    emit_mix_change();
    return state;
}

void AudioTracksModel::clear_tracks() {
    // Drops the model's share only; a state lives on where someone still holds a shared pointer to
    // it. The mix signals that follow carry an empty list.
    track_states_.clear();
    emit tracks_changed();
    emit_mix_change();
}

// Unlike find, this shares ownership, so the caller's state survives clear_tracks.
std::shared_ptr<TrackState> AudioTracksModel::get_track_state(int index) const {
    for (const auto& [i, state] : track_states_)
        if (i == index) return state;
    return nullptr;
}

void AudioTracksModel::set_track_muted(int index, bool muted) {
    TrackState* state = find(index);
    if (!state) return;
    state->_set_muted(muted);
    // Sent even when the value is the same as before; the track setters make no comparison.
    emit track_updated(index);
    emit_mix_change();
}

void AudioTracksModel::set_track_volume(int index, double volume) {
    TrackState* state = find(index);
    if (!state) return;
    // Passed on as given; unlike the global level, the volume is not clamped here.
    state->_set_volume(volume);
    emit track_updated(index);
    emit_mix_change();
}

void AudioTracksModel::set_track_color(int index, const std::optional<QColor>& color) {
    TrackState* state = find(index);
    if (!state) return;
    // An empty optional is handed on to the state as well. Colour has no part in the levels, so no
    // mix signal follows.
    state->_set_color(color);
    emit track_updated(index);
}

void AudioTracksModel::set_track_transcript_selection(int index, bool selected) {
    TrackState* state = find(index);
    if (!state) return;
    state->_set_selected_for_transcript(selected);
    emit track_updated(index);
}

void AudioTracksModel::set_track_label(int index, const QString& label) {
    TrackState* state = find(index);
    if (!state) return;
    state->_set_label(label);
    emit track_updated(index);
}

void AudioTracksModel::set_track_collapsed(int index, bool collapsed) {
    TrackState* state = find(index);
    if (!state) return;
    state->_set_collapsed(collapsed);
    emit track_updated(index);
}

void AudioTracksModel::reset_all_tracks() {
    // Only volume and mute are reset; colours, labels, selection, collapse and the global level
    // stay. Writing to the states directly gives one mix recomputation at the end, where the
    // public setters would make two per track.
    for (const auto& [i, state] : track_states_) {
        state->_set_volume(1.0);
        state->_set_muted(false);
    }
    emit tracks_changed();
    emit_mix_change();
}

void AudioTracksModel::set_global_mix_level(double level) {
    // The comparison is written so that NaN fails it and becomes the maximum; std::clamp would let
    // NaN through. 5.0 gives 4.0, and -1.0 passes here and becomes 0.0 on the next line.
    const double upper = level < GLOBAL_MIX_LEVEL_MAX ? level : GLOBAL_MIX_LEVEL_MAX;
    global_mix_level_ = upper > GLOBAL_MIX_LEVEL_MIN ? upper : GLOBAL_MIX_LEVEL_MIN;
    emit global_mix_changed(global_mix_level_);
    emit_mix_change();
}

MixInfo AudioTracksModel::generate_mix_info() {
    // Levels are appended in ascending index order, so entry i belongs to track i as long as the
    // indexes run from 0 without gaps.
    std::vector<std::pair<int, TrackState*>> sorted;
    for (const auto& [i, state] : track_states_) sorted.emplace_back(i, state.get());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    MixInfo info;
    for (const auto& [i, state] : sorted) {
        const double level = state->_get_volume() * global_mix_level_;
        // Kept before the mute is applied: volume 0.5 at global level 2.0 on a muted track stores
        // 1.0 here and puts 0.0 in the list.
        state->level_ignoring_mute = level;
        info.track_levels.append(state->_get_muted() ? 0.0 : level);
    }
    return info;
}

void AudioTracksModel::emit_mix_change() {
    // Computed once, so all three signals carry the same levels even if a listener changes a
    // setting in between.
    const MixInfo info = generate_mix_info();
    emit mix_changed(info);
    emit mix_ready(info);
    emit levels_changed(info.track_levels);
}

void AudioTracksModel::set_mix_mode(const QString& mode) {
    // The match is exact and case-sensitive; any other text leaves the mode as it was, without a
    // signal.
    if (mode != QLatin1String(MIX_MODE_AUTO) && mode != QLatin1String(MIX_MODE_MANUAL)) return;
    // The mix settings signal only real changes, unlike the track setters.
    if (mode == mix_ui_settings_.mode) return;
    mix_ui_settings_.mode = mode;
    emit mix_settings_changed();
}

void AudioTracksModel::set_mix_codec(const std::optional<QString>& codec) {
    // Empty text is stored as no override, so there is a single form of "automatic".
    const std::optional<QString> value = (codec && !codec->isEmpty()) ? codec : std::nullopt;
    if (value == mix_ui_settings_.codec) return;
    mix_ui_settings_.codec = value;
    emit mix_settings_changed();
}

void AudioTracksModel::set_mix_sample_rate(std::optional<int> rate) {
    // Zero and negative rates also mean no override: 48000 is kept, 0 becomes none.
    const std::optional<int> value = (rate && *rate > 0) ? rate : std::nullopt;
    if (value == mix_ui_settings_.sample_rate) return;
    mix_ui_settings_.sample_rate = value;
    emit mix_settings_changed();
}

void AudioTracksModel::set_mix_channels(const std::optional<QString>& channels) {
    const std::optional<QString> value = (channels && !channels->isEmpty()) ? channels : std::nullopt;
    if (value == mix_ui_settings_.channels) return;
    mix_ui_settings_.channels = value;
    emit mix_settings_changed();
}

void AudioTracksModel::set_mix_bitrate(std::optional<int> bitrate) {
    // Converted before the comparison, so passing 0 while no bitrate is set changes nothing and
    // sends no signal.
    const std::optional<int> value = (bitrate && *bitrate > 0) ? bitrate : std::nullopt;
    if (value == mix_ui_settings_.bitrate) return;
    mix_ui_settings_.bitrate = value;
    emit mix_settings_changed();
}

Json AudioTracksModel::serialize_state() const {
    Json tracks = Json::object();
    for (const auto& [index, state] : track_states_) {
        Json entry = Json::object();
        entry[TIMELINE_MUTED_KEY] = state->_get_muted();
        entry[TIMELINE_VOLUME_KEY] = state->_get_volume();
        const QColor color = state->_get_color();
        // An invalid colour is written as null, which apply_state skips.
        entry[TIMELINE_COLOR_KEY] = color.isValid() ? Json(color.name().toStdString()) : Json(nullptr);
        entry[TIMELINE_SELECTED_KEY] = state->_get_selected_for_transcript();
        const QString label = state->_get_label();
        // A label equal to the default is saved as null, so the file does not fix the default
        // wording. When read back, null leaves the track's label alone.
        entry[TIMELINE_LABEL_KEY] = label == default_track_label(index) ? Json(nullptr) : Json(label.toStdString());
        entry[TIMELINE_COLLAPSED_KEY] = state->_get_collapsed();
        // JSON object keys are text; parse_index_text turns them back into indexes.
        tracks[std::to_string(index)] = std::move(entry);
    }
    Json section = Json::object();
    section[TIMELINE_GLOBAL_MIX_LEVEL_KEY] = global_mix_level_;
    section[TIMELINE_TRACKS_KEY] = std::move(tracks);
    return section;
}

void AudioTracksModel::apply_state(const Json& state) {
    if (!state.is_object() || state.empty()) return;

    std::optional<double> level;
    if (const Json* v = member(state, TIMELINE_GLOBAL_MIX_LEVEL_KEY)) level = to_number(*v);
    // Runs even when the key is missing or unreadable, so every non-empty section sends the global
    // level and mix signals. "2.5" sets 2.5, "loud" keeps the current level, and 9 is clamped to
    // 4.0.
    set_global_mix_level(level.value_or(global_mix_level_));

    const Json* tracks = member(state, TIMELINE_TRACKS_KEY);
    if (!tracks) return;  // absent: an empty object, nothing to apply
    if (!tracks->is_object()) return;

    for (const auto& [key, entry] : tracks->items()) {
        // Keys such as "1" and "01" name the same track; for a field in both, the one visited
        // later wins.
        const std::optional<int> index = parse_index_text(key);
        if (!index) continue;
        // Holding a share keeps the state valid for the whole entry, even if a listener called by
        // one of the setters clears the tracks.
        const std::shared_ptr<TrackState> track = get_track_state(*index);
        if (!track || !entry.is_object()) continue;

        // A missing key leaves the setting as it is, but a null value counts as false and unmutes.
        // Any non-empty text, "false" included, mutes.
        if (const Json* v = member(entry, TIMELINE_MUTED_KEY)) set_track_muted(*index, truthy(*v));
        // An unreadable volume sets the current one again, so the signals still follow.
        if (const Json* v = member(entry, TIMELINE_VOLUME_KEY))
            set_track_volume(*index, to_number(*v).value_or(track->_get_volume()));
        if (const Json* v = non_empty_text(member(entry, TIMELINE_COLOR_KEY)))
            set_track_color(*index, QColor(QString::fromStdString(v->get<std::string>())));
        if (const Json* v = member(entry, TIMELINE_SELECTED_KEY)) set_track_transcript_selection(*index, truthy(*v));
        if (const Json* v = non_empty_text(member(entry, TIMELINE_LABEL_KEY)))
            set_track_label(*index, QString::fromStdString(v->get<std::string>()));
        if (const Json* v = member(entry, TIMELINE_COLLAPSED_KEY)) set_track_collapsed(*index, truthy(*v));
    }
}

}  // namespace vlr::models
