/*
 * Turns the tokens of a recognised segment into timed words, with the UTF-8 helpers this needs.
 * Token bytes pass through TokenDecoder, which holds back a character split between tokens; the
 * decoded text is then split or joined in WordBuilder by leading spaces, CJK characters and
 * punctuation. Text is walked with read_char, which measures malformed bytes so that callers can
 * step over them. repair_word_overlaps works separately, on a finished list of timings.
 */
#include "vlr/models/transcription/whisper_words.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace vlr::models {

namespace {

// One character read at a position: its length, or the length of the malformed part.
struct Utf8Step {
    std::size_t length = 1;
    bool valid = false;
    bool truncated = false;  // well formed so far, but the text ends inside the character
    char32_t code_point = 0;
};

// Needs i < s.size(). The lead byte gives the number of continuation bytes and the first bits: for
// C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9. On malformed input the length stops before the
// offending continuation byte, which is then read again as a possible start; it is at least 1, so
// callers' loops move on.
Utf8Step read_char(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {1, true, false, b0};
    int need = 0;
    // These bounds narrow just the first continuation byte; later ones may be anything from 0x80
    // to 0xBF.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        return {1, false, false, 0};
    }
    std::size_t k = 1;
    for (int j = 0; j < need; ++j, ++k) {
        if (i + k >= s.size()) return {k, false, true, 0};
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < (j == 0 ? lo : 0x80) || b > (j == 0 ? hi : 0xBF)) return {k, false, false, 0};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {k, true, false, cp};
}

enum class Utf8State { VALID, INCOMPLETE, INVALID };

// Strict decoding: valid, cut short inside a well-formed character at the end, or malformed
// (then `error` describes the first problem).
Utf8State check_utf8(std::string_view s, std::string* error = nullptr) {
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Step step = read_char(s, i);
        if (step.valid) {
            i += step.length;
            continue;
        }
        // A character is cut short only by the end of the text, so nothing follows it, and earlier
        // malformed bytes would already have returned INVALID.
        if (step.truncated) return Utf8State::INCOMPLETE;
        if (error) {
            char buf[96];
            const bool bad_start = step.length == 1;
            std::snprintf(buf, sizeof buf, "can't decode byte 0x%02x in position %zu: %s",
                          static_cast<unsigned char>(s[i + (bad_start ? 0 : step.length)]),
                          i + (bad_start ? 0 : step.length),
                          bad_start ? "invalid start byte" : "invalid continuation byte");
            *error = buf;
        }
        return Utf8State::INVALID;
    }
    return Utf8State::VALID;
}

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char REPLACEMENT_UTF8[] = "\xEF\xBF\xBD";

// Takes in the no-break spaces and the ideographic space U+3000. The tokenizer's mark U+2581 isn't
// among them, so strip_space leaves it in place.
bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Code points of a text with their byte positions; malformed parts read as U+FFFD.
struct CodePoint {
    std::size_t pos;
    std::size_t len;
    char32_t cp;
};

std::vector<CodePoint> code_points(std::string_view s) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Step step = read_char(s, i);
        out.push_back({i, step.length, step.valid ? step.code_point : REPLACEMENT});
        i += step.length;
    }
    return out;
}

std::string hex_bytes(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

constexpr char SPACE_MARK[] = "\xE2\x96\x81";  // U+2581, the tokenizer's word-start mark

bool is_punctuation(std::string_view t) { return t == "!" || t == "," || t == "." || t == ":" || t == ";" || t == "?"; }

// Token bytes turned into text, with a character split across tokens held until it completes.
class TokenDecoder {
public:
    enum class Outcome { TEXT, HELD, DROPPED };

    // `combined` receives the text on TEXT; on DROPPED `error` describes the problem.
    Outcome feed(const std::string& bytes, std::string& text, std::string& error) {
        std::string combined = held_ + bytes;
        switch (check_utf8(combined, &error)) {
            // held_ stays as it was, so the caller has to call clear() before the next feed, or
            // the old bytes would be put in front again.
            case Utf8State::VALID: text = std::move(combined); return Outcome::TEXT;
            // With the euro sign split into E2 82 and AC, the first call holds two bytes and the
            // second returns the whole character.
            case Utf8State::INCOMPLETE: held_ = std::move(combined); return Outcome::HELD;
            case Utf8State::INVALID:
                // The whole combination is given up, including held bytes and any valid characters
                // in it.
                error_bytes_ = std::move(combined);
                held_.clear();
                return Outcome::DROPPED;
        }
        return Outcome::DROPPED;
    }
    void clear() { held_.clear(); }
    const std::string& held() const { return held_; }
    const std::string& error_bytes() const { return error_bytes_; }

private:
    std::string held_;
    std::string error_bytes_;
};

// The word under way and the finished words of one segment.
class WordBuilder {
public:
    std::vector<WhisperWord> words;
    std::optional<std::string> current;
    double current_start = 0.0;
    double current_end = 0.0;
    double probability_sum = 0.0;
    int token_count = 0;

    void finalize() {
        if (!current || current->empty()) return;
        std::string w = strip_space(*current);
        // Text that is all white space adds no word, yet the state below is still reset. The
        // probability is the tokens' mean: 0.9 and 0.7 give 0.8. A start below zero, which
        // centring on a DTW time can produce, is raised to 0.
        if (!w.empty())
            words.push_back({std::move(w), std::max(0.0, current_start), std::max(current_start, current_end),
                             token_count ? probability_sum / token_count : 0.0});
        current.reset();
        probability_sum = 0.0;
        token_count = 0;
    }

    void start_word(std::string text, double start, double end, double p) {
        current = std::move(text);
        current_start = start;
        current_end = end;
        probability_sum = p;
        token_count = 1;
    }

    void extend(const std::string& text, double end, double p) {
        *current += text;
        current_end = end;
        probability_sum += p;
        ++token_count;
    }
};

}  // namespace

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = read_char(bytes, i);
        if (step.valid)
            out.append(bytes.substr(i, step.length));
        else
            out += REPLACEMENT_UTF8;
        i += step.length;
    }
    return out;
}

