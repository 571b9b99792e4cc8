// The join list: the ordered source files whose concatenation is the editing timeline, with their
// cumulative offsets, the conversions between global and file-local time and frames, the hero file
// and the compatibility of every file with it, and the file list the scene's join view shows.
//
// Global time runs over all files from 0; file i covers [offset, offset + duration), so a time on
// a boundary belongs to the next file. Durations and offsets are exact rationals. A floating-point
// time entering a conversion becomes the nearest rational with a denominator of at most 1,000,000.
//
// Threads: the list is changed on the GUI thread only. Every change publishes a new immutable list
// of immutable entries (std::shared_ptr<const JoinFileEntry>); readers on other threads (audio
// producer, prefetch scout) work on the list they took, so they never see a half-made change. An
// entry owns its media container: the container is closed when its entry has left the list and the
// last list or entry holding it is released, so a reader that still holds an entry never meets a
// closed container.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "splicora/splicora.h"
#include "vlr/models/media/analysis_samples.h"

namespace splicora {
class MediaContainer;
}

namespace vlr::models {

// One source file of the join list; the facts are read from its container when it joins.
struct JoinFileEntry {
    std::string path;
    std::string display_name;
    splicora::Fraction duration;
    bool has_video = false;
    int audio_track_count = 0;
    std::optional<std::string> video_codec;
    std::optional<std::string> audio_codec;
    std::optional<int> video_width;
    std::optional<int> video_height;
    std::optional<std::string> video_profile;
    std::optional<int> audio_sample_rate;
    std::optional<int> audio_channels;
    std::shared_ptr<splicora::MediaContainer> media_container;
    splicora::Fraction cumulative_offset;
    // The analysis audio (16 kHz mono) and its waveform maximum tree, set by the timeline through
    // JoinModel::set_file_audio.
    SampleBuffer audio_16k;
    MaxTreeBuffer max_tree;

    // The printable form (without the audio arrays).
    std::string to_string() const;
};
std::ostream& operator<<(std::ostream& os, const JoinFileEntry& entry);

using JoinEntryPtr = std::shared_ptr<const JoinFileEntry>;
using JoinEntryList = std::vector<JoinEntryPtr>;

// The text after the last "/" or "\" of a path (the whole path without either).
std::string display_name_of(const std::string& path);

// A time handed to a conversion: a double becomes the nearest rational with a denominator of at
// most 1,000,000 (not finite: std::invalid_argument), an integer or a rational stays as it is.
struct TimelineTime {
    TimelineTime(double seconds);                                            // NOLINT
    TimelineTime(int seconds) : value(seconds) {}                            // NOLINT
    TimelineTime(std::int64_t seconds) : value(seconds) {}                   // NOLINT
    TimelineTime(splicora::Fraction seconds) : value(std::move(seconds)) {}  // NOLINT
    splicora::Fraction value;
};

inline constexpr const char* COMPAT_LEVEL_HERO = "hero";
inline constexpr const char* COMPAT_LEVEL_GREEN = "green";
inline constexpr const char* COMPAT_LEVEL_YELLOW = "yellow";
inline constexpr const char* COMPAT_LEVEL_RED = "red";

struct CompatibilityWarning {
    std::string text;
    std::string level;  // "red" or "yellow"
    friend bool operator==(const CompatibilityWarning&, const CompatibilityWarning&) = default;
};

struct CompatibilityRecord {
    std::string level;  // "hero", "green", "yellow" or "red"
    std::vector<CompatibilityWarning> warnings;
    // {"level", "warnings": [{"text", "level"}, ...]}
    QVariantMap to_variant_map() const;
};

class JoinModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int fileCount READ _get_file_count NOTIFY files_changed)
    Q_PROPERTY(double totalDuration READ _get_total_duration_float NOTIFY total_duration_changed)
    Q_PROPERTY(QVariantList files READ _get_files_qml NOTIFY files_changed)
    Q_PROPERTY(int heroIndex READ _get_hero_index NOTIFY hero_index_changed)

