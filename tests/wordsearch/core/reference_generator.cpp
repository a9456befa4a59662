/*
 * Runs the word-search generation step by step on a plain string copy of the grid. On a first run,
 * generate checks the phrase and the letter supply, places a first word on a clear line and
 * scatters the secret phrase. It then draws the remaining words one at a time, and placeWord tries
 * anchors, offsets and directions until the grid is full or the pool runs dry. Each candidate
 * placement is written into copy_ and labels_, judged by readsCleanly against the whole grid, then
 * undone, and rewritten only when accepted. The cursor x_, y_ and the word offset k_ are shared
 * members: placeWord and the finders set them, and tryPlace reads them, so they must be set before
 * each tryPlace call.
 */
#include "reference_generator.h"

#include "platform/core/czech.h"
#include "wordsearch/core/word_pool.h"

#include <algorithm>
#include <utility>

using reading::Letter;

namespace {

using Order = std::vector<std::pair<int, int>>;

// Each pair is (dx, dy): dx steps one column and dy one row. So S moves to the next row, and NE
// moves to the next column and the previous row.
const std::pair<int, int> E{1, 0}, W{-1, 0}, S{0, 1}, N{0, -1}, SE{1, 1}, NW{-1, -1}, SW{-1, 1}, NE{1, -1};

// Direction orders for the empty-cell pass under preferEmptyCells, one row drawn per word; each
// row holds all eight directions once, diagonals first.
const Order kTableA[4] = {
    {SW, NW, NE, SE, W, E, S, N},
    {SE, NE, SW, NW, E, W, N, S},
    {NE, SE, NW, SW, N, S, E, W},
    {NW, SW, SE, NE, S, N, W, E},
};
// Orders for the letter-cell pass without preferEmptyCells; the rows differ only in their
// diagonals, and the straight directions always come W, E, S, N.
const Order kTableB[4] = {
    {SW, NW, NE, SE, W, E, S, N},
    {SE, NE, SW, NW, W, E, S, N},
    {NE, SE, NW, SW, W, E, S, N},
    {NW, SW, SE, NE, W, E, S, N},
};
// The order every fallback pass uses, the same for every word.
const Order kFixed = {NW, SW, SE, NE, N, W, S, E};

const std::string kSecretMark = "\xA9";
const std::string kUnreadable = "\x01";  // a cell text that equals no letter

// Stores each "ch" as the single char '#' so one cell holds it: "ucho" becomes "u#o", three cells,
// while a trailing lone 'c' stays as it is.
std::string withPlaceholder(const std::string& word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == 'c' && i + 1 < word.size() && word[i + 1] == 'h') {
            out += '#';
            ++i;
        } else {
            out += word[i];
        }
    }
    return out;
}

// Inverse of withPlaceholder for one cell: '#' is displayed as "ch", any other char as itself.
std::string shown(char letter) { return letter == '#' ? std::string("ch") : std::string(1, letter); }

}  // namespace

ReferenceGenerator::ReferenceGenerator(const GeneratorSetup& setup, RandomSource& random,
                                       GeneratorListener& listener, GeneratorControl& control)
    : random_(random), listener_(listener), control_(control), setup_(setup) {
    // Clamping keeps copy_, indexed 1..maxGridSide on both axes, from being overrun; index 0 of
    // each axis stays unused.
    cols_ = std::clamp(setup.cols, 1, maxGridSide);
    rows_ = std::clamp(setup.rows, 1, maxGridSide);
    labels_ = setup.cells;
    for (int col = 1; col <= cols_; ++col) {
        for (int row = 1; row <= rows_; ++row) {
            // copy_ holds one of four things per cell: empty, "@", one char, or kUnreadable for
            // any label it cannot take as one letter. kUnreadable counts as filled yet matches no
            // word letter.
            const std::string& text = labels_.at(col, row).text;
            if (text.empty() || text == "@") {
                cell(col, row) = text;
            } else if (setup.chAsOneLetter && text == "ch") {
                cell(col, row).assign(1, '#');
            } else if (text.size() == 1 && isUsablePoolWord(text)) {
                cell(col, row) = text;
            } else {
                cell(col, row) = kUnreadable;
            }
        }
    }
    allWords_ = setup.words;
    // remainingWords_ is the pool still to draw in this pass and is refilled from allWords_ on
    // every restart. placedList_ starts with the words listed before the run, so they count in
    // every check from the first word on.
    remainingWords_ = allWords_;
    placedList_ = setup.placedWords;
}

