// The classic crossword's file (.kri): what reads is a crossword within the reader's limits that
// the writer can store, and the crossword written back reads as the same crossword.

#include "crossword/core/kri_file.h"
#include "document/core/document_kinds.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <variant>

namespace {

// A line break or another control character, which no line of a document holds.
bool holdsControl(std::string_view text) {
    // Bytes below 0x20 (tab, CR and LF among them) and DEL count as control characters. The cast
    // to unsigned char keeps bytes from 0x80 up, such as UTF-8 letters, from reading as negative
    // and so counting as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; });
}

// True only when no text of the crossword holds a control character and no cell has useAcross or
// useDown above 2. The texts checked are the two reserved texts, every cell's text, and the word
// and clue of every across and down row. A document that fails this was opened even though its
// lines could not be written back.
bool storable(const crossword::KriDocument& document) {
    const auto rowsStorable = [](const std::vector<crossword::ClueRow>& rows) {
        return std::none_of(rows.begin(), rows.end(), [](const crossword::ClueRow& row) {
            return holdsControl(row.word) || holdsControl(row.clue);
        });
    };
    return !holdsControl(document.reservedText1) && !holdsControl(document.reservedText2) &&
           std::none_of(document.cells.begin(), document.cells.end(),
                        [](const crossword::KriCell& cell) {
                            return holdsControl(cell.text) || cell.useAcross > 2 || cell.useDown > 2;
                        }) &&
           rowsStorable(document.across) && rowsStorable(document.down);
}

}  // namespace

// A refused input ends the run once its line and kind are checked. A crossword that reads must
// keep every reader limit below. It then goes out through kriLines as CR LF lines and must parse
// again equal to itself.
GRILPAD_FUZZ_TARGET {
    const std::string_view bytes = fuzzBytes(data, size);
    const ReadResult<crossword::KriDocument> read = crossword::parseKri(bytes);
    if (const auto* error = std::get_if<FileError>(&read)) {
        // None of the checks below apply to a refusal, so the run ends here without a round trip.
        checkRefusal(*error, bytes);
        return 0;
    }
    const crossword::KriDocument& document = std::get<crossword::KriDocument>(read);
    fuzzCheck(document.columns >= minGridSide && document.columns <= maxGridSide && document.rows >= minGridSide &&
                  document.rows <= maxGridSide,
              "a grid side outside 2..40 was read");
    fuzzCheck(document.cells.size() == static_cast<std::size_t>(document.columns * document.rows),
              "the cells do not match the grid size");
    fuzzCheck(document.reservedText1.size() <= crossword::kKriMaxReservedText &&
                  document.reservedText2.size() <= crossword::kKriMaxReservedText,
              "a reserved text longer than 255 characters was kept");
    fuzzCheck(static_cast<std::int64_t>(document.across.size()) <= crossword::kKriMaxClueRows &&
                  static_cast<std::int64_t>(document.down.size()) <= crossword::kKriMaxClueRows,
              "more clue rows than a grid can have were read");
    fuzzCheck(storable(document), "a crossword opened that the writer cannot store");
    fuzzCheck(std::all_of(document.cells.begin(), document.cells.end(),
                          [](const crossword::KriCell& cell) {
                              // Cell texts are held to the lower-case-only rule here, while the
                              // .osm target accepts any case.
                              return isLetterCellText(cell.text, DigraphCase::lowerOnly);
                          }),
              "a cell text no grid cell can hold was read");

    const ReadResult<crossword::KriDocument> again = crossword::parseKri(writtenBytes(crossword::kriLines(document)));
    const auto* reread = std::get_if<crossword::KriDocument>(&again);
    fuzzCheck(reread != nullptr, "the written crossword does not read again");
    fuzzCheck(*reread == document, "the written crossword reads as another crossword");
    return 0;
}
