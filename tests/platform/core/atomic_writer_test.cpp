// The one writer under what happens to real saves: killed midway, through
// symbolic links, with the longest names, on a full disk, under a file-size
// limit, over files the process may not write, in folders that take no
// temporary, over other users' files, and side by side with other saves and
// updates of the same file.

#include "platform/core/textfile.h"
#include "support/core/child_process.h"
#include "support/core/killed_saves.h"
#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `size` bytes that differ from line to line, so a torn or shifted copy shows.
std::string content(char letter, std::size_t size) {
    // Builds the lines "a0\r\n", "a1\r\n" and so on until at least `size` bytes exist, then cuts
    // to exactly `size`. For example, content('a', 10) grows to 12 bytes and is cut to
    // "a0\r\na1\r\na2".
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t line = 0; bytes.size() < size; ++line)
        bytes += std::string(1, letter) + std::to_string(line) + "\r\n";
    bytes.resize(size);
    return bytes;
}

// Any refusal, including the fileLimit::wordStore size limit, becomes the text "<cannot read>". No
// content a test writes equals that text, so comparisons fail instead of the test stopping.
std::string readAll(const fs::path& file) {
    ReadResult<std::string> read = readFileBytes(file, fileLimit::wordStore);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(std::move(read)) : "<cannot read>";
}

// Lowers the file-size limit of this process (a child's) to `bytes`.
bool limitFileSize(rlim_t bytes) {
    // Only the soft limit changes and the hard limit stays, so setrlimit fails when `bytes` is
    // above the hard limit. The tests call this inside a child so that the test process keeps its
    // own limit.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A file that cannot be stat'ed comes back as the zeroed struct with inode 0, so a missing file
// still yields a value to compare.
struct stat statusOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) st.st_ino = 0;
    return st;
}

// Sets the umask for one scope.
class Umask {
public:
    // umask returns the previous mask, which the destructor puts back. Copying is deleted so the
    // old mask is restored exactly once. The mask is process-wide, so it applies to every thread
    // while the object lives.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

}  // namespace

// Each of forty rounds starts from the old content, lets the saver run until a drawn point, and
// then leaves the saver's scope. The file must then equal one content whole, and one more save
// must leave big.txt alone in the folder.
TEST(AtomicWriter, AKilledSaveLeavesTheOldOrTheNewContentWholeAndTheNextSaveCleansUp) {
    TempFolder folder;
    const fs::path target = folder / "big.txt";
    const std::size_t size = 4 << 20;
    const std::string oldContent = content('a', size);
    const std::string newContent = content('b', size);
    // A fixed seed makes the drawn points the same on every run, so a failing round can be
    // replayed.
    std::mt19937 draw(20240611);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(writeFileAtomic(target, oldContent));
        {
            Saver saver(target, {newContent, oldContent});
            // The kill falls just as a save ends and the next begins, or while a
            // temporary holds a drawn number of bytes (all of them: during the
            // sync and the rename).
            if (draw() % 3 == 0) {
                ASSERT_TRUE(saver.awaitSaves(static_cast<int>(draw() % 3)));
            } else {
                // Half of these rounds draw a byte count below size (0 to 4194303 for the 4 MiB
                // contents); the others wait for the full size.
                const std::uintmax_t bytes = draw() % 2 ? draw() % size : size;
                awaitNewFile(saver, folder.path(), {"big.txt"}, bytes);
                ASSERT_TRUE(saver.takeReports()) << "a save failed";
            }
        }
        const std::string now = readAll(target);
        // The size and first eight bytes show at a glance whether the file holds a mix of 'a' and
        // 'b' lines or a cut copy.
        EXPECT_TRUE(now == oldContent || now == newContent) << now.size() << " bytes, starting " << now.substr(0, 8);
        ASSERT_TRUE(writeFileAtomic(target, newContent));
        ASSERT_EQ(namesIn(folder.path()), std::set<std::string>{"big.txt"});
    }
}

