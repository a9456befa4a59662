/*
 * Tests how the criss-cross puzzle window saves, opens, prints and exports its files, with every
 * dialog answered in advance by the fixture's fake `desktop` and every file written into the
 * fixture's `folder`. Each test starts the main frame with `start()` and opens windows with
 * `newKrs()` or `openFileByExtension`. It then compares the results through small helpers in the
 * anonymous namespace. Those helpers turn a saved file, a print or a workbook into plain values
 * that `==` can compare. Dialog answers are always queued before the action that opens the dialog,
 * because each dialog is modal.
 */
#include "tests/crisscross/ui/krs_window_fixture.h"

#include "crisscross/core/krs_file.h"
#include "crisscross/core/krs_print.h"
#include "crisscross/ui/digit_table_form.h"
#include "document/core/print_layout.h"
#include "document/ui/designer_form.h"
#include "document/ui/document_files.h"
#include "document/ui/phrase_form.h"
#include "document/ui/size_form.h"
#include "platform/core/textfile.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/file_messages.h"
#include "support/ui/modal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tests pass this text both as the chooser's answer and inside expected captions and messages, so
// both match what the window itself displays.
QString qpath(const fs::path& path) { return displayPath(path); }

std::string fixture(const char* name) {
    // Reads the fixture file within the document size limit; any result that is not a byte string
    // becomes an empty string, so a missing fixture shows up as a failed comparison.
    const auto bytes = readFileBytes(testDataFolder() / "crisscross" / "fixtures" / name, fileLimit::document);
    return std::holds_alternative<std::string>(bytes) ? std::get<std::string>(bytes) : std::string();
}

KrsDocument read(const fs::path& path) {
    // A parse failure is recorded as a non-fatal failure that names the path, and a default
    // document is returned so the test can go on checking.
    const KrsReadResult result = readKrsFile(path);
    EXPECT_TRUE(std::holds_alternative<KrsDocument>(result)) << path;
    return std::holds_alternative<KrsDocument>(result) ? std::get<KrsDocument>(result) : KrsDocument();
}

// Returns line `number` (counted from 1) of CRLF-separated bytes, without its CRLF; for
// "a\r\nb\r\nc" and number 2, start becomes 3 and the result is "b". The last line needs no
// trailing CRLF, because npos makes substr run to the end.
std::string lineOf(const std::string& bytes, int number) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// What the print draws: kind, place and text of every operation.
using Drawn = std::tuple<RecordingCanvas::Kind, int, int, int, int, std::string, Color>;
// Draws the print with the label font on a recording canvas, and turns every operation into a
// tuple so that two whole prints can be compared with `==`.
std::vector<Drawn> printOf(const KrsDocument& document) {
    RecordingCanvas canvas;
    drawCrissCrossPrint(canvas, document, printlayout::labelFont());
    std::vector<Drawn> drawn;
    for (const auto& op : canvas.operations())
        drawn.emplace_back(op.kind, op.left, op.top, op.right, op.bottom, op.text, op.brush);
    return drawn;
}

std::vector<std::string> printedTexts(const KrsDocument& document) {
    // Keeps only the strings of the text operations, in drawing order: the number list first and
    // the digit key lines last, as the expectations below show.
    std::vector<std::string> texts;
    for (const Drawn& op : printOf(document))
        if (std::get<0>(op) == RecordingCanvas::Kind::Text) texts.push_back(std::get<5>(op));
    return texts;
}

// Every cell of both sheets with its text and format.
std::string workbookOf(const KrsDocument& document) {
    Workbook book;
    EXPECT_TRUE(fillCrissCrossWorkbook(book, document));
    std::string all;
    for (int sheet = 1; sheet <= book.sheetCount(); ++sheet)
        for (const auto& [place, cell] : book.cells(sheet))
            all += std::to_string(sheet) + "|" + std::to_string(place.first) + "|" + std::to_string(place.second) +
                   "|" + cell.text + "|" + std::to_string(cell.format.pattern) + "|" +
                   std::to_string(cell.format.left.style) + std::to_string(cell.format.right.style) +
                   std::to_string(cell.format.top.style) + std::to_string(cell.format.bottom.style) + "\n";
    return all;
}

