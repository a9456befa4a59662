/*
 * Tests EntryWizard without widgets: its three pages (size, words, letters) and which buttons each
 * one allows, the word list, the letter entry cell by cell, and the Puzzle that finish builds.
 * toLetterPage gives each test the same way in: set the spin size, then call next twice.
 */
#include "analyzer/core/wizard.h"

#include <gtest/gtest.h>

using namespace analyzer;

namespace {

// A failing ASSERT here ends only this helper; the calling test goes on.
void toLetterPage(EntryWizard& wizard, int columns, int rows) {
    wizard.setSpinSize(columns, rows);
    wizard.next();
    wizard.next();
    ASSERT_EQ(wizard.page(), EntryWizard::LetterPage);
}

}  // namespace

TEST(EntryWizardPages, ButtonsFollowThePage) {
    EntryWizard wizard;
    EXPECT_EQ(wizard.page(), EntryWizard::SizePage);
    EXPECT_FALSE(wizard.priorEnabled());
    EXPECT_TRUE(wizard.nextEnabled());
    // prior on the first page, like next on the last, leaves the page as it was.
    wizard.prior();
    EXPECT_EQ(wizard.page(), EntryWizard::SizePage);
    wizard.next();
    EXPECT_TRUE(wizard.priorEnabled());
    EXPECT_TRUE(wizard.nextEnabled());
    wizard.next();
    EXPECT_EQ(wizard.page(), EntryWizard::LetterPage);
    EXPECT_FALSE(wizard.nextEnabled());
    wizard.next();
    EXPECT_EQ(wizard.page(), EntryWizard::LetterPage);
}

TEST(EntryWizardPages, ThreeByTwoWalk) {
    EntryWizard wizard;
    toLetterPage(wizard, 3, 2);
    EXPECT_EQ(wizard.width(), 3);
    EXPECT_EQ(wizard.height(), 2);
    // Words are kept trimmed and in lower case, and words() lists them sorted with duplicates
    // kept: "  Pes ", "ABC" and "pes" give {abc, pes, pes}. A word of blanks only is refused as
    // Blank.
    EXPECT_EQ(wizard.enterWord("  Pes "), EntryWizard::WordEntry::Added);
    EXPECT_EQ(wizard.enterWord("   "), EntryWizard::WordEntry::Blank);
    EXPECT_EQ(wizard.enterWord("ABC"), EntryWizard::WordEntry::Added);
    EXPECT_EQ(wizard.enterWord("pes"), EntryWizard::WordEntry::Added);  // the same word may come twice
    EXPECT_EQ(wizard.words(), (std::vector<std::string>{"abc", "pes", "pes"}));

    // Six entries fill 3 x 2 row by row from (1, 1); after each entry the cursor stands at the
    // next cell, given as (column, row). An empty entry becomes "@", and letters turn upper case,
    // "ch" becoming "CH". After the sixth entry the entry closes, so "z" changes nothing.
    const std::vector<std::string> typed = {"p", "e", "s", "", "ch", "x"};
    const std::vector<std::pair<int, int>> shown = {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_TRUE(wizard.letterEntryEnabled());
        EXPECT_FALSE(wizard.finishEnabled());
        wizard.enterLetter(typed[i]);
        if (i < shown.size()) {
            EXPECT_EQ(std::make_pair(wizard.column(), wizard.row()), shown[i]) << i;
        }
    }
    EXPECT_FALSE(wizard.letterEntryEnabled());
    EXPECT_TRUE(wizard.finishEnabled());
    wizard.enterLetter("z");  // the entry is closed

    const Puzzle puzzle = wizard.finish();
    EXPECT_EQ(puzzle.width, 3);
    EXPECT_EQ(puzzle.height, 2);
    EXPECT_EQ(puzzle.cells, (std::vector<std::string>{"P", "E", "S", "@", "CH", "X"}));
    EXPECT_EQ(puzzle.words, (std::vector<std::string>{"abc", "pes", "pes"}));
    EXPECT_EQ(puzzle.solutionPhrase, "");
    EXPECT_FALSE(puzzle.loadedFromFile);
    EXPECT_TRUE(puzzle.isComplete());
}

