/*
 * Keeps the cut ranges of a media project as exact fractions, one ordered sequence per file in
 * that file's own time, and presents them as one merged list on the global timeline. Edits arrive
 * in global time, are clamped to the duration, divided at the file joins and aligned to video
 * frames, and then merged into or taken out of the sequences of the files they reach. A sequence
 * is an immutable tree whose edited versions share their untouched nodes, so undo snapshots and
 * the lists sent with signals are cheap copies that later edits cannot alter. Changes in the join
 * list must renumber the saved undo states along with the current cuts, because both are keyed by
 * file index.
 */
#include "vlr/models/cuts/cuts_model.h"

#include "vlr/core/validation.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "splicora/splicora.h"
#include "vlr/core/formatting.h"
#include "vlr/models/cuts/join_model.h"

namespace vlr::models {

using splicora::Fraction;

namespace {

const splicora::logging::Logger log("vlr.models.cuts_model");

// A value of a stored cut as the project file gives it: the exact-rational form, an integer or a
// double (its exact value).
Fraction cut_value_from_json(const Json& v) {
    if (auto f = fraction_from_json(v)) {
        return *f;
    }
    if (v.is_boolean()) {
        return Fraction(v.get<bool>() ? 1 : 0);
    }
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        return Fraction(v.get<std::int64_t>());
    }
    if (const auto digits = json_integer_digits(v)) {  // unsigned or beyond 64 bits
        return Fraction::from_strings(*digits, "1");
    }
    if (v.is_number_float()) {
        // The double's exact binary value is taken, so a stored 0.1 becomes a fraction slightly
        // above 1/10, not 1/10 itself.
        return Fraction::from_double(v.get<double>());
    }
    throw std::invalid_argument("not an exact rational: " + json_dumps(v));
}

// A file key of a saved cut list: a whole number as int() reads it, within the range of a file index.
std::optional<int> parse_file_key(const std::string& text) {
    const auto value = parse_integer_text(text);
    // Checked before the cast, which could otherwise turn an oversized key into the index of some
    // other file.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The stored form of a saved cut snapshot; throws std::invalid_argument for anything else.
CutsByFile cuts_from_snapshot_json(const Json& snapshot) {
    if (!snapshot.is_object()) {
        throw std::invalid_argument("cut snapshot is not a map: " + json_dumps(snapshot));
    }
    // Built up completely before it is returned, so a throw halfway leaves the caller's current
    // cuts as they were.
    CutsByFile restored;
    for (const auto& [key, list] : snapshot.items()) {
        const auto idx = parse_file_key(key);
        if (!idx) {
            throw std::invalid_argument("cut snapshot key is not a file index: " + key);
        }
        if (!list.is_array()) {
            throw std::invalid_argument("cut snapshot entry is not a list: " + json_dumps(list));
        }
        std::vector<CutRange> cuts;
        cuts.reserve(list.size());
        for (const auto& pair : list) {
            if (!pair.is_array() || pair.size() != 2) {
                throw std::invalid_argument("cut is not a [start, end] pair: " + json_dumps(pair));
            }
            cuts.push_back(CutRange{cut_value_from_json(pair[0]), cut_value_from_json(pair[1])});
        }
        auto it = std::find_if(restored.begin(), restored.end(), [i = *idx](const auto& e) { return e.first == i; });
        if (it != restored.end()) {
            it->second = CutSequence::from_vector(cuts);  // "1" and "01": the later one wins
        } else {
            restored.emplace_back(*idx, CutSequence::from_vector(cuts));
        }
    }
    return restored;
}

// Cut lists moved with their files: an old index missing from the map loses its cuts; two old indices
// sent to one new index leave the later list there (one list per file).
CutsByFile reorder_file_cuts(CutsByFile files, const std::map<int, int>& old_to_new) {
    // The result follows the order of the old entries, not of the new indices. After two files are
    // swapped the list reads 1, 0, which is why build_global_view has to be ready to sort.
    CutsByFile moved;
    moved.reserve(files.size());
    for (auto& [old_idx, seq] : files) {
        const auto it = old_to_new.find(old_idx);
        if (it == old_to_new.end()) {
            continue;
        }
        const auto same =
            std::find_if(moved.begin(), moved.end(), [i = it->second](const auto& e) { return e.first == i; });
        if (same != moved.end()) {
            same->second = std::move(seq);
        } else {
            moved.emplace_back(it->second, std::move(seq));
        }
    }
    return moved;
}

// The file at `index` left the list: its cuts go, the files after it move down by one index.
CutsByFile remove_file_cuts(CutsByFile files, int index) {
    CutsByFile kept;
    kept.reserve(files.size());
    for (auto& [idx, seq] : files) {
        if (idx == index) {
            continue;
        }
        // With file 1 removed, file 3 becomes file 2 and file 0 keeps its index.
        kept.emplace_back(idx > index ? idx - 1 : idx, std::move(seq));
    }
    return kept;
}

// ---------------------------------------------------------------------------------------------
// The global view.

struct OffsetTable {
    bool has_join = false;  // a join list with files: otherwise local time is global time
    // offsets[i] is where file i begins on the global timeline.
    std::vector<Fraction> offsets;
    Fraction total;

    // Adds the file's offset: with offsets 0 and 10, local 3 in file 1 is global 13. An index
    // outside the table is pinned to the timeline's start or end, so both edges of such a cut fall
    // on the same point and it has no length.
    Fraction to_global(int file_idx, const Fraction& local) const {
        if (!has_join) {
            return local;
        }
        if (file_idx < 0) {
            return Fraction(0);
        }
        if (static_cast<std::size_t>(file_idx) >= offsets.size()) {
            return total;
        }
        return offsets[static_cast<std::size_t>(file_idx)] + local;
    }
};

// Turns the per-file cuts into one list ordered by start in which no two ranges overlap or touch.
// Cuts that meet at a join become one: 5 to 10 in a first file 10 seconds long and 0 to 2 in the
// second give 5 to 12. The binary search in current_or_next_cut depends on this order.
std::vector<CutRange> build_global_view(const CutsByFile& files, const OffsetTable& table) {
    std::vector<CutRange> pairs;
    std::size_t n = 0;
    for (const auto& [idx, seq] : files) {
        n += seq.size();
    }
    pairs.reserve(n);
    // Entries usually stand in file order, so the sort is paid for only when a start really goes
    // backwards, as after a reorder.
    bool sorted = true;
    for (const auto& [idx, seq] : files) {
        const int file_idx = idx;
        seq.for_each([&](const CutRange& cut) {
            CutRange g{table.to_global(file_idx, cut.start), table.to_global(file_idx, cut.end)};
            if (sorted && !pairs.empty() && g.start < pairs.back().start) {
                sorted = false;
            }
            pairs.push_back(std::move(g));
        });
    }
    if (!sorted) {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const CutRange& a, const CutRange& b) { return a.start < b.start; });
    }
    if (pairs.size() < 2) {
        return pairs;
    }
    std::vector<CutRange> merged;
    merged.reserve(pairs.size());
    merged.push_back(std::move(pairs.front()));
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        CutRange& last = merged.back();
        if (pairs[i].start <= last.end) {
            // A range that ends inside the previous one must not pull its end back.
            if (last.end < pairs[i].end) {
                last.end = std::move(pairs[i].end);
            }
        } else {
            merged.push_back(std::move(pairs[i]));
        }
    }
    return merged;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CutSequence: an implicit treap (ordered by position) with path copying. A node shares its cut