// Only empty strings count as free; "@", secret marks and unreadable cells all count as filled.
bool ReferenceGenerator::isGridFull() const {
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) {
            if (copy_[col][row].empty()) return false;
        }
    }
    return true;
}

// Compares raw strings, forwards or reversed. With "kolo" listed, "xolok" reversed is "kolox",
// which holds "kolo", so the word is refused. Empty listed entries are skipped, as they would
// match every word.
bool ReferenceGenerator::isWordUnsuitable(const std::string& word) const {
    const std::string rev(word.rbegin(), word.rend());
    for (const auto& placed : placedList_) {
        if (placed.empty()) continue;
        if (placed.find(word) != std::string::npos || word.find(placed) != std::string::npos ||
            placed.find(rev) != std::string::npos || rev.find(placed) != std::string::npos) {
            return true;
        }
    }
    return !mayLieOnce(word);
}

// The grid as the finished puzzle reads it: every label upper-cased, an empty
// cell reading nothing.
std::vector<Letter> ReferenceGenerator::readingOfCells() const {
    // Row by row, so cell (col, row) sits at index (row - 1) * cols_ + (col - 1), the layout
    // readsCleanly decodes.
    std::vector<Letter> letters;
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) {
            const std::string& text = labels_.at(col, row).text;
            letters.push_back(text.empty() ? reading::kNoLetter : reading::convertShownCell(text, setup_.chAsOneLetter));
        }
    }
    return letters;
}

// A cell a listed word could run through: it reads a letter, and when hidden
// only if some listed word holds the hidden mark.
bool ReferenceGenerator::readsLetterAt(int col, int row) const {
    // Reads nothing outside the grid, which lets firstWordCanFit probe neighbours past the edges.
    if (col < 1 || col > cols_ || row < 1 || row > rows_) return false;
    const std::string& text = labels_.at(col, row).text;
    if (text.empty()) return false;
    if (text == "@") {
        return std::any_of(placedList_.begin(), placedList_.end(),
                           [](const std::string& w) { return w.find('@') != std::string::npos; });
    }
    return reading::convertShownCell(text, setup_.chAsOneLetter) != reading::kNoLetter;
}

// Two letters at least, not the same backwards, read as itself in its cells,
// no listed word read alike, and nowhere in the grid yet.
bool ReferenceGenerator::mayLieOnce(const std::string& drawn) const {
    const std::vector<Letter> letters = reading::convertWord(drawn, setup_.chAsOneLetter);
    // A word that reads the same backwards would be found twice in its own cells, once each way,
    // so it is refused along with one-letter words.
    if (letters.size() < 2 || std::equal(letters.begin(), letters.end(), letters.rbegin())) return false;
    const std::string w = setup_.chAsOneLetter ? withPlaceholder(drawn) : drawn;
    std::vector<Letter> inCells;
    // Reads the word one stored char at a time, as tryPlace writes it into cells. If that differs
    // from reading the word whole, its cells would not spell it.
    for (const char c : w) inCells.push_back(c == '#' ? reading::kChLetter : czechUpperChar(static_cast<unsigned char>(c)));
    if (inCells != letters) return false;
    // Two listed words with the same reading could never each lie once.
    for (const auto& listed : placedList_) {
        if (reading::convertWord(listed, setup_.chAsOneLetter) == letters) return false;
    }
    const reading::LetterGrid grid(cols_, rows_, readingOfCells());
    bool found = false;
    // The first occurrence anywhere is enough to refuse the word.
    grid.forEachOccurrence(letters, [&](int, reading::Direction) {
        found = true;
        return false;
    });
    return !found;
}

// No listed word inside the word, forwards or backwards.
bool ReferenceGenerator::holdsNoListedWord(const std::string& drawn) const {
    const std::vector<Letter> letters = reading::convertWord(drawn, setup_.chAsOneLetter);
    for (const auto& listed : placedList_) {
        std::vector<Letter> inner = reading::convertWord(listed, setup_.chAsOneLetter);
        if (inner.empty()) continue;
        // The second pass looks for the listed word reversed, reversing it in place.
        for (int pass = 0; pass < 2; ++pass) {
            if (std::search(letters.begin(), letters.end(), inner.begin(), inner.end()) != letters.end()) return false;
            std::reverse(inner.begin(), inner.end());
        }
    }
    return true;
}

