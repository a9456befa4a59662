/*
 * Reads and writes the .kri crossword file as a flat sequence of lines. parseKriLines takes values
 * from a LineCursor in exactly the order kriLines pushes them, so a field added or moved must
 * change in both. readClueGrid and writeClueGrid are the matching pair for each clue grid. Before
 * writing, storable refuses a document the reader could not read back as it stands, and only then
 * does writeLinesAtomic replace the file.
 */
#include "crossword/core/kri_file.h"

#include "document/core/document_kinds.h"


namespace crossword {

namespace {

std::vector<ClueRow> readClueGrid(LineCursor& lines) {
    // The writer counts one row at least (an empty grid is one empty row),
    // so a count below 1 is a fault of its own line.
    const std::int64_t count = lines.number(1, kKriMaxClueRows);
    std::vector<ClueRow> rows;
    // The loop runs count + 1 times. With a count of 2 it reads records 0, 1 and 2 and keeps only
    // 0 and 1; record 2 is the spare one that writeClueGrid appends.
    for (std::int64_t k = 0; k <= count; ++k) {  // the last record is the spare one
        ClueRow row;
        row.word = lines.text();
        row.clue = lines.text();
        row.line = static_cast<int>(lines.number(INT32_MIN, INT32_MAX));
        row.ordinal = static_cast<int>(lines.number(INT32_MIN, INT32_MAX));
        if (k < count) rows.push_back(std::move(row));
    }
    // A grid without words is one empty row.
    if (rows.size() == 1 && rows.front().word.empty()) rows.clear();
    return rows;
}

KriDocument parseKriLines(LineCursor& lines) {
    KriDocument document;
    // Columns come before rows, and resize must run before the cell loop so that cells has one
    // entry per stored cell record.
    const int columns = static_cast<int>(lines.number(minGridSide, maxGridSide));
    const int rows = static_cast<int>(lines.number(minGridSide, maxGridSide));
    document.resize(columns, rows);
    for (KriCell& cell : document.cells) {
        cell.text = readLetterCell(lines, DigraphCase::lowerOnly);
        cell.colour = static_cast<std::int32_t>(lines.number(INT32_MIN, INT32_MAX));
        // A yes-or-no line other than "TRUE" or "FALSE" reads as no.
        cell.bottomBar = lines.boolean(false);
        cell.rightBar = lines.boolean(false);
    }
    document.reservedText1 = lines.text().substr(0, kKriMaxReservedText);
    document.reservedText2 = lines.text().substr(0, kKriMaxReservedText);
    document.finished = lines.boolean(false);
    document.legendMode = lines.boolean(false);
    document.across = readClueGrid(lines);
    document.down = readClueGrid(lines);
    // The letter uses come in a second pass over the cells, after both clue grids, matching the
    // tail that kriLines writes.
    for (KriCell& cell : document.cells) {
        cell.useAcross = static_cast<std::uint8_t>(lines.number(0, 2));
        cell.useDown = static_cast<std::uint8_t>(lines.number(0, 2));
    }
    return document;
}

void writeClueGrid(std::vector<std::string>& lines, const std::vector<ClueRow>& rows) {
    // A grid without words is one empty row; the spare record follows the last row.
    static const std::vector<ClueRow> emptyGrid(1);
    // For example, an empty grid writes the count "1", one record of "", "", "0", "0", and then
    // the spare record; the reader keeps that one row and then clears it.
    const std::vector<ClueRow>& written = rows.empty() ? emptyGrid : rows;
    lines.push_back(std::to_string(written.size()));
    for (const ClueRow& row : written) {
        lines.push_back(row.word);
        lines.push_back(row.clue);
        lines.push_back(std::to_string(row.line));
        lines.push_back(std::to_string(row.ordinal));
    }
    // The spare record is always written, and readClueGrid reads it and discards it.
    lines.insert(lines.end(), {"", "", "0", "0"});
}

bool storable(const KriDocument& document) {
    if (!document.matchesSize())
        return false;
    if (holdsControlCharacter(document.reservedText1) || holdsControlCharacter(document.reservedText2)) return false;
    for (const KriCell& cell : document.cells)
        if (!isLetterCellText(cell.text, DigraphCase::lowerOnly) || holdsControlCharacter(cell.text) ||
            cell.useAcross > 2 || cell.useDown > 2)
            return false;
    for (const auto* grid : {&document.across, &document.down}) {
        // This matches the reader's bound: a larger grid would write a count that lines.number
        // refuses.
        if (static_cast<std::int64_t>(grid->size()) > kKriMaxClueRows) return false;
        for (const ClueRow& row : *grid)
            if (holdsControlCharacter(row.word) || holdsControlCharacter(row.clue)) return false;
    }
    return true;
}

}  // namespace

ReadResult<KriDocument> parseKri(std::string_view bytes) { return parseWholeFile(bytes, parseKriLines); }

ReadResult<KriDocument> readKriFile(const std::filesystem::path& path) {
    return readWholeFile(path, fileLimit::document, parseKriLines);
}

std::vector<std::string> kriLines(const KriDocument& document) {
    std::vector<std::string> lines;
    // This is an estimate: six lines per cell (four in the first pass and two in the last) and
    // four per clue row.
    lines.reserve(document.cells.size() * 6 + (document.across.size() + document.down.size()) * 4 + 20);
    lines.push_back(std::to_string(document.columns));
    lines.push_back(std::to_string(document.rows));
    for (const KriCell& cell : document.cells) {
        lines.push_back(cell.text);
        lines.push_back(std::to_string(cell.colour));
        lines.push_back(cell.bottomBar ? "TRUE" : "FALSE");
        lines.push_back(cell.rightBar ? "TRUE" : "FALSE");
    }
    lines.push_back(document.reservedText1);
    lines.push_back(document.reservedText2);
    lines.push_back(document.finished ? "TRUE" : "FALSE");
    lines.push_back(document.legendMode ? "TRUE" : "FALSE");
    writeClueGrid(lines, document.across);
    writeClueGrid(lines, document.down);
    for (const KriCell& cell : document.cells) {
        lines.push_back(std::to_string(cell.useAcross));
        lines.push_back(std::to_string(cell.useDown));
    }
    return lines;
}

WriteResult writeKriFile(const std::filesystem::path& path, const KriDocument& document) {
    // The document is refused before anything is written, so the existing file stays untouched.
    if (!storable(document)) return refusedContent(path);
    return writeLinesAtomic(path, kriLines(document));
}

}  // namespace crossword