// "Tajenka": `typed` entered, the digit table confirmed as assigned.
// Answers the phrase dialog with `typed` and the digit table with the
// letters given (digit → letter), confirmed.
void answerPhraseAndTable(const QString& typed, const std::vector<std::pair<int, QString>>& letters,
                          const std::function<void()>& act) {
    // The handler fills the phrase form with `typed` and the digit table with `letters`, and
    // confirms each one; any other dialog is left alone. With no letters, the table is confirmed
    // just as it was assigned.
    ModalAnswers answers([&](QWidget* dialog) {
        if (auto* form = qobject_cast<Ttajenkaform*>(dialog)) {
            form->inputboxtajenka->setText(typed);
            form->BitBtn1->click();
        } else if (auto* table = qobject_cast<Tkrspiscisform*>(dialog)) {
            // Row 1 of the grid holds the letters and the column is the digit itself, so {5, "x"}
            // puts "x" under digit 5.
            for (const auto& [digit, letter] : letters) table->StringGrid1->item(1, digit)->setText(letter);
            table->btnok->click();
        }
    });
    act();
}

void enterPhrase(TMDIChildKrs* window, const QString& typed) {
    // Any digit table that follows the phrase dialog is confirmed unchanged.
    answerPhraseAndTable(typed, {}, [&] { window->zadattajenku->trigger(); });
}

void changeTable(TMDIChildKrs* window, const std::vector<std::pair<int, QString>>& letters) {
    // The typed text is empty because only the digit table dialog is expected here.
    answerPhraseAndTable({}, letters, [&] { window->prirazenicisel->trigger(); });
}

}  // namespace

TEST_F(KrsWindowTest, SaveAsFollowsTheExtensionRuleAndSaveReachesTheSameFile) {
    TMindgridMainForm* frame = start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);

    struct Case {
        const char* chosen;
        const char* written;
    };
    // A bare name gets ".krs" added, while a name that already ends in ".krs.txt" is written
    // exactly as chosen.
    for (const Case& c : {Case{"hadanka", "hadanka.krs"}, Case{"hadanka.krs.txt", "hadanka.krs.txt"}}) {
        SCOPED_TRACE(c.chosen);
        // A cell value set before each save lets the read-back prove that the content reached the
        // file.
        window->grid().setText(2, 2, "5");
        const QString chosen = qpath(folder / c.chosen);
        desktop.answerFile(chosen);
        window->aculozjako->trigger();
        EXPECT_EQ(read(folder / c.written).cell(2, 2).text, "5");
        // Even when ".krs" was added, the caption is built from the chosen path; the window title
        // and the frame's window menu entry must match it.
        const QString caption = QStringLiteral("Kris-kros (") + chosen + QLatin1Char(')');
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(frame->windowMenuItem(window->objectName())->text(), caption);

        // "Uložit" goes back to the same file without asking.
        const qsizetype asked = desktop.fileCaptions.size();
        window->grid().setText(2, 2, "6");
        window->aculoz->trigger();
        EXPECT_EQ(desktop.fileCaptions.size(), asked);
        EXPECT_EQ(read(folder / c.written).cell(2, 2).text, "6");
    }
    // The extensionless name chosen in the first case must never be written.
    EXPECT_FALSE(fs::exists(folder / "hadanka")) << "only the extended name is written";
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

TEST_F(KrsWindowTest, AnExistingFileBehindTheExtendedNameIsOnlyReplacedWhenTheUserSaysSo) {
    start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    folder.write("hadanka.krs", "old");
    const QString chosen = qpath(folder / "hadanka");
    const QString caption = window->windowTitle();

    desktop.answerFile(chosen);
    // Answering "no" must leave the old bytes and the old caption alone; the question names the
    // chosen path plus ".krs".
    desktop.answerQuestion(false);
    window->aculozjako->trigger();
    EXPECT_EQ(desktop.boxTexts(),
              QStringList{QStringLiteral("Soubor %1.krs již existuje. Chcete jej přepsat?").arg(chosen)});
    EXPECT_EQ(folder.read("hadanka.krs"), "old");
    EXPECT_EQ(window->windowTitle(), caption);

    desktop.answerFile(chosen);
    desktop.answerQuestion(true);
    window->aculozjako->trigger();
    // A new window's grid has 10 columns, so reading 10 columns back proves that "old" was
    // replaced.
    EXPECT_EQ(read(folder / "hadanka.krs").columns, 10);
}