// The whole grid as the analyzer would read it: every listed word (and the
// word being placed, which must lie exactly once) lies at most once, not across
// a phrase cell, and with a cell that no other listed word covers.
bool ReferenceGenerator::readsCleanly(const std::string* current) const {
    const reading::LetterGrid grid(cols_, rows_, readingOfCells());
    // The word being placed is appended last, so i + 1 == entries.size() singles it out below.
    std::vector<std::string> entries = placedList_;
    if (current) entries.push_back(*current);
    std::vector<std::vector<int>> places;  // the cells of each word that lies somewhere
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<Letter> letters = reading::convertWord(entries[i], setup_.chAsOneLetter);
        if (letters.empty()) continue;
        int lies = 0;
        // Only the first occurrence's cells are kept, since a second one fails anyway; cell k is
        // the start index plus k steps in direction d.
        grid.forEachOccurrence(letters, [&](int start, reading::Direction d) {
            if (++lies == 1) {
                places.emplace_back();
                for (std::size_t k = 0; k < letters.size(); ++k) places.back().push_back(start + static_cast<int>(k) * grid.step(d));
            }
            return true;
        });
        // Listed words found nowhere are allowed, but the current word must lie exactly once.
        if (lies > 1 || (current && i + 1 == entries.size() && lies != 1)) return false;
    }
    std::vector<int> covered(static_cast<std::size_t>(cols_ * rows_), 0);
    for (const auto& cells : places) {
        for (const int cell : cells) {
            // Decodes the row-major index: with cols_ = 10, index 23 is column 4, row 3. No found
            // word may run through a secret-phrase cell.
            if (copy_[cell % cols_ + 1][cell / cols_ + 1] == kSecretMark) return false;
            ++covered[static_cast<std::size_t>(cell)];
        }
    }
    // Each found word needs a cell that no other found word covers; a word lying wholly inside
    // others' cells fails.
    for (const auto& cells : places) {
        if (std::none_of(cells.begin(), cells.end(), [&](int cell) { return covered[static_cast<std::size_t>(cell)] == 1; })) {
            return false;
        }
    }
    return true;
}

// The word written from (col, row) in steps (dx, dy) on empty cells or its own
// letters: kept when the grid then reads cleanly, taken back otherwise.
bool ReferenceGenerator::acceptsWritten(int col, int row, int dx, int dy, const std::string& w,
                                        const std::string& drawn) {
    const int n = static_cast<int>(w.size());
    // Saves each cell's string and label before writing its letter, and restores them all after
    // the check whatever its verdict, so the grid is unchanged on return.
    std::vector<std::pair<std::string, WsCell>> saved;
    for (int i = 0; i < n; ++i) {
        saved.emplace_back(cell(col + i * dx, row + i * dy), labels_.at(col + i * dx, row + i * dy));
        writeLetter(col + i * dx, row + i * dy, w[i]);
    }
    const bool clean = readsCleanly(&drawn);
    for (int i = 0; i < n; ++i) {
        cell(col + i * dx, row + i * dy) = saved[i].first;
        labels_.at(col + i * dx, row + i * dy) = saved[i].second;
    }
    return clean;
}

// Steps across a row, then to column 1 of the next; returns false once past the last row.
bool ReferenceGenerator::advance() {
    ++x_;
    if (x_ > cols_) {
        x_ = 1;
        ++y_;
    }
    return y_ <= rows_;
}

bool ReferenceGenerator::findFirstEmptyCell() {
    // Column 0 makes the first advance land on (1, 1).
    x_ = 0;
    y_ = 1;
    return findNextEmptyCell();
}

bool ReferenceGenerator::findNextEmptyCell() {
    while (advance()) {
        if (cell(x_, y_).empty()) return true;
    }
    return false;
}

bool ReferenceGenerator::findFirstLetterCell(char letter) {
    x_ = 0;
    y_ = 1;
    return findNextLetterCell(letter);
}

bool ReferenceGenerator::findNextLetterCell(char letter) {
    while (advance()) {
        // Matches only cells holding exactly this one char, so secret marks and unreadable cells
        // never become anchors.
        if (cell(x_, y_) == std::string(1, letter)) return true;
    }
    return false;
}

