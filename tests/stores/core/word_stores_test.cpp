/*
 * Checks the word and clue stores kept in the program folder. These are the choice lists
 * osmslov.sav and krislov.sav, the user words slovausr.slv, the scrambled built-in words kriz.dat,
 * dictionaries named in the choice lists with a .slv ending, the user clues legendy.sav and the
 * scrambled built-in clues krizleg.dat. Choice lists must be loaded before loadCrosswordWords or
 * loadSlvDictionary, which read the names in them. saveLegends writes only after legendsLoaded is
 * set, so tests that expect it to write set the flag after loadLegends. The tests also cover line
 * ends, control characters, sorting, size limits, names leading outside the folder, and saves from
 * two instances that run at the same time.
 */
#include "stores/core/word_stores.h"

#include "platform/core/textfile.h"
#include "stores/core/clue_index.h"
#include "support/core/big_files.h"
#include "support/core/child_process.h"
#include "support/core/cp1250_text.h"
#include "support/core/program_folder.h"
#include "tests/frame/core/frame_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Returns a scrambled copy instead of changing the argument in place.
std::string scrambled(std::string line) {
    scrambleLine(line);
    return line;
}

// A file of CR LF lines, each line given in UTF-8 and stored in Windows-1250.
std::string crlf(const Words& utf8Lines, bool scramble = false) {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += (scramble ? scrambled(cp(line)) : cp(line)) + "\r\n";
    return bytes;
}

Words cpWords(const Words& utf8) {
    Words words;
    for (const std::string& w : utf8) words.push_back(cp(w));
    return words;
}

// Hands resetWordStores to ProgramFolderTest, which gives the global stores these tests fill a way
// to be cleared.
class WordStores : public ProgramFolderTest {
protected:
    WordStores() : ProgramFolderTest(resetWordStores) {}
};

// For every one of the 256 byte values, scrambling undoes decoding and decoding undoes scrambling,
// so both are the same permutation one way and the other. Exactly 30 bytes are moved by it.
TEST(Substitution, IsAPermutationOfThirtyCharactersThatScrambleUndoes) {
    int changed = 0;
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        std::string decoded = one;
        decodeLine(decoded);
        changed += decoded != one;
        EXPECT_EQ(scrambled(decoded), one) << c;
        std::string back = scrambled(one);
        decodeLine(back);
        EXPECT_EQ(back, one) << c;
    }
    EXPECT_EQ(changed, 30);
}

// Each listed letter must change when scrambled. In a whole clue line, "pes" no longer appears,
// yet decoding gives back every byte, including the semicolon and spaces.
TEST(Substitution, HidesEveryVowelAndTheCommonestConsonants) {
    for (char c : cp("aeiouyáéíýěůntsrlkvdpm")) {
        const std::string plain(1, c);
        EXPECT_NE(scrambled(plain), plain) << cp1250::cp1250ToUtf8(plain);
    }
    std::string line = scrambled(cp("pes;domácí zvíře; přítel člověka"));
    EXPECT_EQ(line.find("pes"), std::string::npos);
    decodeLine(line);
    EXPECT_EQ(line, cp("pes;domácí zvíře; přítel člověka"));
}