// The target's next save removes the leftovers of its killed saves. A temporary that is still
// locked, another file's leftover, and unrelated files stay, including one whose name looks like a
// temporary.
TEST(AtomicWriter, TheNextSaveRemovesOnlyItsOwnAbandonedTemporaries) {
    TempFolder folder;
    const fs::path target = folder / "list.txt";
    const fs::path other = folder / "other.txt";
    ASSERT_TRUE(writeFileAtomic(target, "old"));
    ASSERT_TRUE(writeFileAtomic(other, "other"));
    folder.write("notes.txt", "mine");
    folder.write(".list.txt.a1B2c3", "looks like a temporary of another program");

    // A temporary locked as a save still running holds it (here the test holds the lock).
    RunningSaveLeftover running(target);
    const fs::path abandoned = leftoverOfKilledSave(target);
    const fs::path othersLeftover = leftoverOfKilledSave(other);
    EXPECT_TRUE(fs::exists(running.path())) << "the killed saves left the locked temporary alone";

    ASSERT_TRUE(writeFileAtomic(target, "new"));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running.path())) << "a running save keeps its temporary";
    EXPECT_TRUE(fs::exists(othersLeftover)) << "another file's temporary stays";
    EXPECT_EQ(readAll(target), "new");

    // Once the lock is released, the same temporary counts as abandoned and the next save of
    // list.txt removes it. The save of other.txt then removes that file's leftover.
    running.release();
    ASSERT_TRUE(writeFileAtomic(target, "newer"));
    EXPECT_FALSE(fs::exists(running.path())) << "once its save is gone, it is a leftover";
    ASSERT_TRUE(writeFileAtomic(other, "other again"));
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"list.txt", "other.txt", "notes.txt", ".list.txt.a1B2c3"}));
    EXPECT_EQ(folder.read(".list.txt.a1B2c3"), "looks like a temporary of another program");
}

// What the opening of a file does with the leftovers of its killed saves, as
// the next save would; the file is found through a link as a save finds it.
TEST(AtomicWriter, RemovingTheLeftoversOfAFileTakesOnlyItsAbandonedTemporaries) {
    TempFolder folder;
    const fs::path target = folder / "list.txt";
    const fs::path other = folder / "other.txt";
    ASSERT_TRUE(writeFileAtomic(target, "old"));
    ASSERT_TRUE(writeFileAtomic(other, "other"));
    fs::create_symlink("list.txt", folder / "link");

    const RunningSaveLeftover running(target);
    const fs::path abandoned = leftoverOfKilledSave(target);
    const fs::path othersLeftover = leftoverOfKilledSave(other);

    folder.write("list.txt", "as opened");  // not through the writer, which would clean up itself

    // The cleanup is given the link, so it must resolve it to list.txt to find that file's
    // temporaries. The link itself and list.txt's content stay untouched.
    removeKilledSaveLeftovers(folder / "link");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"list.txt", "other.txt", "link", running.path().filename(),
                                                             othersLeftover.filename()}));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_EQ(readAll(target), "as opened");
}

TEST(AtomicWriter, SavesOfOneFileFromManyThreadsAllSucceed) {
    TempFolder folder;
    const fs::path target = folder / "shared.txt";
    constexpr int threadCount = 4;
    std::vector<std::string> contents;
    for (int t = 0; t < threadCount; ++t) contents.push_back(content(static_cast<char>('a' + t), 256 << 10));
    std::atomic<int> failures{0};
    {
        // The jthreads join as the block closes, so failures and the file are read only after all
        // 160 saves have ended.
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 40; ++i)
                    if (!writeFileAtomic(target, contents[static_cast<std::size_t>(t)])) ++failures;
            });
    }
    EXPECT_EQ(failures, 0) << "no save removed the temporary of another running save";
    // The file must equal one thread's 256 KiB content whole rather than a mix.
    EXPECT_NE(std::find(contents.begin(), contents.end(), readAll(target)), contents.end());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"shared.txt"});
}

TEST(AtomicWriter, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
    TempFolder folder;
    folder.write("real.txt", "old");
    fs::create_directory(folder / "sub");
    struct Case {
        const char* link;
        fs::path pointsTo;
        const char* written;  // the file that gets the content
    };
    // Each case names a link, where it points, and the file that must receive the bytes. The cases
    // include a chain through another link, a link in sub pointing up, and a dangling link whose
    // target sub/made.txt the save creates.
    const Case cases[] = {
        {"relative", "real.txt", "real.txt"},
        {"absolute", folder / "real.txt", "real.txt"},
        {"chain", "relative", "real.txt"},
        {"sub/up", "../real.txt", "real.txt"},
        {"dangling", "sub/made.txt", "sub/made.txt"},
    };
    for (const Case& c : cases) fs::create_symlink(c.pointsTo, folder / c.link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string bytes = std::string("through ") + c.link;
        ASSERT_TRUE(writeFileAtomic(folder / c.link, bytes));
        EXPECT_TRUE(fs::is_symlink(folder / c.link));
        std::error_code error;
        EXPECT_EQ(fs::read_symlink(folder / c.link, error), c.pointsTo);
        EXPECT_EQ(folder.read(c.written), bytes);
        EXPECT_FALSE(fs::is_symlink(folder / c.written));
    }
    // No temporary may remain in either folder after the five saves.
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"real.txt", "sub", "relative", "absolute", "chain", "dangling"}));
    EXPECT_EQ(namesIn(folder / "sub"), (std::set<std::string>{"up", "made.txt"}));

    // A link to itself and a link into a missing folder cannot be resolved to a file; each save
    // fails and leaves the link in place.
    fs::create_symlink("loop", folder / "loop");
    fs::create_symlink("missing/file.txt", folder / "nowhere");
    for (const char* link : {"loop", "nowhere"}) {
        EXPECT_FALSE(writeFileAtomic(folder / link, "x")) << link;
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    }
}