void ReferenceGenerator::writeLetter(int col, int row, char letter) {
    // copy_ keeps the one-char form and the label the displayed one, so '#' shows as "ch".
    cell(col, row) = std::string(1, letter);
    labels_.at(col, row).text = shown(letter);
}

void ReferenceGenerator::addToList(const std::string& drawn, const std::vector<CellText>& cells) {
    placedList_.push_back(drawn);
    listener_.wordPlaced(drawn, cells);
}

// `anchorCounts`: an empty anchor cell is the empty cell the word needs (the
// empty-cell pass of crossing first); otherwise another cell must be empty.
bool ReferenceGenerator::tryPlace(int dx, int dy, const std::string& w, const std::string& drawn,
                                  bool anchorCounts) {
    const int n = static_cast<int>(w.size());
    auto inside = [this](int col, int row) { return col >= 1 && col <= cols_ && row >= 1 && row <= rows_; };
    bool anyEmpty = false;
    // The cursor (x_, y_) takes letter k_ of w (1-based); letters after it go forward along (dx,
    // dy), those before go backward. For w = "pes", k_ = 2, anchor (5, 5) and direction E, "s"
    // goes to (6, 5), "p" to (4, 5) and "e" to the anchor.
    for (int i = 1; i <= n - k_; ++i) {
        const int col = x_ + i * dx;
        const int row = y_ + i * dy;
        if (!inside(col, row)) return false;
        const std::string& c = cell(col, row);
        if (c.empty()) {
            anyEmpty = true;
        } else if (c != std::string(1, w[k_ + i - 1])) {
            return false;
        }
    }
    for (int i = 1; i <= k_ - 1; ++i) {
        const int col = x_ - i * dx;
        const int row = y_ - i * dy;
        if (!inside(col, row)) return false;
        const std::string& c = cell(col, row);
        if (c.empty()) {
            anyEmpty = true;
        } else if (c != std::string(1, w[k_ - i - 1])) {
            return false;
        }
    }
    // The anchor is not compared here: callers reach it through a finder, so it is either empty or
    // already holds w[k_ - 1].
    if (anchorCounts && cell(x_, y_).empty()) anyEmpty = true;
    // A placement that adds no new letter is refused.
    if (!anyEmpty) return false;
    // The word starts k_ - 1 steps back from the anchor: (4, 5) in the example above.
    if (!acceptsWritten(x_ - (k_ - 1) * dx, y_ - (k_ - 1) * dy, dx, dy, w, drawn)) return false;
    // Rewritten only after acceptsWritten has restored the grid and approved this exact placement.
    for (int i = 1; i <= n - k_; ++i) writeLetter(x_ + i * dx, y_ + i * dy, w[k_ + i - 1]);
    for (int i = 1; i <= k_ - 1; ++i) writeLetter(x_ - i * dx, y_ - i * dy, w[k_ - i - 1]);
    writeLetter(x_, y_, w[k_ - 1]);
    std::vector<CellText> cells;
    for (int i = 0; i < n; ++i) {
        const int col = x_ + (i - (k_ - 1)) * dx;
        const int row = y_ + (i - (k_ - 1)) * dy;
        cells.push_back(CellText{col, row, shown(w[i])});
    }
    addToList(drawn, cells);
    return true;
}

bool ReferenceGenerator::tryOrder(const Order& order, const std::string& w, const std::string& drawn,
                                  bool anchorCounts) {
    for (const auto& [dx, dy] : order) {
        // The first direction that places the word wins, so the order sets the priority.
        if (tryPlace(dx, dy, w, drawn, anchorCounts)) return true;
    }
    return false;
}