TEST_F(KrsWindowTest, AFailedSaveSaysSoKeepsTheOldFileAndTheCaption) {
    TMindgridMainForm* frame = start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    const fs::path file = folder / "hadanka.krs";
    desktop.answerFile(qpath(file));
    // A first save that works sets the file name, the bytes and the caption that the failed saves
    // must keep.
    window->aculozjako->trigger();
    const std::string old = folder.read("hadanka.krs");
    const QString caption = window->windowTitle();
    const QString failure =
        QStringLiteral("Soubor %1 se nepodařilo uložit: obsah nelze v tomto formátu souboru uložit. Jeho dosavadní "
                       "obsah zůstal beze změny.")
            .arg(qpath(file));

    // A table entry holding a line break could not be read back.
    window->grid().setText(1, 1, "3");
    // The changed cell makes the attempted content differ from `old`, so an unchanged file shows
    // that nothing was written at all.
    window->digitTable[4] = "a\nb";
    window->aculoz->trigger();
    EXPECT_EQ(desktop.boxTexts(), QStringList{failure});
    EXPECT_EQ(folder.read("hadanka.krs"), old);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(frame->windowMenuItem(window->objectName())->text(), caption);
    // A direct call reports the same failure through its return value.
    EXPECT_FALSE(window->saveToFile(qpath(file)));

    // A folder the user may not write to; permissions do not bind root.
    if (::geteuid() != 0) {
        window->digitTable[4] = "x";
        // Leaving only read and execute rights stops any file from being created or replaced in
        // the folder; full rights are restored straight after the call.
        fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(window->saveToFile(qpath(file)));
        fs::permissions(folder.path(), fs::perms::owner_all);
        EXPECT_EQ(folder.read("hadanka.krs"), old);
    }
}

TEST_F(KrsWindowTest, APuzzleSavedBeforeAnyGenerationHasNoNumbers) {
    start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    desktop.answerFile(qpath(folder / "prazdny"));
    window->aculozjako->trigger();
    const std::string bytes = folder.read("prazdny.krs");
    // A new 10×10 window saved before any generation must match the fixture byte for byte.
    EXPECT_EQ(bytes, fixture("blank_10x10.krs"));
    EXPECT_EQ(lineOf(bytes, 205), "0") << "N";
}

TEST_F(KrsWindowTest, AfterClearingTheDigitsTheListTheFileAndThePrintHoldNoNumbersAndNoKey) {
    start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"...", "#..", "..#"});
    window->secretPhrase = "ab";
    window->digitTable = {"a", "b", " ", " ", " ", " ", " ", " ", " ", " "};
    // The scripted draws make the generation deterministic, and `eventually` waits because the
    // generation runs in the background.
    ScriptedDraws draws({1, 2, 3, 4, 5, 6, 7});
    window->randomSource = &draws;
    window->vytvoritkrsopakovat->trigger();
    ASSERT_TRUE(eventually([&] { return !window->generating(); }));
    ASSERT_EQ(listed(window), (QStringList{"35", "45", "67", "123", "247"}));
    // Numbers of one length are joined by ", " and the last of a group ends in "; ". Here 35, 45,
    // 67 are two digits and 123, 247 are three, so "67; " appears. The key lines follow, the last
    // one ending in "."; the digits whose letter is " " get no line.
    ASSERT_EQ(printedTexts(window->toDocument()),
              (std::vector<std::string>{"35, ", "45, ", "67; ", "123, ", "247", "0 = a, ", "1 = b."}));

    // Clearing the digits must empty both the list and the print.
    window->smazatpismena->trigger();
    EXPECT_TRUE(listed(window).isEmpty());
    EXPECT_TRUE(printedTexts(window->toDocument()).empty());

    // A new phrase over the cleared grid brings no digit key either.
    enterPhrase(window, QStringLiteral("chata"));
    ASSERT_EQ(window->secretPhrase, "chata");
    EXPECT_TRUE(printedTexts(window->toDocument()).empty());
    desktop.answerFile(qpath(folder / "smazany.krs"));
    window->aculozjako->trigger();
    const KrsDocument saved = read(folder / "smazany.krs");
    EXPECT_TRUE(saved.numberList.empty());
    // -1 means the key has no lines at all.
    EXPECT_EQ(saved.lastDigitKeyLine, -1);
}