TEST(AtomicWriter, SavesUnderTheLongestNamesTheFileSystemTakes) {
    TempFolder folder;
    for (const std::size_t length : {249, 254, 255}) {
        // The whole name is exactly `length` bytes: 255 gives 251 'n's followed by ".txt".
        const std::string name = std::string(length - 4, 'n') + ".txt";
        ASSERT_TRUE(writeFileAtomic(folder / name, "first")) << length;
        ASSERT_TRUE(writeFileAtomic(folder / name, "second")) << length;
        EXPECT_EQ(folder.read(name), "second") << length;
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{name}) << length;
        fs::remove(folder / name);
    }
    EXPECT_FALSE(writeFileAtomic(folder / std::string(256, 'n'), "x")) << "longer than any file system takes";
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(AtomicWriter, AFullDiskKeepsTheOldFileWhole) {
    TempFolder folder;
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    const std::string oldContent = content('o', 4096);
    // The child runs apart so that its mount namespace, file-size limit and ignored signal never
    // reach the test process. The text it returns lists problems and is empty when there are none.
    const std::string report = inChild([&]() -> std::string {
        // A 64 KiB disk of its own where the child may mount one; a file-size
        // limit otherwise, which stops the write the same way halfway.
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0;
        // The old 4096-byte file is written before any limit is set, and it fits both the 64 KiB
        // disk and the 16 KiB limit.
        if (!writeFileAtomic(disk / "keep.txt", oldContent)) return "the old file could not be written";
        if (!mounted) {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending
            // the child.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file-size limit";
            limit.rlim_cur = 16 << 10;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file-size limit";
        }
        std::string problems;
        // 256 KiB fits neither the 64 KiB disk nor the 16 KiB limit, so this save must fail part
        // way.
        if (writeFileAtomic(disk / "keep.txt", content('n', 256 << 10)))
            problems += "a save that did not fit succeeded\n";
        if (readAll(disk / "keep.txt") != oldContent) problems += "the old file changed\n";
        for (const std::string& name : namesIn(disk))
            if (name != "keep.txt") problems += "left behind: " + name + "\n";
        return problems;
    });
    EXPECT_EQ(report, "");
}

TEST(AtomicWriter, KeepsTheModeOfTheFileAndGivesANewOneTheUsualMode) {
    struct Case {
        bool exists;
        mode_t mode;  // of the existing file
        mode_t umask;
        mode_t expected;
    };
    // An existing file keeps its mode whatever the umask, while a new one gets 0666 less the
    // umask. So 0666 masked by 022 gives 0644, masked by 027 gives 0640, and with 0 stays 0666.
    const Case cases[] = {
        {true, 0640, 022, 0640},
        {true, 0600, 0, 0600},
        {true, 0755, 077, 0755},
        {false, 0, 022, 0644},
        {false, 0, 027, 0640},
        {false, 0, 0, 0666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.exists ? "existing " : "new ") << std::oct << c.mode << " umask "
                                        << c.umask);
        TempFolder folder;
        const fs::path file = folder / "file.txt";
        if (c.exists) {
            folder.write("file.txt", "old");
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        }
        {
            const Umask mask(c.umask);
            ASSERT_TRUE(writeFileAtomic(file, "new"));
        }
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
        // sticky bits.
        EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
    }
}

