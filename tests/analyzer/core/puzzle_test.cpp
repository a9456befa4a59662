/*
 * Tests how .osm word search files are read: loadOsm from a path, parseOsmPuzzle from text, and,
 * in the last test, parseOsm too, which must refuse the same cell, phrase and word texts on the
 * same line with the same limit. fileOf writes the layout that every case's line numbers follow:
 * width, height, two lines per cell (its text, then a fixed colour line), then the tail lines. In
 * the tail, the second line is the typed phrase, the third the word count and the rest the words.
 * Each rejected case is checked for its error kind and the line it names.
 */
#include "analyzer/core/puzzle.h"
#include "wordsearch/core/osm_file.h"

#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

using namespace analyzer;

namespace {

std::string fileOf(int width, int height, const std::vector<std::string>& cells, const std::vector<std::string>& tail,
                   const char* end = "\r\n") {
    std::string text = std::to_string(width) + end + std::to_string(height) + end;
    for (const std::string& cell : cells) text += cell + end + "16777215" + end;
    for (const std::string& line : tail) text += line + end;
    return text;
}

}  // namespace

TEST(OsmReading, KeepsTheTypedPhraseAndEverythingAsItStands) {
    TempFolder folder;
    const std::string text = fileOf(3, 1, {"CH", " ", "@"}, {"CH#", " pes a ko\xE8ka ", "3", " ch ", "", "pes"});
    folder.write("rebus.osm", text);
    // Asked for with or without the extension, loadOsm opens rebus.osm and reports its full path.
    for (const std::string& asked : {(folder / "rebus").string(), (folder / "rebus.osm").string()}) {
        const LoadResult result = loadOsm(asked);
        ASSERT_TRUE(std::holds_alternative<LoadedPuzzle>(result)) << asked;
        const auto& loaded = std::get<LoadedPuzzle>(result);
        EXPECT_EQ(loaded.path, (folder / "rebus.osm").string());
        const Puzzle& p = loaded.puzzle;
        EXPECT_EQ(p.width, 3);
        EXPECT_EQ(p.height, 1);
        EXPECT_EQ(p.cells, (std::vector<std::string>{"CH", " ", "@"}));
        EXPECT_EQ(p.solutionPhrase, " pes a ko\xE8ka ");
        EXPECT_EQ(p.words, (std::vector<std::string>{" ch ", "", "pes"}));
        EXPECT_TRUE(p.loadedFromFile);
        EXPECT_TRUE(p.isComplete());  // a blank and "@" count as filled
    }
    // The folder part does not count for the extension rule.
    folder.write("x.osm/rebus.osm", text);
    // A folder named x.osm does not count as the file's extension, so .osm is still added to
    // rebus.
    EXPECT_TRUE(std::holds_alternative<LoadedPuzzle>(loadOsm((folder / "x.osm" / "rebus").string())));
}

TEST(OsmReading, CompletenessAndSizes) {
    struct Case {
        const char* what;
        std::string text;
        bool complete;
    };
    // A zero width gives no cells, so that file is complete whatever its height; 255 x 2 cells and
    // 6000 words are the largest sizes accepted.
    const Case cases[] = {
        {"an empty cell", fileOf(2, 1, {"A", ""}, {"", "", "0"}), false},
        {"width 0", fileOf(0, 3, {}, {"", "", "1", "pes"}), true},
        {"LF line ends", fileOf(2, 1, {"A", "B"}, {"", "ab", "0"}, "\n"), true},
        {"the largest grid", fileOf(255, 2, std::vector<std::string>(510, "A"), {"", "", "0"}), true},
        {"the most words", fileOf(2, 1, {"A", "B"}, [] {
             // Six thousand "pe" words after the count line: the tail grows from 3 to 6003 lines.
             std::vector<std::string> tail{"", "", "6000"};
             tail.resize(6003, "pe");
             return tail;
         }()), true},
    };
    for (const Case& c : cases) {
        const ReadResult<Puzzle> read = parseOsmPuzzle(c.text);
        ASSERT_TRUE(std::holds_alternative<Puzzle>(read)) << c.what;
        EXPECT_EQ(std::get<Puzzle>(read).isComplete(), c.complete) << c.what;
    }
}

