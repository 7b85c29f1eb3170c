// The test program's entry point. `--file PATH` runs the tests that one source file defines.

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string filterForFile(std::string_view path) {
    std::string filter;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const auto& suite = *all.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            if (const auto& test = *suite.GetTestInfo(index); std::string_view(test.file()).ends_with(path)) {
                filter.append(suite.name()).append(".").append(test.name()).append(":");
            }
        }
    }
    return filter;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, so that the leak checker can tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--file") {
        const std::string filter = filterForFile(argv[2]);
        if (filter.empty()) {
            std::fprintf(stderr, "%s defines no tests\n", argv[2]);
            return 1;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
