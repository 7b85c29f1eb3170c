// The test program's entry point. `--file PATH` runs the tests that one source file defines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <thread>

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

#ifdef __SANITIZE_ADDRESS__
/// The leak checker stops every thread of the process as it ends, and its tracer can crash on a thread that is halfway
/// out, as a driver's worker is just after a window closes on a loaded machine: the tests end once the process is down
/// to its main thread, or after a few seconds whatever is left.
void awaitOtherThreads() {
    constexpr auto PATIENCE = std::chrono::seconds(5);
    constexpr auto PAUSE = std::chrono::milliseconds(10);
    const auto threads = [] {
        std::error_code error;
        const std::filesystem::directory_iterator tasks("/proc/self/task", error);
        return error ? 1 : std::distance(begin(tasks), end(tasks));
    };
    const auto until = std::chrono::steady_clock::now() + PATIENCE;
    while (threads() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(PAUSE);
}
#endif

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
    const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    awaitOtherThreads();
#endif
    return result;
}
