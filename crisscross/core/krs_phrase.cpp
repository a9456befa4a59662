/*
 * Turns a secret phrase into digits under a ten-entry digit table. assignDigitsToLetters builds
 * the automatic table from the phrase's distinct letters. encodeTajenka and phraseCellDigits spell
 * the phrase through a table, and recodedPhraseCell carries one cell's digit across a table
 * change. Each of the spelling and table functions walks the phrase with phraseLetters, where the
 * joined letter arrives as chPlaceholder, and tableEntryOf turns it into the "ch" the table
 * stores. A letter and a table entry match only when the two strings are exactly equal.
 */
#include "crisscross/core/krs_phrase.h"

#include "document/core/phrase_letters.h"
#include "platform/core/czech.h"

#include <algorithm>

namespace {

// A letter of the phrase as the table writes it.
std::string tableEntryOf(char letter, bool chAsOneLetter) {
    if (chAsOneLetter && letter == chPlaceholder) return "ch";
    return std::string(1, letter);
}

}  // namespace

std::optional<DigitTable> assignDigitsToLetters(std::string_view secretPhrase, bool chAsOneLetter) {
    std::string slots;  // the distinct letters in the order of their first appearance
    for (const char letter : phraseLetters(secretPhrase, chAsOneLetter)) {
        if (slots.find(letter) != std::string::npos) continue;
        // Repeats are skipped before the limit is checked, so "ababab" takes two slots; only an
        // eleventh distinct letter ends the search with no table.
        if (slots.size() == krs::digitCount) return std::nullopt;
        slots += letter;
    }
    DigitTable table;
    for (std::size_t digit = 0; digit < table.size(); ++digit)
        table[digit] = digit < slots.size() ? tableEntryOf(slots[digit], chAsOneLetter) : std::string(" ");
    return table;
}

std::string encodeTajenka(std::string_view secretPhrase, const DigitTable& table, bool chAsOneLetter) {
    std::string coded;
    for (const char letter : phraseLetters(secretPhrase, chAsOneLetter)) {
        const std::string entry = tableEntryOf(letter, chAsOneLetter);
        for (std::size_t digit = 0; digit < table.size(); ++digit)
            if (table[digit] == entry) coded += static_cast<char>('0' + digit);
        // The check runs after a whole letter, so that letter's digits can pass 255; the resize
        // below trims the excess.
        if (coded.size() >= krs::maxTextLength) break;
    }
    if (coded.size() > krs::maxTextLength) coded.resize(krs::maxTextLength);
    return coded;
}

std::string phraseCellDigits(std::string_view secretPhrase, const DigitTable& table, bool chAsOneLetter) {
    std::string digits;
    for (const char letter : phraseLetters(secretPhrase, chAsOneLetter)) {
        const auto at = std::find(table.begin(), table.end(), tableEntryOf(letter, chAsOneLetter));
        if (at != table.end()) digits += static_cast<char>('0' + (at - table.begin()));
        if (digits.size() == krs::maxTextLength) break;
    }
    return digits;
}

std::string recodedPhraseCell(std::string_view text, const DigitTable& before, const DigitTable& after) {
    // Anything but exactly one digit, such as empty, "@" or several digits, passes through
    // unchanged.
    if (text.size() != 1 || !allDigits(text)) return std::string(text);
    // The index is 0 to 9 because the text was just checked to be one digit.
    const std::string& letter = before[static_cast<std::size_t>(text[0] - '0')];
    // An old entry that digitInUse rejects, a blank for example, empties the cell.
    if (!digitInUse(letter)) return {};
    const auto at = std::find(after.begin(), after.end(), letter);
    return at == after.end() ? std::string() : std::string(1, static_cast<char>('0' + (at - after.begin())));
}

bool phraseFitsDigits(std::string_view secretPhrase) {
    // The smaller count decides: "chc h" has three distinct letters with "ch" joined (ch, c, h)
    // but only two split (c, h).
    return std::min(distinctPhraseLetters(secretPhrase, false), distinctPhraseLetters(secretPhrase, true)) <=
           krs::digitCount;
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