// Worked readings: blank lines are dropped, a lone LF and a last line without an end are read, a
// missing file gives an empty table, 1500 names are all kept, and a 300-byte name is cut to 255
// bytes.
TEST_F(WordStores, ChoiceFilesLoadTheirNonEmptyLines) {
    std::string many;
    Words manyNames;
    for (int i = 0; i < 1500; ++i) {
        manyNames.push_back("d" + std::to_string(i));
        many += manyNames.back() + "\r\n";
    }
    struct Case {
        const char* name;
        std::optional<std::string> content;  // nothing: no file
        Words expected;
    };
    const Case cases[] = {
        {"empty line between", std::string("A\r\n\r\nB\r\n"), {"A", "B"}},
        {"LF and no last line end", std::string("A\nB"), {"A", "B"}},
        {"missing file", std::nullopt, {}},
        {"more than 1000 names", many, manyNames},
        {"long name cut", std::string(300, 'x') + "\r\n", {std::string(255, 'x')}},
    };
    struct File {
        const char* name;
        std::function<void()> load;
        DictionaryNameTable& table;
    };
    const File files[] = {{"osmslov.sav", [] { loadOsmDictionarySelection(); }, wordSearchDictionaryNames},
                          {"krislov.sav", [] { loadDictionaryList(); }, crosswordDictionaryNames}};
    for (const File& file : files) {
        for (const Case& c : cases) {
            fs::remove(folder / file.name);
            if (c.content) folder.write(file.name, *c.content);
            // Filling the table with "old" first shows that loading replaces it, and that a
            // missing file empties it.
            file.table = {"old"};
            file.load();
            EXPECT_EQ(file.table, c.expected) << file.name << ": " << c.name;
        }
    }
}

// Saving writes the names in table order, one per CR LF line, converted to Windows-1250; saving
// into a folder that does not exist returns false.
TEST_F(WordStores, ChoiceFilesAreWrittenInTableOrder) {
    wordSearchDictionaryNames = {"cestina", cp("příroda")};
    crosswordDictionaryNames = {"b", "a"};
    ASSERT_TRUE(saveOsmDictionarySelection());
    ASSERT_TRUE(saveDictionaryList());
    EXPECT_EQ(folder.read("osmslov.sav"), crlf({"cestina", "příroda"}));
    EXPECT_EQ(folder.read("krislov.sav"), "b\r\na\r\n");

    EXPECT_FALSE(saveOsmDictionarySelection(folder / "missing"));
    EXPECT_FALSE(saveDictionaryList(folder / "missing"));
}

// krislov.sav alone picks the crossword dictionaries: "missing" is skipped, "C" is found as C.SLV,
// and osmslov.sav naming B does not matter here. Blank lines in every source are dropped, and
// dictionary words keep file order.
TEST_F(WordStores, CrosswordWordsComeFromTheirThreeSources) {
    folder.write("slovausr.slv", crlf({"mrak", "", "déšť"}));
    folder.write("kriz.dat", crlf({"kočka", "", "pes"}, true));
    folder.write("A.slv", crlf({"a1", "a2"}));
    folder.write("B.slv", "b1\n\nb2");
    folder.write("C.SLV", crlf({"c1"}));
    folder.write("krislov.sav", "A\r\n\r\nmissing\r\nB\r\nC\r\n");
    folder.write("osmslov.sav", "B\r\n");

    loadDictionaryList();
    loadCrosswordWords();

    EXPECT_EQ(walkKeys(userWords), cpWords({"mrak", "déšť"}));
    EXPECT_EQ(walkKeys(builtinWords), cpWords({"kočka", "pes"}));
    EXPECT_EQ(walkKeys(dictionaryWords), (Words{"a1", "a2", "b1", "b2", "c1"}));
}