void ReferenceGenerator::placeWord(const std::string& drawn) {
    const std::string w = setup_.chAsOneLetter ? withPlaceholder(drawn) : drawn;
    const int n = static_cast<int>(w.size());
    // Under preferEmptyCells, every direction of the drawn row is tried at every offset from every
    // empty anchor before any crossing; crossings then use kFixed.
    if (setup_.preferEmptyCells) {
        const int r = random_.random(4);
        for (const auto& [dx, dy] : kTableA[r]) {
            for (k_ = 1; k_ <= n; ++k_) {
                if (findFirstEmptyCell()) {
                    do {
                        if (tryPlace(dx, dy, w, drawn)) return;
                    } while (findNextEmptyCell());
                }
            }
        }
        for (k_ = 1; k_ <= n; ++k_) {
            if (findFirstLetterCell(w[k_ - 1])) {
                do {
                    if (tryOrder(kFixed, w, drawn)) return;
                } while (findNextLetterCell(w[k_ - 1]));
            }
        }
    } else {
        // Otherwise crossings come first. Each cell holding letter k_ gets a fresh draw out of 8:
        // 4 or more abandons this offset, and a lower draw picks a kTableB row.
        for (k_ = 1; k_ <= n; ++k_) {
            if (!findFirstLetterCell(w[k_ - 1])) continue;
            for (;;) {
                const int r = random_.random(8);
                if (r >= 4) break;
                if (tryOrder(kTableB[r], w, drawn)) return;
                if (!findNextLetterCell(w[k_ - 1])) break;
            }
        }
        // Last come empty anchors in kFixed order, with the anchor counting as the needed empty
        // cell. If nothing fits, the word is left out and nothing is reported.
        for (k_ = 1; k_ <= n; ++k_) {
            if (findFirstEmptyCell()) {
                do {
                    if (tryOrder(kFixed, w, drawn, true)) return;
                } while (findNextEmptyCell());
            }
        }
    }
}

// Before the first word: the phrase's letters against the empty cells off
// the last column and row.
bool ReferenceGenerator::phraseTooLong() {
    // Trims chars up to 0x20 at both ends only; inner spaces still count as letters.
    std::string t = setup_.secretPhrase;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 0x20) t.erase(t.begin());
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 0x20) t.pop_back();
    const int letters = static_cast<int>(t.size());
    int cells = 0;
    // Only cells off the last column and row count, the area placeSecretPhrase scatters into. A 3
    // × 3 grid has 4 such cells, so a 13-letter phrase is reported as 13 against 4.
    for (int row = 1; row < rows_; ++row) {
        for (int col = 1; col < cols_; ++col) cells += cell(col, row).empty() ? 1 : 0;
    }
    if (letters <= cells) return false;
    listener_.phraseTooLong(letters, cells);
    return true;
}

// Then the usable words' letters against the empty cells less the phrase's letters.
bool ReferenceGenerator::tooFewLetters() {
    std::string t = setup_.secretPhrase;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 0x20) t.erase(t.begin());
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 0x20) t.pop_back();
    // Starts below zero by the phrase length, so the total is the empty cells left for words.
    int cells = -static_cast<int>(t.size());
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) cells += cell(col, row).empty() ? 1 : 0;
    }
    std::int64_t letters = 0;
    for (const auto& drawn : allWords_) {
        if (!isUsablePoolWord(drawn)) continue;
        // Counts 64-bit so a large pool cannot overflow; '#' counts as one letter.
        letters += static_cast<std::int64_t>((setup_.chAsOneLetter ? withPlaceholder(drawn) : drawn).size());
    }
    // A 6 × 6 grid with one "@" and a 3-letter phrase leaves 32 cells, so words totalling 7
    // letters are too few.
    if (letters >= cells) return false;
    listener_.wordsTooFew(letters, cells);
    return true;
}

