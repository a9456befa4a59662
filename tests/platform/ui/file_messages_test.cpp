/*
 * Checks the Czech messages that report failed reads and saves of files. readFailureText turns a
 * FileError, that is a kind, a line and optionally the expected kind of value with its range,
 * allowed values, or a file size and limit, into one sentence naming the whole path.
 * writeFailureText and withWriteFailureCause turn a WriteResult into a sentence that names the
 * cause. They add that the old content stayed only when the result says a file stood there. The
 * save failures are produced for real in forked children that mount their own disk, lower limits
 * or drop privileges, so each cause arrives as writeFileAtomic meets it.
 */
#include "platform/ui/file_messages.h"
#include "support/core/child_process.h"
#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

// Every kind of failure names the file whole, also a name that holds what
// looks like a place for the line number.
TEST(ReadFailureText, NamesTheFileAndTheLineOfEachKindOfFailure) {
    using K = FileError::Kind;
    using E = FileError::Expected;
    // Every expected text below carries this path unchanged, so a builder that substituted
    // numbered placeholders after inserting the path would turn its "%2" into something else and
    // fail every case.
    const QString path = QStringLiteral("/tmp/100%2 hotovo.osm");
    // A refusal that says what the line should have held.
    const auto refused = [](K kind, int line, E expected, std::int64_t min, std::int64_t max,
                            std::vector<std::int64_t> allowed = {}) {
        FileError error{kind, line};
        error.expected = expected;
        error.min = min;
        error.max = max;
        error.allowed = std::move(allowed);
        return error;
    };
    struct Case {
        FileError error;
        QString text;
    };
    // Worked readings of the table: a range of 0 and 255 is written "(0 až 255)"; an allowed list
    // {16777215, 255, 0} keeps its order with "nebo" before the last value; Digits with 0 and 40
    // is written as 1 to 40 digits; PhraseLetters, WordLetters, PhraseLength and PhraseBlanks show
    // only the maximum. For TooLarge, 3 << 30 bytes is 3072 MB, and one byte over the document
    // limit shows as 8,1 MB. That puts the size with a decimal comma rounded up to a tenth, and
    // 1536 * 1024 bytes is exactly 1,5 MB.
    const Case cases[] = {
        {{K::CannotOpen, 0}, QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze otevřít.")},
        {{K::EndOfFile, 6},
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: končí předčasně, chybí v něm řádek 6.")},
        {{K::NotANumber, 1}, QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 1 má být číslo.")},
        {{K::OutOfRange, 13},
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: číslo na řádku 13 je mimo povolený rozsah.")},
        {refused(K::OutOfRange, 1, E::Number, 0, 255),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: číslo na řádku 1 je mimo povolený rozsah "
                        "(0 až 255).")},
        {refused(K::OutOfRange, 4, E::Number, INT32_MIN, INT32_MAX),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: číslo na řádku 4 je mimo povolený rozsah "
                        "(-2147483648 až 2147483647).")},
        {refused(K::OutOfRange, 5, E::Number, 0, 0, {16777215, 255, 0}),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: číslo na řádku 5 je mimo povolený rozsah "
                        "(16777215, 255 nebo 0).")},
        {refused(K::OutOfRange, 19, E::Number, 0, 0, {0, 2}),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: číslo na řádku 19 je mimo povolený rozsah "
                        "(0 nebo 2).")},
        {{K::BadValue, 4}, QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: chybný řádek 4.")},
        {refused(K::BadValue, 3, E::TextWithoutControl, 0, 0),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 3 má být text bez řídicích znaků, "
                        "jako je CR nebo tabulátor.")},
        {refused(K::BadValue, 7, E::CellText, 0, 0),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 7 má být text políčka: nic, jeden znak, "
                        "\"ch\" nebo \"@\".")},
        {refused(K::BadValue, 3, E::DigitCellText, 0, 0),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 3 má být text políčka: nic, jedna "
                        "číslice nebo \"@\".")},
        {refused(K::BadValue, 27, E::Digits, 0, 40),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 27 má být číslo o 1 až 40 číslicích.")},
        {refused(K::BadValue, 100, E::PhraseLetters, 0, 10),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 100 má být tajenka s nejvýše 10 "
                        "různými písmeny.")},
        {refused(K::BadValue, 16, E::WordLetters, 0, 12),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 16 má být slovo s nejvýše 12 písmeny, "
                        "delší se do mřížky nevejde.")},
        {refused(K::BadValue, 3204, E::PhraseLength, 0, 1600),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 3204 má být tajenka s nejvýše 1600 "
                        "písmeny (mezery se nepočítají), delší se do mřížky nevejde.")},
        {refused(K::BadValue, 20, E::PhraseBlanks, 0, 255),
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: na řádku 20 má být tajenka s nejvýše 255 "
                        "mezerami.")},
        {{K::TooLarge, 0, 3ull << 30, fileLimit::document},
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm je příliš velký (3072 MB), nejvýše lze načíst 8 MB.")},
        // Just over the limit never reads as the limit itself.
        {{K::TooLarge, 0, fileLimit::document + 1, fileLimit::document},
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm je příliš velký (8,1 MB), nejvýše lze načíst 8 MB.")},
        {{K::TooLarge, 0, 1536 * 1024, fileLimit::gridTemplate},
         QStringLiteral("Soubor /tmp/100%2 hotovo.osm je příliš velký (1,5 MB), nejvýše lze načíst 1 MB.")},
        {{K::OutOfMemory, 0}, QStringLiteral("Soubor /tmp/100%2 hotovo.osm nelze načíst: nedostatek paměti.")},
    };
    // Streaming the expected text makes a failure show which of the many cases it was.
    for (const Case& c : cases) EXPECT_EQ(readFailureText(path, c.error), c.text) << c.text.toStdString();
}