// A store line ends at an LF, a CR LF or a CR alone, and no word of a store
// holds a control character, however the file came: a word holding one is
// skipped, a clue's become blanks. What a run holds in memory is written one
// record a line, and reads again as it was written.
TEST_F(WordStores, EveryStoreLineIsOneWordWithoutControlCharactersWhateverItsLineEnds) {
    // A CR alone ends a line here, as in several of the other files.
    folder.write("slovausr.slv", "kocour\rpes\rmys\r");
    // The middle word of kriz.dat holds a tab, so it is skipped, while a clue holding one is kept
    // with the tab turned into a blank.
    folder.write("kriz.dat", scrambled("les") + "\r" + scrambled("v\tlk") + "\r\n" + scrambled("rys"));
    folder.write("krislov.sav", "A\rB\r");
    folder.write("osmslov.sav", "A\rB");
    folder.write("A.slv", "a\x01" "b\rkos\r\n\x7f\n");
    folder.write("B.slv", cp("drak\nžába\tx\r"));
    folder.write("legendy.sav", cp("pes;domácí\tzvíře\rp\x7f" "es;nic\rkos;pták\r\n\x01;x\r"));
    folder.write("krizleg.dat", scrambled(cp("lev;šelma")) + "\r" + scrambled("o\x1b;x") + "\r");

    loadOsmDictionarySelection();
    loadDictionaryList();
    loadCrosswordWords();
    loadSlvDictionary();
    // Words with control characters are gone ("a\x01b", "p\x7fes", "o\x1b"), while the tab in the
    // clue "domácí\tzvíře" became a space.
    ASSERT_FALSE(loadLegends().failed());
    legendsLoaded = true;
    EXPECT_EQ(walkKeys(userWords), (Words{"kocour", "pes", "mys"}));
    EXPECT_EQ(walkKeys(builtinWords), (Words{"les", "rys"}));
    EXPECT_EQ(walkKeys(dictionaryWords), (Words{"kos", "drak"}));
    EXPECT_EQ(wordSearchWords, (Words{"drak", "kos"}));
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(walkPairs(userLegends), (Pairs{{"pes", cp("domácí zvíře")}, {"kos", cp("pták")}}));
    EXPECT_EQ(walkPairs(builtinLegends), (Pairs{{"lev", cp("šelma")}}));

    // A clue pasted over two lines, remembered as the crossword's finishing
    // does; a word with a line end and a clue with one that reached the
    // stores in memory all the same.
    clueIndex(userLegends).remember(cp("abbéů"), "pes\nkocka");
    clueIndex(userLegends).remember("p\ros", "nic");
    userLegends.addPair("vlk", cp("šelma\r\nlesní"));
    userLegends.addPair("x\ny", "z");
    userWords.addKey("a\nb");
    userWords.addKey("tur");
    ASSERT_TRUE(saveUserDictionary());
    ASSERT_TRUE(saveLegends());
    EXPECT_EQ(folder.read("slovausr.slv"), crlf({"kocour", "pes", "mys", "tur"}));
    EXPECT_EQ(folder.read("legendy.sav"),
              crlf({"pes;domácí zvíře", "kos;pták", "abbéů;pes kocka", "vlk;šelma  lesní"}));
}

// d.slv matches exactly and wins over d.SLV. For e, neither matches, and "e.SLV" sorts before
// "e.Slv" because 'L' is a smaller byte than 'l', so the upper-case file is read.
TEST_F(WordStores, AnExactDictionaryNameWinsOverOtherSpellingsOfItsEnding) {
    folder.write("d.SLV", "upper\r\n");
    folder.write("d.slv", "lower\r\n");
    folder.write("e.Slv", "mixed\r\n");
    folder.write("e.SLV", "upper\r\n");
    crosswordDictionaryNames = {"d", "e"};
    loadCrosswordWords();
    // Of two endings in other case, the smaller file name is taken.
    EXPECT_EQ(walkKeys(dictionaryWords), (Words{"lower", "upper"}));
}

// Missing user, built-in and named dictionary files all leave their stores empty instead of
// failing.
TEST_F(WordStores, MissingFilesLeaveTheStoresEmpty) {
    crosswordDictionaryNames = {"nothing"};
    wordSearchDictionaryNames = {"nothing"};
    loadCrosswordWords();
    loadSlvDictionary();
    EXPECT_TRUE(walkKeys(userWords).empty());
    EXPECT_TRUE(walkKeys(builtinWords).empty());
    EXPECT_TRUE(walkKeys(dictionaryWords).empty());
    EXPECT_TRUE(wordSearchWords.empty());
}

