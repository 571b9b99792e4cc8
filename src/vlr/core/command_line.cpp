/*
 * Turns the program's arguments into a command line, a help text or a usage error, and makes the
 * startup file's path real. parse_args first gives each argument a Token and a pattern letter,
 * then walks the pattern, where consume_file takes the positional and take_help the help option.
 * Help and usage errors travel as exceptions that parse_args catches and turns into an exit status
 * and text; printing and exiting are left to the caller. resolve_startup_file is a separate step,
 * with resolve_links doing the recursive work.
 */
#include "vlr/core/command_line.h"

#include "vlr/core/formatting.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace vlr {
namespace {

constexpr char SHORT_HELP[] = "-h";
constexpr char LONG_HELP[] = "--help";
constexpr char HELP_ACTION_NAME[] = "-h/--help";
constexpr char HELP_ENTRY[] = "-h, --help";
constexpr char HELP_ENTRY_TEXT[] = "show this help message and exit";
constexpr char FILE_ENTRY[] = "file";
constexpr char END_OF_OPTIONS[] = "--";

// Option strings of the parser, in the order they were declared.
constexpr std::array<std::string_view, 2> OPTION_STRINGS = {SHORT_HELP, LONG_HELP};

// A usage error: ends the process with status 2.
struct UsageError {
    std::string message;
};

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// How one argument reads before anything is consumed.
struct Token {
    enum class Kind { POSITIONAL, END_OF_OPTIONS, HELP, UNKNOWN_OPTION } kind;
    std::string option_string;                // for HELP: the matched option string
    std::optional<std::string> explicit_arg;  // for HELP: text glued to the option ("-hx", "--help=x")
};

struct OptionMatch {
    std::string option_string;
    std::optional<std::string> explicit_arg;
};

// Option strings that an argument may stand for (prefix matching of long options, a short option
// with text glued to it).
std::vector<OptionMatch> option_matches(const std::string& arg) {
    std::vector<OptionMatch> result;
    if (arg.size() >= 2 && arg[0] == '-' && arg[1] == '-') {
        std::string prefix = arg;
        std::optional<std::string> explicit_arg;
        // Only the part before "=" is compared, as a prefix: "--he=x" stands for "--help" with "x"
        // glued to it.
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            prefix = arg.substr(0, eq);
            explicit_arg = arg.substr(eq + 1);
        }
        for (const auto option : OPTION_STRINGS)
            if (starts_with(option, prefix)) result.push_back({std::string(option), explicit_arg});
    } else if (arg.size() >= 2 && arg[0] == '-') {
        // "-hx" splits into "-h" and "x"; a plain "-h" does not get here, because classify takes
        // exact options first.
        const std::string short_prefix = arg.substr(0, 2);
        const std::string short_explicit = arg.substr(2);
        for (const auto option : OPTION_STRINGS) {
            if (option == short_prefix)
                result.push_back({std::string(option), short_explicit});
            else if (starts_with(option, arg))
                result.push_back({std::string(option), std::nullopt});
        }
    }
    return result;
}

bool looks_like_negative_number(const std::string& arg) {
    // "-5", "-.5" and "-1.25" match, "-5." and "-1e3" do not. The pattern is static so that it is
    // compiled only once.
    static const std::regex pattern(R"(^-\d+$|^-\d*\.\d+$)");
    return std::regex_match(arg, pattern);
}

// The order of the tests matters: exact options, then options with "=", then abbreviations and
// glued text. Only an argument that matches no option can still pass as a negative number or as
// text with a space, so "-h file" in one argument is the help option, not a file name.
Token classify(const std::string& arg) {
    using Kind = Token::Kind;
    if (arg.empty() || arg[0] != '-') return {Kind::POSITIONAL, {}, {}};
    if (arg == SHORT_HELP || arg == LONG_HELP) return {Kind::HELP, arg, std::nullopt};
    // Without this line a lone "-" would fall through to the end and become an unknown option.
    if (arg.size() == 1) return {Kind::POSITIONAL, {}, {}};
    if (const auto eq = arg.find('='); eq != std::string::npos) {
        const std::string option = arg.substr(0, eq);
        if (option == SHORT_HELP || option == LONG_HELP) return {Kind::HELP, option, arg.substr(eq + 1)};
    }
    const auto matches = option_matches(arg);
    if (matches.size() > 1) {
        std::string options;
        for (const auto& m : matches) options += (options.empty() ? "" : ", ") + m.option_string;
        throw UsageError{"ambiguous option: " + arg + " could match " + options};
    }
    if (matches.size() == 1) return {Kind::HELP, matches[0].option_string, matches[0].explicit_arg};
    if (looks_like_negative_number(arg)) return {Kind::POSITIONAL, {}, {}};
    // "-my song.wav" as one argument is a file name, while "-mysong.wav" is an unknown option.
    if (arg.find(' ') != std::string::npos) return {Kind::POSITIONAL, {}, {}};
    return {Kind::UNKNOWN_OPTION, {}, {}};
}

// Thrown when the help option is taken.
struct HelpRequested {};

