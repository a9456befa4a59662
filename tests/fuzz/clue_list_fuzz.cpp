// Clue files ("legendy.sav", and "krizleg.dat" stored scrambled): the same bytes read both ways.
// Every clue read has a word without ";", and neither the word nor the clue holds a line end (LF,
// CR LF or a CR alone) or another control character, so that each pair is written as one line;
// the clues written back read as the same list.

#include "stores/core/word_stores.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

namespace {

bool holdsControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; });
}

void checkClues(const StringPairList& clues, std::string_view bytes) {
    std::size_t count = 0;
    clues.forEachPair([&](const StringPairList::Node& pair) {
        ++count;
        fuzzCheck(!pair.key.empty() && pair.key.find(';') == std::string::npos && !holdsControl(pair.key),
                  "a clue's word is empty or holds a \";\" or a control character");
        fuzzCheck(!holdsControl(pair.value), "a clue holds a control character");
    });
    fuzzCheck(count <= storeLineCountOf(bytes), "more clues than lines were read");
}

}  // namespace

GRILPAD_FUZZ_TARGET {
    const std::string_view bytes = fuzzBytes(data, size);
    for (const bool scrambled : {false, true}) {
        const StringPairList clues = parseClueList(bytes, scrambled);
        checkClues(clues, bytes);
        fuzzCheck(parseClueList(writtenBytes(clueListLines(clues, scrambled)), scrambled) == clues,
                  scrambled ? "the written scrambled clue file reads as other clues"
                            : "the written clue file reads as other clues");
    }
    return 0;
}