// The expected order puts "čáp" after "cesta" and "chata" after "hrad", and compares without case.
// Words equal apart from case become one, spelled as first read: "Pes" from the first file. "pas"
// and "pás" stay two words.
TEST_F(WordStores, WordSearchWordsAreSortedAndKeepTheFirstSpellingRead) {
    folder.write("prvni.slv", crlf({"Pes", "hrad", "chata", "", "čáp", "cesta", "hrad"}));
    folder.write("druhy.slv", crlf({"pes", "ivan", "PES", "ŽÁBA", "pás", "pas", "CHATA"}));
    folder.write("osmslov.sav", "prvni\r\ndruhy\r\n");
    loadOsmDictionarySelection();
    loadSlvDictionary();
    EXPECT_EQ(wordSearchWords, cpWords({"cesta", "čáp", "hrad", "chata", "ivan", "pas", "pás", "Pes", "ŽÁBA"}));

    // Read the other way round, the other spellings are kept.
    wordSearchDictionaryNames = {"druhy", "prvni"};
    loadSlvDictionary();
    EXPECT_EQ(wordSearchWords, cpWords({"cesta", "čáp", "hrad", "CHATA", "ivan", "pas", "pás", "pes", "ŽÁBA"}));

    // Many words, so that the order of equal words rests on the sort itself.
    std::string upper, lower;
    Words expected;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'e'; ++b) {
            const std::string word{'K', a, b};
            upper = word + "\r\n" + upper;
            lower += std::string{'k', a, b} + "\r\n";
            expected.push_back(word);
        }
    folder.write("velka.slv", upper);
    folder.write("mala.slv", lower);
    wordSearchDictionaryNames = {"velka", "mala"};
    loadSlvDictionary();
    EXPECT_EQ(wordSearchWords, expected);
}

// A clue line splits at its first semicolon only, so a clue may hold its own, and "hrad;" gives an
// empty clue. Saving the unchanged store reproduces the file byte for byte.
TEST_F(WordStores, ClueWithItsOwnSemicolonRoundTripsByteForByte) {
    const std::string file = crlf({"pes;domácí zvíře; přítel člověka", "kos;pták", "hrad;"});
    folder.write("legendy.sav", file);
    folder.write("krizleg.dat", crlf({"pes;štěkající zvíře"}, true));

    EXPECT_FALSE(loadLegends().failed());
    legendsLoaded = true;
    ASSERT_NE(userLegends.find("pes"), nullptr);
    EXPECT_EQ(userLegends.find("pes")->value, cp("domácí zvíře; přítel člověka"));
    EXPECT_EQ(builtinLegends.find("pes")->value, cp("štěkající zvíře"));
    EXPECT_EQ(userLegends.find("hrad")->value, "");

    fs::remove(folder / "legendy.sav");
    ASSERT_TRUE(saveLegends());
    EXPECT_EQ(folder.read("legendy.sav"), file);
}

// An empty line, a line without a semicolon and a line without a word are skipped on loading, and
// the later "kos;pták" still loads. They are not written back when saving.
TEST_F(WordStores, BrokenClueLinesNeitherHideLaterCluesNorShortenTheSavedFile) {
    folder.write("legendy.sav", crlf({"pes;zvíře", "", "bez středníku", ";bez slova", "kos;pták"}));
    folder.write("krizleg.dat", crlf({"", "nic", "les;stromy"}, true));
    loadLegends();
    legendsLoaded = true;
    EXPECT_EQ(walkPairs(builtinLegends), (std::vector<std::pair<std::string, std::string>>{{"les", "stromy"}}));

    // Searches made by the clue features leave nothing behind in the saved file.
    userLegends.find("neznámé");
    userLegends.addPair("vlk", cp("šelma"));
    userLegends.find("x");
    ASSERT_TRUE(saveLegends());
    EXPECT_EQ(folder.read("legendy.sav"), crlf({"pes;zvíře", "kos;pták", "vlk;šelma"}));
}

