/*
 * Tests the .osm save and load functions as a round trip. writeOsmFile turns an OsmDocument into
 * CR LF lines, and readOsmFile or parseOsm turns bytes back into either an OsmDocument or a
 * FileError giving a kind and a 1-based line. The layout checked throughout is: columns, rows,
 * then a text line and a colour line per cell with rows outer, then the processed phrase, the
 * typed phrase, the word count and one line per word. Most tests save, read the bytes back through
 * TempFolder, load the document, compare it with the original and save again to compare bytes.
 */
#include "wordsearch/core/osm_file.h"

#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each line, the last included, gets the end appended, so joined text always ends with a line end;
// the default CR LF matches what the writer produces.
std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

// A finished 10 x 10 puzzle: upper-case letters with a CH, a Czech letter, a
// hidden cell, two red phrase cells, and 12 placed words.
OsmDocument finishedPuzzle() {
    // Cell letters come from (row * 7 + column * 3) modulo the 22 letters, so column 1, row 1
    // takes index 10, a K; a few cells are then overwritten with a two-letter text, a single
    // non-ASCII byte and a marker.
    OsmDocument document = OsmDocument::blank(10, 10);
    const std::string letters = "ABCDEFGHIJKLMNOPRSTUVZ";
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            document.cell(column, row).text = std::string(1, letters[static_cast<std::size_t>(row * 7 + column * 3) % letters.size()]);
    document.cell(3, 2).text = "CH";
    document.cell(4, 2).text = "\xC8";  // Č
    document.cell(10, 10).text = "@";
    document.cell(5, 5).colour = kOsmRed;
    document.cell(6, 5).colour = kOsmRed;
    document.processedPhrase = "#ATA";
    document.typedPhrase = "chata";
    document.words = {"auto", "bez", "d\xF9m", "chata", "kolo", "les", "mez", "nos", "pes", "rak", "sova", "\x9Akola"};
    return document;
}

}  // namespace

// 217 lines: 2 sizes, 200 lines for 100 cells, 2 phrases, the count and 12 words.
TEST(OsmFile, FinishedPuzzleSavesTo217LinesAndRoundTripsByteForByte) {
    TempFolder folder;
    const OsmDocument original = finishedPuzzle();
    const auto path = folder / "rebus.osm";
    ASSERT_TRUE(writeOsmFile(path, original));

    const std::string bytes = folder.read("rebus.osm");
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lineEnds;
            // Every LF must follow a CR; a line end written as LF alone would fail here.
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
    EXPECT_EQ(lineEnds, 217u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Size, then text and colour of each cell, rows outer.
    const auto lines = splitLines(bytes);
    EXPECT_EQ(lines[0], "10");
    EXPECT_EQ(lines[1], "10");
    EXPECT_EQ(lines[2], original.cell(1, 1).text);
    EXPECT_EQ(lines[3], "16777215");
    // Column 3, row 2 is cell (2 - 1) * 10 + (3 - 1) = 12 in row order, so its text sits at 2 + 2
    // * 12 = 26 and its colour one line later.
    EXPECT_EQ(lines[2 + 2 * (10 + 2)], "CH");                // column 3, row 2
    EXPECT_EQ(lines[2 + 2 * (4 * 10 + 4) + 1], "255");       // colour of column 5, row 5
    // Cell 99 is the last, with its text at 2 + 2 * 99 = 200 and its colour at 201, so the phrases
    // start at 202.
    EXPECT_EQ(lines[200], "@");                               // column 10, row 10
    EXPECT_EQ(lines[202], "#ATA");
    EXPECT_EQ(lines[203], "chata");
    EXPECT_EQ(lines[204], "12");
    EXPECT_EQ(lines[216], "\x9Akola");

    const OsmReadResult loaded = readOsmFile(path);
    ASSERT_TRUE(std::holds_alternative<OsmDocument>(loaded));
    const auto& document = std::get<OsmDocument>(loaded);
    EXPECT_EQ(document, original);
    EXPECT_TRUE(document.isComplete());

    // Saving the loaded document must give the very same bytes, not merely an equal document.
    ASSERT_TRUE(writeOsmFile(folder / "again.osm", document));
    EXPECT_EQ(folder.read("again.osm"), bytes);
}

TEST(OsmFile, NonSquareGridsOfTheLargestSideKeepColumnsAndRowsApart) {
    TempFolder folder;
    // Both orientations are tried so that a reader or writer that swapped columns and rows would
    // misplace cells; 40 is the largest side, as 41 is refused in a later test.
    for (const auto& [columns, rows] : {std::pair{40, 23}, std::pair{23, 40}}) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        // Every cell tells its place: a letter and a colour of its own.
        OsmDocument original = OsmDocument::blank(columns, rows);
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column)
                original.cell(column, row) =
                    OsmCell{std::string(1, static_cast<char>('A' + (column + 3 * row) % 26)), column * 1000 + row};
        original.cell(columns, 1).text = "@";
        original.words = {"les", "pes"};
        const auto path = folder / "wide.osm";
        ASSERT_TRUE(writeOsmFile(path, original));

        const std::string bytes = folder.read("wide.osm");
        const auto lines = splitLines(bytes);
        // Two size lines, two lines per cell, two phrases, the count and two words: for 40 x 23
        // that is 2 + 1840 + 3 + 2 = 1847.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 + 2 * columns * rows + 3 + 2));
        EXPECT_EQ(lines[0], std::to_string(columns));
        EXPECT_EQ(lines[1], std::to_string(rows));
        EXPECT_EQ(lines[2 + 2 * (columns - 1)], "@");  // the last column of row 1
        // Row 2 starts after columns cells, at 2 + 2 * columns; the next line is its first colour,
        // 1 * 1000 + 2.
        EXPECT_EQ(lines[2 + 2 * columns + 1], "1002");  // the colour of column 1, row 2

        const OsmReadResult loaded = readOsmFile(path);
        ASSERT_TRUE(std::holds_alternative<OsmDocument>(loaded));
        EXPECT_EQ(std::get<OsmDocument>(loaded), original);
    }
}

