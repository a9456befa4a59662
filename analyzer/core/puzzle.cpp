/*
 * Turns a parsed word-search document into the analyzer's Puzzle, keeping the grid size, the cell
 * texts in reading order, the words and the typed phrase. parseOsmPuzzle parses bytes in memory
 * and loadOsm reads a path after the extension rule. Both go through parsePuzzleLines, which
 * applies the analyzer's size and word limits and marks the puzzle as read from a file.
 */
#include "analyzer/core/puzzle.h"

#include "wordsearch/core/osm_file.h"

#include <algorithm>
#include <utility>

namespace analyzer {

namespace {

// The grid, the words and the typed phrase of a word-search document.
Puzzle puzzleOf(OsmDocument document) {
    Puzzle puzzle;
    puzzle.width = document.columns;
    puzzle.height = document.rows;
    puzzle.cells.reserve(document.cells.size());
    for (OsmCell& cell : document.cells) puzzle.cells.push_back(std::move(cell.text));
    puzzle.words = std::move(document.words);
    puzzle.solutionPhrase = std::move(document.typedPhrase);
    return puzzle;
}

}  // namespace

Puzzle Puzzle::blank(int width, int height) { return puzzleOf(OsmDocument::blank(width, height)); }

bool Puzzle::isComplete() const {
    // An empty text marks an unfilled cell, while "@" counts as filled; a 0 by 0 grid has no cells
    // and so counts as complete.
    return std::none_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

namespace {

Puzzle parsePuzzleLines(LineCursor& lines) {
    Puzzle puzzle = puzzleOf(parseOsmLines(lines, OsmLimits{0, kMaxPuzzleSize, kMaxWords}));
    puzzle.loadedFromFile = true;
    return puzzle;
}

}  // namespace

ReadResult<Puzzle> parseOsmPuzzle(std::string_view bytes) { return parseWholeFile(bytes, parsePuzzleLines); }

LoadResult loadOsm(const std::string& path) {
    const std::string extended = documentFileToOpen(path, ".osm").string();
    ReadResult<Puzzle> read = readWholeFile(extended, fileLimit::document, parsePuzzleLines);
    if (auto* error = std::get_if<FileError>(&read)) return *error;
    // The path handed back is the one actually read, so a caller reporting it names the file with
    // any ".osm" that was added.
    return LoadedPuzzle{std::move(std::get<Puzzle>(read)), extended};
}

}  // namespace analyzer
