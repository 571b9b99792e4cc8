/*
 * Turns a project map into the text of a project file and back. Writing puts version keys beside
 * the caller's members, brings rationals into canonical form and hands finished text to an atomic
 * write. Loading goes from cheap checks to costly ones: path and size, literal lengths, parsing,
 * version, number of cuts, and last the rationals. Standard exceptions do not leave either path:
 * they become a prefixed message, which is logged and passed on by a signal or in the outcome. The
 * kind of the latest load failure stays in last_load_failure_.
 */
#include "vlr/models/project/project_serializer.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "splicora/splicora.h"
#include "vlr/core/validation.h"
#include "vlr/core/version.h"
#include "vlr/models/project/project_model.h"

namespace vlr::models {

namespace fs = std::filesystem;

namespace {

const splicora::logging::Logger log("vlr.models.project_serializer");

QString native_path(const std::string& path) { return QDir::toNativeSeparators(QString::fromStdString(path)); }

// Looks at the type tag alone; the parts may still be absent or malformed, which canonicalise
// finds out through fraction_from_json.
bool is_tagged_fraction(const Json& value) {
    if (!value.is_object()) {
        return false;
    }
    const auto type = value.find(FRACTION_TYPE_KEY);
    return type != value.end() && type->is_string() && type->get_ref<const std::string&>() == FRACTION_TYPE_NAME;
}

// A rational already in its canonical form with 64-bit parts and nothing else: kept as it is.
bool is_canonical_small_fraction(const Json& value) {
    if (value.size() != 3) {
        return false;
    }
    const auto num = value.find(FRACTION_NUM_KEY);
    const auto den = value.find(FRACTION_DEN_KEY);
    if (num == value.end() || den == value.end() || !num->is_number_integer() || !den->is_number_integer()) {
        return false;
    }
    // With three members in all, the type first and the numerator second leave only the
    // denominator for third place, so the order is settled by two comparisons.
    if (value.begin().key() != FRACTION_TYPE_KEY || std::next(value.begin()).key() != FRACTION_NUM_KEY) {
        return false;
    }
    // Unsigned parts take the longer way through fraction_from_json, even small ones, so the
    // signed reads below cannot wrap.
    if (num->is_number_unsigned() || den->is_number_unsigned()) {
        return false;
    }
    const std::int64_t n = num->get<std::int64_t>();
    const std::int64_t d = den->get<std::int64_t>();
    // The smallest 64-bit value has no positive counterpart, so negating it for the gcd would
    // overflow.
    if (d <= 0 || n == std::numeric_limits<std::int64_t>::min()) {
        return false;
    }
    // Lowest terms only: -3/2 gives gcd(3, 2) = 1 and is kept, 6/4 gives 2 and is rewritten. Zero
    // passes only as 0/1, since gcd(0, 5) is 5.
    return std::gcd(n < 0 ? -n : n, d) == 1;
}

// Rewrites every well-formed rational in canonical form. `strict` (reading a file): a malformed one
// throws. Otherwise (writing) it stays a plain map, and a value without JSON form throws.
void canonicalise(Json& value, bool strict) {
    if (value.is_object()) {
        if (is_tagged_fraction(value)) {
            if (is_canonical_small_fraction(value)) {
                return;
            }
            if (const auto fraction = fraction_from_json(value)) {
                value = fraction_to_json(*fraction);
                return;
            }
            if (strict) {
                throw std::invalid_argument("Invalid Fraction: \"num\" and \"den\" must be integers and \"den\" not 0");
            }
        }
        // Reached by plain maps and, when writing, by a tagged map that is no valid rational; its
        // members are then treated like those of any other map.
        for (auto& member : value) {
            canonicalise(member, strict);
        }
    } else if (value.is_array()) {
        for (auto& element : value) {
            canonicalise(element, strict);
        }
    } else if (!strict && (value.is_discarded() || (value.is_binary() && !is_big_integer(value)))) {
        // Binary values that is_big_integer accepts pass, as they stand for integers.
        throw std::invalid_argument("a value of this kind cannot be written to a project file");
    }
}

// Fails for a text or number literal beyond the limits, before the text is parsed.
void check_token_limits(std::string_view text) {
    // One pass that measures literals without judging the grammar; malformed text is left for the
    // parser to report. Member names count as text values too.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = ++i;
            while (i < n && text[i] != '"') {
                // A backslash takes the next byte with it, so an escaped quote does not end the
                // literal. Lengths are those of the source: a\"b counts as 4 bytes.
                i += text[i] == '\\' ? 2 : 1;
            }
            if (i - start > MAX_PROJECT_TEXT_BYTES) {
                throw std::runtime_error("Text value of " + std::to_string(i - start) + " bytes exceeds the limit of " +
                                         std::to_string(MAX_PROJECT_TEXT_BYTES) + " bytes");
            }
            // Steps over the closing quote. In unterminated text this moves past the end, which
            // finishes the outer loop.
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t start = i;
            // Takes the longest run of number characters, valid or not: 1-2 counts as one literal
            // of 3. The first character always belongs to the run, so the scan advances.
            while (i < n && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '+' ||
                             text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
                ++i;
            }
            if (i - start > MAX_PROJECT_NUMBER_CHARS) {
                throw std::runtime_error("Number of " + std::to_string(i - start) +
                                         " characters exceeds the limit of " +
                                         std::to_string(MAX_PROJECT_NUMBER_CHARS) + " characters");
            }
        } else {
            ++i;
        }
    }
}

