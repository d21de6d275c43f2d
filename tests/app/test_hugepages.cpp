// The tunable that makes the allocator ask for huge pages is added to what the
// user set, once, and never overrides the user's own choice of it.
#include "app/hugepages.h"

#include <gtest/gtest.h>

namespace {

TEST(HugePages, TheTunableJoinsTheUsersOwnAndNeverOverridesIt)
{
    struct Case {
        const char* current;
        const char* expected;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", ""},                               // already asked: no restart
        {"glibc.malloc.hugetlb=0", ""},                               // the user said no
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", ""},      // later in the list
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"}, // another name
    };
    for (const Case& c : cases)
        EXPECT_EQ(Startup::HugePageTunables(c.current), c.expected) << (c.current ? c.current : "(unset)");
}

} // namespace
