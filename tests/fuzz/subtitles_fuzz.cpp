// Subtitle reading on arbitrary text: the look at a file's first bytes that tells a text subtitle file
// from media, and the demuxers' reading of a subtitle file opened as media.
#include <exception>

#include "fuzz_target.h"
#include "splicora/media_container.h"
#include "vlr/media/media_probe.h"

namespace vlr::fuzz {

std::vector<std::string> seeds() {
    return {
        "1\n00:00:00,000 --> 00:00:01,500\nHello there\n\n2\n00:00:02,000 --> 00:00:03,000\n<i>Second</i> line\n\n",
        "WEBVTT\n\n00:00.000 --> 00:01.500\nHello there\n\n00:02.000 --> 00:03.000 align:start\nSecond\n",
        "[Script Info]\nScriptType: v4.00+\n\n[Events]\nFormat: Layer, Start, End, Style, Text\n"
        "Dialogue: 0,0:00:00.00,0:00:01.50,Default,Hello\n",
    };
}

}  // namespace vlr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = vlr::fuzz::input_file("input.srt", data, size);
    (void)vlr::media::text_subtitle_format(path.string());
    try {
        splicora::MediaContainer container(path.string());
        (void)container;
    } catch (const std::exception&) {
        // refused: what the program reports
    }
    return 0;
}