TEST(OsmFile, IncompletePuzzleRoundTripsWithItsEmptyCells) {
    TempFolder folder;
    OsmDocument original = finishedPuzzle();
    original.cell(2, 7).text.clear();  // a visible cell the generator has not filled yet
    original.cell(8, 1).text = "ch";   // not yet upper-cased
    ASSERT_TRUE(writeOsmFile(folder / "paused.osm", original));
    // Column 2, row 7 is cell 6 * 10 + 1 = 61, so its empty text is written as an empty line at
    // index 124 rather than dropped.
    EXPECT_EQ(splitLines(folder.read("paused.osm"))[2 + 2 * (6 * 10 + 1)], "");

    const OsmReadResult loaded = readOsmFile(folder / "paused.osm");
    ASSERT_TRUE(std::holds_alternative<OsmDocument>(loaded));
    EXPECT_EQ(std::get<OsmDocument>(loaded), original);
    EXPECT_FALSE(std::get<OsmDocument>(loaded).isComplete());
    ASSERT_TRUE(writeOsmFile(folder / "again.osm", std::get<OsmDocument>(loaded)));
    EXPECT_EQ(folder.read("again.osm"), folder.read("paused.osm"));
}

TEST(OsmFile, ReadsLfOnlyFilesAndCutsLongPhrases) {
    // 300 characters, yet only 150 letters: a phrase a small grid may hold.
    std::string longPhrase;
    while (longPhrase.size() < 300) longPhrase += "x ";
    const std::vector<std::string> lines = {"2", "2", "A", "16777215", "B", "255", "@", "0", "CH", "-16777201",
                                            "AB#", longPhrase, "1", " ch"};
    // The second text drops the final LF, so the last word ends at the end of input rather than at
    // a line end; both must parse alike.
    for (const std::string& text : {joinLines(lines, "\n"), joinLines(lines, "\n").substr(0, joinLines(lines, "\n").size() - 1)}) {
        const OsmReadResult loaded = parseOsm(text);
        ASSERT_TRUE(std::holds_alternative<OsmDocument>(loaded));
        const auto& document = std::get<OsmDocument>(loaded);
        EXPECT_EQ(document.columns, 2);
        EXPECT_EQ(document.cell(2, 1), (OsmCell{"B", kOsmRed}));
        EXPECT_TRUE(document.cell(1, 2).hidden());
        EXPECT_EQ(document.cell(2, 2).colour, -16777201);
        // The typed phrase keeps only its first 255 of 300 bytes, while the word keeps its leading
        // blank.
        EXPECT_EQ(document.typedPhrase, longPhrase.substr(0, 255));
        EXPECT_EQ(document.words, std::vector<std::string>{" ch"});
    }
}