// Runs a name with Czech letters through localPath and back through displayPath.
TEST(FilePaths, ANameWithCzechLettersRoundTrips) {
    const QString name = QStringLiteral("/tmp/křížovka pro Žofii.kri");
    // The file name bytes of the local path are compared with a fixed byte string, so the check
    // does not rest on how the source file itself is encoded.
    EXPECT_EQ(localPath(name).filename().string(), "k\xC5\x99\xC3\xAD\xC5\xBEovka pro \xC5\xBD" "ofii.kri");
    EXPECT_EQ(displayPath(localPath(name)), name);
}

// Each cause of a failed save as the writer meets it, and what the user is told:
// the cause in words, and the old content only where a file stood.
TEST(WriteFailureText, NamesTheCauseTheWriterMetAndTheOldContentOnlyWhereThereWasOne) {
    namespace fs = std::filesystem;
    // A small disk of its own in `folder`, where the child may mount one.
    const auto ownDisk = [](const fs::path& folder) {
        // unshare(CLONE_NEWNS) gives the child its own mount table, and making "/" recursively
        // private keeps the new mount from spreading to the parent. The 64 KiB tmpfs then cannot
        // hold the 256 KiB content. If any step fails, for example without the privilege to mount,
        // the result is false and the case is skipped.
        return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    };
    // Writes a small file with the same writer, so a file already stands at the target before the
    // failing save.
    const auto oldFile = [](const fs::path& file) { return static_cast<bool>(writeFileAtomic(file, "old")); };
    // One failure situation, the file it is met on, and the cause and old-content sentence the
    // message must carry.
    struct Case {
        const char* name;
        const char* file;  // in the folder
        // Makes the situation in the forked child, where its mounts and limits
        // stay; false when it cannot be made here.
        std::function<bool(const fs::path& folder)> make;
        bool unprivileged;  // saved by a user whom permissions bind, also when the tests run as root
        const char* cause;
        bool oldContent;
    };
    // The old file of three bytes still fits the small disk, and the remount to read-only happens
    // only after it was written. The file-size case starts with no file, so no old-content
    // sentence is expected.
    const Case cases[] = {
        {"a full disk", "keep.osm", [&](const fs::path& folder) { return ownDisk(folder) && oldFile(folder / "keep.osm"); },
         false, "na disku není dost místa", true},
        {"a disk mounted read-only", "keep.osm",
         [&](const fs::path& folder) {
             return ownDisk(folder) && oldFile(folder / "keep.osm") &&
                    ::mount("none", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         false, "disk je jen pro čtení", true},
        {"a file-size limit, no file yet", "new.osm",
         [](const fs::path&) {
             // Going past RLIMIT_FSIZE otherwise sends SIGXFSZ, whose default action ends the
             // child before the writer can see the error.
             ignoreFileSizeSignal();
             struct rlimit limit {};
             if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
             // A soft limit of 16 KiB, far below the 256 KiB being saved; only rlim_cur changes,
             // so the call needs no privilege.
             limit.rlim_cur = 16 << 10;
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         false, "soubor je příliš velký", false},
        {"a read-only file, for root too", "keep.osm",
         [&](const fs::path& folder) {
             // Only the file loses its write bits, and the folder stays writable; the case's name
             // says the permission cause is expected for root too.
             return oldFile(folder / "keep.osm") && ::chmod((folder / "keep.osm").c_str(), 0444) == 0;
         },
         false, "chybí oprávnění k zápisu", true},
        {"a folder that takes no file", "new.osm", [](const fs::path&) { return true; }, true,
         "chybí oprávnění k zápisu", false},
        {"a folder that is not there", "gone/new.osm", [](const fs::path&) { return true; }, false,
         "složka, do které se ukládá, neexistuje", false},
        {"a folder under the file's name", "taken.osm",
         [](const fs::path& folder) { return fs::create_directory(folder / "taken.osm"); }, false,
         "pod tímto jménem je složka", false},
        {"a name longer than the file system takes", "", [](const fs::path&) { return true; }, false,
         "jméno souboru je příliš dlouhé", false},
    };
    // 256 KiB is more than the 64 KiB disk and the 16 KiB size limit.
    const std::string content(256 << 10, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // An empty name in the table stands for a name of 256 characters, one more than the 255
        // bytes common Linux file systems allow in a single name.
        const fs::path file = folder / (*c.file ? std::string(c.file) : std::string(256, 'n'));
        if (c.unprivileged) {
            // With the folder at 0555 an unprivileged user cannot create the new file in it.
            ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
        }
        // Runs inside the child, where the case's mounts and limits apply, and reduces the outcome
        // to one string, either "skip", "saved" or the full message, for the parent to compare.
        const auto save = [&]() -> std::string {
            if (!c.make(folder.path())) return "skip";
            const WriteResult written = writeFileAtomic(file, content);
            return written ? "saved" : writeFailureText(displayPath(file), written).toStdString();
        };
        // The unprivileged cases run as a user whom the 0555 folder binds even when the tests run
        // as root.
        const std::string report = c.unprivileged ? inUnprivilegedChild(save) : inChild(save);
        ::chmod(folder.path().c_str(), 0700);
        // "skip" comes only from a make step that failed, and is reported instead of counted as a
        // failure.
        if (report == "skip") {
            std::cout << "[  SKIPPED ] " << c.name << ": no disk of its own can be mounted here\n";
            continue;
        }
        // The expected text is built from displayPath of the same file, so the name printed in the
        // message matches however the folder's path is spelled.
        QString wanted = QStringLiteral("Soubor %1 se nepodařilo uložit: %2.").arg(displayPath(file), c.cause);
        if (c.oldContent) wanted += QStringLiteral(" Jeho dosavadní obsah zůstal beze změny.");
        EXPECT_EQ(QString::fromStdString(report), wanted);
    }
}

// EIO has no cause of its own in the messages, so the text falls back to the system's message for
// EIO inside "chyba systému (...)".
TEST(WriteFailureText, AnyOtherErrorGivesTheSystemsOwnText) {
    // The last argument says a file stood there, which brings the old-content sentence.
    const WriteResult written = WriteResult::failed(EIO, WriteResult::Step::write, true);
    EXPECT_EQ(writeFailureText(QStringLiteral("/tmp/a.osm"), written),
              QStringLiteral("Soubor /tmp/a.osm se nepodařilo uložit: chyba systému (%1). Jeho dosavadní obsah zůstal "
                             "beze změny.")
                  .arg(QString::fromLocal8Bit(std::generic_category().message(EIO))));
    // withWriteFailureCause appends " Příčina: " and the cause to a sentence the caller already
    // made. EDQUOT reads as the same lack of space as a full disk. With false as the last argument
    // no old-content sentence follows.
    EXPECT_EQ(withWriteFailureCause(QStringLiteral("Sešit nelze zapsat do souboru /tmp/a.xls."),
                                    WriteResult::failed(EDQUOT, WriteResult::Step::write, false)),
              QStringLiteral("Sešit nelze zapsat do souboru /tmp/a.xls. Příčina: na disku není dost místa."));
}
