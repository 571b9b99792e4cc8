/*
 * Checks that the API base address is the default when the environment variable is unset and
 * otherwise the variable's text without trailing slashes, with the fixture restoring the variable
 * after each test.
 */
#include "vlr/core/api_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vlr {
namespace {

class ApiBaseUrl : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv(API_URL_ENV_VAR)) saved_ = old;
    }
    void TearDown() override {
        if (saved_)
            setenv(API_URL_ENV_VAR, saved_->c_str(), 1);
        else
            unsetenv(API_URL_ENV_VAR);
    }
    // Empty means the variable was unset, which is not the same as set to an empty string.
    std::optional<std::string> saved_;
};

TEST_F(ApiBaseUrl, DefaultWhenUnsetAndTheVariableOtherwiseWithoutTrailingSlashes) {
    unsetenv(API_URL_ENV_VAR);
    const std::string url = get_api_base_url();
    EXPECT_EQ(url, DEFAULT_API_URL);
    EXPECT_EQ(url.rfind("https://", 0), 0u);
    EXPECT_NE(url.back(), '/');

    // A variable set to nothing gives an empty address, not the default. Spaces are kept, so in
    // the last case the final space shields its slash.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://127.0.0.1:8080///", "http://127.0.0.1:8080"},
        {"///", ""},
        {"https://x/api/", "https://x/api"},
        {" https://x/ ", " https://x/ "},
    };
    for (const auto& [value, expected] : cases) {
        setenv(API_URL_ENV_VAR, value, 1);
        EXPECT_EQ(get_api_base_url(), expected) << value;
    }
}

}  // namespace
}  // namespace vlr
