#pragma once
// Saves killed midway, as a crash or a kill leaves them: a forked child that
// saves a file round and round until it is killed, and the leftover temporary
// such a kill leaves beside the file.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The names of the entries of a folder.
std::set<std::string> namesIn(const std::filesystem::path& folder);

// A forked child that saves `contents` to `target` one after another, round and
// round, and writes one byte to its pipe after each save ('+' saved, '-' failed).
// It is killed and reaped when the test is done with it.
class Saver {
public:
    Saver(const std::filesystem::path& target, const std::vector<std::string>& contents);
    ~Saver();
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Waits until the child has reported `count` saves in all; false when one
    // failed or the child is gone.
    bool awaitSaves(int count);
    // The saves reported so far, taken without waiting; false as above.
    bool takeReports();
    int saves() const { return saves_; }
    // SIGKILL, and the child reaped: every descriptor it had, and so every lock, is gone.
    void kill();

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    int saves_ = 0;
};

// Waits until a file of the folder not in `known` holds at least `bytes` bytes
// (a temporary of the saver) and gives its name; nothing when the saver failed
// or went through a hundred more saves without one being seen.
std::optional<std::string> awaitNewFile(Saver& saver, const std::filesystem::path& folder,
                                        const std::set<std::string>& known, std::uintmax_t bytes);

// The leftover temporary a save of `target` leaves when it is killed while it writes.
std::filesystem::path leftoverOfKilledSave(const std::filesystem::path& target);

// The leftover of a killed save of `target` that a save still running holds
// locked: the writer must leave it alone until the lock is gone. The lock goes
// with release() or the end of the object.
class RunningSaveLeftover {
public:
    explicit RunningSaveLeftover(const std::filesystem::path& target);
    ~RunningSaveLeftover();
    RunningSaveLeftover(const RunningSaveLeftover&) = delete;
    RunningSaveLeftover& operator=(const RunningSaveLeftover&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void release();

private:
    std::filesystem::path path_;
    int held_ = -1;
};