// Run as root, the writer must carry another user's owner, group and mode 0640 over to the new
// content.
TEST(AtomicWriter, RootKeepsTheOwnerOfAnotherUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder folder;
    const fs::path file = folder.write("theirs.txt", "old");
    ASSERT_EQ(::chown(file.c_str(), 12345, 12346), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomic(file, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 12346u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.read("theirs.txt"), "new");
}

TEST(AtomicWriter, ASaveOverTheFileSizeLimitFailsAndTheProgramGoesOn) {
    TempFolder folder;
    const fs::path file = folder / "big.txt";
    const std::string oldContent = content('o', 4096);
    // Running in a child keeps the ignored signal and the 64 KiB limit out of the test process.
    const std::string report = inChild([&]() -> std::string {
        // As the programs do at start; without it the limit ends the process.
        ignoreFileSizeSignal();
        if (!writeFileAtomic(file, oldContent) || !limitFileSize(64 << 10)) return "no start";
        std::string problems;
        // 256 KiB is four times the 64 KiB limit, so this save must fail and leave the 4096-byte
        // old file.
        if (writeFileAtomic(file, content('n', 256 << 10))) problems += "a save over the limit succeeded\n";
        if (readAll(file) != oldContent) problems += "the old file changed\n";
        for (const std::string& name : namesIn(folder.path()))
            if (name != "big.txt") problems += "left behind: " + name + "\n";
        // A later 8192-byte save under the limit must still succeed, showing that the failure left
        // the process and folder usable.
        if (!writeFileAtomic(file, content('s', 8192)) || readAll(file) != content('s', 8192))
            problems += "a save under the limit failed afterwards\n";
        return problems;
    });
    EXPECT_EQ(report, "");
}

TEST(AtomicWriter, AFileThisProcessMayNotWriteIsNeverReplaced) {
    struct Case {
        const char* name;
        mode_t mode;
        bool othersFile;  // the file belongs to another user, in a folder everyone may write to
        bool written;
    };
    // Read-only and permission-less files must stay even though the folder is writable, since a
    // rename would replace them. A write-only file may be written. Another user's file is written
    // only when everyone may write it.
    const Case cases[] = {
        {"read-only", 0444, false, false},
        {"no permissions at all", 0000, false, false},
        {"write-only", 0200, false, true},
        {"another user's file", 0644, true, false},
        {"another user's file everyone may write", 0666, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Making another user's file needs root; without root the case is reported as skipped on
        // stdout and passes.
        if (c.othersFile && ::geteuid() != 0) {
            std::cout << "[  SKIPPED ] " << c.name << ": only root may make a file of another user\n";
            continue;
        }
        TempFolder folder;
        const fs::path file = folder.write("puzzle.kri", "old\r\n");
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const struct stat before = statusOf(file);
        // Another user's file is written by a process of the user otherUserId.
        bool saved = false;
        if (c.othersFile) {
            // The folder is opened to all so the unprivileged child could place a temporary there,
            // leaving the file's own permission to decide.
            ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
            const std::string report = inUnprivilegedChild(
                [&]() -> std::string { return writeFileAtomic(file, "new\r\n") ? "saved" : ""; });
            saved = report == "saved";
            // A child that did not save must report the empty string; any other text is a problem
            // the child found.
            if (!saved) {
                EXPECT_EQ(report, "");
            }
        } else {
            saved = static_cast<bool>(writeFileAtomic(file, "new\r\n"));
        }
        EXPECT_EQ(saved, c.written);
        const struct stat after = statusOf(file);
        if (!c.written) {
            // An unchanged inode shows the file was neither replaced by a rename nor recreated.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a copy";
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_mode & 07777, c.mode);
        }
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);  // so the test may read it
        EXPECT_EQ(folder.read("puzzle.kri"), c.written ? "new\r\n" : "old\r\n");
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"puzzle.kri"});
    }
}