// failed() is true whenever either file is not Read. Only an unreadable user file stops the save
// at exit, and then the folder standing under its name is left in place.
TEST_F(WordStores, EachClueFileIsReadWhateverHappenedToTheOther) {
    struct Case {
        const char* name;
        int user;     // 0 missing, 1 present, 2 unreadable (a folder of that name)
        bool builtin;
        ClueFile userState, builtinState;
        bool failed;
    };
    const Case cases[] = {
        {"both there", 1, true, ClueFile::Read, ClueFile::Read, false},
        {"first run without user clues", 0, true, ClueFile::Missing, ClueFile::Read, true},
        {"user clues unreadable", 2, true, ClueFile::Unreadable, ClueFile::Read, true},
        {"built-in clues missing", 1, false, ClueFile::Read, ClueFile::Missing, true},
        {"neither", 0, false, ClueFile::Missing, ClueFile::Missing, true},
    };
    for (const Case& c : cases) {
        TempFolder run;
        if (c.user == 1) run.write("legendy.sav", crlf({"kos;pták"}));
        if (c.user == 2) fs::create_directory(run / "legendy.sav");
        if (c.builtin) run.write("krizleg.dat", crlf({"pes;zvíře"}, true));

        const LegendLoadResult result = loadLegends(run.path());
        EXPECT_EQ(result.user, c.userState) << c.name;
        EXPECT_EQ(result.builtin, c.builtinState) << c.name;
        EXPECT_EQ(result.failed(), c.failed) << c.name;
        EXPECT_EQ(userLegends.find("kos") != nullptr, c.user == 1) << c.name;
        EXPECT_EQ(builtinLegends.find("pes") != nullptr, c.builtin) << c.name;

        // What the exit then does with "legendy.sav".
        legendsLoaded = true;
        userLegends.addPair("vlk", cp("šelma"));
        EXPECT_EQ(static_cast<bool>(saveLegends(run.path())), c.user != 2) << c.name;
        if (c.user == 2) EXPECT_TRUE(fs::is_directory(run / "legendy.sav")) << c.name;
        else EXPECT_EQ(run.read("legendy.sav"), crlf(c.user == 1 ? Words{"kos;pták", "vlk;šelma"} : Words{"vlk;šelma"}))
                 << c.name;
    }
}

// Without legendsLoaded, saveLegends reports success but neither rewrites an odd file nor creates
// a missing one.
TEST_F(WordStores, ARunWithoutCluesLeavesTheUserClueFileUntouched) {
    const std::string odd = "pes;zvíře\n\nno semicolon\r\n";
    folder.write("legendy.sav", odd);
    EXPECT_TRUE(saveLegends());
    EXPECT_EQ(folder.read("legendy.sav"), odd);

    TempFolder empty;
    EXPECT_TRUE(saveLegends(empty.path()));
    EXPECT_FALSE(fs::exists(empty / "legendy.sav"));
}

// The saved order is file order, then words in the order added; a find for an unknown word adds
// nothing.
TEST_F(WordStores, UserWordsAreWrittenBackInWalkOrder) {
    folder.write("slovausr.slv", crlf({"mrak", "", "déšť"}));
    loadCrosswordWords();
    userWords.find("neznámé");
    userWords.addKey(cp("žirafa"));
    ASSERT_TRUE(saveUserDictionary());
    EXPECT_EQ(folder.read("slovausr.slv"), crlf({"mrak", "déšť", "žirafa"}));

    EXPECT_FALSE(saveUserDictionary(folder / "missing"));
}