std::string strip_space(std::string_view text) {
    const auto cps = code_points(text);
    std::size_t first = 0, last = cps.size();
    while (first < last && is_space(cps[first].cp)) ++first;
    while (last > first && is_space(cps[last - 1].cp)) --last;
    if (first == last) return {};
    return std::string(text.substr(cps[first].pos, cps[last - 1].pos + cps[last - 1].len - cps[first].pos));
}

bool is_cjk_text(std::string_view text) {
    for (const CodePoint& c : code_points(text)) {
        const char32_t cp = c.cp;
        // One character in these ranges is enough. They cover ideographs, kana, Hangul syllables
        // and half- and full-width forms; U+FFFD, read for malformed bytes, lies outside them.
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x3040 && cp <= 0x309F) ||
            (cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xFF00 && cp <= 0xFFEF))
            return true;
    }
    return false;
}

std::string strip_speaker_marker(std::string_view text) {
    const std::string_view marker = SPEAKER_TURN_MARKER;
    // Without a marker the spacing comes back untouched; with one, the ends are trimmed and each
    // run of white space becomes a single space. Text that touches a marker on both sides is
    // joined.
    if (text.find(marker) == std::string_view::npos) return std::string(text);
    std::string removed;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, marker.size()) == marker) {
            i += marker.size();
        } else {
            removed += text[i];
            ++i;
        }
    }
    std::string out;
    std::string piece;
    auto flush = [&] {
        if (piece.empty()) return;
        if (!out.empty()) out += ' ';
        out += piece;
        piece.clear();
    };
    for (const CodePoint& c : code_points(removed)) {
        if (is_space(c.cp))
            flush();
        else
            piece.append(removed, c.pos, c.len);
    }
    flush();
    return out;
}

