/*
 * Helpers for tests that need a save killed partway through. Saver forks a child that repeats
 * writeFileAtomic forever and reports each attempt as one byte on a pipe: '+' for success and '-'
 * for failure. The parent counts the successes. leftoverOfKilledSave watches the folder for a new
 * file, kills the child once one appears, and returns that file if it remains. RunningSaveLeftover
 * then holds an exclusive flock on it.
 */
#include "support/core/killed_saves.h"

#include "platform/core/textfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

// Lists the names directly inside the folder. The directory_iterator overload without an
// error_code throws on failure.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

Saver::Saver(const fs::path& target, const std::vector<std::string>& contents) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no child process");
    // The child never returns. It stops only when killed, or when a report cannot be written
    // because the parent closed its end. contents must not be empty, since the loop takes i %
    // size.
    if (pid_ == 0) {
        ::close(ends[0]);
        for (std::size_t i = 0;; ++i) {
            const char mark = writeFileAtomic(target, contents[i % contents.size()]) ? '+' : '-';
            if (::write(ends[1], &mark, 1) != 1) ::_exit(1);
        }
    }
    ::close(ends[1]);
    reports_ = ends[0];
    ::fcntl(reports_, F_SETFL, O_NONBLOCK);
}

Saver::~Saver() {
    kill();
    ::close(reports_);
}

// Waits until count successful saves have been seen. It returns false on a poll error, a failed
// save, or the child's exit.
bool Saver::awaitSaves(int count) {
    while (saves_ < count) {
        pollfd ready{reports_, POLLIN, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
        if (!takeReports()) return false;
    }
    return true;
}

// Reads until the pipe is empty and returns true then. It returns false at end of file or on any
// '-' mark.
bool Saver::takeReports() {
    char marks[64];
    for (;;) {
        const ssize_t n = ::read(reports_, marks, sizeof marks);
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        if (n == 0) return false;
        for (ssize_t i = 0; i < n; ++i) {
            if (marks[i] != '+') return false;
            ++saves_;
        }
    }
}

// Does nothing after the first call, because pid_ is set to -1. The waitpid is repeated on EINTR
// so the killed child is always reaped.
void Saver::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

std::optional<std::string> awaitNewFile(Saver& saver, const fs::path& folder, const std::set<std::string>& known,
                                        std::uintmax_t bytes) {
    // Gives up after 100 more successful saves if no new file has been seen.
    const int giveUp = saver.saves() + 100;
    while (saver.takeReports() && saver.saves() < giveUp) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            // Skips known names, files smaller than bytes, and entries whose size could not be
            // read.
            if (known.count(name) || fs::file_size(entry.path(), error) < bytes || error) continue;
            return name;
        }
        std::this_thread::yield();
    }
    return std::nullopt;
}

fs::path leftoverOfKilledSave(const fs::path& target) {
    const fs::path folder = target.parent_path();
    const std::set<std::string> known = namesIn(folder);
    // Each save writes 8 << 20 bytes, which is 8,388,608, so a write lasts long enough to be
    // caught by the folder scan.
    const std::string big(8 << 20, 'L');
    for (int attempt = 0; attempt < 100; ++attempt) {
        Saver saver(target, {big});
        const auto name = awaitNewFile(saver, folder, known, 1);
        saver.kill();
        // Seen while it was written; unless the rename came first, it is left now.
        if (name && fs::exists(folder / *name)) return folder / *name;
    }
    throw std::runtime_error("no save was caught midway");
}

// The constructor throws if the leftover cannot be opened or locked exclusively.
RunningSaveLeftover::RunningSaveLeftover(const fs::path& target) : path_(leftoverOfKilledSave(target)) {
    held_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (held_ < 0 || ::flock(held_, LOCK_EX) != 0) throw std::runtime_error("the leftover could not be locked");
}

RunningSaveLeftover::~RunningSaveLeftover() { release(); }

// Closing the descriptor drops the lock. The release can be called early, and the destructor then
// does nothing.
void RunningSaveLeftover::release() {
    if (held_ >= 0) ::close(held_);
    held_ = -1;
}