TEST(AtomicWriter, AWritableFileInAFolderThatTakesNoTemporaryIsWrittenInPlace) {
    struct Case {
        const char* name;
        bool exists;
        std::size_t newSize;
        rlim_t sizeLimit;  // 0: none
        bool written;
    };
    const std::size_t oldSize = 16 << 10;
    // Existing writable files are rewritten in place whether the content grows, shrinks or
    // empties. A content past the 32 KiB limit must fail and leave the 16 KiB old content whole. A
    // file that does not exist cannot be created in a folder that takes no new file.
    const Case cases[] = {
        {"longer", true, 64 << 10, 0, true},
        {"shorter", true, 100, 0, true},
        {"empty", true, 0, 0, true},
        {"longer than the file-size limit", true, 64 << 10, 32 << 10, false},
        {"a new file", false, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "puzzle.kri";
        const std::string oldContent = content('o', oldSize);
        const std::string newContent = content('n', c.newSize);
        if (c.exists) {
            folder.write("puzzle.kri", oldContent);
            ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        }
        const struct stat before = statusOf(file);
        // The folder takes no new file from the child (of the user otherUserId
        // when the tests run as root); the file itself may be written.
        ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
        const std::string report = inUnprivilegedChild([&]() -> std::string {
            ignoreFileSizeSignal();
            if (c.sizeLimit && !limitFileSize(c.sizeLimit)) return "no file-size limit";
            return writeFileAtomic(file, newContent) ? "saved" : "failed";
        });
        EXPECT_EQ(report, c.written ? "saved" : "failed");
        // The folder at 0555 can still be listed, and no new file or leftover temporary may appear
        // in it.
        EXPECT_EQ(namesIn(folder.path()), c.exists ? std::set<std::string>{"puzzle.kri"} : std::set<std::string>{});
        if (!c.exists) continue;
        EXPECT_EQ(readAll(file), c.written ? newContent : oldContent);
        const struct stat after = statusOf(file);
        // The same inode and mode 0666 show the file was written in place rather than replaced.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
    }
}

// Each forked child runs 25 read-modify-write updates, each appending "p-i\r\n". If two updates
// worked from the same old content, one line would be lost and the count below would fall short of
// 100.
TEST(AtomicWriter, UpdatesOfOneFileFromSeveralProcessesFollowOneAnother) {
    TempFolder folder;
    const fs::path file = folder / "shared.txt";
    constexpr int processCount = 4;
    constexpr int updates = 25;
    // Each process adds its lines to what the file holds; the first one finds no file.
    std::vector<pid_t> children;
    for (int p = 0; p < processCount; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < updates; ++i) {
                const std::string line = std::to_string(p) + "-" + std::to_string(i) + "\r\n";
                const bool updated = static_cast<bool>(updateFileAtomic(file, fileLimit::wordStore, [&](const std::string* now) {
                    return std::optional<std::string>((now ? *now : "") + line);
                }));
                // _exit leaves the forked copy of the test without running its exit handlers;
                // status 1 marks a failed update.
                if (!updated) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        // waitpid is retried when a signal interrupts it, so each child's real status is
        // collected.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Every line of every process, each process's in its own order.
    std::vector<int> next(processCount, 0);
    int lines = 0;
    // next[p] is the index the next line of process p must carry, so a line "2-7" is accepted only
    // after 2-0 through 2-6 have come first.
    forEachLine(readAll(file), [&](std::string_view line) {
        const std::size_t dash = line.find('-');
        const int p = std::stoi(std::string(line.substr(0, dash)));
        EXPECT_EQ(std::stoi(std::string(line.substr(dash + 1))), next[static_cast<std::size_t>(p)]++) << line;
        ++lines;
    });
    EXPECT_EQ(lines, processCount * updates);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"shared.txt"});
}

TEST(AtomicWriter, AnUpdateSeesTheFileAsItIsOrLeavesItAlone) {
    struct Case {
        const char* name;
        std::optional<std::string> file;     // nothing: no file
        std::optional<std::string> answer;   // what the update makes of it
        bool updated;
        const char* seen;                    // what the update was given ("-": not called, "none": nullptr)
        std::optional<std::string> after;    // nothing: no file
    };
    // "seen" records what the callback was given: the file's text, "none" for a missing file, or
    // "-" if it was never called. An answer of nullopt means no write, and the update then reports
    // false.
    const Case cases[] = {
        {"no file yet", std::nullopt, "new", true, "none", "new"},
        {"an existing file", "old", "old new", true, "old", "old new"},
        {"the update keeps the file", "old", std::nullopt, false, "old", "old"},
        {"the update makes no file", std::nullopt, std::nullopt, false, "none", std::nullopt},
        {"a file over the limit", "0123456789", "new", false, "-", "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "list.txt";
        if (c.file) folder.write("list.txt", *c.file);
        std::string seen = "-";
        // A limit of 8 bytes makes the 10-byte "0123456789" too big, so the callback is never
        // called, the update fails and the file stays as it was.
        const bool updated = static_cast<bool>(updateFileAtomic(file, 8, [&](const std::string* now) {
            seen = now ? *now : "none";
            return c.answer;
        }));
        EXPECT_EQ(updated, c.updated);
        EXPECT_EQ(seen, c.seen);
        if (c.after) {
            EXPECT_EQ(readAll(file), *c.after);
        }
        // A case that ends without a file must leave the folder empty, with no temporary either.
        EXPECT_EQ(namesIn(folder.path()), c.after ? std::set<std::string>{"list.txt"} : std::set<std::string>{});
    }
}