TEST(OsmReading, RejectsWhatExceedsTheLimitsOrIsBroken) {
    using K = FileError::Kind;
    struct Case {
        const char* what;
        std::string text;
        FileError expected;
    };
    const Case cases[] = {
        {"width 256", fileOf(256, 1, {}, {}), {K::OutOfRange, 1}},
        {"height 256", fileOf(1, 256, {}, {}), {K::OutOfRange, 2}},
        {"negative width", fileOf(-1, 1, {}, {}), {K::OutOfRange, 1}},
        {"6,001 words", fileOf(1, 1, {"A"}, {"", "", "6001"}), {K::OutOfRange, 7}},
        {"negative word count", fileOf(1, 1, {"A"}, {"", "", "-2"}), {K::OutOfRange, 7}},
        {"width not a number", "abc\r\n1\r\n", {K::NotANumber, 1}},
        {"colour not a number", "1\r\n1\r\nA\r\nwhite\r\n", {K::NotANumber, 4}},
        {"word count not a number", fileOf(1, 1, {"A"}, {"", "", "3 words"}), {K::NotANumber, 7}},
        {"ends inside the cells", "2\r\n1\r\nA\r\n16777215\r\n", {K::EndOfFile, 5}},
        {"ends inside the words", fileOf(1, 1, {"A"}, {"", "", "2", "p"}), {K::EndOfFile, 9}},
        {"empty file", "", {K::EndOfFile, 1}},
        // No file that opens holds a text a word search could not save again.
        {"CR inside a cell", fileOf(2, 1, {"A", "B\rC"}, {"", "", "0"}), {K::BadValue, 5}},
        {"CR inside a word", fileOf(1, 1, {"A"}, {"", "", "1", "p\res"}), {K::BadValue, 8}},
    };
    for (const Case& c : cases) {
        const ReadResult<Puzzle> read = parseOsmPuzzle(c.text);
        const auto* error = std::get_if<FileError>(&read);
        // A case that parses is reported and skipped, so the checks below never read a missing
        // error.
        if (!error) {
            ADD_FAILURE() << c.what << " was accepted";
            continue;
        }
        EXPECT_EQ(error->kind, c.expected.kind) << c.what;
        EXPECT_EQ(error->line, c.expected.line) << c.what;
    }
    TempFolder folder;
    folder.write("bad.osm", "1\r\n256\r\n");
    const LoadResult bad = loadOsm((folder / "bad.osm").string());
    ASSERT_TRUE(std::holds_alternative<FileError>(bad));
    EXPECT_EQ(std::get<FileError>(bad).line, 2);
    // A path with no file behind it gives CannotOpen.
    const LoadResult missing = loadOsm((folder / "missing").string());
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    EXPECT_EQ(std::get<FileError>(missing).kind, K::CannotOpen);
}