// A folder under the user word file's name makes it unreadable, so the save refuses rather than
// replacing it. A folder under kriz.dat's name leaves the built-in words empty.
TEST_F(WordStores, AnUnreadableUserWordFileIsNotReplaced) {
    fs::create_directory(folder / "slovausr.slv");
    fs::create_directory(folder / "kriz.dat");
    folder.write("kriz.dat/inside", "x");
    loadCrosswordWords();
    userWords.addKey("nove");
    EXPECT_FALSE(saveUserDictionary());
    EXPECT_TRUE(fs::is_directory(folder / "slovausr.slv"));
    EXPECT_TRUE(walkKeys(builtinWords).empty());

    // A missing file is normal: it is created at exit.
    resetWordStores();
    fs::remove(folder / "slovausr.slv");
    loadCrosswordWords();
    userWords.addKey("nove");
    EXPECT_TRUE(saveUserDictionary());
    EXPECT_EQ(folder.read("slovausr.slv"), "nove\r\n");
}

// What one run of the program does to the user stores before it exits.
struct UserRun {
    Words words;                                         // added to the user's words
    std::vector<std::pair<std::string, std::string>> clues;  // remembered (word, clue)
};

// A run of the program on the folder: reads the user stores, does what `run`
// says as the windows do, and does not exit yet.
void startRun(const fs::path& folder, const UserRun& run) {
    // Clears all stores first, as a freshly started program has them, then loads only the user
    // stores of this folder.
    resetWordStores();
    loadCrosswordWords(folder);
    loadLegends(folder);
    legendsLoaded = true;
    for (const std::string& word : run.words) userWords.addKey(cp(word));
    for (const auto& [word, clue] : run.clues) clueIndex(userLegends).remember(cp(word), cp(clue));
}

// Words are saved first; if that fails, the clues are not saved at all.
bool exitRun(const fs::path& folder) { return saveUserDictionary(folder) && saveLegends(folder); }

