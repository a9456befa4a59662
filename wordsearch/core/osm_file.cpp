#include "wordsearch/core/osm_file.h"

#include "document/core/phrase_letters.h"
#include "wordsearch/core/reading.h"

#include <algorithm>

std::size_t longestWord(int columns, int rows) { return static_cast<std::size_t>(std::max({columns, rows, 0})); }

std::size_t phraseLetterCount(std::string_view phrase) { return reading::fewestCells(phraseLetters(phrase, false)); }

std::size_t longestPhrase(int columns, int rows) {
    const std::size_t cells =
        static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0));
    return std::max(cells, kOsmMaxPhraseLength);
}

namespace {

std::size_t blankCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
}

// Why a typed phrase does not fit a grid of that size (too many letters, or
// too many blanks), when it does not.
std::optional<FileError::Expected> phraseMisfit(std::string_view phrase, int columns, int rows) {
    const std::size_t most = longestPhrase(columns, rows);
    if (phraseLetterCount(phrase) > most) return FileError::Expected::PhraseLength;
    if (blankCount(phrase) > most) return FileError::Expected::PhraseBlanks;
    return std::nullopt;
}

}  // namespace

bool OsmDocument::isComplete() const {
    return std::none_of(cells.begin(), cells.end(), [](const OsmCell& c) { return c.text.empty(); });
}

OsmDocument parseOsmLines(LineCursor& lines, const OsmLimits& limits) {
    OsmDocument document;
    const int columns = static_cast<int>(lines.number(limits.minSize, limits.maxSize));
    const int rows = static_cast<int>(lines.number(limits.minSize, limits.maxSize));
    document.resize(columns, rows);
    for (OsmCell& cell : document.cells) {
        cell.text = readLetterCell(lines, DigraphCase::anyCase);
        cell.colour = static_cast<std::int32_t>(lines.number(INT32_MIN, INT32_MAX));
    }
    document.processedPhrase = lines.text();
    document.typedPhrase = lines.text();
    if (const auto misfit = phraseMisfit(document.typedPhrase, document.columns, document.rows))
        lines.refuse(*misfit, static_cast<std::int64_t>(longestPhrase(document.columns, document.rows)));
    const std::int64_t count = lines.number(0, limits.maxWords);
    // A word longer than the longer side of the grid can never lie in it, nor
    // be found there.
    const std::size_t longestLine = longestWord(document.columns, document.rows);
    // No reserve by the announced count: a file that announces more words than it
    // holds ends at its last line.
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string_view word = lines.text();
        if (reading::fewestCells(word) > longestLine)
            lines.refuse(FileError::Expected::WordLetters, static_cast<std::int64_t>(longestLine));
        document.words.emplace_back(word);
    }
    return document;
}

namespace {

// grilpad's reading: the puzzle sizes of every grid, phrases cut to 255 characters.
OsmDocument parseGrilpadOsm(LineCursor& lines) {
    OsmDocument document = parseOsmLines(lines, OsmLimits{});
    if (document.processedPhrase.size() > kOsmMaxPhraseLength) document.processedPhrase.resize(kOsmMaxPhraseLength);
    if (document.typedPhrase.size() > kOsmMaxPhraseLength) document.typedPhrase.resize(kOsmMaxPhraseLength);
    return document;
}

}  // namespace

OsmReadResult parseOsm(std::string_view bytes) { return parseWholeFile(bytes, parseGrilpadOsm); }

OsmReadResult readOsmFile(const std::filesystem::path& path) {
    return readWholeFile(path, fileLimit::document, parseGrilpadOsm);
}

std::vector<std::string> osmLines(const OsmDocument& document) {
    std::vector<std::string> lines;
    lines.reserve(document.cells.size() * 2 + document.words.size() + 5);
    lines.push_back(std::to_string(document.columns));
    lines.push_back(std::to_string(document.rows));
    for (const OsmCell& cell : document.cells) {
        lines.push_back(cell.text);
        lines.push_back(std::to_string(cell.colour));
    }
    lines.push_back(document.processedPhrase);
    lines.push_back(document.typedPhrase);
    lines.push_back(std::to_string(document.words.size()));
    lines.insert(lines.end(), document.words.begin(), document.words.end());
    return lines;
}

WriteResult writeOsmFile(const std::filesystem::path& path, const OsmDocument& document) {
    if (!document.matchesSize())
        return refusedContent(path);
    // A line break inside a text would shift every later line of the file, and
    // the reader refuses every other control character.
    const bool controls = holdsControlCharacter(document.processedPhrase) ||
                          holdsControlCharacter(document.typedPhrase) ||
                          std::any_of(document.cells.begin(), document.cells.end(),
                                      [](const OsmCell& c) { return holdsControlCharacter(c.text); }) ||
                          std::any_of(document.words.begin(), document.words.end(),
                                      [](const std::string& w) { return holdsControlCharacter(w); });
    if (controls) return refusedContent(path);
    // Nothing the reader would refuse.
    const std::size_t longestLine = longestWord(document.columns, document.rows);
    for (const OsmCell& cell : document.cells)
        if (!isLetterCellText(cell.text, DigraphCase::anyCase)) return refusedContent(path);
    if (phraseMisfit(document.typedPhrase, document.columns, document.rows)) return refusedContent(path);
    for (const std::string& word : document.words)
        if (reading::fewestCells(word) > longestLine) return refusedContent(path);
    return writeLinesAtomic(path, osmLines(document));
}