std::vector<WhisperWord> extract_whisper_words(WhisperContext& ctx, int segment_index, bool use_dtw,
                                               bool skip_speaker_marker) {
    const int n_tokens = ctx.n_tokens(segment_index);
    const whisper_token eot = ctx.token_eot();
    TokenDecoder decoder;
    std::optional<double> held_start;
    WordBuilder b;

    for (int i = 0; i < n_tokens; ++i) {
        // Ids from end-of-text upward are special and timestamp tokens, not spoken text.
        if (ctx.token_id(segment_index, i) >= eot) continue;
        const whisper_token_data data = ctx.token_data(segment_index, i);
        std::string text, error;
        switch (decoder.feed(ctx.token_text(segment_index, i), text, error)) {
            case TokenDecoder::Outcome::HELD:
                // Set by the first piece and not overwritten, so a character spread over three
                // tokens starts with the first one.
                if (!held_start) held_start = (use_dtw ? data.t_dtw : data.t0) / 100.0;
                continue;
            case TokenDecoder::Outcome::DROPPED:
                held_start.reset();
                std::printf("[Whisper] Invalid UTF-8 at segment %d, token %d: %s\n  Bytes: %s\n", segment_index, i,
                            error.c_str(), hex_bytes(decoder.error_bytes()).c_str());
                std::fflush(stdout);
                continue;
            case TokenDecoder::Outcome::TEXT: break;
        }
        double start, end;
        if (use_dtw) {
            const double d = data.t_dtw / 100.0;
            // A DTW time is a single moment, so the token's own length is centred on it: t_dtw
            // 120, t0 100 and t1 130 give 1.05 to 1.35 seconds. The floor of 0.01 keeps some width
            // when t0 equals t1.
            const double duration = std::max(0.01, (data.t1 - data.t0) / 100.0);
            start = held_start ? *held_start : d - duration / 2;
            end = d + duration / 2;
        } else {
            start = held_start ? *held_start : data.t0 / 100.0;
            end = data.t1 / 100.0;
        }
        decoder.clear();
        held_start.reset();

        if (text.empty()) continue;
        if (skip_speaker_marker && strip_space(text) == SPEAKER_TURN_MARKER) {
            // A turn marker closes the word under way, so no word runs across a change of speaker.
            b.finalize();
            continue;
        }
        if (data.t1 <= data.t0) {
            if (!b.words.empty()) {
                start = end = b.words.back().end;
            } else if (b.current) {
                start = end = b.current_end;
            }
        }
        std::string_view clean = text;
        bool leading_space = false;
        while (true) {
            if (clean.starts_with(' ')) {
                clean.remove_prefix(1);
            } else if (clean.starts_with(SPACE_MARK)) {
                clean.remove_prefix(sizeof SPACE_MARK - 1);
            } else {
                break;
            }
            leading_space = true;
        }
        if (clean.empty()) continue;
        const bool cjk = is_cjk_text(clean);
        const bool new_word = (leading_space || cjk) && b.current;
        // Has to come before the finalize below. After "Hello", a token made of a space and a
        // comma then gives "Hello,", where the space would otherwise make the comma a word of its
        // own.
        if (leading_space && b.current && is_punctuation(clean)) {
            b.extend(std::string(clean), end, data.p);
            continue;
        }
        if (new_word) b.finalize();
        if (!b.current)
            b.start_word(std::string(clean), start, end, data.p);
        else
            b.extend(std::string(clean), end, data.p);
        // CJK text has no spaces to mark its words, so a token holding such a character stands as
        // a word by itself: new_word above closes the word before it, and this closes its own.
        if (cjk) b.finalize();
    }

    // The segment ended inside a character. The held bytes decode to U+FFFD and join the word
    // under way without changing its end or probability; with none under way they form a word of
    // zero length at held_start, with a fixed probability of 0.5.
    if (!decoder.held().empty() && held_start) {
        const std::string rest = strip_space(decode_utf8_lossy(decoder.held()));
        if (!rest.empty()) {
            if (b.current) {
                *b.current += rest;
            } else {
                b.start_word(rest, *held_start, *held_start, 0.5);
            }
        }
    }
    b.finalize();
    return b.words;
}

std::vector<double> extract_speaker_turn_times(WhisperContext& ctx, int segment_index, bool use_dtw) {
    const int n_tokens = ctx.n_tokens(segment_index);
    const whisper_token eot = ctx.token_eot();
    TokenDecoder decoder;
    std::vector<double> times;
    for (int i = 0; i < n_tokens; ++i) {
        if (ctx.token_id(segment_index, i) >= eot) continue;
        const whisper_token_data data = ctx.token_data(segment_index, i);
        std::string text, error;
        if (decoder.feed(ctx.token_text(segment_index, i), text, error) != TokenDecoder::Outcome::TEXT) continue;
        decoder.clear();
        // A turn is timed at the marker's end, or at its DTW time: a t1 of 250 gives 2.5 seconds.
        // The token must hold the marker alone, apart from white space around it.
        if (!text.empty() && strip_space(text) == SPEAKER_TURN_MARKER)
            times.push_back((use_dtw ? data.t_dtw : data.t1) / 100.0);
    }
    return times;
}

// Expects the words in time order. Going left to right, each pair is compared after the earlier
// word's start has been settled.
void repair_word_overlaps(std::vector<WordTiming>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        WordTiming& prev = words[i - 1];
        WordTiming& curr = words[i];
        if (!(curr.start < prev.end)) continue;
        double new_start = prev.end;
        const double new_duration = curr.end - new_start;
        if (new_duration < MIN_WORD_DURATION) {
            // Too little of the later word is left, so the earlier one gives up time. If the
            // minimum were 0.1, words at 1.0 to 2.0 and 1.5 to 2.05 would leave 0.05; borrowing
            // 0.05 gives 1.0 to 1.95 and 1.95 to 2.05.
            const double borrow = MIN_WORD_DURATION - new_duration;
            prev.end = std::max(prev.start + MIN_WORD_DURATION, prev.end - borrow);
            new_start = prev.end;
        }
        curr.start = new_start;
        // Matters when the earlier word's minimum length pushes new_start past the later word's
        // end; the later word then has zero length at new_start, not a negative one.
        curr.end = std::max(curr.end, new_start);
    }
}

}  // namespace vlr::models