// The other instance loads after this one, in a forked child, and saves first. The files after
// both show its new words and clues kept. A word added by both is written once, and for a clue
// changed by both, "vlk", the instance that exits last wins. Existing lines come first, then the
// other's additions, then this run's.
TEST_F(WordStores, InstancesThatRunTogetherKeepEachOthersWordsAndClues) {
    struct Case {
        const char* name;
        std::optional<std::string> words, clues;  // the files at the start (nothing: none)
        std::optional<UserRun> other;             // another instance that starts after this one and exits first
        UserRun mine;
        std::string wordsAfter, cluesAfter;
    };
    const Case cases[] = {
        {"alone", "mrak\n\ndéšť", "pes;zvíře\nkos;pták\n", std::nullopt,
         {{"žirafa"}, {{"pes", "přítel člověka"}, {"vlk", "šelma"}}},
         "mrak\r\ndéšť\r\nžirafa\r\n", "pes;přítel člověka\r\nkos;pták\r\nvlk;šelma\r\n"},
        {"both add words", "mrak\r\n", std::nullopt, UserRun{{"kos"}, {}}, {{"žirafa"}, {}},
         "mrak\r\nkos\r\nžirafa\r\n", ""},
        {"both add the same word", "mrak\r\n", std::nullopt, UserRun{{"kos", "lev"}, {}}, {{"kos"}, {}},
         "mrak\r\nkos\r\nlev\r\n", ""},
        {"neither had a file", std::nullopt, std::nullopt, UserRun{{"kos"}, {{"kos", "pták"}}},
         {{"žirafa"}, {{"vlk", "šelma"}}}, "kos\r\nžirafa\r\n", "kos;pták\r\nvlk;šelma\r\n"},
        {"each changes other clues", "", "pes;zvíře\r\nkos;pták\r\n",
         UserRun{{}, {{"kos", "černý pták"}, {"lev", "král zvířat"}, {"vlk", "les"}}},
         {{}, {{"pes", "přítel člověka"}, {"vlk", "šelma"}}}, "",
         "pes;přítel člověka\r\nkos;černý pták\r\nlev;král zvířat\r\nvlk;šelma\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder run;
        if (c.words) run.write("slovausr.slv", cp(*c.words));
        if (c.clues) run.write("legendy.sav", cp(*c.clues));
        startRun(run.path(), c.mine);
        // The lines of this run's own stores, as a run alone has always written them.
        LineWriter aloneWords, aloneClues;
        // What this run would write if it were alone, taken before any other instance touches the
        // files.
        for (const std::string& line : wordListLines(userWords, false)) aloneWords.line(line);
        for (const std::string& line : clueListLines(userLegends, false)) aloneClues.line(line);
        if (c.other) {
            // inChild runs the other instance in a forked process, so its global stores do not
            // disturb this run's; an empty string means it saved.
            EXPECT_EQ(inChild([&]() -> std::string {
                          startRun(run.path(), *c.other);
                          return exitRun(run.path()) ? "" : "the other instance could not write its stores";
                      }),
                      "");
        }
        ASSERT_TRUE(exitRun(run.path()));
        EXPECT_EQ(run.read("slovausr.slv"), cp(c.wordsAfter));
        EXPECT_EQ(run.read("legendy.sav"), cp(c.cluesAfter));
        if (!c.other) {
            EXPECT_EQ(run.read("slovausr.slv"), aloneWords.bytes());
            EXPECT_EQ(run.read("legendy.sav"), aloneClues.bytes());
        }
    }
}

// A sparse 3 GiB dictionary and 100 MiB of line ends are skipped as over the limit. Peak memory
// rising by less than 16 MiB shows their sizes were never allocated.
TEST_F(WordStores, DictionariesOverTheLimitAreSkippedWithoutTakingTheirSize) {
    makeSparseFile(folder / "huge.slv", 3ull << 30);
    makeRepeatedFile(folder / "ends.slv", '\n', 100ull << 20);
    folder.write("small.slv", crlf({"pes", "kos"}));
    folder.write("osmslov.sav", "huge\r\nends\r\nsmall\r\n");
    folder.write("krislov.sav", "huge\r\nends\r\nsmall\r\n");
    const std::uint64_t rise = peakMemoryRise([] {
        loadOsmDictionarySelection();
        loadSlvDictionary();
        loadDictionaryList();
        loadCrosswordWords();
    });
    EXPECT_EQ(wordSearchWords, (Words{"kos", "pes"}));
    EXPECT_EQ(walkKeys(dictionaryWords), (Words{"pes", "kos"}));
    EXPECT_LT(rise, 16u << 20) << "peak memory rose by " << rise << " bytes";
}

// 48 Mi empty lines then one word. The bound is 8 bytes per line end, 384 MiB, half of what a
// table at 16 bytes a line would take.
TEST_F(WordStores, ADictionaryOfManyLinesLoadsWithoutATableOfThem) {
    constexpr std::uint64_t lineEnds = 48ull << 20;
    makeRepeatedFile(folder / "ends.slv", '\n', lineEnds);
    std::ofstream(folder / "ends.slv", std::ios::binary | std::ios::app) << "konec\r\n";
    wordSearchDictionaryNames = {"ends"};
    const std::uint64_t rise = peakMemoryRise([] { loadSlvDictionary(); });
    EXPECT_EQ(wordSearchWords, Words{"konec"});
    // A table of the lines would take 16 bytes a line.
    EXPECT_LT(rise, lineEnds * 8) << "peak memory rose by " << rise << " bytes";
}

// One byte over fileLimit::wordStore makes both user files unreadable. Both saves then fail and
// the files keep their size.
TEST_F(WordStores, UserFilesOverTheLimitAreUnreadableAndKeptAtExit) {
    const std::uint64_t size = fileLimit::wordStore + 1;
    makeSparseFile(folder / "slovausr.slv", size);
    makeSparseFile(folder / "legendy.sav", size);
    loadCrosswordWords();
    EXPECT_EQ(loadLegends().user, ClueFile::Unreadable);
    legendsLoaded = true;
    userWords.addKey("nove");
    userLegends.addPair("vlk", cp("šelma"));
    EXPECT_FALSE(saveUserDictionary());
    EXPECT_FALSE(saveLegends());
    EXPECT_EQ(fs::file_size(folder / "slovausr.slv"), size);
    EXPECT_EQ(fs::file_size(folder / "legendy.sav"), size);
}

// Names in the choice files are plain names of files in the program folder:
// none leads to a file elsewhere, however it is written.
TEST_F(WordStores, DictionaryNamesLeadNowhereOutsideTheProgramFolder) {
    TempFolder run;
    const fs::path program = run / "program";
    run.write("x.slv", "venku\r\n");
    run.write("abs.slv", "absolutne\r\n");
    run.write("program/a/b.slv", "podslozka\r\n");
    run.write("program/n", "za nulou\r\n");  // what "n\0x" + ".slv" opens when cut at its NUL
    run.write("program/.slv", "bez jmena\r\n");
    run.write("program/..slv", "tecka\r\n");
    run.write("program/...slv", "dve tecky\r\n");
    run.write("program/ok.slv", "doma\r\n");
    const Words names = {"../x", (run / "abs").string(), "/etc/passwd", "a/b", "", ".", "..",
                         std::string("n\0x", 3), "ok"};
    std::string choice;
    for (const std::string& name : names) choice += name + "\r\n";
    run.write("program/osmslov.sav", choice);
    run.write("program/krislov.sav", choice);

    loadOsmDictionarySelection(program);
    loadDictionaryList(program);
    EXPECT_EQ(wordSearchDictionaryNames, Words{"ok"});
    EXPECT_EQ(crosswordDictionaryNames, Words{"ok"});

    // Names that reach the tables some other way are never read either, nor written.
    wordSearchDictionaryNames = names;
    crosswordDictionaryNames = names;
    loadSlvDictionary(program);
    loadCrosswordWords(program);
    EXPECT_EQ(wordSearchWords, Words{"doma"});
    EXPECT_EQ(walkKeys(dictionaryWords), Words{"doma"});
    ASSERT_TRUE(saveOsmDictionarySelection(program));
    EXPECT_EQ(run.read("program/osmslov.sav"), "ok\r\n");
}

// The store formats as the fuzz targets see them: what is parsed, written as
// lines and parsed again is the same model.
TEST(StoreFormats, ParsingTheWrittenLinesGivesTheSameModel) {
    const std::string inputs[] = {
        "",
        "\r\n\n\r",
        "pes\r\nkos",
        "a\r\r\nb\rc\r\n\r\nd\r",
        ";bez slova\r\nslovo;\r\nk;v;w\r\nbez stredniku\r\n",
        cp("kůň;zvíře\r\nžába\r\n"),
        std::string(300, 'x') + "\n../x\n/etc\n.\n..\nok\n",
    };
    auto bytesOf = [](const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        return bytes;
    };
    for (const std::string& input : inputs) {
        for (const bool scrambled : {false, true}) {
            const StringPairList words = parseWordList(input, scrambled);
            EXPECT_EQ(parseWordList(bytesOf(wordListLines(words, scrambled)), scrambled), words) << input;
            const StringPairList clues = parseClueList(input, scrambled);
            EXPECT_EQ(parseClueList(bytesOf(clueListLines(clues, scrambled)), scrambled), clues) << input;
        }
        const DictionaryNameTable names = parseChoiceList(input);
        EXPECT_EQ(parseChoiceList(bytesOf(choiceListLines(names))), names) << input;
    }
    // The 300-byte name is cut to 255 bytes and the path-like names are dropped.
    EXPECT_EQ(parseChoiceList(inputs[6]), (Words{std::string(255, 'x'), "ok"}));
    // A scrambled clue line parsed and written again as scrambled gives back the same bytes.
    std::string stored = cp("kos;pták");
    scrambleLine(stored);
    EXPECT_EQ(clueListLines(parseClueList(stored, true), true), Words{stored});
}

}  // namespace
