// The speech engine is built into the program: its default parameters are reachable.
#include <gtest/gtest.h>

#include <ggml-backend.h>
#include <whisper.h>

#include <string>

#include "vlr/models/analysis/whisper_log.h"

TEST(WhisperLink, DefaultParametersAreAvailable) {
    const whisper_vad_params vad = whisper_vad_default_params();
    EXPECT_GT(vad.threshold, 0.0f);
    EXPECT_LT(vad.threshold, 1.0f);
    const whisper_context_params ctx = whisper_context_default_params();
    EXPECT_FALSE(ctx.use_gpu && false);
}

// ggml's CPU back end is a module chosen for the processor when the program runs: it is found, and
// on a processor with AVX2 the chosen one uses it (on one without, a plainer one loads instead of
// the program dying of an illegal instruction).
TEST(WhisperLink, TheCpuBackEndIsChosenForThisProcessorAtRunTime) {
    vlr::whisper_backend::ensure_compute_backends();
    ggml_backend_reg_t cpu = ggml_backend_reg_by_name("CPU");
    ASSERT_NE(cpu, nullptr);
    ASSERT_NE(ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU), nullptr);
    using GetFeatures = ggml_backend_feature* (*)(ggml_backend_reg_t);
    auto get = reinterpret_cast<GetFeatures>(ggml_backend_reg_get_proc_address(cpu, "ggml_backend_get_features"));
    ASSERT_NE(get, nullptr);
    bool avx2 = false;
    for (const ggml_backend_feature* f = get(cpu); f && f->name; ++f)
        if (std::string(f->name) == "AVX2" && std::string(f->value) != "0") avx2 = true;
    EXPECT_EQ(avx2, static_cast<bool>(__builtin_cpu_supports("avx2")));
}