TEST(OsmFile, RejectsBadFilesNamingTheLine) {
    const std::vector<std::string> good = {"2", "2", "A", "16777215", "B", "255", "C", "16777215", "D", "16777215",
                                           "ABCD", "abcd", "2", "ab", "cd"};
    // The unchanged file must parse, so each case below fails only because of its one change.
    ASSERT_TRUE(std::holds_alternative<OsmDocument>(parseOsm(joinLines(good))));
    struct Case {
        const char* what;
        std::size_t line;  // index of the line replaced, or the count of lines kept when truncating
        const char* text;  // nullptr: truncate
        FileError expected;
    };
    using K = FileError::Kind;
    // Sizes 0, 1 and 41 and negatives are OutOfRange, non-numbers are NotANumber, and a colour
    // with a leading blank counts as not a number.
    const Case cases[] = {
        {"columns 0", 0, "0", {K::OutOfRange, 1}},
        {"columns 1", 0, "1", {K::OutOfRange, 1}},
        {"columns 41", 0, "41", {K::OutOfRange, 1}},
        {"columns -3", 0, "-3", {K::OutOfRange, 1}},
        {"columns abc", 0, "abc", {K::NotANumber, 1}},
        {"rows 41", 1, "41", {K::OutOfRange, 2}},
        {"colour not a number", 5, "red", {K::NotANumber, 6}},
        {"colour with a blank", 3, " 255", {K::NotANumber, 4}},
        {"negative word count", 12, "-1", {K::OutOfRange, 13}},
        {"empty file", 0, nullptr, {K::EndOfFile, 1}},
        {"ends inside the cells", 7, nullptr, {K::EndOfFile, 8}},
        {"ends before the phrase", 10, nullptr, {K::EndOfFile, 11}},
        {"ends inside the words", 14, nullptr, {K::EndOfFile, 15}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        if (c.text) lines[c.line] = c.text;
        else lines.resize(c.line);
        const OsmReadResult result = parseOsm(joinLines(lines));
        ASSERT_TRUE(std::holds_alternative<FileError>(result)) << c.what;
        EXPECT_EQ(std::get<FileError>(result).kind, c.expected.kind) << c.what;
        EXPECT_EQ(std::get<FileError>(result).line, c.expected.line) << c.what;
    }
    TempFolder folder;
    const OsmReadResult missing = readOsmFile(folder / "none.osm");
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    // A missing file gives CannotOpen, not the EndOfFile of an empty one.
    EXPECT_EQ(std::get<FileError>(missing).kind, K::CannotOpen);
}

TEST(OsmFile, FailedSaveReportsFailureAndKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder.write("kept.osm", "old content\r\n");
    // Writing into a folder that does not exist must make writeOsmFile return false.
    EXPECT_FALSE(writeOsmFile(folder / "no such folder" / "x.osm", finishedPuzzle()));

    OsmDocument lineBreak = finishedPuzzle();
    lineBreak.words[3] = "cha\r\nta";  // would shift every later line
    EXPECT_FALSE(writeOsmFile(path, lineBreak));
    OsmDocument wrongSize = finishedPuzzle();
    // A document with one cell fewer than columns * rows must be refused rather than written
    // short.
    wrongSize.cells.pop_back();
    EXPECT_FALSE(writeOsmFile(path, wrongSize));
    // Both invalid documents were refused without touching the existing file, whose old content is
    // still there.
    EXPECT_EQ(folder.read("kept.osm"), "old content\r\n");
}

TEST(OsmFile, CaptionGivesBackThePathItWasSavedUnder) {
    struct Case {
        const char* caption;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"Osmisměrka", std::nullopt},  // never saved: save runs save as
        {"Osmisměrka (/home/jana/rebus)", "/home/jana/rebus"},
        {"Osmisměrka (/home/jana/Hádanky (staré)/rebus.osm)", "/home/jana/Hádanky (staré)/rebus.osm"},
        {"Osmisměrka (/a)b)", "/a)b"},
        {"Osmisměrka (/home/jana/rebus", std::nullopt},
        {"Osmisměrka ()", std::nullopt},
    };
    // The path runs from the opening parenthesis after the title to the one that ends the caption,
    // so parentheses inside it survive; an unclosed or empty pair gives no path.
    for (const Case& c : cases) EXPECT_EQ(pathFromCaption(c.caption), c.path) << c.caption;

    // Saved as a name typed without extension into a folder with parentheses,
    // the window's caption leads a later save to the very same file.
    TempFolder folder;
    const std::string chosen = (folder / "Hádanky (staré)" / "rebus").string();
    std::filesystem::create_directories(folder / "Hádanky (staré)");
    // The name is chosen without an extension, so withDocumentExtension adds .osm for the first
    // save.
    ASSERT_TRUE(writeOsmFile(withDocumentExtension(chosen, ".osm"), OsmDocument::blank(2, 2)));
    const auto path = pathFromCaption("Osmisměrka (" + chosen + ")");
    ASSERT_TRUE(path);
    EXPECT_EQ(withDocumentExtension(*path, ".osm"), chosen + ".osm");
    ASSERT_TRUE(writeOsmFile(withDocumentExtension(*path, ".osm"), finishedPuzzle()));
    // A single file in the folder shows the second save reused chosen + .osm rather than adding a
    // second extension or writing elsewhere.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Hádanky (staré)"),
                            std::filesystem::directory_iterator{}), 1);
}