// with every copy of itself, so copying a path costs one allocation per node.

struct CutSequence::Node {
    std::shared_ptr<const CutRange> cut;
    // Number of cuts in this subtree, this node included. Positions are never stored; they are
    // worked out from these sizes on the way down.
    std::size_t size = 1;
    // A node's priority is not below that of its children. Since priorities are scrambled numbers,
    // the tree stays shallow on average even when cuts are added in order.
    std::uint64_t priority = 0;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace {

using NodePtr = std::shared_ptr<const CutSequence::Node>;
using CutPtr = std::shared_ptr<const CutRange>;

// A shared counter is stepped and its bits are mixed. The step and the multipliers are odd and the
// shifts can be undone, so no priority repeats before the 64-bit counter comes round. Relaxed
// ordering is enough, because callers on different threads need distinct values and nothing else.
std::uint64_t next_priority() {
    static std::atomic<std::uint64_t> counter{0x9E3779B97F4A7C15ull};
    std::uint64_t z = counter.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t size_of(const NodePtr& n) { return n ? n->size : 0; }

// The one place where nodes are built, so that size always agrees with the children. The sizes are
// read before the children are moved from; the other order would count them as empty.
NodePtr make_node(CutPtr cut, std::uint64_t priority, NodePtr left, NodePtr right) {
    auto node = std::make_shared<CutSequence::Node>();
    node->size = 1 + size_of(left) + size_of(right);
    node->cut = std::move(cut);
    node->priority = priority;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

NodePtr leaf(const CutRange& cut) {
    return make_node(std::make_shared<const CutRange>(cut), next_priority(), nullptr, nullptr);
}

// A copy of n with other children. It keeps n's cut and priority, so a copied path still obeys the
// priority order and the original node stays valid for the snapshots that hold it.
NodePtr with_children(const NodePtr& n, NodePtr left, NodePtr right) {
    return make_node(n->cut, n->priority, std::move(left), std::move(right));
}

// First k elements, rest.
std::pair<NodePtr, NodePtr> split(const NodePtr& t, std::size_t k) {
    if (!t) {
        return {nullptr, nullptr};
    }
    const std::size_t left_size = size_of(t->left);
    // Position k is counted within this subtree. With 3 cuts on the left and k = 5, this node and
    // its left side go to the first half and the right child is split at 5 - 3 - 1 = 1.
    if (k <= left_size) {
        auto [a, b] = split(t->left, k);
        return {std::move(a), with_children(t, std::move(b), t->right)};
    }
    auto [a, b] = split(t->right, k - left_size - 1);
    return {with_children(t, t->left, std::move(a)), std::move(b)};
}

// Joins two trees when every cut of a comes before every cut of b. The root with the higher
// priority stays on top, and only the facing edges, the right of a and the left of b, are copied.
NodePtr merge(const NodePtr& a, const NodePtr& b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    if (a->priority > b->priority) {
        return with_children(a, a->left, merge(a->right, b));
    }
    return with_children(b, merge(a, b->left), b->right);
}

// `x` (a leaf) inserted before position k.
NodePtr insert_at(const NodePtr& t, std::size_t k, const NodePtr& x) {
    if (!t) {
        return x;
    }
    // The new leaf outranks this subtree, so it becomes its root with the two halves as children.
    // Its own children are ignored, which is why x has to be a leaf.
    if (x->priority > t->priority) {
        auto [a, b] = split(t, k);
        return make_node(x->cut, x->priority, std::move(a), std::move(b));
    }
    const std::size_t left_size = size_of(t->left);
    if (k <= left_size) {
        return with_children(t, insert_at(t->left, k, x), t->right);
    }
    return with_children(t, t->left, insert_at(t->right, k - left_size - 1, x));
}

// The cut at position k replaced.
NodePtr set_at(const NodePtr& t, std::size_t k, const CutPtr& cut) {
    const std::size_t left_size = size_of(t->left);
    if (k < left_size) {
        return with_children(t, set_at(t->left, k, cut), t->right);
    }
    if (k == left_size) {
        return make_node(cut, t->priority, t->left, t->right);
    }
    return with_children(t, t->left, set_at(t->right, k - left_size - 1, cut));
}

// Appends the cuts one by one, each merge going down the right edge only. The order of the vector
// becomes the order of the tree; nothing is sorted or merged here, so the caller supplies ordered
// ranges.
NodePtr build(const std::vector<CutRange>& cuts) {
    NodePtr root;
    for (const auto& cut : cuts) {
        root = merge(root, leaf(cut));
    }
    return root;
}

// Holds raw node pointers during the walk, so the caller must keep the tree alive until it ends,
// and visit must not replace the sequence being walked.
void visit_in_order(const NodePtr& n, const std::function<void(const CutRange&)>& visit) {
    // Iterative, so that no depth of tree can overflow the stack.
    std::vector<const CutSequence::Node*> stack;
    const CutSequence::Node* cur = n.get();
    while (cur || !stack.empty()) {
        while (cur) {
            stack.push_back(cur);
            cur = cur->left.get();
        }
        cur = stack.back();
        stack.pop_back();
        visit(*cur->cut);
        cur = cur->right.get();
    }
}

Fraction length_of(const std::vector<CutRange>& cuts) {
    Fraction total(0);
    for (const auto& c : cuts) {
        total += c.end - c.start;
    }
    return total;
}

}  // namespace

// Takes the ranges as given, without checking their order or joining overlaps. The length is
// summed once and then carried along by each edit.
CutSequence CutSequence::from_vector(const std::vector<CutRange>& cuts) {
    return CutSequence(build(cuts), length_of(cuts));
}

std::size_t CutSequence::size() const { return size_of(root_); }

// Walks down by subtree sizes, subtracting what lies to the left on each step right. The reference
// stays valid only while some sequence still holds that cut, so copy what is needed before
// replacing the sequence.
const CutRange& CutSequence::at(std::size_t position) const {
    if (position >= size()) {
        throw std::out_of_range("cut position out of range");
    }
    const Node* n = root_.get();
    for (;;) {
        const std::size_t left_size = size_of(n->left);
        if (position < left_size) {
            n = n->left.get();
        } else if (position == left_size) {
            return *n->cut;
        } else {
            position -= left_size + 1;
            n = n->right.get();
        }
    }
}

// Counts the cuts that start before the given time, which is also the position of the first one
// that does not. For starts 2, 5 and 9, a time of 5 gives 1 and a time of 6 gives 2. It relies on
// the starts being in ascending order.
std::size_t CutSequence::lower_bound(const Fraction& start) const {
    std::size_t count = 0;
    const Node* n = root_.get();
    while (n) {
        if (n->cut->start < start) {
            count += size_of(n->left) + 1;
            n = n->right.get();
        } else {
            n = n->left.get();
        }
    }
    return count;
}

// Gives a new sequence with positions from up to, but not including, to exchanged for the given
// cuts; this one stays as it was. Positions past the end are clamped and a reversed pair counts as
// an insertion at from. Keeping the ranges ordered and apart is the caller's duty.
CutSequence CutSequence::replaced(std::size_t from, std::size_t to, const std::vector<CutRange>& with) const {
    const std::size_t n = size();
    from = std::min(from, n);
    to = std::max(from, std::min(to, n));
    // The new length is the old one plus what comes in minus what goes out, so the untouched cuts
    // need not be visited. Fractions keep this exact over many edits, where doubles would drift.
    Fraction total = total_length_ + length_of(with);
    for (std::size_t i = from; i < to; ++i) {
        const CutRange& gone = at(i);
        total -= gone.end - gone.start;
    }
    // The common edits touch one position: an insertion or a change of one cut.
    if (from == to && with.size() == 1) {
        return CutSequence(insert_at(root_, from, leaf(with.front())), std::move(total));
    }
    if (to - from == 1 && with.size() == 1) {
        return CutSequence(set_at(root_, from, std::make_shared<const CutRange>(with.front())), std::move(total));
    }
    // The general case cuts the tree into head, dropped part and tail, then joins head, new cuts
    // and tail in that order.
    auto [head, rest] = split(root_, from);
    auto [dropped, tail] = split(rest, to - from);
    return CutSequence(merge(merge(head, build(with)), tail), std::move(total));
}

std::vector<CutRange> CutSequence::to_vector() const {
    std::vector<CutRange> out;
    out.reserve(size());
    visit_in_order(root_, [&out](const CutRange& c) { out.push_back(c); });
    return out;
}

void CutSequence::for_each(const std::function<void(const CutRange&)>& visit) const { visit_in_order(root_, visit); }

bool operator==(const CutSequence& a, const CutSequence& b) {
    // Versions that share a root are equal without a look at their cuts, which is the usual case
    // for files an edit did not touch. Size and length then rule out most others before the lists
    // are compared.
    if (a.root_ == b.root_) {
        return true;
    }
    if (a.size() != b.size() || a.total_length() != b.total_length()) {
        return false;
    }
    return a.to_vector() == b.to_vector();
}

// ---------------------------------------------------------------------------------------------
// CutSnapshot

std::vector<CutRange> CutSnapshot::cuts_of(int file_index) const {
    for (const auto& [idx, seq] : files_) {
        if (idx == file_index) {
            return seq.to_vector();
        }
    }
    return {};
}

// Writes the form that cuts_from_snapshot_json reads: file indices as text keys, each with a list
// of start and end pairs kept as exact fractions.
Json CutSnapshot::to_json() const {
    Json out = Json::object();
    for (const auto& [idx, seq] : files_) {
        Json list = Json::array();
        seq.for_each([&list](const CutRange& c) {
            Json pair = Json::array();
            pair.push_back(fraction_to_json(c.start));
            pair.push_back(fraction_to_json(c.end));
            list.push_back(std::move(pair));
        });
        out[std::to_string(idx)] = std::move(list);
    }
    return out;
}

// The order of the files does not matter. Equal counts and a match for each file of a are enough,
// since a list holds one entry per file. A file with an empty sequence would differ from an absent
// one, so remove_cut_from_file drops emptied entries.
bool operator==(const CutSnapshot& a, const CutSnapshot& b) {
    if (a.files_.size() != b.files_.size()) {
        return false;
    }
    for (const auto& [idx, seq] : a.files_) {
        const auto it =
            std::find_if(b.files_.begin(), b.files_.end(), [i = idx](const auto& e) { return e.first == i; });
        if (it == b.files_.end() || !(seq == it->second)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// GlobalCutList

struct GlobalCutList::Impl {
    CutsByFile files;
    OffsetTable table;
    std::once_flag once;
    std::vector<CutRange> ranges;
};

GlobalCutList::GlobalCutList() : impl_(std::make_shared<Impl>()) {}

const std::vector<CutRange>& GlobalCutList::ranges() const {
    Impl& impl = *impl_;
    // The merged view is built on first use, so a signal whose listeners never read the ranges
    // costs no merge. Threads that arrive together wait for a single computation. If it throws,
    // the inputs are still there and the next call tries again.
    std::call_once(impl.once, [&impl] {
        impl.ranges = build_global_view(impl.files, impl.table);
        // The inputs are no longer needed; letting them go frees tree nodes that nobody else
        // holds.
        impl.files.clear();
    });
    return impl.ranges;
}

std::vector<std::pair<double, double>> GlobalCutList::to_doubles() const {
    const auto& r = ranges();
    std::vector<std::pair<double, double>> out;
    out.reserve(r.size());
    for (const auto& c : r) {
        out.emplace_back(c.start.to_double(), c.end.to_double());
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// CutsModel

CutsModel::CutsModel() : QObject(nullptr) {}

CutsModel::~CutsModel() = default;

// A join list without files counts as none, and the time conversions then treat global time as the
// local time of file 0.
bool CutsModel::has_join_files() const { return join_model_ && join_model_->file_count() > 0; }

std::pair<int, Fraction> CutsModel::global_to_file_local(const Fraction& global_time) const {
    if (has_join_files()) {
        return join_model_->global_to_local_time(global_time);
    }
    return {0, global_time};
}

Fraction CutsModel::file_local_to_global(int file_idx, const Fraction& local_time) const {
    if (has_join_files()) {
        return join_model_->local_to_global_time(file_idx, local_time);
    }
    return local_time;
}

GlobalCutList CutsModel::to_global_cuts() const {
    auto impl = std::make_shared<GlobalCutList::Impl>();
    // Copies one shared tree per file, not the cuts themselves.
    impl->files = cuts_by_file_;
    if (has_join_files()) {
        const auto entries = join_model_->entries();
        impl->table.has_join = true;
        impl->table.offsets.reserve(entries.size());
        for (const auto& e : entries) {
            impl->table.offsets.push_back(e->cumulative_offset);
        }
        impl->table.total = join_model_->total_duration();
    }
    return GlobalCutList(std::move(impl));
}

GlobalCutList CutsModel::empty_cut_list() const { return GlobalCutList(); }

std::vector<std::pair<double, double>> CutsModel::get_cuts() const { return to_global_cuts().to_doubles(); }

std::vector<CutRange> CutsModel::get_cuts_fractions() const { return to_global_cuts().ranges(); }

// A time equal to a cut's end still belongs to that cut. With cuts 2 to 4 and 7 to 9, 4.0 gives
// the first, 4.5 the second and 9.5 none.
std::optional<std::pair<double, double>> CutsModel::current_or_next_cut(double timestamp) const {
    // The list is held in a variable because ranges() returns a reference into it.
    const auto view = to_global_cuts();
    const auto& r = view.ranges();
    const auto it = std::partition_point(r.begin(), r.end(),
                                         [timestamp](const CutRange& c) { return c.end.to_double() < timestamp; });
    if (it == r.end()) {
        return std::nullopt;
    }
    return std::make_pair(it->start.to_double(), it->end.to_double());
}

// Both ends count as inside, unlike in is_frame_index_cut, where a cut's end is outside.
bool CutsModel::is_time_in_cut(double timestamp) const {
    const auto view = to_global_cuts();
    for (const auto& c : view.ranges()) {
        if (c.start.to_double() <= timestamp && timestamp <= c.end.to_double()) {
            return true;
        }
    }
    return false;
}

// Finds the frame's exact time on the global timeline and looks it up in the merged cuts. An index
// that is negative, past the last frame or in media without video is not cut.
bool CutsModel::is_frame_index_cut(std::int64_t frame_index) const {
    if (frame_index < 0) {
        return false;
    }
    Fraction frame_time;
    if (has_join_files()) {
        // Global frames count over the files with video; find the file and its local frame.
        if (frame_index >= join_model_->total_frame_count()) {
            return false;
        }
        const auto [file_idx, local_frame] = join_model_->global_frame_to_local(frame_index);
        const auto entry = join_model_->get_file(file_idx);
        if (!entry || !entry->media_container || !entry->media_container->video_stream) {
            return false;
        }
        const auto& mc = *entry->media_container;
        if (local_frame < 0 || static_cast<std::size_t>(local_frame) >= mc.video_frame_times().size()) {
            return false;
        }
        // Frame times are stream times, which need not begin at zero, so the container's start
        // time is taken off before the file's offset is added.
        frame_time =
            entry->cumulative_offset + (mc.video_frame_times()[static_cast<std::size_t>(local_frame)] - mc.start_time);
    } else {
        if (!media_container_ || !media_container_->video_stream) {
            return false;
        }
        const auto& mc = *media_container_;
        if (static_cast<std::size_t>(frame_index) >= mc.video_frame_times().size()) {
            return false;
        }
        frame_time = mc.video_frame_times()[static_cast<std::size_t>(frame_index)] - mc.start_time;
    }
    const auto view = to_global_cuts();
    for (const auto& c : view.ranges()) {
        // The end is exclusive because the frame that begins there is the first one kept. At 25
        // frames per second a cut from 1.00 to 1.20 takes frames 25 to 29, and frame 30 stays.
        // Exact fractions decide this without rounding.
        if (c.start <= frame_time && frame_time < c.end) {
            return true;
        }
    }
    return false;
}

std::vector<std::pair<double, double>> CutsModel::get_cuts_in_range(double start, double end) const {
    std::vector<std::pair<double, double>> out;
    for (const auto& [s, e] : to_global_cuts().to_doubles()) {
        // Cuts that merely touch the range are left out, and the others are returned whole: for 3
        // to 10, a cut from 2 to 4 comes back as 2 to 4.
        if (e > start && s < end) {
            out.emplace_back(s, e);
        }
    }
    return out;
}

// --- durations, containers, alignment ---

Fraction CutsModel::get_total_duration() const {
    if (has_join_files()) {
        return join_model_->total_duration();
    }
    if (media_container_) {
        return media_container_->duration;
    }
    return Fraction(0);
}

Fraction CutsModel::get_file_duration(int file_idx) const {
    if (join_model_) {
        const auto entry = join_model_->get_file(file_idx);
        return entry ? entry->duration : Fraction(0);
    }
    if (file_idx == 0 && media_container_) {
        return media_container_->duration;
    }
    return Fraction(0);
}

std::shared_ptr<splicora::MediaContainer> CutsModel::get_container_at_time(const Fraction& time) const {
    if (has_join_files()) {
        return join_model_->get_container_at_time(time);
    }
    return media_container_;
}

// An edge in a file without video, or in a file that is not known, stays where it is, as there are
// no frames to align it to.
Fraction CutsModel::frame_align_local_time(int file_idx, const Fraction& local_time) const {
    if (join_model_) {
        const auto entry = join_model_->get_file(file_idx);
        if (entry && entry->media_container && entry->media_container->video_stream) {
            return entry->media_container->get_next_frame_time(local_time);
        }
        return local_time;
    }
    if (file_idx == 0 && media_container_ && media_container_->video_stream) {
        return media_container_->get_next_frame_time(local_time);
    }
    return local_time;
}

void CutsModel::update_export_duration() {
    const Fraction total = get_total_duration();
    if (total == Fraction(0)) {
        export_duration_ = Fraction(0);
    } else {
        Fraction cut_length;
        for (const auto& [idx, seq] : cuts_by_file_) {
            // The sum counts nothing twice because the cuts within a file never overlap and each
            // file has its own list. With 60 seconds in total and cuts of 5 and 2.5, 52.5 remain.
            cut_length += seq.total_length();
        }
        export_duration_ = total - cut_length;
    }
    emit export_duration_changed(export_duration_);
}

// --- storage ---

CutSequence* CutsModel::find_file(int file_idx) {
    for (auto& [idx, seq] : cuts_by_file_) {
        if (idx == file_idx) {
            return &seq;
        }
    }
    return nullptr;
}

const CutSequence* CutsModel::find_file(int file_idx) const {
    // The cast is harmless: the other overload only searches, and the result is const again.
    return const_cast<CutsModel*>(this)->find_file(file_idx);
}

std::vector<CutRange> CutsModel::file_cuts(int file_index) const {
    const CutSequence* seq = find_file(file_index);
    return seq ? seq->to_vector() : std::vector<CutRange>{};
}

// The duration is updated first, so that a listener to cuts_changed already finds the new export
// duration.
void CutsModel::announce() {
    update_export_duration();
    emit cuts_changed(to_global_cuts());
}

// Adds a range in the file's local time and keeps the list ordered, with a gap between neighbours.
// Given 2 to 4, 6 to 8 and 10 to 12, adding 3 to 6 reaches back to the first cut, touches the
// second and stops before the third; positions 0 and 1 become the single cut 2 to 8. The start
// must lie before the end.
void CutsModel::add_cut_to_file(int file_idx, const Fraction& local_start, const Fraction& local_end) {
    CutSequence* seq = find_file(file_idx);
    if (!seq) {
        cuts_by_file_.emplace_back(file_idx, CutSequence());
        seq = &cuts_by_file_.back().second;
    }
    const std::size_t n = seq->size();
    const std::size_t i = seq->lower_bound(local_start);
    // The new range absorbs every cut it overlaps or touches.
    std::size_t from = i;
    Fraction new_start = local_start;
    Fraction new_end = local_end;
    if (i > 0) {
        const CutRange& prev = seq->at(i - 1);
        // Only the one cut before position i can reach the new range, as earlier ones end before
        // it starts. Equality counts, so that touching cuts join.
        if (prev.end >= local_start) {
            from = i - 1;
            new_start = prev.start;
            if (new_end < prev.end) {
                new_end = prev.end;
            }
        }
    }
    std::size_t to = i;
    // new_end may grow with each absorbed cut, so the test has to use its current value.
    while (to < n) {
        const CutRange& next = seq->at(to);
        if (!(next.start <= new_end)) {
            break;
        }
        if (next.start < new_start) {
            new_start = next.start;
        }
        if (new_end < next.end) {
            new_end = next.end;
        }
        ++to;
    }
    // Leaving the sequence alone also keeps its root, so undoable recognises the unchanged file by
    // its pointer and pushes no step.
    if (to - from == 1 && seq->at(from) == CutRange{new_start, new_end}) {
        return;  // lies inside an existing cut: nothing changes
    }
    *seq = seq->replaced(from, to, {CutRange{std::move(new_start), std::move(new_end)}});
}

// Takes a local range out of the file's cuts, trimming those it reaches only in part. From 2 to 6,
// 8 to 10 and 12 to 16, removing 4 to 13 leaves 2 to 4 and 13 to 16: the first is trimmed, the
// second dropped and the third shortened.
void CutsModel::remove_cut_from_file(int file_idx, const Fraction& local_start, const Fraction& local_end) {
    CutSequence* seq = find_file(file_idx);
    if (!seq || seq->empty()) {
        return;
    }
    const std::size_t i = seq->lower_bound(local_start);
    std::size_t from = i;
    std::vector<CutRange> replacement;
    if (i > 0) {
        const CutRange& prev = seq->at(i - 1);
        // Removing 3 to 5 from a cut of 2 to 8 leaves 2 to 3 and 5 to 8. Neither piece is empty,
        // since lower_bound puts prev.start strictly before local_start. No later cut can be
        // affected, because the range ends within this one.
        if (prev.end > local_end) {
            // The range lies inside the previous cut: split it in two.
            *seq = seq->replaced(i - 1, i, {CutRange{prev.start, local_start}, CutRange{local_end, prev.end}});
            return;
        }
        if (local_start < prev.end) {
            from = i - 1;
            replacement.push_back(CutRange{prev.start, local_start});
        }
    }
    const std::size_t n = seq->size();
    std::size_t to = i;
    while (to < n && seq->at(to).end <= local_end) {
        ++to;
    }
    // At most one cut can reach past the end of the range, and its remainder starts there. A cut
    // that begins exactly at local_end is not touched.
    if (to < n && seq->at(to).start < local_end) {
        replacement.push_back(CutRange{local_end, seq->at(to).end});
        ++to;
    }
    if (from == to && replacement.empty()) {
        return;  // a gap, or cuts touched only at their ends
    }
    *seq = seq->replaced(from, to, replacement);
    // Without this, a file whose last cut was removed would compare as different from one that was
    // never cut, and undoable would see a change where there is none.
    if (seq->empty()) {
        cuts_by_file_.erase(std::find_if(cuts_by_file_.begin(), cuts_by_file_.end(),
                                         [file_idx](const auto& e) { return e.first == file_idx; }));
    }
}

// Divides a global range into one local, frame-aligned piece per file and hands each to per_file.
// With files of 10 and 20 seconds, 8 to 15 becomes 8 to 10 in the first and 0 to 5 in the second,
// before alignment. A single file, joined or not, skips the loop and uses global times as its
// local ones.
template <class PerFile>
void CutsModel::walk_files(const Fraction& global_start, const Fraction& global_end, PerFile&& per_file) {
    if (join_model_ && join_model_->file_count() > 1) {
        // An end past the timeline stops at its end, so that the walk always finishes.
        const Fraction total = join_model_->total_duration();
        const Fraction& end = global_end > total ? total : global_end;
        Fraction current_pos = global_start;
        while (current_pos < end) {
            const auto [file_idx, local_start] = global_to_file_local(current_pos);
            const Fraction file_duration = get_file_duration(file_idx);
            const Fraction file_offset = file_local_to_global(file_idx, Fraction(0));
            const Fraction file_end_global = file_local_to_global(file_idx, file_duration);
            const Fraction& cut_end_global = end < file_end_global ? end : file_end_global;
            const bool at_file_start = current_pos == file_offset;
            const bool at_file_end = cut_end_global >= file_end_global;
            // The end of one file is the same global time as the start of the next, so looking it
            // up could name the wrong file; the duration is used instead.
            const Fraction local_end = at_file_end ? file_duration : global_to_file_local(cut_end_global).second;
            // Edges that fall on a file's own start or end are not aligned. Moving them to a frame
            // could leave a sliver of the file outside a range that runs across the join.
            const Fraction aligned_start = at_file_start ? local_start : frame_align_local_time(file_idx, local_start);
            const Fraction aligned_end = at_file_end ? local_end : frame_align_local_time(file_idx, local_end);
            // A range shorter than a frame can have both edges land on the same frame time, and
            // then nothing is left to edit.
            if (aligned_start < aligned_end) {
                per_file(file_idx, aligned_start, aligned_end);
            }
            if (!(current_pos < file_end_global)) {
                break;  // no progress possible (a file index the join list does not know)
            }
            current_pos = file_end_global;
        }
        return;
    }
    const Fraction aligned_start = frame_align_local_time(0, global_start);
    const Fraction aligned_end = frame_align_local_time(0, global_end);
    if (aligned_start < aligned_end) {
        per_file(0, aligned_start, aligned_end);
    }
}

void CutsModel::add_cut_to_files(const Fraction& global_start, const Fraction& global_end) {
    walk_files(global_start, global_end,
               [this](int idx, const Fraction& s, const Fraction& e) { add_cut_to_file(idx, s, e); });
}

void CutsModel::remove_cut_from_files(const Fraction& global_start, const Fraction& global_end) {
    walk_files(global_start, global_end,
               [this](int idx, const Fraction& s, const Fraction& e) { remove_cut_from_file(idx, s, e); });
}

// --- editing ---

void CutsModel::add_cut(CutTime start, CutTime end, bool update_duration) {
    edit_range(start.value, end.value, update_duration, &CutsModel::add_cut_to_files);
}

void CutsModel::remove_cut(CutTime start, CutTime end, bool update_duration) {
    edit_range(start.value, end.value, update_duration, &CutsModel::remove_cut_from_files);
}

// Shared path of add_cut and remove_cut. With 60 seconds of media, -2 to 75 becomes 0 to 60, while
// 70 to 75 collapses to 60 to 60 and is dropped without a signal. When update_duration is false
// the export duration keeps its old value, and the caller has to see to it later.
void CutsModel::edit_range(const Fraction& start, const Fraction& end, bool update_duration,
                           void (CutsModel::*edit)(const Fraction&, const Fraction&)) {
    const Fraction duration = get_total_duration();
    if (duration == Fraction(0)) {
        return;
    }
    const Fraction s = splicora::max(Fraction(0), splicora::min(duration, start));
    const Fraction e = splicora::max(Fraction(0), splicora::min(duration, end));
    if (s >= e) {
        return;
    }
    (this->*edit)(s, e);
    if (update_duration) {
        update_export_duration();
    }
    emit cuts_changed(to_global_cuts());
}

// Clamps and adds the ranges but emits nothing, so the caller announces once for all of them. They
// may come in any order and overlap, since each is merged on its way in; empty or reversed ones
// are passed over.
void CutsModel::take_in_ranges(const std::vector<CutTimeRange>& ranges) {
    const Fraction duration = get_total_duration();
    for (const auto& [start, end] : ranges) {
        const Fraction s = splicora::max(Fraction(0), splicora::min(duration, start.value));
        const Fraction e = splicora::max(Fraction(0), splicora::min(duration, end.value));
        if (s < e) {
            add_cut_to_files(s, e);
        }
    }
}

void CutsModel::add_cuts_batch(const std::vector<CutTimeRange>& ranges) {
    if (ranges.empty() || get_total_duration() == Fraction(0)) {
        return;
    }
    take_in_ranges(ranges);
    announce();
}

void CutsModel::set_cuts(const std::vector<CutTimeRange>& cuts) {
    cuts_by_file_.clear();
    // Without media the new ranges have no place, so the list just becomes empty.
    if (get_total_duration() == Fraction(0)) {
        emit cuts_changed(empty_cut_list());
        return;
    }
    take_in_ranges(cuts);
    announce();
}

// Neither clamps to the duration nor emits a signal: the ranges should already lie on the
// timeline, and the caller has to announce the change.
void CutsModel::assign_cuts(const std::vector<CutRange>& cuts) {
    cuts_by_file_.clear();
    for (const auto& c : cuts) {
        add_cut_to_files(c.start, c.end);
    }
}

// Replaces each file's cuts with the gaps between them, in local time, so no new cut spans a join.
// In a 10-second file, a cut of 2 to 4 becomes 0 to 2 and 4 to 10. Edges are reused exactly and
// not aligned again, so inverting a second time brings back the first list.
void CutsModel::invert_cuts() {
    const Fraction total = get_total_duration();
    if (total <= Fraction(0)) {
        return;
    }
    const int n = join_model_ ? join_model_->file_count() : 1;
    CutsByFile inverted;
    for (int i = 0; i < n; ++i) {
        const Fraction file_duration = get_file_duration(i);
        if (file_duration <= Fraction(0)) {
            continue;
        }
        std::vector<CutRange> ranges;
        Fraction pos(0);
        if (const CutSequence* seq = find_file(i)) {
            seq->for_each([&](const CutRange& c) {
                if (c.start > pos) {
                    ranges.push_back(CutRange{pos, c.start});
                }
                // Relies on the cuts being ordered and apart; the position then only moves
                // forward.
                pos = c.end;
            });
        }
        if (pos < file_duration) {
            ranges.push_back(CutRange{pos, file_duration});
        }
        // A file that was cut from start to end has no gaps and gets no entry, the same as a file
        // without cuts.
        if (!ranges.empty()) {
            inverted.emplace_back(i, CutSequence::from_vector(ranges));
        }
    }
    cuts_by_file_ = std::move(inverted);
    announce();
}

void CutsModel::clear_cuts() {
    cuts_by_file_.clear();
    update_export_duration();
    emit cuts_changed(empty_cut_list());
}

// --- snapshots and undo ---

CutSnapshotPtr CutsModel::build_snapshot() const { return std::make_shared<const CutSnapshot>(cuts_by_file_); }

// Takes over the snapshot's trees by sharing them; later edits build new nodes, so the snapshot
// can be applied again.
void CutsModel::restore_snapshot(const CutSnapshot& snapshot) {
    cuts_by_file_ = snapshot.files();
    announce();
}

void CutsModel::restore_snapshot(const Json& snapshot) {
    // A malformed snapshot throws before the assignment, so the current cuts survive and no signal
    // goes out.
    cuts_by_file_ = cuts_from_snapshot_json(snapshot);
    announce();
}

// Accepts the model's own snapshots, saved JSON values and, through their JSON form, other kinds
// of state. Null throws the same type of exception as a malformed value, so callers have one kind
// of failure to handle.
void CutsModel::restore_state(const UndoStatePtr& state) {
    if (!state) {
        throw std::invalid_argument("cut snapshot is not a map: null");
    }
    if (const auto* snapshot = dynamic_cast<const CutSnapshot*>(state.get())) {
        restore_snapshot(*snapshot);
        return;
    }
    if (const auto* json_state = dynamic_cast<const JsonUndoState*>(state.get())) {
        restore_snapshot(json_state->value());
        return;
    }
    restore_snapshot(state->to_json());
}

UndoApplier CutsModel::snapshot_applier() {
    // The undo history can outlive this model. The guarded pointer turns null when the model is
    // destroyed, so a late undo throws instead of using a dead object.
    QPointer<CutsModel> self(this);
    return [self](const UndoStatePtr& state) {
        if (!self) {
            throw std::runtime_error("the cut list no longer exists");
        }
        self->restore_state(state);
    };
}

// Runs the edit between two snapshots and pushes one step if they differ, however many edits the
// block made. Signals from the block go out before the step is on the stack. If the block throws,
// no step is pushed.
void CutsModel::undoable(const UndoLabel& label, UndoManager* undo_manager, const std::function<void()>& block) {
    if (!undo_manager) {
        block();
        return;
    }
    if (!undo_manager_) {
        // Remembered so that rekey_history can reach the saved steps when files move; a manager
        // that is already set is kept.
        undo_manager_ = undo_manager;
    }
    const CutSnapshotPtr before = build_snapshot();
    block();
    const CutSnapshotPtr after = build_snapshot();
    if (!(*after == *before)) {
        undo_manager->push_state(label, snapshot_applier(), before, after, UNDO_TARGET_CUTS);
    }
}

// Gives what is left between the cuts on the global timeline. With 20 seconds in total and cuts of
// 0 to 3 and 8 to 10, the result is 3 to 8 and 10 to 20. Unlike in invert_cuts, a segment may run
// across a file join.
std::vector<KeptSegment> CutsModel::get_positive_segments() const {
    const Fraction total = get_total_duration();
    std::vector<KeptSegment> out;
    if (total == Fraction(0)) {
        return out;
    }
    const auto view = to_global_cuts();
    const auto& cuts = view.ranges();
    if (cuts.empty()) {
        out.emplace_back(Fraction(0), total);
        return out;
    }
    Fraction pos(0);
    for (const auto& c : cuts) {
        if (c.start > pos) {
            out.emplace_back(pos, c.start);
        }
        if (pos < c.end) {
            pos = c.end;
        }
    }
    if (pos < total) {
        out.emplace_back(pos, total);
    }
    return out;
}

// --- join list ---

void CutsModel::set_join_model(JoinModel* join_model) {
    // The old list's signals must be dropped first, or its later changes would still renumber or
    // erase cuts here.
    for (const auto& c : join_connections_) {
        QObject::disconnect(c);  // a connection that no longer exists is simply gone
    }
    join_connections_.clear();
    join_model_ = join_model;
    if (join_model) {
        join_connections_.push_back(connect(join_model, &JoinModel::files_changed, this, &CutsModel::on_files_changed));
        join_connections_.push_back(
            connect(join_model, &JoinModel::files_reordered, this, &CutsModel::on_files_reordered));
        join_connections_.push_back(connect(join_model, &JoinModel::file_removed, this, &CutsModel::on_file_removed));
    }
}

void CutsModel::set_media_container(std::shared_ptr<splicora::MediaContainer> container) {
    media_container_ = std::move(container);
    if (media_container_) {
        update_export_duration();
    } else {
        export_duration_ = Fraction(0);
        emit export_duration_changed(export_duration_);
    }
}

// Saved undo states get the same mapping as the current cuts. When files 0 and 1 swap places, a
// step recorded for file 0 must act on file 1 from then on, or undo would change the wrong file.
// The announcement comes last, when both agree.
void CutsModel::on_files_reordered(const std::map<int, int>& old_to_new) {
    cuts_by_file_ = reorder_file_cuts(std::move(cuts_by_file_), old_to_new);
    rekey_history([&](CutsByFile files) { return reorder_file_cuts(std::move(files), old_to_new); });
    announce();
}

// Must run before on_files_changed handles the same removal. If the first of three files goes,
// that slot would find index 2 out of range and erase its cuts before they could move to index 1.
// Nothing is announced here.
void CutsModel::on_file_removed(int index) {
    cuts_by_file_ = remove_file_cuts(std::move(cuts_by_file_), index);
    rekey_history([index](CutsByFile files) { return remove_file_cuts(std::move(files), index); });
}

void CutsModel::rekey_history(const std::function<CutsByFile(CutsByFile)>& rekey) {
    if (!undo_manager_) {
        return;
    }
    undo_manager_->remap_states(UNDO_TARGET_CUTS, [&](const UndoStatePtr& state) -> UndoStatePtr {
        if (!state) {
            return state;  // a value saved as null stays null (its undo fails as before)
        }
        CutsByFile files;
        if (const auto* snapshot = dynamic_cast<const CutSnapshot*>(state.get())) {
            files = snapshot->files();
        } else {
            try {
                files = cuts_from_snapshot_json(state->to_json());
            } catch (const std::invalid_argument&) {
                return state;  // a damaged saved value keeps failing when it is applied
            }
        }
        // States that were held as JSON are replaced by snapshots too, so from here on they are
        // applied without being parsed.
        return std::make_shared<const CutSnapshot>(rekey(std::move(files)));
    });
}

void CutsModel::set_undo_manager(UndoManager* undo_manager) { undo_manager_ = undo_manager; }

void CutsModel::on_files_changed() {
    if (!join_model_) {
        return;
    }
    const int count = join_model_->file_count();
    // Cuts whose file index no longer exists are dropped; left in place, they would still be
    // subtracted from the export duration.
    std::erase_if(cuts_by_file_, [count](const auto& e) { return e.first < 0 || e.first >= count; });
    announce();
}

// Forgets the cuts and the media but keeps the join list, its connections and the undo manager.
// Both values are cleared before the first signal, so no listener sees an old duration beside an
// empty list.
void CutsModel::reset() {
    cuts_by_file_.clear();
    media_container_.reset();
    export_duration_ = Fraction(0);
    emit cuts_changed(empty_cut_list());
    emit export_duration_changed(export_duration_);
}

}  // namespace vlr::models