// Takes the help option at one argument: the help, or a usage error for text glued to it. A short
// option with glued text stands for several short options in a row ("-hh").
void take_help(std::string option_string, std::optional<std::string> explicit_arg) {
    const auto ignored = [](const std::string& text) {
        return UsageError{std::string("argument ") + HELP_ACTION_NAME + ": ignored explicit argument " + quoted(text)};
    };
    while (explicit_arg) {
        // The text can be present but empty, from "--help=" or "-h=", and that is an error as
        // well.
        if (option_string[1] != '-' && !explicit_arg->empty()) {
            // Each round takes one letter: "-hhx" arrives as "-h" with "hx", the second "h" is
            // accepted, then "-x" is no option and the error quotes "x". "-hh" runs out of text
            // and ends in the help.
            const std::string next = std::string("-") + (*explicit_arg)[0];
            if (next != SHORT_HELP) throw ignored(*explicit_arg);
            option_string = next;
            explicit_arg = explicit_arg->size() > 1 ? std::optional(explicit_arg->substr(1)) : std::nullopt;
        } else {
            throw ignored(*explicit_arg);
        }
    }
    // Help wins over unknown options seen earlier: "--bad -h" shows the help, since the throw
    // abandons the collected extras.
    throw HelpRequested{};
}

// The arguments of the positional `file`: consumes from `start` what "-*A?-*" matches in the
// pattern and returns the new index; `file` gets the value (the first "--" dropped).
std::size_t consume_file(const std::vector<std::string>& args, const std::string& pattern, std::size_t start,
                         bool& file_pending, std::optional<std::string>& file) {
    // Once the file is taken, the unchanged index tells the caller that nothing was consumed, and
    // further positionals become extras.
    if (!file_pending) return start;
    std::size_t i = start;
    while (i < pattern.size() && pattern[i] == '-') ++i;
    if (i < pattern.size() && pattern[i] == 'A') ++i;
    while (i < pattern.size() && pattern[i] == '-') ++i;
    // Pattern and arguments share their indices, so the matched range of letters is also the range
    // of arguments.
    std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(start),
                                    args.begin() + static_cast<std::ptrdiff_t>(i));
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Only the first marker goes, so "-- --" gives a file named "--".
        if (*it == END_OF_OPTIONS) {
            values.erase(it);
            break;
        }
    }
    file_pending = false;
    // An empty argument stands for the current folder. With no value left, as after a lone "--",
    // `file` stays unset.
    if (values.size() == 1) file = values[0].empty() ? std::string(".") : values[0];
    return i;
}

// Joins `rest` to the already resolved `path`, one component at a time, the way a path is made
// real without requiring it to exist: "." is dropped, ".." goes to the parent of what is resolved
// so far, and a component that is a symbolic link is replaced by its resolved target. Components
// that do not exist are kept as they are. Returns false (and the rest unresolved) on a link loop.
std::pair<std::string, bool> resolve_links(std::string path, std::string_view rest,
                                           std::map<std::string, std::optional<std::string>>& seen) {
    const auto join = [](const std::string& base, std::string_view name) {
        if (base.empty()) return std::string(name);
        if (base.back() == '/') return base + std::string(name);
        return base + '/' + std::string(name);
    };
    // An absolute link target starts again at the root and drops the folder that held the link.
    if (!rest.empty() && rest.front() == '/') path = "/";
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (path.empty() || path == "/") continue;
            const std::size_t cut = path.rfind('/');
            // "/a/b" becomes "/a"; for "/a" the slash is at index 0, and cutting there would leave
            // an empty path instead of the root.
            path = cut == std::string::npos ? std::string() : (cut == 0 ? std::string("/") : path.substr(0, cut));
            continue;
        }
        const std::string candidate = join(path, name);
        struct stat info {};
        // lstat looks at the link itself, where stat would follow it. A failed call covers
        // components that do not exist.
        if (::lstat(candidate.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            path = candidate;
            continue;
        }
        // An entry with a value is a link already resolved, reused as it is; an entry without one
        // is still being resolved further up the recursion, so meeting it again is a loop.
        if (const auto it = seen.find(candidate); it != seen.end()) {
            if (it->second) {
                path = *it->second;
                continue;
            }
            return {join(candidate, rest), false};
        }
        // The mark must be set before the recursive call: with a -> b and b -> a, resolving b
        // meets the unfinished a and stops, where otherwise the recursion would not end.
        seen[candidate] = std::nullopt;
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(candidate, ec).string();
        if (ec) {
            path = candidate;
            // A link that cannot be read is kept like an ordinary component; the entry is filled
            // so that a second visit does not take it for a loop.
            seen[candidate] = candidate;
            continue;
        }
        // `path` is still the folder holding the link, which is what a relative target refers to:
        // "/a/link" pointing to "../b" gives "/b".
        auto [resolved, ok] = resolve_links(path, target, seen);
        if (!ok) return {join(resolved, rest), false};
        path = std::move(resolved);
        seen[candidate] = path;
    }
    return {path, true};
}

}  // namespace

std::string usage_text() { return std::string("usage: ") + PROGRAM_NAME + " [-h] [file]\n"; }

