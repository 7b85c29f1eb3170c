#pragma once

/// The log of one run of the game, kept with those of the last few runs.

#include <future>
#include <string>
#include <string_view>
#include <thread>

namespace brannoc {

/// While it lives, whatever the program writes on its standard error goes to the terminal and to the log file too.
/// A crash, by a fatal signal or by an error that nothing caught, writes its report beside the logs, and the next run
/// says where on its standard error, and so in its own log.
///
/// There is one for the process: a signal handler can reach nothing else, so the paths it writes to are the one
/// state that this module keeps outside an object.
class RunLog {
public:
    static constexpr int KEPT_RUNS = 5;

    /// Starts this run's log in `folder`, which it makes, with `firstLine` and the time, and removes all but the newest
    /// KEPT_RUNS logs and reports. Throws FileError.
    RunLog(const std::string& folder, std::string_view firstLine);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    const std::string& path() const { return _path; }

private:
    struct Copier {
        int from = -1;
        int terminal = -1;
        int file = -1;
        std::promise<void> done;
    };

    void copyStandardError();

    std::string _path;
    int _file = -1;
    int _terminal = -1;
    /// The end of the standard error's pipe that the copier reads; the copier closes it.
    int _pending = -1;
    std::thread _copier;
    std::future<void> _copied;
};

}  // namespace brannoc
