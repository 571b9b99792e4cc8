#include "splicora/huge_pages.h"

#include <gtest/gtest.h>

#include <optional>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace splicora {
namespace {

#ifdef __linux__
bool huge_pages_off() { return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) > 0; }

TEST(NoHugePages, OffWhileAnyGuardLivesThenAsFound) {
    // Guards of cutters that overlap in any order: huge pages come back only after the last one,
    // and a process that had them off keeps them off.
    for (const bool off_before : {false, true}) {
        SCOPED_TRACE(off_before ? "off before" : "on before");
        ASSERT_EQ(prctl(PR_SET_THP_DISABLE, off_before ? 1 : 0, 0, 0, 0), 0);
        {
            std::optional<NoHugePages> first(std::in_place);
            EXPECT_TRUE(huge_pages_off());
            std::optional<NoHugePages> second(std::in_place);
            first.reset();
            EXPECT_TRUE(huge_pages_off());
            second.reset();
            EXPECT_EQ(huge_pages_off(), off_before);
        }
    }
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}
#endif

}  // namespace
}  // namespace splicora