TEST_F(KrsWindowTest, NumbersAndKeyGoWhenTheCellsChangeAndTheKeyFollowsANewTable) {
    TMindgridMainForm* frame = start();
    TMDIChildKrs* made = newKrs();
    ASSERT_NE(made, nullptr);
    draw(made, {"..", ".b"});
    made->secretPhrase = "ab";
    made->digitTable = {"a", "b", " ", " ", " ", " ", " ", " ", " ", " "};
    // Three draws yield the four numbers 11, 41, 45 and 51 for this 2×2 grid; each case reopens
    // the saved file and starts from them.
    ScriptedDraws draws({4, 5, 1});
    made->randomSource = &draws;
    made->vytvoritkrsopakovat->trigger();
    ASSERT_TRUE(eventually([&] { return !made->generating(); }));
    const std::vector<std::string> printed{"11, ", "41, ", "45, ", "51", "0 = a, ", "1 = b."};
    ASSERT_EQ(printedTexts(made->toDocument()), printed);
    // A puzzle opened from its file may be resized and given a new phrase.
    const QString file = qpath(folder / "hotovy.krs");
    desktop.answerFile(file);
    made->aculozjako->trigger();

    // Queues an answer to the size dialog, columns in the first spin box and rows in the second,
    // before the action that opens it.
    const auto size = [](int cols, int rows) {
        whenDialog<Tnastavvelform>([=](Tnastavvelform* form) {
            form->SpinEdit1->setValue(cols);
            form->SpinEdit2->setValue(rows);
            form->BitBtn1->click();
        });
    };
    const auto designer = [](const std::function<void(Tnavrharform*)>& act) {
        whenDialog<Tnavrharform>([=](Tnavrharform* form) { act(form); });
    };
    struct Case {
        const char* name;
        std::function<void(TMDIChildKrs*)> act;
        std::vector<std::string> printed;  // numbers and digit key
    };
    // Changing the size, blocking a cell, taking off a red digit, moving the red letter to another
    // digit or entering a new phrase drops the numbers and the key. The same size, an OK with no
    // change, or a table that keeps the red cell's digit keeps them; in that last case the key
    // gains a "5 = x." line.
    const std::vector<Case> cases{
        {"another size", [&](TMDIChildKrs* w) { size(3, 2); w->acVelikost->trigger(); }, {}},
        {"the same size", [&](TMDIChildKrs* w) { size(2, 2); w->acVelikost->trigger(); }, printed},
        {"a cell blocked in the designer",
         [&](TMDIChildKrs* w) {
             designer([](Tnavrharform* form) {
                 form->cellMouseDown(1, 1, Qt::LeftButton);
                 form->BitBtn1->click();
             });
             w->acNavrhar->trigger();
         },
         {}},
        {"the digit of a red cell taken off in the designer",
         [&](TMDIChildKrs* w) {
             designer([](Tnavrharform* form) {
                 form->acSmazatTajenku->trigger();
                 form->BitBtn1->click();
             });
             w->acNavrhar->trigger();
         },
         {}},
        {"the designer's OK without a change", [&](TMDIChildKrs* w) {
             designer([](Tnavrharform* form) { form->BitBtn1->click(); });
             w->acNavrhar->trigger();
         },
         printed},
        {"a table that leaves the red cell its digit",
         [](TMDIChildKrs* w) { changeTable(w, {{5, QStringLiteral("x")}}); },
         {"11, ", "41, ", "45, ", "51", "0 = a, ", "1 = b, ", "5 = x."}},
        {"a table that gives the red cell's letter another digit",
         [](TMDIChildKrs* w) { changeTable(w, {{1, QStringLiteral("y")}, {3, QStringLiteral("b")}}); },
         {}},
        {"a new phrase, whose red cells are emptied", [](TMDIChildKrs* w) { enterPhrase(w, QStringLiteral("ba")); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous window is closed at the end of each pass, so `windows().last()` is the one
        // just opened.
        frame->openFileByExtension(file);
        auto* window = qobject_cast<TMDIChildKrs*>(windows().last());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(listed(window).size(), 4);
        c.act(window);
        const KrsDocument document = window->toDocument();
        EXPECT_EQ(printedTexts(document), c.printed);
        // The list either keeps all four numbers or loses them all, just as the print does.
        EXPECT_EQ(listed(window).size(), c.printed.empty() ? 0 : 4);
        // "11" is the first number; its cell at row 1, column 1 must be in the export exactly when
        // the numbers were kept.
        EXPECT_EQ(workbookOf(document).find("|1|1|11|") != std::string::npos, !c.printed.empty())
            << "the export's numbers";
        window->close();
    }
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

// The red cells of the first row read through a digit key: each digit as the
// letter its key line gives it, "?" where the key has none.
std::string decoded(const KrsDocument& document) {
    std::map<char, std::string> letterOf;
    // Maps each key line's digit character to its letter, taken from position 4 up to the first
    // ',' or '.'. So "0 = ch, " gives '0' → "ch" and "1 = b." gives '1' → "b". emplace keeps the
    // first entry for a repeated digit.
    for (int line = 0; line <= document.lastDigitKeyLine; ++line) {
        const std::string& text = document.digitKey[static_cast<std::size_t>(line)];  // "d = x, " or "d = x."
        letterOf.emplace(text[0], text.substr(4, text.find_first_of(",.", 4) - 4));
    }
    std::string phrase;
    for (int col = 1; col <= document.columns; ++col)
        if (document.cell(col, 1).colour == colors::red) {
            // An empty cell text yields '\0', which is never a key, so such a red cell reads as
            // "?".
            const auto at = letterOf.find(document.cell(col, 1).text.c_str()[0]);
            phrase += at == letterOf.end() ? "?" : at->second;
        }
    return phrase;
}

// Whatever changes the phrase or its table, the digits of the red cells spell
// the phrase under the table as it is: the designer places what is missing of
// it, and the key of a generation, the file, the print and the export read the
// phrase from the grid.
TEST_F(KrsWindowTest, TheSecretPhraseCellsSpellThePhraseUnderTheTableAsItIs) {
    TMindgridMainForm* frame = start();
    struct Case {
        const char* name;
        std::function<void(TMDIChildKrs*)> act;
        // For example, "cba" after the table puts "s" at 0 and "p" at 2 means the red cells hold
        // 2, 1, 0, which is "pes" coded anew. "arc" leaves the middle cell empty because no digit
        // stands for "e" any more.
        const char* redCells;        // the first row after it, as `picture` shows it
        const char* designerDigits;  // what the designer places, all of it
        const char* stillToPlace;
        // This is null where the phrase cannot be spelled, and then no decoding is checked.
        const char* decoded;  // the red cells read through the key after a generation
    };
    // "pupen" codes as 01023 (p=0, u=1, e=2, n=3), and all of it is still to place. Only three red
    // cells exist, so the decoding reads "pup".
    const Case cases[] = {
        {"the table turned round", [](TMDIChildKrs* w) { changeTable(w, {{0, "s"}, {2, "p"}}); }, "cba", "210", "",
         "pes"},
        {"a letter under two digits",
         [](TMDIChildKrs* w) { changeTable(w, {{0, ""}, {3, "p"}, {7, "p"}}); }, "dbc", "312", "", "pes"},
        {"a letter no digit stands for any more", [](TMDIChildKrs* w) { changeTable(w, {{1, "x"}}); }, "arc", "02",
         "", nullptr},
        {"the same table confirmed", [](TMDIChildKrs* w) { changeTable(w, {}); }, "abc", "012", "", "pes"},
        {"a new phrase", [](TMDIChildKrs* w) { enterPhrase(w, QStringLiteral("pupen")); }, "rrr", "01023", "01023",
         "pup"},
        {"a new phrase that begins as the old one",
         [](TMDIChildKrs* w) { enterPhrase(w, QStringLiteral("pesan")); }, "rrr", "01234", "01234", "pes"},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMDIChildKrs* window = newKrs();
        ASSERT_NE(window, nullptr);
        // "pes" coded 0 1 2 stands in the red cells.
        draw(window, {"abc", "..."});
        window->secretPhrase = "pes";
        window->digitTable = {"p", "e", "s", " ", " ", " ", " ", " ", " ", " "};
        // Digits 0, 1 and 2 map to p, e and s through the table above, so the red cells already
        // spell the whole phrase.
        window->codedSecretPhrase = "012";
        window->hasSecretPhrase = true;

        c.act(window);
        EXPECT_EQ(picture(window)[0], c.redCells);
        // The designer offers the phrase and places what is still missing,
        // into the red cells from the left.
        whenDialog<Tnavrharform>([&](Tnavrharform* form) {
            EXPECT_EQ(form->designer().fullDigits, c.designerDigits);
            EXPECT_EQ(form->designer().remainingDigits(), c.stillToPlace);
            form->acTajenka->trigger();
            // In phrase mode, a right click places the next missing digit; clicks stop once
            // nothing remains or after the three red cells.
            for (int col = 1; col <= 3 && !form->designer().remainingDigits().empty(); ++col)
                form->cellMouseDown(col, 1, Qt::RightButton);
            form->BitBtn1->click();
        });
        window->acNavrhar->trigger();

        // No random source is scripted here, so only the decoding through the key is checked, not
        // the numbers themselves.
        window->vytvoritkrsopakovat->trigger();
        ASSERT_TRUE(eventually([&] { return !window->generating(); }));
        const KrsDocument document = window->toDocument();
        if (c.decoded) {
            EXPECT_EQ(decoded(document), c.decoded);
        }
        // The file holds the grid and key the window shows; the print ends
        // with that key.
        const fs::path file = folder / ("tajenka" + std::to_string(++saved) + ".krs");
        desktop.answerFile(qpath(file));
        window->aculozjako->trigger();
        // The document read back from the file must equal the window's document field for field.
        EXPECT_EQ(read(file), document);
        ASSERT_GE(document.lastDigitKeyLine, 0);
        const std::vector<std::string> printed = printedTexts(document);
        const std::vector<std::string> key(document.digitKey.begin(),
                                           document.digitKey.begin() + document.lastDigitKeyLine + 1);
        ASSERT_GE(printed.size(), key.size());
        EXPECT_EQ(std::vector<std::string>(printed.end() - static_cast<std::ptrdiff_t>(key.size()), printed.end()), key);
        // The export's filled sheet holds the grid's digits, from column B.
        const std::string book = workbookOf(document);
        for (int col = 1; col <= 3; ++col) {
            // The leading "\n" anchors the match at the start of a sheet 2 line; the grid's column
            // c appears in column c + 1.
            const std::string cell = "\n2|1|" + std::to_string(col + 1) + "|" + document.cell(col, 1).text + "|";
            EXPECT_NE(book.find(cell), std::string::npos) << cell;
        }
        window->close();
    }
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
    (void)frame;
}

TEST_F(KrsWindowTest, APuzzleSavedAndOpenedAgainPrintsAndExportsTheSame) {
    TMindgridMainForm* frame = start();
    setCrissCrossSettings(false, true);
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"..#..", ".r...", "##.r.", "....."});
    window->secretPhrase = "chata";
    // With "ch" under 0, "a" under 1 and "t" under 2, "chata" codes as 0 1 2 1, the value set on
    // the next line.
    window->digitTable = {"ch", "a", "t", " ", " ", " ", " ", " ", " ", " "};
    window->codedSecretPhrase = "0121";
    ScriptedDraws draws({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2});
    window->randomSource = &draws;
    window->vytvoritkrsopakovat->trigger();
    ASSERT_TRUE(eventually([&] { return !window->generating(); }));
    // Three key lines, for digits 0 to 2, come from this generation.
    ASSERT_EQ(window->lastDigitKeyLine, 2);
    const KrsDocument before = window->toDocument();

    const QString file = qpath(folder / "hadanka.krs");
    desktop.answerFile(file);
    window->aculozjako->trigger();
    // The frame chooses the window type from the extension; the file must give a second window
    // equal to the first in document, picture, list, print and export.
    frame->openFileByExtension(file);
    ASSERT_EQ(windows().size(), 2);
    auto* opened = qobject_cast<TMDIChildKrs*>(windows().last());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Kris-kros (") + file + QLatin1Char(')'));
    EXPECT_EQ(opened->toDocument(), before);
    EXPECT_EQ(picture(opened), picture(window));
    EXPECT_EQ(listed(opened), listed(window));
    EXPECT_EQ(printOf(opened->toDocument()), printOf(before));
    EXPECT_EQ(workbookOf(opened->toDocument()), workbookOf(before));
    EXPECT_TRUE(opened->hasSecretPhrase) << "a loaded phrase counts as entered";
    // The nine states must read as in a new window.
    EXPECT_EQ(states(opened), QStringLiteral("111111111")) << "loading keeps the states of a new window";
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

TEST_F(KrsWindowTest, ABadFileIsReportedWithItsLineAndChangesNothing) {
    TMindgridMainForm* frame = start();
    const std::string good = fixture("four_numbers_2x2.krs");
    // Rebuilds the fixture's first 46 lines with CRLF endings, with line `number` swapped for
    // `replacement`.
    const auto withLine = [&](int number, const std::string& replacement) {
        std::string bytes;
        for (int line = 1; line <= 46; ++line) bytes += (line == number ? replacement : lineOf(good, line)) + "\r\n";
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        QString problem;  // after "Soubor … nelze načíst: "
    };
    const Case cases[] = {
        {"columns abc", withLine(1, "abc"), QStringLiteral("na řádku 1 má být číslo.")},
        {"columns of 26 digits", withLine(1, "12345678901234567890123456"),
         QStringLiteral("velikost mřížky na řádku 1 musí být od 2 do 40.")},
        {"cell x", withLine(5, "x"), QStringLiteral("na řádku 5 má být text políčka: nic, jedna číslice nebo \"@\".")},
        {"colour black", withLine(4, "0"),
         QStringLiteral("číslo na řádku 4 je mimo povolený rozsah (16777215 nebo 255).")},
        {"letter use 1", withLine(19, "1"), QStringLiteral("číslo na řádku 19 je mimo povolený rozsah (0 nebo 2).")},
        {"eleven letters", withLine(12, "abcdefghijk"),
         QStringLiteral("na řádku 12 má být tajenka s nejvýše 10 různými písmeny.")},
        {"a number with a letter", withLine(15, "1x"), QStringLiteral("na řádku 15 má být číslo o 1 až 40 číslicích.")},
    };
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"1r", "#3"});
    window->numberList = {"13"};
    const KrsDocument before = window->toDocument();
    const QString caption = window->windowTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        // `folder.write` returns the written path, which the message must quote.
        const QString file = qpath(folder.write(std::string(c.name) + ".krs", c.bytes));
        window->loadFromFile(file);
        // Each bad file must produce exactly one message and leave the window's document and
        // caption as they were.
        ASSERT_EQ(desktop.boxes.size(), 1);
        EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Soubor ") + file + QStringLiteral(" nelze načíst: ") + c.problem});
        EXPECT_EQ(window->toDocument(), before);
        EXPECT_EQ(window->windowTitle(), caption);
    }

    // Opened by the frame, the new window goes again.
    window->close();
    // Processing pending events lets the close finish before the frame opens a file.
    settle();
    desktop.boxes.clear();
    frame->openFileByExtension(qpath(folder / "cell x.krs"));
    EXPECT_EQ(desktop.boxes.size(), 1);
    settle();
    // Once events settle, the window the frame created for the bad file is gone again.
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(KrsWindowTest, ACodedPhraseOfLettersIsCodedAgainWhenOpened) {
    TMindgridMainForm* frame = start();
    setCrissCrossSettings(false, true);
    std::string bytes = fixture("chata_5x4.krs");
    // The 8 characters "\r\n0121\r\n" become the letters "chata". If the pattern were absent, find
    // would return npos and `std::string::replace` would throw `std::out_of_range`.
    bytes.replace(bytes.find("\r\n0121\r\n"), 8, "\r\nchata\r\n");  // as an unconfirmed table left it
    frame->openFileByExtension(qpath(folder.write("pismena.krs", bytes)));
    ASSERT_EQ(windows().size(), 1);
    auto* window = qobject_cast<TMDIChildKrs*>(windows()[0]);
    ASSERT_NE(window, nullptr);
    // On opening, the phrase is coded again through the file's table into 0121.
    EXPECT_EQ(window->codedSecretPhrase, "0121");
    EXPECT_EQ(window->secretPhrase, "chata");
    EXPECT_EQ(picture(window), (std::vector<std::string>{"4a7#5", "2b#83", "#c619", "3b5#0"}));
    EXPECT_EQ(listed(window), (QStringList{"21", "42", "65", "81", "83", "315", "407", "0121", "2619", "5390"}));
}

TEST_F(KrsWindowTest, TheExportWritesAWorkbookUnderTheNameWithItsExtension) {
    start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    // The chosen name already ends in ".XLS", yet the export still adds ".xls", so upper-case
    // ".XLS" does not count as the extension, and nothing is written under the chosen name itself.
    desktop.answerFile(qpath(folder / "Puzzle.XLS"));
    window->acexport->trigger();
    EXPECT_TRUE(fs::exists(folder / "Puzzle.XLS.xls"));
    EXPECT_FALSE(fs::exists(folder / "Puzzle.XLS"));
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}
