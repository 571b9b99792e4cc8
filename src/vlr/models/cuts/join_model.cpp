/*
 * Joins media files end to end into one timeline and converts between global time, file-local time
 * and frame numbers. A published list and its entries never change: an edit copies the current
 * list, alters the copy and hands it to publish, which works out the offsets and swaps the shared
 * pointer under the mutex. Readers fetch that pointer through snapshot and need the lock for
 * nothing else. Signals go out after the swap, with file_removed or files_reordered ahead of
 * files_changed, so that data keyed by file index can be moved before listeners react to the new
 * list. Entries share ownership of their containers, which close when the last holder is gone.
 */
#include "vlr/models/cuts/join_model.h"

#include <QVariantMap>

#include <algorithm>
#include <ostream>
#include <sstream>

#include "splicora/splicora.h"

namespace vlr::models {

using splicora::Fraction;
using splicora::MediaContainer;

namespace {

const splicora::logging::Logger log("vlr.models.join_model");

// Denominator limit for times that come from doubles or from frame times. Adding fractions with
// unrelated denominators makes the numbers grow, and the limit keeps each such input small.
constexpr std::int64_t MAX_DENOMINATOR = 1000000;

// Closes the container when the last holder lets go of it: the entry that left the list, or a
// reader on another thread that still held that entry.
struct ContainerOwner {
    std::shared_ptr<MediaContainer> container;
    // An exception leaving a destructor would end the program, so a failing close is only logged.
    // The container must not be null here; make_entry turns null away before it builds an owner.
    ~ContainerOwner() {
        try {
            container->close();
        } catch (const std::exception& e) {
            log.warning("Closing %s failed: %s", container->path.c_str(), e.what());
        }
    }
};

// The returned pointer points at the container but counts references on the owner. Copies of an
// entry, such as those made for a new offset or for audio, therefore share one owner, and
// replacing an entry by its copy does not close the container.
std::shared_ptr<MediaContainer> owned_by_entry(std::shared_ptr<MediaContainer> container) {
    auto owner = std::make_shared<ContainerOwner>();
    owner->container = std::move(container);
    MediaContainer* raw = owner->container.get();
    return std::shared_ptr<MediaContainer>(owner, raw);
}

// Tests the container itself rather than the entry's has_video flag, because callers go on to
// dereference media_container once this is true.
bool has_video(const JoinFileEntry& e) { return e.media_container && e.media_container->video_stream; }

std::int64_t frame_count(const JoinFileEntry& e) {
    return has_video(e) ? static_cast<std::int64_t>(e.media_container->video_frame_times().size()) : 0;
}

// The decoder's name comes first and can differ from the codec's own name; the latter is used when
// this FFmpeg build has no decoder for the id. No parameters give no value, which compares unequal
// to any name.
std::optional<std::string> codec_name(const AVCodecParameters* par) {
    if (!par) {
        return std::nullopt;
    }
    if (const AVCodec* decoder = avcodec_find_decoder(par->codec_id)) {
        return std::string(decoder->name);
    }
    return std::string(avcodec_get_name(par->codec_id));
}

// Asks the decoder's profile table first, then the generic table of the codec. An unknown profile,
// or one that neither table names, gives no value.
std::optional<std::string> profile_name(const AVCodecParameters* par) {
    if (!par || par->profile == FF_PROFILE_UNKNOWN) {
        return std::nullopt;
    }
    const char* name = nullptr;
    if (const AVCodec* decoder = avcodec_find_decoder(par->codec_id)) {
        name = av_get_profile_name(decoder, par->profile);
    }
    if (!name) {
        name = avcodec_profile_name(par->codec_id, par->profile);
    }
    return name ? std::optional<std::string>(name) : std::nullopt;
}

template <class T>
std::string value_text(const std::optional<T>& v) {
    if (!v) {
        return "None";
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return *v;
    } else {
        return std::to_string(*v);
    }
}

// A missing width and a width of 0 both read "none"; otherwise the text is like "1920x1080".
std::string resolution_text(const JoinFileEntry& e) {
    if (e.video_width && *e.video_width != 0) {
        return std::to_string(*e.video_width) + "x" + value_text(e.video_height);
    }
    return "none";
}

// A missing value becomes an invalid QVariant, which QML sees as undefined, so it stays distinct
// from 0 and from an empty string.
template <class T>
QVariant variant_of(const std::optional<T>& v) {
    if (!v) {
        return QVariant();
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return QString::fromStdString(*v);
    } else {
        return QVariant::fromValue(*v);
    }
}

// Gives each entry the sum of the durations before it: durations 10, 20 and 5 get offsets 0, 10
// and 30. Entries may be in use by readers, so one whose offset changes is replaced by a copy, and
// the others keep their address.
JoinEntryList with_offsets(JoinEntryList files) {
    Fraction running(0);
    for (auto& e : files) {
        if (e->cumulative_offset != running) {
            auto copy = std::make_shared<JoinFileEntry>(*e);
            copy->cumulative_offset = running;
            e = std::move(copy);
        }
        running += e->duration;
    }
    return files;
}

// First file whose end lies after the time; the last file past the end.
std::pair<int, Fraction> locate(const JoinEntryList& files, const Fraction& t) {
    // Needs a list that is not empty, since the fallback reads its last entry. A time on a
    // boundary belongs to the later file. With durations 10 and 20, time 10 gives (1, 0), time 35
    // gives (1, 20) and time -1 gives (0, 0).
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& e = *files[i];
        if (t < e.cumulative_offset + e.duration) {
            return {static_cast<int>(i), splicora::max(Fraction(0), t - e.cumulative_offset)};
        }
    }
    return {static_cast<int>(files.size()) - 1, files.back()->duration};
}

JoinEntryPtr entry_at(const JoinEntryList& files, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) {
        return nullptr;
    }
    return files[static_cast<std::size_t>(index)];
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string JoinFileEntry::to_string() const {
    std::ostringstream os;
    auto opt = [](const auto& v) { return value_text(v); };
    os << "JoinFileEntry(path='" << path << "', display_name='" << display_name << "', duration=" << duration
       << ", has_video=" << (has_video ? "True" : "False") << ", audio_track_count=" << audio_track_count
       << ", video_codec=" << opt(video_codec) << ", audio_codec=" << opt(audio_codec)
       << ", video_width=" << opt(video_width) << ", video_height=" << opt(video_height)
       << ", video_profile=" << opt(video_profile) << ", audio_sample_rate=" << opt(audio_sample_rate)
       << ", audio_channels=" << opt(audio_channels)
       << ", media_container=" << (media_container ? media_container->path : std::string("None"))
       << ", cumulative_offset=" << cumulative_offset << ")";
    return os.str();
}

std::ostream& operator<<(std::ostream& os, const JoinFileEntry& entry) { return os << entry.to_string(); }

// Cuts after the last slash and then after the last backslash of what remains, so paths of either
// style work on any platform: "a/b\c.mp4" gives "c.mp4". A path that ends in a separator gives an
// empty name.
std::string display_name_of(const std::string& path) {
    std::string name = path;
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    if (const auto backslash = name.rfind('\\'); backslash != std::string::npos) {
        name = name.substr(backslash + 1);
    }
    return name;
}

TimelineTime::TimelineTime(double seconds) : value(Fraction::from_seconds(seconds, MAX_DENOMINATOR)) {}

QVariantMap CompatibilityRecord::to_variant_map() const {
    QVariantList list;
    for (const auto& w : warnings) {
        QVariantMap m;
        m.insert(QStringLiteral("text"), QString::fromStdString(w.text));
        m.insert(QStringLiteral("level"), QString::fromStdString(w.level));
        list.push_back(m);
    }
    QVariantMap out;
    out.insert(QStringLiteral("level"), QString::fromStdString(level));
    out.insert(QStringLiteral("warnings"), list);
    return out;
}

// ---------------------------------------------------------------------------------------------

JoinModel::JoinModel(QObject* parent) : QObject(parent), files_(std::make_shared<const JoinEntryList>()) {}

JoinModel::~JoinModel() = default;

// The lock covers only the copy of the pointer. The list behind it is const, and the caller's copy
// keeps it and its entries alive while a newer list is published.
std::shared_ptr<const JoinEntryList> JoinModel::snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_;
}