std::string final_component(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ProjectSerializer::ProjectSerializer(QObject* parent) : QObject(parent) {}

// The extension keeps its dot: "a.tar.gz" gives ".gz". Names such as ".hidden" and "name." have
// none, and a dot in a folder name does not count.
std::string ProjectSerializer::extension_of(const std::string& path) {
    const std::string name = final_component(path);
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
        return {};
    }
    return name.substr(dot);
}

std::string ProjectSerializer::get_default_project_name(const std::string& media_path) {
    std::string name = final_component(media_path);
    const std::string extension = extension_of(name);
    // The extension is a suffix of this very name, so the subtraction cannot go below zero.
    name.resize(name.size() - extension.size());
    return name + FILE_EXTENSION;
}

bool ProjectSerializer::is_project_file(const std::string& file_path) {
    std::string extension = extension_of(file_path);
    // Only the path's side is lowered, so FILE_EXTENSION itself has to be lower case. The unsigned
    // char parameter keeps bytes above 127 valid for tolower.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == FILE_EXTENSION;
}

Json ProjectSerializer::prepare_for_json(Json data) {
    canonicalise(data, false);
    return data;
}

Json ProjectSerializer::restore_from_json(Json data) {
    canonicalise(data, true);
    return data;
}

// Only the part before the first dot counts: 3.1 and 3.9 match, 3.9 and 4.0 do not. Text without a
// dot is taken whole, and a part that does not parse as an integer makes the versions
// incompatible.
bool ProjectSerializer::is_version_compatible(const std::string& version) {
    auto major = [](const std::string& text) {
        return parse_integer_text(std::string_view(text).substr(0, text.find('.')));
    };
    const auto ours = major(VERSION);
    const auto theirs = major(version);
    return ours && theirs && *ours == *theirs;
}

// Each save_started is followed by exactly one of save_failed and save_completed; write_project
// itself emits nothing.
bool ProjectSerializer::save_project(const std::string& file_path, Json project_data) {
    emit save_started();
    const WriteOutcome outcome = write_project(file_path, std::move(project_data));
    if (!outcome.ok) {
        emit save_failed(outcome.error);
        return false;
    }
    emit save_completed(outcome.file_path);
    return true;
}

ProjectSerializer::WriteOutcome ProjectSerializer::write_project(const std::string& file_path, Json project_data) {
    std::string target = file_path;
    try {
        // Any extension already there is kept, whatever it is. The path in the outcome can
        // therefore differ from the one passed in.
        if (extension_of(target).empty()) {
            target += FILE_EXTENSION;
        }
        if (!project_data.is_object()) {
            throw std::invalid_argument("the project data is not a map");
        }
        Json top = Json::object();
        top[PROJECT_KEY_VERSION] = VERSION;
        top[PROJECT_KEY_APP_VERSION] = APP_VERSION;
        for (auto it = project_data.begin(); it != project_data.end(); ++it) {
            // The map is this function's own copy, so its values can be moved out. A member named
            // like one of the version keys replaces the value set above.
            top[it.key()] = std::move(*it);
        }
        JsonDumpOptions options;
        options.indent = 2;
        options.ensure_ascii = false;
        // The whole text exists before the disk is touched, so a value that cannot be written
        // leaves an existing file as it was.
        const std::string text = json_dumps(prepare_for_json(std::move(top)), options);
        std::string error;
        if (!write_file_atomic(fs::path(target), text, &error)) {
            // Joins the path of the other failures, so that the prefix and the log entry are made
            // in one place.
            throw std::runtime_error(error);
        }
    } catch (const std::exception& e) {
        const std::string message = std::string(PROJECT_SAVE_FAILED_PREFIX) + e.what();
        log.warning("%s", message.c_str());
        return {false, {}, QString::fromStdString(message)};
    }
    return {true, native_path(target), {}};
}

namespace {

// A refused file of this size or more gives back what reading it took (see load_project).
constexpr std::uintmax_t RELEASE_AFTER_REFUSAL_BYTES = std::uintmax_t{8} << 20;

// Gives the allocator's free pages back to the system when it goes, if asked to by then.
struct ReleaseWhenDone {
    bool wanted = false;
    ~ReleaseWhenDone() {
        if (wanted) splicora::release_freed_memory();
    }
};

}  // namespace