// Some word that could lie once and alone, and a line the draws reach for it
// that is empty with no letter next to any of its cells.
bool ReferenceGenerator::firstWordCanFit() const {
    // Every cell of the line must be empty, and neither it nor any of its eight neighbours may
    // read a letter.
    auto emptyLine = [this](int col, int row, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i) {
            const int c = col + i * dx;
            const int r = row + i * dy;
            if (c < 1 || c > cols_ || r < 1 || r > rows_ || !copy_[c][r].empty()) return false;
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    if (readsLetterAt(nc, nr)) return false;
        }
        return true;
    };
    for (const auto& drawn : remainingWords_) {
        if (!isUsablePoolWord(drawn)) continue;
        const std::string w = setup_.chAsOneLetter ? withPlaceholder(drawn) : drawn;
        const int n = static_cast<int>(w.size());
        if (n > cols_ || n > rows_) continue;
        if (!mayLieOnce(drawn) || !holdsNoListedWord(drawn)) continue;
        // Line starts sit at column e + 1 for horizontal lines and at row e + 1 for the others, as
        // placeFirstWord draws them. max(..., 1) keeps one start when the word is as wide as the
        // grid.
        for (int e = 0; e < std::max(cols_ - n, 1); ++e) {
            for (int row = 1; row <= rows_; ++row) {
                if (emptyLine(e + 1, row, 1, 0, n)) return true;
            }
            for (int col = 1; col <= cols_; ++col) {
                if (emptyLine(col, e + 1, 0, 1, n) || emptyLine(col, e + 1, 1, 1, n) ||
                    emptyLine(col, e + 1, 1, -1, n)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool ReferenceGenerator::placeFirstWord() {
    // Without this precheck the draw loop below could spin with no possible first word.
    if (remainingWords_.empty() || !firstWordCanFit()) return false;
    for (;;) {
        // Refused words stay in the pool and may be drawn again; only the placed word is removed.
        const int m = random_.random(static_cast<int>(remainingWords_.size()));
        const std::string drawn = remainingWords_[m];
        const std::string w = setup_.chAsOneLetter ? withPlaceholder(drawn) : drawn;
        // Returns true with nothing placed; generate then carries on and returns Stopped at its
        // own check unless the grid is full.
        if (control_.stopRequested()) return true;
        if (!isUsablePoolWord(drawn)) continue;  // drawn again, like a word too long
        const int n = static_cast<int>(w.size());
        if (n > cols_ || n > rows_) continue;
        if (!mayLieOnce(drawn) || !holdsNoListedWord(drawn)) continue;  // could lie once nowhere
        // One offset e sets the horizontal start column and the other lines' start row.
        const int e = random_.random(cols_ - n);
        auto fits = [&](int col, int row, int dx, int dy) {
            for (int i = 0; i < n; ++i) {
                const int c = col + i * dx;
                const int r = row + i * dy;
                if (c < 1 || c > cols_ || r < 1 || r > rows_ || !cell(c, r).empty()) return false;
            }
            return acceptsWritten(col, row, dx, dy, w, drawn);
        };
        // Four lines are tried in turn: horizontal from column e + 1 on a random row, then
        // vertical, down-right and up-right from row e + 1, each on a newly drawn column. If all
        // four fail, another word is drawn.
        int col = e + 1;
        int row = random_.random(rows_) + 1;
        int dx = 1;
        int dy = 0;
        if (!fits(col, row, dx, dy)) {
            col = random_.random(cols_) + 1;
            row = e + 1;
            dx = 0;
            dy = 1;
            if (!fits(col, row, dx, dy)) {
                col = random_.random(cols_) + 1;
                dx = 1;
                dy = 1;
                if (!fits(col, row, dx, dy)) {
                    col = random_.random(cols_) + 1;
                    dx = 1;
                    dy = -1;
                    if (!fits(col, row, dx, dy)) continue;
                }
            }
        }
        std::vector<CellText> cells;
        for (int i = 0; i < n; ++i) {
            writeLetter(col + i * dx, row + i * dy, w[i]);
            cells.push_back(CellText{col + i * dx, row + i * dy, shown(w[i])});
        }
        addToList(drawn, cells);
        remainingWords_.erase(remainingWords_.begin() + m);
        return true;
    }
}

bool ReferenceGenerator::placeSecretPhrase() {
    std::string t = setup_.secretPhrase;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 0x20) t.erase(t.begin());
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 0x20) t.pop_back();
    const int n = static_cast<int>(t.size());
    int room = 0;
    for (int row = 1; row < rows_; ++row) {
        for (int col = 1; col < cols_; ++col) room += cell(col, row).empty() ? 1 : 0;
    }
    // The room check also ensures the rejection loop below can hit an empty cell.
    if (n > room) return false;
    for (int i = 0; i < n; ++i) {
        int col = 0;
        int row = 0;
        do {
            col = random_.random(cols_ - 1) + 1;
            row = random_.random(rows_ - 1) + 1;
        } while (!cell(col, row).empty());
        // Each marked cell is no longer empty, so no cell is drawn twice.
        cell(col, row) = kSecretMark;
    }
    std::vector<CellText> cells;
    std::size_t next = 0;
    // The marks are read back row by row, so the phrase lands in reading order whatever order its
    // cells were drawn in.
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) {
            if (cell(col, row) != kSecretMark) continue;
            labels_.at(col, row).text = shown(t[next++]);
            // The red flag is what protectSecretCells looks for on a later run.
            labels_.at(col, row).red = true;
            cells.push_back(CellText{col, row, labels_.at(col, row).text});
        }
    }
    if (!cells.empty()) listener_.secretPhrasePlaced(cells);
    return true;
}

