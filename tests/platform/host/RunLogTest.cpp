/*
 * Opens RunLog on temporary folders and checks the files it leaves there. One test puts old logs
 * in the folder first, to see which of them a new run keeps and that text sent to the standard
 * error reaches the log. The other crashes a child process in several ways, then opens two more
 * logs on the same folder: the first must name the crash report, the second must not.
 */
#include "platform/host/RunLog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// Names keep the order that listFolder gives them, and the test of kept runs relies on it when it
// takes the front one for the oldest.
std::vector<std::string> filesStartingWith(const std::string& folder, std::string_view prefix) {
    std::vector<std::string> names = listFolder(folder);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

TEST(RunLogTest, KeepsTheLastRunsAndWhatWasWrittenOnTheStandardError) {
    const TemporaryFolder folder;
    // With the new run there are KEPT_RUNS + 2 logs, so days 1 and 2 must go and 20200103 comes
    // first. The day follows a fixed 0, so the names sort by date only while KEPT_RUNS + 1 is
    // below 10.
    for (int day = 1; day <= RunLog::KEPT_RUNS + 1; ++day)
        writeFile(joinPath(folder.path(), concat("run-2020010", std::to_string(day), "-120000-7.log")), "old");
    std::string path;
    {
        const RunLog log(folder.path(), "brannoc 9.9");
        path = log.path();
        std::fprintf(stderr, "The local server has stopped\n");
    }
    const std::string text = readFile(path);
    EXPECT_TRUE(text.starts_with("brannoc 9.9, started ")) << text;
    EXPECT_TRUE(contains(text, "The local server has stopped\n")) << text;

    const std::vector<std::string> kept = filesStartingWith(folder.path(), "run-");
    ASSERT_EQ(kept.size(), RunLog::KEPT_RUNS);
    EXPECT_EQ(kept.front(), "run-20200103-120000-7.log") << "the oldest go";
}

// A crash leaves its report, with the names of the functions that it was in where the machine can tell them, and the
// next run says where, in its log too.
TEST(RunLogTest, ACrashWritesItsReportAndTheNextRunSaysWhere) {
#ifdef __SANITIZE_ADDRESS__
    const bool namesFunctions = false;
#else
    const bool namesFunctions = std::system("command -v addr2line >/dev/null 2>&1") == 0;
#endif
    struct Case {
        std::string_view name;
        void (*crash)();
        int signal;
        std::string_view cause;
        /// What the program wrote on its standard error just before it crashed, as a failed check does.
        std::string_view lastWords = {};
    };
    // An exception that leaves a thread's function ends in std::terminate, which aborts: hence
    // SIGABRT in the second case, while the cause looked for is the exception's own text.
    const Case cases[] = {
        {"a bad memory access", [] { std::raise(SIGSEGV); }, SIGSEGV, "SIGSEGV"},
        {"an error that nothing caught",
         [] { std::thread([] { throw std::runtime_error("the turret jammed"); }).join(); }, SIGABRT,
         "the turret jammed"},
        {"an abort after its reason",
         [] {
             std::fputs("brannoc: the breech is open\n", stderr);
             std::abort();
         },
         SIGABRT, "SIGABRT", "brannoc: the breech is open"},
    };
    for (const Case& each : cases) {
        const TemporaryFolder folder;
        // The statement runs in a child process, so the crash spares the test, and the files it
        // wrote stay in the folder for the checks below.
        EXPECT_EXIT(
            {
                const RunLog log(folder.path(), "brannoc 9.9");
                each.crash();
            },
            testing::KilledBySignal(each.signal),
            concat(each.lastWords.empty() ? "" : concat(each.lastWords, ".*"), "brannoc crashed; its report is in"))
            << each.name;

        const std::vector<std::string> reports = filesStartingWith(folder.path(), "crash-");
        ASSERT_EQ(reports.size(), 1u) << each.name;
        const std::string report = joinPath(folder.path(), reports[0]);
        EXPECT_TRUE(contains(readFile(report), each.cause)) << readFile(report);
        // TEST names its class after the suite and the test, and the crashing lambdas are nested
        // in that class's body, so their function names contain this text.
        EXPECT_EQ(contains(readFile(report), "RunLogTest_ACrashWritesItsReportAndTheNextRunSaysWhere_Test"),
                  namesFunctions)
            << readFile(report);
        // Taken before the next RunLog opens, while the crashed run's log is the only one there.
        const std::string crashedLog = joinPath(folder.path(), filesStartingWith(folder.path(), "run-")[0]);
        EXPECT_TRUE(contains(readFile(crashedLog), concat("brannoc crashed: ")) &&
                    contains(readFile(crashedLog), each.cause) && contains(readFile(crashedLog), each.lastWords))
            << readFile(crashedLog);

        std::string next;
        {
            const RunLog log(folder.path(), "brannoc 9.9");
            next = log.path();
        }
        EXPECT_TRUE(contains(readFile(next), "The last run of brannoc crashed; its report is in " + report))
            << readFile(next);
        {
            const RunLog log(folder.path(), "brannoc 9.9");
            EXPECT_FALSE(contains(readFile(log.path()), "crashed")) << "said once";
        }
    }
}

}  // namespace
}  // namespace brannoc