bool cut_count_fits(std::size_t cuts, std::size_t file_bytes) {
    // The bound saturates instead of wrapping: the limit is tested by division before the product
    // is formed.
    const std::size_t most = std::numeric_limits<std::size_t>::max();
    const std::size_t bound = file_bytes > (most - LOAD_BYTES_CONSTANT) / LOAD_BYTES_PER_FILE_BYTE
                                  ? most
                                  : file_bytes * LOAD_BYTES_PER_FILE_BYTE + LOAD_BYTES_CONSTANT;
    // Dividing the bound avoids an overflow of cuts * CUT_LOAD_BYTES and gives the same answer.
    // With a bound of 1000 and 300 per cut, 3 cuts fit and 4 do not.
    return cuts <= bound / CUT_LOAD_BYTES;
}

std::optional<Json> ProjectSerializer::load_project(const std::string& file_path) {
    emit load_started();
    // Stands for every refusal that sets no kind of its own, such as an exceeded limit, too many
    // cuts or a malformed rational.
    last_load_failure_ = LoadFailure::OTHER;
    // Set last_load_failure_ before calling this: a directly connected slot of load_failed runs
    // inside the call and may ask for the kind.
    auto fail = [this](const std::string& reason) -> std::optional<Json> {
        const std::string message = std::string(PROJECT_LOAD_FAILED_PREFIX) + reason;
        log.warning("%s", message.c_str());
        emit load_failed(QString::fromStdString(message));
        return std::nullopt;
    };
    try {
        // Made first, so it goes last: the text and the values of a large file that is refused are
        // millions of small blocks, which the allocator keeps in its pools once they are freed
        // (hundreds of MB held for nothing by a window that shows only the refusal).
        ReleaseWhenDone release;
        const fs::path path(file_path);
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be examined also comes out as not
        // found.
        if (file_path.empty() || !fs::exists(path, ec)) {
            last_load_failure_ = LoadFailure::NOT_FOUND;
            return fail(PROJECT_NOT_FOUND_PREFIX + file_path);
        }
        if (fs::is_directory(path, ec)) {
            last_load_failure_ = LoadFailure::FOLDER;
            return fail(file_path + ": Is a directory");
        }
        const auto size = fs::file_size(path, ec);
        if (ec) {
            last_load_failure_ = LoadFailure::UNREADABLE;
            return fail(file_path + ": " + ec.message());
        }
        // Tested before reading, so that a file over the limit is not brought into memory.
        if (size > MAX_PROJECT_FILE_BYTES) {
            return fail("Project file of " + std::to_string(size) + " bytes exceeds the limit of " +
                        std::to_string(MAX_PROJECT_FILE_BYTES) + " bytes");
        }
        release.wanted = size >= RELEASE_AFTER_REFUSAL_BYTES;
        auto text = read_file(path);
        if (!text) {
            last_load_failure_ = LoadFailure::UNREADABLE;
            return fail(file_path + ": cannot be read");
        }
        check_token_limits(*text);
        Json parsed;
        try {
            parsed = json_loads(*text);
        } catch (const JsonDecodeError&) {
            // Only the kind is noted here; the outer handler builds the message.
            last_load_failure_ = LoadFailure::NOT_JSON;
            throw;
        }
        // The values stand on their own: the text goes before they are worked on.
        const std::size_t text_bytes = text->size();
        // The size is kept because the check of the cuts still needs it.
        text.reset();
        if (!parsed.is_object()) {
            last_load_failure_ = LoadFailure::NOT_A_PROJECT;
            return fail("Project file does not hold a JSON object");
        }
        std::string version = PROJECT_MISSING_VERSION;
        if (const auto it = parsed.find(PROJECT_KEY_VERSION); it != parsed.end()) {
            if (!it->is_string()) {
                last_load_failure_ = LoadFailure::NOT_A_PROJECT;
                return fail("Project version is not text");
            }
            version = it->get<std::string>();
        }
        if (!is_version_compatible(version)) {
            last_load_failure_ = LoadFailure::VERSION;
            return fail(INCOMPATIBLE_VERSION_PREFIX + version);
        }
        // Counted before the rationals are rewritten, so a refused list costs no further work.
        // Cuts that are not an array pass here.
        if (const auto cuts = parsed.find(project_keys::CUTS);
            cuts != parsed.end() && cuts->is_array() && !cut_count_fits(cuts->size(), text_bytes)) {
            return fail(too_many_values_message(text_bytes));
        }
        Json data = restore_from_json(std::move(parsed));
        // A lone rational is a JSON object too and got through the earlier object test, but it is
        // a number and holds no sections.
        if (is_tagged_fraction(data)) {
            last_load_failure_ = LoadFailure::NOT_A_PROJECT;
            return fail(SCHEMA_ERROR_MESSAGE);
        }
        last_load_failure_ = LoadFailure::NONE;
        // An accepted project keeps its values in use, so the release is called off.
        release.wanted = false;
        emit load_completed(native_path(file_path));
        return data;
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the text, the values and the release guard, so the
        // memory is given back before load_failed is emitted.
        return fail(e.what());
    }
}

}  // namespace vlr::models