void ReferenceGenerator::protectSecretCells() {
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) {
            const WsCell& label = labels_.at(col, row);
            // The red cell becomes a secret mark again, so readsCleanly rejects words across it
            // and no finder takes it as an anchor.
            if (label.red && !label.text.empty() && label.text != "@") cell(col, row) = kSecretMark;
        }
    }
}

GeneratorOutcome ReferenceGenerator::generate() {
    // firstRun decides whether the opening checks and placements happen; a resumed run keeps the
    // grid and only protects its phrase cells.
    bool first = setup_.firstRun;
    for (;;) {
        bool exhausted = false;
        if (!isGridFull()) {
            if (first) {
                listener_.statusChanged(kStatusPlacingFirstWord);
                // Both refusals request a stop and return at once, whatever onFailure says.
                if (phraseTooLong()) {
                    control_.requestStop();
                    return GeneratorOutcome::PhraseTooLong;
                }
                if (tooFewLetters()) {
                    control_.requestStop();
                    return GeneratorOutcome::WordsTooFew;
                }
                // The grid as given must already read cleanly before anything is added.
                if (!readsCleanly(nullptr) || !placeFirstWord()) {
                    exhausted = true;
                } else {
                    listener_.statusChanged(kStatusPlacingSecretPhrase);
                    exhausted = !placeSecretPhrase();
                }
            } else {
                protectSecretCells();
            }
        }
        if (!exhausted) {
            listener_.statusChanged(kStatusSearchingWords);
            // Also covers resumed runs and full grids, which skip the block above.
            exhausted = !readsCleanly(nullptr);
        }
        if (!exhausted) {
            for (;;) {
                if (isGridFull()) {
                    std::vector<CellText> cells;
                    for (int row = 1; row <= rows_; ++row) {
                        for (int col = 1; col <= cols_; ++col) {
                            // Only a full grid finishes: every label is upper-cased and sent to
                            // the listener.
                            labels_.at(col, row).text = czechUpperCase(labels_.at(col, row).text);
                            cells.push_back(CellText{col, row, labels_.at(col, row).text});
                        }
                    }
                    listener_.finishGeneration(cells);
                    return GeneratorOutcome::Completed;
                }
                if (control_.stopRequested()) return GeneratorOutcome::Stopped;
                for (;;) {
                    if (remainingWords_.empty()) {
                        exhausted = true;
                        break;
                    }
                    // randomOrder is asked at each draw, so switching it takes effect mid-run;
                    // otherwise the pool's first word is taken.
                    const int index =
                        control_.randomOrder() ? random_.random(static_cast<int>(remainingWords_.size())) : 0;
                    const std::string drawn = remainingWords_[index];
                    // Removed before any check, so each word is tried at most once per pass,
                    // placed or not.
                    remainingWords_.erase(remainingWords_.begin() + index);
                    if (control_.stopRequested()) break;
                    if (!isUsablePoolWord(drawn) || isWordUnsuitable(drawn)) continue;  // dropped
                    placeWord(drawn);
                    break;
                }
                if (exhausted) break;
            }
        }
        // Reached when the pool runs dry, a grid check fails, or the first word or the phrase
        // cannot be placed.
        switch (setup_.onFailure) {
        case OnFailure::Pause:
            control_.requestStop();
            listener_.pausedOnFailure();
            return GeneratorOutcome::PausedOnFailure;
        case OnFailure::Stop:
            listener_.reportFailure();
            control_.requestStop();
            return GeneratorOutcome::Failed;
        case OnFailure::Restart:
            break;
        }
        // Restart resets the pool and the list, and clears every cell except "@" along with its
        // label, the secret phrase included.
        remainingWords_ = allWords_;
        placedList_.clear();
        for (int row = 1; row <= rows_; ++row) {
            for (int col = 1; col <= cols_; ++col) {
                if (cell(col, row) == "@") continue;
                cell(col, row).clear();
                labels_.at(col, row) = WsCell{};
            }
        }
        listener_.lettersCleared();
        if (control_.stopRequested()) return GeneratorOutcome::Stopped;
        // Each restart is a full first pass, so the opening checks run again.
        first = true;
    }
}