// Every edit ends here, which is what keeps the offsets in step with the order and the durations.
// Taking the snapshot and publishing are separate lock sections, so of two edits running at once
// the later would overwrite the earlier; edits must not overlap.
void JoinModel::publish(JoinEntryList files) {
    auto next = std::make_shared<const JoinEntryList>(with_offsets(std::move(files)));
    std::shared_ptr<const JoinEntryList> previous;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        previous = std::move(files_);
        files_ = std::move(next);
    }
    // `previous` goes here, outside the lock: entries that left the list close their containers
    // now, unless a reader still holds them.
}

// A file that cannot be opened gives false, with the list unchanged and no signal.
bool JoinModel::add_file(const std::string& path, const splicora::IndexHelpers& helpers) {
    std::shared_ptr<MediaContainer> container;
    try {
        container = std::make_shared<MediaContainer>(path, helpers);
    } catch (const std::exception&) {
        return false;
    }
    return add_container(std::move(container), path);
}

bool JoinModel::add_container(std::shared_ptr<MediaContainer> container, const std::optional<std::string>& path) {
    std::vector<OpenedContainer> one;
    one.push_back({std::move(container), path});
    return add_containers(std::move(one));
}

// Publishes and signals once for the whole batch. The result is true only if every container went
// in, so false does not mean that nothing changed: with three containers of which the second is
// null, two are added, the signals are sent and false comes back. An empty batch gives false
// without signals.
bool JoinModel::add_containers(std::vector<OpenedContainer> containers) {
    auto files = *snapshot();
    bool all = true;
    bool any = false;
    for (auto& [container, path] : containers) {
        if (auto entry = make_entry(std::move(container), path)) {
            files.push_back(std::move(entry));
            any = true;
        } else {
            all = false;
        }
    }
    if (!any) {
        return false;
    }
    publish(std::move(files));
    emit files_changed();
    emit total_duration_changed();
    return all;
}