public:
    explicit JoinModel(QObject* parent = nullptr);
    ~JoinModel() override;

    // --- changing the list (GUI thread) ---

    // Opens and indexes the file (blocking; a long one in parts side by side with `helpers`, where
    // they run parts) and appends it; false when it cannot be opened.
    bool add_file(const std::string& path, const splicora::IndexHelpers& helpers = {});
    // Appends an opened container; the entry takes it over (it closes the container when it is
    // released), so a container joins the list once. Path: `path` when not empty, else the
    // container's own path.
    bool add_container(std::shared_ptr<splicora::MediaContainer> container,
                       const std::optional<std::string>& path = std::nullopt);
    // An opened container and the path its entry records (see add_container).
    struct OpenedContainer {
        std::shared_ptr<splicora::MediaContainer> container;
        std::optional<std::string> path;
    };
    // Appends several opened containers in order as one change: files_changed and
    // total_duration_changed once. A container that cannot join is left out; true when all joined.
    bool add_containers(std::vector<OpenedContainer> containers);
    // Takes a file out; its container is closed. Emits [hero_index_changed], file_removed,
    // files_changed, total_duration_changed.
    bool remove_file(int index);
    // Moves a file to `to_index` (its final position). Emits [hero_index_changed],
    // files_reordered (old index -> new index for every file), files_changed.
    bool move_file(int from_index, int to_index);
    // Closes every container and empties the list.
    void clear_files();
    // Sets a file's analysis audio and waveform maximum tree (no signal); false for a bad index.
    bool set_file_audio(int index, SampleBuffer audio_16k, MaxTreeBuffer max_tree);

    // --- reading (any thread) ---

    // The current list: immutable, safe to keep and iterate while the list changes.
    JoinEntryList entries() const;
    JoinEntryPtr get_file(int index) const;
    std::vector<std::string> get_file_paths() const;
    int file_count() const;
    splicora::Fraction total_duration() const;
    bool can_join() const { return file_count() >= 2; }

    // --- global timeline conversions (any thread) ---

    std::pair<int, splicora::Fraction> global_to_local_time(const TimelineTime& global_time) const;
    splicora::Fraction local_to_global_time(int file_index, const TimelineTime& local_time) const;
    JoinEntryPtr get_file_at_time(const TimelineTime& global_time) const;
    std::shared_ptr<splicora::MediaContainer> get_container_at_time(const TimelineTime& global_time) const;
    // 0, then the end of every file.
    std::vector<splicora::Fraction> get_file_boundaries() const;
    std::shared_ptr<splicora::MediaContainer> primary_container() const;

    std::int64_t total_frame_count() const;
    std::int64_t get_cumulative_frame_count(int file_index) const;
    // The nearest frame of the file at that time: (file index, local frame).
    std::pair<int, std::int64_t> global_to_frame_index(const TimelineTime& global_time) const;
    splicora::Fraction frame_index_to_global_time(int file_index, std::int64_t local_frame) const;
    // (file index, local frame) of a global frame. A negative frame gives frame 0 of the first file
    // with video; a frame past the end the last frame of the last file when it has video, else (0, 0).
    std::pair<int, std::int64_t> global_frame_to_local(std::int64_t global_frame) const;
    std::int64_t local_frame_to_global(int file_index, std::int64_t local_frame) const;
    splicora::Fraction get_frame_time_at_or_before(const TimelineTime& global_time) const;
    splicora::Fraction get_frame_time_at_or_after(const TimelineTime& global_time) const;

    // The files' analysis audio end to end; absent with no files or as soon as one file has none.
    std::optional<std::vector<float>> get_concatenated_audio_16k() const;
    bool is_all_audio_loaded() const;
    std::vector<std::int64_t> get_audio_file_boundaries_samples() const;

    // --- hero file and compatibility ---

    bool set_hero_index(int index);
    int hero_index() const { return hero_index_; }
    CompatibilityRecord compute_compatibility(const JoinFileEntry& entry) const;

    int _get_file_count() const { return file_count(); }
    double _get_total_duration_float() const;
    QVariantList _get_files_qml() const;
    int _get_hero_index() const { return hero_index_; }

signals:
    void files_changed();
    void files_reordered(const std::map<int, int>& old_to_new);
    void total_duration_changed();
    void hero_index_changed();
    // A file left the list at `index` (before files_changed), so that state kept per file index
    // can follow the files behind it.
    void file_removed(int index);

private:
    std::shared_ptr<const JoinEntryList> snapshot() const;
    void publish(JoinEntryList files);
    // The entry for an opened container (it takes the container over); null when it cannot join.
    static JoinEntryPtr make_entry(std::shared_ptr<splicora::MediaContainer> container,
                                   const std::optional<std::string>& path);
    void ensure_valid_hero_index(int count);

    mutable std::mutex mutex_;  // guards the pointer swap only
    std::shared_ptr<const JoinEntryList> files_;
    int hero_index_ = 0;
};

}  // namespace vlr::models