// grilpad and the analyzer read the cells, the typed phrase and the words of a
// word search alike: a cell holds nothing, one character, the letter CH in any
// case or "@"; the phrase has no more letters, blanks aside and "ch" counted as
// one, than the grid has cells (and never fewer are allowed than the 255
// characters grilpad keeps of a typed phrase), nor more blanks; and no word is
// longer than the longer side of the grid, "ch" counted as one letter.
TEST(OsmReading, CellsPhrasesAndWordsAreRefusedAloneByBothReaders) {
    using K = FileError::Kind;
    using E = FileError::Expected;
    struct Case {
        const char* what;
        std::string text;
        int line;          // the line refused; 0 when the file opens
        E expected;
        std::int64_t max;  // the most letters of a word or of a phrase, or blanks of a phrase
        bool grilpad;      // grilpad reads it the same (its sizes are 2 to 40)
    };
    // Fills a 4 x 2 grid with the given cells first and "A" for the rest, then adds the given
    // phrase and words. The longer side is 4, and the phrase limit is 255, because 8 cells are
    // fewer than that.
    const auto grid4x2 = [](const std::vector<std::string>& cells, const std::vector<std::string>& words,
                            const std::string& phrase = "") {
        std::vector<std::string> tail{"", phrase, std::to_string(words.size())};
        tail.insert(tail.end(), words.begin(), words.end());
        std::vector<std::string> all = cells;
        all.resize(8, "A");
        return fileOf(4, 2, all, tail);
    };
    // A square grid of "A" with no words and the typed phrase given.
    const auto square = [](int side, const std::string& phrase) {
        return fileOf(side, side, std::vector<std::string>(static_cast<std::size_t>(side * side), "A"),
                      {"", phrase, "0"});
    };
    const auto times = [](const std::string& piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    // phrase40 = 2 + 2 * 1600 + 2 = 3204: the two size lines, two lines per cell, the tail's first
    // line, then the phrase itself. The same sum for 8 cells gives 20.
    const int phrase4x2 = 20;              // the line of the typed phrase in a grid of 8 cells
    const int phrase40 = 2 + 2 * 1600 + 2;  // in a grid of 40 x 40
    const int phrase255 = 2 + 2 * 65025 + 2;
    // max is the limit the error names: the longer grid side for a word, and for a phrase the cell
    // count but never less than 255. "chata" is 4 letters with ch counted as one, so it fits a 4 x
    // 2 grid, while "chatar" (5) does not. 253 x's plus " c h a" count as 255 letters, since the
    // blanks are dropped before "c" and "h" pair up. 1600 pieces of "ch " give 1600 letters and
    // 1600 blanks, exactly 40 x 40. Cases with grilpad false use sizes outside 2 to 40.
    const Case cases[] = {
        {"a cell of three letters", grid4x2({"A", "ABC"}, {}), 5, E::CellText, 0, true},
        {"a cell of 300 letters", grid4x2({std::string(300, 'x')}, {}), 3, E::CellText, 0, true},
        {"two hidden marks", grid4x2({"@@"}, {}), 3, E::CellText, 0, true},
        {"CH inside a longer cell", grid4x2({"ACHB"}, {}), 3, E::CellText, 0, true},
        {"CH in every case, a blank, a hidden cell", grid4x2({"CH", "ch", "Ch", "cH", " ", "@", "\xE8"}, {}), 0,
         E::Unsaid, 0, true},
        {"words as long as the grid", grid4x2({}, {"pess", "chata", "CHATA", "cHata", "", " ch "}), 0, E::Unsaid, 0,
         true},
        {"a word one letter too long", grid4x2({}, {"pes", "chatar"}), 23, E::WordLetters, 4, true},
        {"ch as two letters in a spelling", grid4x2({}, {"c h"}), 0, E::Unsaid, 0, true},
        {"a word of 8 million letters", grid4x2({}, {std::string(8'000'000, 'x')}), 22, E::WordLetters, 4, true},
        {"the longest line of the largest grid", fileOf(255, 1, std::vector<std::string>(255, "A"),
                                                         {"", "", "1", std::string(255, 'a')}), 0, E::Unsaid, 0, false},
        {"longer than the largest grid", fileOf(1, 255, std::vector<std::string>(255, "A"),
                                                {"", "", "1", std::string(256, 'a')}), 516, E::WordLetters, 255, false},
        {"a grid without columns", fileOf(0, 3, {}, {"", "", "2", "pes", ""}), 0, E::Unsaid, 0, false},
        {"a grid without cells", fileOf(0, 0, {}, {"", "", "2", "", "a"}), 7, E::WordLetters, 0, false},
        {"a phrase of a million letters", grid4x2({}, {}, std::string(1'000'000, 'x')), phrase4x2, E::PhraseLength,
         255, true},
        {"a phrase of 7.5 million blanks", grid4x2({}, {}, "a" + std::string(7'500'000, ' ') + "b"), phrase4x2,
         E::PhraseBlanks, 255, true},
        {"grilpad's longest phrase in 8 cells, \"c h\" one letter", grid4x2({}, {}, std::string(253, 'x') + " c h a"),
         0, E::Unsaid, 0, true},
        {"256 letters in 8 cells", grid4x2({}, {}, std::string(256, 'x')), phrase4x2, E::PhraseLength, 255, true},
        {"as many letters as 40 x 40 cells, every one CH, a blank after each", square(40, times("ch ", 1600)), 0,
         E::Unsaid, 0, true},
        {"one letter more than 40 x 40 cells", square(40, times("Ch", 1600) + "a"), phrase40, E::PhraseLength, 1600,
         true},
        {"one blank more than 40 x 40 cells", square(40, times("a ", 1600) + " "), phrase40, E::PhraseBlanks, 1600,
         true},
        {"as many letters and blanks as 255 x 255 cells", square(255, times("CH ", 65025)), 0, E::Unsaid, 0, false},
        {"one letter more than 255 x 255 cells", square(255, times("CH", 65025) + "A"), phrase255, E::PhraseLength,
         65025, false},
    };
    for (const Case& c : cases) {
        const ReadResult<Puzzle> analyzer = parseOsmPuzzle(c.text);
        const OsmReadResult grilpad = parseOsm(c.text);
        if (c.line == 0) {
            EXPECT_TRUE(std::holds_alternative<Puzzle>(analyzer)) << c.what;
            EXPECT_TRUE(!c.grilpad || std::holds_alternative<OsmDocument>(grilpad)) << c.what;
            continue;
        }
        // The analyzer's error is checked in every refused case, grilpad's only where it reads the
        // case the same way; each must be BadValue with the same line, expected value and max.
        std::vector<const FileError*> errors{std::get_if<FileError>(&analyzer)};
        if (c.grilpad) errors.push_back(std::get_if<FileError>(&grilpad));
        for (const FileError* error : errors) {
            ASSERT_NE(error, nullptr) << c.what << " opens";
            EXPECT_EQ(error->kind, K::BadValue) << c.what;
            EXPECT_EQ(error->line, c.line) << c.what;
            EXPECT_EQ(error->expected, c.expected) << c.what;
            EXPECT_EQ(error->max, c.max) << c.what;
        }
    }
}
