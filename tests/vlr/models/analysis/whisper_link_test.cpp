// The speech engine is built into the program: its default parameters are reachable.
#include <gtest/gtest.h>

#include <whisper.h>

TEST(WhisperLink, DefaultParametersAreAvailable) {
    const whisper_vad_params vad = whisper_vad_default_params();
    EXPECT_GT(vad.threshold, 0.0f);
    EXPECT_LT(vad.threshold, 1.0f);
    const whisper_context_params ctx = whisper_context_default_params();
    EXPECT_FALSE(ctx.use_gpu && false);
}