std::string help_text() {
    const std::string entry_file = std::string("  ") + FILE_ENTRY;
    const std::string entry_help = std::string("  ") + HELP_ENTRY;
    // The longer head, "  -h, --help", has 12 characters, so the texts start at column 14 and "
    // file" is padded with 8 spaces.
    const std::size_t column = std::max(entry_file.size(), entry_help.size()) + 2;
    const auto entry = [column](const std::string& head, const char* text) {
        return head + std::string(column - head.size(), ' ') + text + "\n";
    };
    return usage_text() + "\n" + PROGRAM_DESCRIPTION + "\n\npositional arguments:\n" +
           entry(entry_file, FILE_ARGUMENT_HELP) + "\noptions:\n" + entry(entry_help, HELP_ENTRY_TEXT);
}

ParsedArgs parse_args(const std::vector<std::string>& arguments) {
    ParsedArgs outcome;
    try {
        // One letter per argument: 'A' positional, 'O' option, '-' the end-of-options marker.
        std::string pattern;
        // Tokens, pattern letters and arguments stay parallel: index i means the same argument in
        // all three.
        std::vector<Token> tokens;
        bool options_ended = false;
        for (const std::string& arg : arguments) {
            if (options_ended) {
                // After the marker nothing is classified any more, so "-- -h" names a file "-h".
                tokens.push_back({Token::Kind::POSITIONAL, {}, {}});
                pattern += 'A';
            } else if (arg == END_OF_OPTIONS) {
                tokens.push_back({Token::Kind::END_OF_OPTIONS, {}, {}});
                pattern += '-';
                options_ended = true;
            } else {
                tokens.push_back(classify(arg));
                pattern += tokens.back().kind == Token::Kind::POSITIONAL ? 'A' : 'O';
            }
        }

        std::vector<std::size_t> option_indices;
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == 'O') option_indices.push_back(i);

        std::vector<std::string> extras;
        std::optional<std::string> file;
        bool file_pending = true;
        std::size_t start = 0;
        const auto consume_option = [&](std::size_t index) {
            const Token& token = tokens[index];
            // take_help always throws, so only unknown options get past this line. They take no
            // following argument with them.
            if (token.kind == Token::Kind::HELP) take_help(token.option_string, token.explicit_arg);
            extras.push_back(arguments[index]);
            return index + 1;
        };
        // For "a.wav b.wav --bad" the pattern is "AAO": the first round takes a.wav as the file,
        // the second puts b.wav and then --bad into the extras, and the error names both.
        while (!option_indices.empty() && start <= option_indices.back()) {
            std::size_t next_option = start;
            for (const std::size_t index : option_indices) {
                if (index >= start) {
                    next_option = index;
                    break;
                }
            }
            if (start != next_option) {
                const std::size_t end = consume_file(arguments, pattern, start, file_pending, file);
                // Going round again only after progress keeps the loop finite; otherwise the
                // positionals before the option are put aside below.
                if (end > start) {
                    start = end;
                    continue;
                }
            }
            if (pattern[start] != 'O') {
                for (std::size_t i = start; i < next_option; ++i) extras.push_back(arguments[i]);
                start = next_option;
            }
            start = consume_option(start);
        }
        // Takes the file when it follows the last option, and does all the work when there are no
        // options. What it leaves is unrecognized.
        start = consume_file(arguments, pattern, start, file_pending, file);
        for (std::size_t i = start; i < arguments.size(); ++i) extras.push_back(arguments[i]);

        if (!extras.empty()) {
            std::string joined;
            for (std::size_t i = 0; i < extras.size(); ++i) joined += (i == 0 ? "" : " ") + extras[i];
            throw UsageError{"unrecognized arguments: " + joined};
        }
        outcome.command_line = CommandLine{file};
    } catch (const HelpRequested&) {
        outcome.exit_status = 0;
        outcome.out = help_text();
    } catch (const UsageError& error) {
        outcome.exit_status = 2;
        outcome.err = usage_text() + PROGRAM_NAME + ": error: " + error.message + "\n";
    }
    return outcome;
}

splicora::logging::Level log_level_from_env(const char* value) {
    // The null test comes first because a string must not be built from a null pointer; an unknown
    // level name also ends as INFO.
    const std::string name = value ? value : "INFO";
    return splicora::logging::level_from_name(name).value_or(splicora::logging::Level::INFO);
}

std::filesystem::path resolve_startup_file(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path start = fs::path(file.empty() ? std::string(".") : file);
    // resolve_links needs a full path to find the links in the folders above. If the current
    // folder cannot be read, the path stays relative and is resolved from an empty start.
    if (start.is_relative()) {
        const fs::path cwd = fs::current_path(ec);
        if (!ec) start = cwd / start;
    }
    std::map<std::string, std::optional<std::string>> seen;
    const auto [resolved, ok] = resolve_links(start.is_absolute() ? "/" : "", start.string(), seen);
    (void)ok;  // a symbolic-link loop leaves the rest unresolved; nothing exists there
    return fs::path(resolved.empty() ? std::string(".") : resolved);
}

}  // namespace vlr