// Reads everything the list needs from the container once, so later queries need not touch the
// streams. Null or an exception while reading gives a null entry, which add_containers skips. The
// offset is left to publish.
JoinEntryPtr JoinModel::make_entry(std::shared_ptr<MediaContainer> container, const std::optional<std::string>& path) {
    if (!container) {
        return nullptr;
    }
    JoinFileEntry entry;
    try {
        if (path && !path->empty()) {
            entry.path = *path;
        } else {
            entry.path = container->path;
        }
        entry.display_name = display_name_of(entry.path);
        entry.duration = container->duration;
        entry.has_video = container->video_stream != nullptr;
        entry.audio_track_count = static_cast<int>(container->audio_tracks.size());
        if (container->video_stream) {
            const AVCodecParameters* par = container->video_stream->codecpar;
            entry.video_codec = codec_name(par);
            entry.video_width = par ? par->width : 0;
            entry.video_height = par ? par->height : 0;
            entry.video_profile = profile_name(par);
        }
        // Only the first audio track supplies codec, sample rate and channels; further tracks show
        // up in the count alone.
        if (!container->audio_tracks.empty() && container->audio_tracks.front().av_stream) {
            const AVCodecParameters* par = container->audio_tracks.front().av_stream->codecpar;
            entry.audio_codec = codec_name(par);
            if (par) {
                entry.audio_sample_rate = par->sample_rate;
                entry.audio_channels = par->ch_layout.nb_channels;
            }
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    // The container is moved last, because all the fields above are read from it.
    entry.media_container = owned_by_entry(std::move(container));
    return std::make_shared<const JoinFileEntry>(std::move(entry));
}

bool JoinModel::remove_file(int index) {
    auto files = *snapshot();
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) {
        return false;
    }
    // This extra reference keeps the entry alive through publish, so its container closes at the
    // reset below, after the new list is in place and before any signal is sent.
    JoinEntryPtr removed = files[static_cast<std::size_t>(index)];
    files.erase(files.begin() + index);
    // Taken before the list is moved into publish.
    const int count = static_cast<int>(files.size());
    publish(std::move(files));
    removed.reset();  // closes the container unless a reader still holds the entry
    ensure_valid_hero_index(count);
    // Must come before files_changed. If the first of three files goes, the cuts of index 2 have
    // to move to 1 first; a files_changed sent earlier would drop them, as only indices 0 and 1
    // still exist.
    emit file_removed(index);
    emit files_changed();
    emit total_duration_changed();
    return true;
}

// Here to_index is the position the file has afterwards. Moving onto itself succeeds without
// signals, and a real move sends no total_duration_changed because the sum stays the same.
bool JoinModel::move_file(int from_index, int to_index) {
    auto files = *snapshot();
    const int n = static_cast<int>(files.size());
    if (from_index < 0 || from_index >= n || to_index < 0 || to_index >= n) {
        return false;
    }
    if (from_index == to_index) {
        return true;
    }
    // Maps every old index to its new one; files between the two positions shift by one towards
    // the gap. Moving 0 to 2 among four files gives 0 to 2, 1 to 0, 2 to 1 and 3 to 3.
    std::map<int, int> old_to_new;
    for (int i = 0; i < n; ++i) {
        int target = i;
        if (i == from_index) {
            target = to_index;
        } else if (from_index < to_index && i > from_index && i <= to_index) {
            target = i - 1;
        } else if (from_index > to_index && i >= to_index && i < from_index) {
            target = i + 1;
        }
        old_to_new[i] = target;
    }
    JoinEntryPtr moving = files[static_cast<std::size_t>(from_index)];
    files.erase(files.begin() + from_index);
    // After the erase, inserting at to_index lands on the final position in both directions: A B C
    // D with 0 moved to 2 becomes B C D and then B C A D.
    files.insert(files.begin() + to_index, std::move(moving));
    publish(std::move(files));
    // The hero stays the same file, so its index follows the move. hero_index_ has to be a valid
    // index here, as the subscript would otherwise add a key to the map that files_reordered hands
    // out.
    const int new_hero = old_to_new[hero_index_];
    if (new_hero != hero_index_) {
        hero_index_ = new_hero;
        emit hero_index_changed();
    }
    emit files_reordered(old_to_new);
    emit files_changed();
    return true;
}

void JoinModel::clear_files() {
    auto current = snapshot();
    if (current->empty()) {
        return;
    }
    publish({});
    // Release the entries in list order, so that containers nobody else holds close in that order.
    {
        JoinEntryList released = *current;
        // The old list holds references too; without this reset the loop below would release
        // nothing, and the entries would go in whatever order the vector destroys them.
        current.reset();
        for (auto& e : released) {
            e.reset();
        }
    }
    ensure_valid_hero_index(0);
    emit files_changed();
    emit total_duration_changed();
}

// Swaps in a copy of the entry, since readers may hold the published one; the copy shares the
// container. No signal is sent.
bool JoinModel::set_file_audio(int index, SampleBuffer audio_16k, MaxTreeBuffer max_tree) {
    auto files = *snapshot();
    if (index < 0 || static_cast<std::size_t>(index) >= files.size()) {
        return false;
    }
    auto copy = std::make_shared<JoinFileEntry>(*files[static_cast<std::size_t>(index)]);
    copy->audio_16k = std::move(audio_16k);
    copy->max_tree = std::move(max_tree);
    files[static_cast<std::size_t>(index)] = std::move(copy);
    publish(std::move(files));
    return true;
}

// Falls back to the first file when the index lies past the end, and to 0 for an empty list. With
// hero 2 and two files left it becomes 0. Signals only on a change.
void JoinModel::ensure_valid_hero_index(int count) {
    if ((count > 0 && hero_index_ >= count) || (count == 0 && hero_index_ != 0)) {
        hero_index_ = 0;
        emit hero_index_changed();
    }
}

// --- reading ---

JoinEntryList JoinModel::entries() const { return *snapshot(); }

// An index outside the list gives null.
JoinEntryPtr JoinModel::get_file(int index) const { return entry_at(*snapshot(), index); }

std::vector<std::string> JoinModel::get_file_paths() const {
    std::vector<std::string> out;
    for (const auto& e : *snapshot()) {
        out.push_back(e->path);
    }
    return out;
}

int JoinModel::file_count() const { return static_cast<int>(snapshot()->size()); }

Fraction JoinModel::total_duration() const {
    Fraction total(0);
    for (const auto& e : *snapshot()) {
        total += e->duration;
    }
    return total;
}

// --- conversions ---

std::pair<int, Fraction> JoinModel::global_to_local_time(const TimelineTime& global_time) const {
    const auto files = snapshot();
    if (files->empty()) {
        // locate cannot take an empty list, so this case is answered here.
        return {0, Fraction(0)};
    }
    return locate(*files, global_time.value);
}

// A negative index or an empty list gives 0, and an index past the end gives the total duration.
// The local time is not clamped to its file: with durations 10 and 20, file 0 at 12 gives 12,
// which lies in file 1.
Fraction JoinModel::local_to_global_time(int file_index, const TimelineTime& local_time) const {
    const auto files = snapshot();
    if (files->empty() || file_index < 0) {
        return Fraction(0);
    }
    if (static_cast<std::size_t>(file_index) >= files->size()) {
        Fraction total(0);
        for (const auto& e : *files) {
            total += e->duration;
        }
        return total;
    }
    return (*files)[static_cast<std::size_t>(file_index)]->cumulative_offset + local_time.value;
}

// Times before 0 give the first file and times past the end the last one; null comes back only for
// an empty list.
JoinEntryPtr JoinModel::get_file_at_time(const TimelineTime& global_time) const {
    const auto files = snapshot();
    if (files->empty()) {
        return nullptr;
    }
    return entry_at(*files, locate(*files, global_time.value).first);
}

std::shared_ptr<MediaContainer> JoinModel::get_container_at_time(const TimelineTime& global_time) const {
    const auto entry = get_file_at_time(global_time);
    return entry ? entry->media_container : nullptr;
}

// One value more than there are files: durations 10 and 20 give 0, 10 and 30, and an empty list
// gives just 0.
std::vector<Fraction> JoinModel::get_file_boundaries() const {
    std::vector<Fraction> out{Fraction(0)};
    for (const auto& e : *snapshot()) {
        out.push_back(e->cumulative_offset + e->duration);
    }
    return out;
}

// The first file's container, whichever file is the hero.
std::shared_ptr<MediaContainer> JoinModel::primary_container() const {
    const auto files = snapshot();
    return files->empty() ? nullptr : files->front()->media_container;
}

std::int64_t JoinModel::total_frame_count() const {
    std::int64_t total = 0;
    for (const auto& e : *snapshot()) {
        total += frame_count(*e);
    }
    return total;
}

// Counts the frames of the files before file_index. A negative index gives 0, and one past the end
// gives the total.
std::int64_t JoinModel::get_cumulative_frame_count(int file_index) const {
    const auto files = snapshot();
    std::int64_t total = 0;
    for (int i = 0; i < static_cast<int>(files->size()) && i < file_index; ++i) {
        total += frame_count(*(*files)[static_cast<std::size_t>(i)]);
    }
    return total;
}

// Finds the frame nearest to the time within its file; on a tie the earlier frame wins. With
// frames at 0, 0.5 and 1, time 0.75 has two frames below it, both neighbours are 0.25 away, and
// the result is frame 1. A file without video or frames gives frame 0.
std::pair<int, std::int64_t> JoinModel::global_to_frame_index(const TimelineTime& global_time) const {
    const auto files = snapshot();
    if (files->empty()) {
        return {0, 0};
    }
    const auto [i, local] = locate(*files, global_time.value);
    const auto& e = *(*files)[static_cast<std::size_t>(i)];
    if (!has_video(e)) {
        return {i, 0};
    }
    const auto& mc = *e.media_container;
    const auto& times = mc.video_frame_times();
    const std::int64_t n = static_cast<std::int64_t>(times.size());
    if (n == 0) {
        return {i, 0};
    }
    const double value = local.to_double();
    // Number of frame times strictly below the double, compared exactly.
    std::int64_t lo = 0;
    std::int64_t hi = n;
    // The search relies on ascending frame times. Subtracting start_time turns container time into
    // file-local time, which is what locate returned.
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if ((times[static_cast<std::size_t>(mid)] - mc.start_time) < value) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    std::int64_t idx = lo;
    if (idx > 0) {
        // Past the last frame there is no next neighbour to compare with, so the last frame is
        // taken.
        if (idx >= n) {
            idx -= 1;
        } else {
            const double previous = (times[static_cast<std::size_t>(idx - 1)] - mc.start_time).to_double();
            const double next = (times[static_cast<std::size_t>(idx)] - mc.start_time).to_double();
            if (value - previous <= next - value) {
                idx -= 1;
            }
        }
    }
    return {i, std::clamp<std::int64_t>(idx, 0, n - 1)};
}

// A frame number outside the file, or a file without video, falls through to the start of that
// file, with local_to_global_time's handling of bad file indices.
Fraction JoinModel::frame_index_to_global_time(int file_index, std::int64_t local_frame) const {
    const auto files = snapshot();
    const auto entry = entry_at(*files, file_index);
    if (entry && has_video(*entry) && local_frame >= 0 && local_frame < frame_count(*entry)) {
        const auto& mc = *entry->media_container;
        const Fraction local = (mc.video_frame_times()[static_cast<std::size_t>(local_frame)] - mc.start_time)
                                   .limit_denominator(MAX_DENOMINATOR);
        return entry->cumulative_offset + local;
    }
    return local_to_global_time(file_index, Fraction(0));
}

// Global frame numbers run over the files with video only. With 100 frames, an audio-only file and
// 50 frames, frame 120 gives (2, 20). A negative number gives frame 0 of the first file with
// video.
std::pair<int, std::int64_t> JoinModel::global_frame_to_local(std::int64_t global_frame) const {
    const auto files = snapshot();
    std::int64_t running = 0;
    for (std::size_t i = 0; i < files->size(); ++i) {
        const auto& e = *(*files)[i];
        if (!has_video(e)) {
            continue;
        }
        const std::int64_t n = frame_count(e);
        if (global_frame < running + n) {
            return {static_cast<int>(i), std::max<std::int64_t>(0, global_frame - running)};
        }
        running += n;
    }
    // Reached for a number past the last frame: if the last file has video, its last frame is the
    // answer, so frame 150 in that example gives (2, 49).
    if (!files->empty() && has_video(*files->back())) {
        return {static_cast<int>(files->size()) - 1, std::max<std::int64_t>(0, frame_count(*files->back()) - 1)};
    }
    return {0, 0};
}

std::int64_t JoinModel::local_frame_to_global(int file_index, std::int64_t local_frame) const {
    return get_cumulative_frame_count(file_index) + local_frame;
}

namespace {

// The frame time at or before/after a global time, through the container of the file that holds it;
// the time itself with no files or no container there.
Fraction snap_to_frame(const JoinEntryList& files, const Fraction& global_time,
                       Fraction (splicora::MediaContainer::*snap)(const Fraction&) const) {
    if (files.empty()) return global_time;
    const auto [i, local] = locate(files, global_time);
    const auto& e = *files[static_cast<std::size_t>(i)];
    if (!e.media_container) return global_time;
    // The container looks up frames in file-local time, so the offset comes off before the call
    // and goes back on after it: with durations 10 and 20, time 12 is looked up as 2 in the second
    // file.
    return e.cumulative_offset + ((*e.media_container).*snap)(local);
}

}  // namespace

Fraction JoinModel::get_frame_time_at_or_before(const TimelineTime& global_time) const {
    return snap_to_frame(*snapshot(), global_time.value, &splicora::MediaContainer::get_frame_time_at_or_before);
}

Fraction JoinModel::get_frame_time_at_or_after(const TimelineTime& global_time) const {
    return snap_to_frame(*snapshot(), global_time.value, &splicora::MediaContainer::get_frame_time_at_or_after);
}

// Needs audio_16k on every file, including those without an audio track; one gap gives no value
// rather than a shortened result, in which later samples would no longer match the timeline. The
// first pass also sums the sizes so that one reservation is enough.
std::optional<std::vector<float>> JoinModel::get_concatenated_audio_16k() const {
    const auto files = snapshot();
    if (files->empty()) {
        return std::nullopt;
    }
    std::size_t total = 0;
    for (const auto& e : *files) {
        if (!e->audio_16k) {
            return std::nullopt;
        }
        total += e->audio_16k->size();
    }
    std::vector<float> out;
    out.reserve(total);
    for (const auto& e : *files) {
        e->audio_16k->append_to(out);
    }
    return out;
}

bool JoinModel::is_all_audio_loaded() const {
    for (const auto& e : *snapshot()) {
        // A file without audio tracks has nothing to load and does not hold the answer back.
        if (e->audio_track_count != 0 && !e->audio_16k) {
            return false;
        }
    }
    return true;
}

// Running sample totals, one more than there are files. A file without loaded audio adds 0: sizes
// 16000, none and 8000 give 0, 16000, 16000 and 24000.
std::vector<std::int64_t> JoinModel::get_audio_file_boundaries_samples() const {
    std::vector<std::int64_t> out{0};
    for (const auto& e : *snapshot()) {
        out.push_back(out.back() + (e->audio_16k ? static_cast<std::int64_t>(e->audio_16k->size()) : 0));
    }
    return out;
}

// --- hero and compatibility ---

bool JoinModel::set_hero_index(int index) {
    const int count = file_count();
    if (count == 0 || index < 0 || index >= count) {
        return false;
    }
    if (index != hero_index_) {
        hero_index_ = index;
        emit hero_index_changed();
        // The compatibility of every file is measured against the hero, so the list shown has to
        // be read again even though no file changed. Choosing the current hero again returns true
        // without signals.
        emit files_changed();
    }
    return true;
}

CompatibilityRecord JoinModel::compute_compatibility(const JoinFileEntry& entry) const {
    const auto files = snapshot();
    CompatibilityRecord record;
    const JoinFileEntry* hero = nullptr;
    if (!files->empty() && hero_index_ >= 0 && hero_index_ < static_cast<int>(files->size())) {
        hero = (*files)[static_cast<std::size_t>(hero_index_)].get();
    }
    // The hero is recognised by address, so the entry must be the list's own object; an equal copy
    // would be compared and come out green. Without a valid hero, every entry gets the hero level.
    if (!hero || hero == &entry) {
        record.level = COMPAT_LEVEL_HERO;
        return record;
    }
    auto add = [&record](std::string text, const char* level) {
        record.warnings.push_back(CompatibilityWarning{std::move(text), level});
    };
    if (entry.video_codec != hero->video_codec) {
        add("Video codec: " + value_text(entry.video_codec) + " vs " + value_text(hero->video_codec), COMPAT_LEVEL_RED);
    }
    if (entry.video_width != hero->video_width || entry.video_height != hero->video_height) {
        add("Resolution: " + resolution_text(entry) + " vs " + resolution_text(*hero), COMPAT_LEVEL_RED);
    }
    if (entry.video_profile != hero->video_profile) {
        add("Profile: " + value_text(entry.video_profile) + " vs " + value_text(hero->video_profile),
            COMPAT_LEVEL_YELLOW);
    }
    if (entry.audio_track_count != hero->audio_track_count) {
        add("Audio tracks: " + std::to_string(entry.audio_track_count) + " vs " +
                std::to_string(hero->audio_track_count),
            COMPAT_LEVEL_YELLOW);
    }
    if (entry.audio_codec != hero->audio_codec) {
        add("Audio codec: " + value_text(entry.audio_codec) + " vs " + value_text(hero->audio_codec),
            COMPAT_LEVEL_YELLOW);
    }
    if (entry.audio_sample_rate != hero->audio_sample_rate) {
        add("Sample rate: " + value_text(entry.audio_sample_rate) + " vs " + value_text(hero->audio_sample_rate),
            COMPAT_LEVEL_YELLOW);
    }
    if (entry.audio_channels != hero->audio_channels) {
        add("Channels: " + value_text(entry.audio_channels) + " vs " + value_text(hero->audio_channels),
            COMPAT_LEVEL_YELLOW);
    }
    // One red warning outweighs any number of yellow ones, and no warnings at all mean green.
    // Codec and resolution differences are red, the rest yellow.
    const bool any_red = std::any_of(record.warnings.begin(), record.warnings.end(),
                                     [](const CompatibilityWarning& w) { return w.level == COMPAT_LEVEL_RED; });
    record.level = any_red ? COMPAT_LEVEL_RED : (record.warnings.empty() ? COMPAT_LEVEL_GREEN : COMPAT_LEVEL_YELLOW);
    return record;
}

double JoinModel::_get_total_duration_float() const { return total_duration().to_double(); }

QVariantList JoinModel::_get_files_qml() const {
    QVariantList out;
    for (const auto& e : *snapshot()) {
        QVariantMap m;
        m.insert(QStringLiteral("path"), QString::fromStdString(e->path));
        m.insert(QStringLiteral("displayName"), QString::fromStdString(e->display_name));
        m.insert(QStringLiteral("duration"), e->duration.to_double());
        m.insert(QStringLiteral("hasVideo"), e->has_video);
        m.insert(QStringLiteral("audioTrackCount"), e->audio_track_count);
        m.insert(QStringLiteral("videoCodec"), variant_of(e->video_codec));
        m.insert(QStringLiteral("audioCodec"), variant_of(e->audio_codec));
        m.insert(QStringLiteral("videoWidth"), variant_of(e->video_width));
        m.insert(QStringLiteral("videoHeight"), variant_of(e->video_height));
        m.insert(QStringLiteral("videoProfile"), variant_of(e->video_profile));
        m.insert(QStringLiteral("audioSampleRate"), variant_of(e->audio_sample_rate));
        m.insert(QStringLiteral("audioChannels"), variant_of(e->audio_channels));
        // Passes the list's own entry, not a copy, because the hero is found by address.
        m.insert(QStringLiteral("compatibility"), compute_compatibility(*e).to_variant_map());
        out.push_back(m);
    }
    return out;
}

}  // namespace vlr::models