TEST(EntryWizardPages, ChangedSizeRestartsTheLettersAndUnchangedKeepsThem) {
    EntryWizard wizard;
    toLetterPage(wizard, 2, 2);
    wizard.enterLetter("a");
    wizard.enterLetter("b");

    // Back and forth with the same size: the entry goes on.
    wizard.prior();
    wizard.prior();
    wizard.next();
    wizard.next();
    EXPECT_EQ(std::make_pair(wizard.column(), wizard.row()), std::make_pair(1, 2));

    // Back to the size page, a new size: the entry starts again.
    wizard.prior();
    wizard.prior();
    // The spin values are taken over only when next leaves the size page; because the size
    // changed, that also restarts the entry at (1, 1).
    wizard.setSpinSize(3, 1);
    EXPECT_EQ(wizard.width(), 2);  // taken over only on the word page
    wizard.next();
    EXPECT_EQ(wizard.width(), 3);
    EXPECT_EQ(std::make_pair(wizard.column(), wizard.row()), std::make_pair(1, 1));
    wizard.next();
    wizard.enterLetter("c");
    EXPECT_FALSE(wizard.finishEnabled());
    EXPECT_FALSE(wizard.finish().isComplete());

    // Either side alone is a new size too. A 2 x 2 entry left full, then a new
    // size: the letters start again at the first cell, and none typed before is
    // handed on.
    const struct {
        int columns, rows;
    } newSizes[] = {{3, 2}, {2, 3}, {1, 2}, {2, 1}, {3, 3}};
    // Each size differs from 2 x 2 in one side or both. After a full 2 x 2 entry, only the one new
    // letter "X" is in the cells and the rest are empty strings, so the puzzle is not complete.
    for (const auto& size : newSizes) {
        SCOPED_TRACE(testing::Message() << size.columns << " x " << size.rows);
        EntryWizard resized;
        toLetterPage(resized, 2, 2);
        for (const char* letter : {"a", "b", "c", "d"}) resized.enterLetter(letter);
        ASSERT_TRUE(resized.finishEnabled());
        resized.prior();
        resized.prior();
        resized.setSpinSize(size.columns, size.rows);
        resized.next();
        resized.next();
        EXPECT_EQ(std::make_pair(resized.width(), resized.height()), std::make_pair(size.columns, size.rows));
        EXPECT_EQ(std::make_pair(resized.column(), resized.row()), std::make_pair(1, 1));
        EXPECT_TRUE(resized.letterEntryEnabled());
        EXPECT_FALSE(resized.finishEnabled());
        resized.enterLetter("x");
        const Puzzle puzzle = resized.finish();
        std::vector<std::string> expected(static_cast<std::size_t>(size.columns * size.rows));
        expected[0] = "X";
        EXPECT_EQ(puzzle.cells, expected);
        EXPECT_FALSE(puzzle.isComplete());
    }

    // Spin values stay within the grid limits.
    wizard.setSpinSize(-5, 300);
    EXPECT_EQ(wizard.spinColumns(), 0);
    EXPECT_EQ(wizard.spinRows(), kMaxPuzzleSize);
}

TEST(EntryWizardPages, EmptyGridNeedsOneEnterAndStoresNothing) {
    EntryWizard wizard;
    // A 0 x 0 grid has no cell to fill, yet finish stays off until one letter entry closes the
    // entry; that letter is not stored.
    toLetterPage(wizard, 0, 0);
    wizard.enterLetter("a");
    EXPECT_TRUE(wizard.finishEnabled());
    const Puzzle puzzle = wizard.finish();
    EXPECT_TRUE(puzzle.cells.empty());
    EXPECT_TRUE(puzzle.isComplete());
}

TEST(EntryWizardPages, WordListHoldsAtMostSixThousandWords) {
    EntryWizard wizard;
    // kMaxWords words fill the list, and the next is Full. removeWord(0) frees a slot, while
    // removing at kMaxWords, one past the last index, is ignored.
    for (int i = 0; i < kMaxWords; ++i) ASSERT_EQ(wizard.enterWord("w" + std::to_string(i)), EntryWizard::WordEntry::Added);
    EXPECT_EQ(wizard.enterWord("posledni"), EntryWizard::WordEntry::Full);
    EXPECT_EQ(wizard.words().size(), static_cast<std::size_t>(kMaxWords));
    wizard.removeWord(0);
    wizard.removeWord(static_cast<std::size_t>(kMaxWords));  // no such entry
    EXPECT_EQ(wizard.enterWord("posledni"), EntryWizard::WordEntry::Added);
}
