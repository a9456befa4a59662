#include "tests/crisscross/ui/krs_window_fixture.h"

#include "crisscross/core/krs_file.h"
#include "crisscross/ui/digit_table_form.h"
#include "document/ui/designer_form.h"
#include "document/ui/phrase_form.h"
#include "platform/ui/codec.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/file_messages.h"
#include "support/ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>

#include <climits>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Ends every line, the last included, with CR LF; {"3", "2"} gives "3\r\n2\r\n", the form the
// template file at 453 is written in.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

using Rows = std::vector<std::string>;

// How the secret-phrase and digit-table dialogs are answered in one action:
// the phrase typed (nothing: cancel), the letters typed into the table
// (digit → letter) and whether the table is confirmed. Records the letters
// the table showed.
struct PhraseAnswers {
    // Only the phrase is required; with the defaults no letter is typed and the table is
    // confirmed.
    explicit PhraseAnswers(std::optional<QString> typed, std::vector<std::pair<int, QString>> typedLetters = {},
                           bool confirm = true)
        : phrase(std::move(typed)), letters(std::move(typedLetters)), confirmTable(confirm) {}

    // No value cancels the phrase dialog with BitBtn2 if that dialog comes up; an action that
    // shows only the table never reads it.
    std::optional<QString> phrase;
    // Pairs of column (the digit) and text, written into row 1 of the table before it closes.
    std::vector<std::pair<int, QString>> letters;
    // False closes the table with reject, so its edits are dropped.
    bool confirmTable = true;
    // Read before any typed letter is applied, so it holds the table as the action filled it.
    QStringList tableShown;
    // Lets a test prove that no table was shown at all, as at 681.
    int tablesShown = 0;

    void answer(QWidget* dialog) {
        if (auto* form = qobject_cast<Ttajenkaform*>(dialog)) {
            // The phrase dialog is expected to accept at most ten distinct letters, one per digit
            // column.
            EXPECT_EQ(form->letterLimit(), 10);
            if (!phrase) {
                form->BitBtn2->click();
                return;
            }
            form->inputboxtajenka->setText(*phrase);
            form->BitBtn1->click();
        } else if (auto* table = qobject_cast<Tkrspiscisform*>(dialog)) {
            ++tablesShown;
            // Taken before the loop below, so it never includes the letters this answer types.
            tableShown = table->letters();
            for (const auto& [digit, letter] : letters) table->StringGrid1->item(1, digit)->setText(letter);
            if (confirmTable) table->btnok->click();
            else table->reject();
        } else {
            // The dialog is rejected after the failure so the action returns instead of waiting.
            ADD_FAILURE() << "an unexpected dialog " << dialog->objectName().toStdString();
            static_cast<QDialog*>(dialog)->reject();
        }
    }
};

// The text the digit table shows for digit d's entry: what fits its cell
// between the style's text margins, and nothing of a cell outside the table.
QString shownEntry(const QTableWidget* table, int digit) {
    // The cell rectangle is in viewport coordinates, so a column scrolled or clipped out of view
    // fails the containment check and shows as "(cut off)".
    const QRect cell = table->visualRect(table->model()->index(1, digit));
    if (!table->viewport()->rect().contains(cell)) return QStringLiteral("(cut off)");
    // elidedText returns the whole entry only if it fits the cell width less a margin on each
    // side; a column too narrow gives a shortened text ending in an ellipsis, which then fails the
    // comparison.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return table->fontMetrics().elidedText(table->item(1, digit)->text(), Qt::ElideRight, cell.width() - 2 * margin);
}

void run(QAction* action, PhraseAnswers& answers) {
    // The answering object is local, so its callback covers only the dialogs opened by this one
    // trigger.
    ModalAnswers modal([&](QWidget* dialog) { answers.answer(dialog); });
    action->trigger();
}

}  // namespace

TEST_F(KrsWindowTest, ANewWindowHasItsGridNumberListActionsAndMenus) {
    start();
    auto* window = newDocument();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->grid().currentCols(), 10);
    EXPECT_EQ(window->grid().cellShapes()[3][3]->cursor, cellcursor::platformDefault);
    EXPECT_FALSE(window->grid().rightBars()[3][3].has_value());
    EXPECT_EQ(window->Splitter1->widget(0), window->ScrollBox1);
    EXPECT_EQ(window->Splitter1->widget(1), window->ListBox1);
    EXPECT_EQ(window->ListBox1->count(), 0);
    // -1 here; after a generation it holds the last key line written, 1 at 542.
    EXPECT_EQ(window->lastDigitKeyLine, -1);
    EXPECT_FALSE(window->hasSecretPhrase);
    // The filter uses a description|pattern form.
    EXPECT_EQ(window->SaveDialog1->filter, QStringLiteral("Kris-krosy (*.krs)|*.krs"));

    // Each entry gives object name, caption with its & mnemonic, enabled state and, where given,
    // shortcut.
    expectActions(window, {
                              {"acVelikost", "&Velikost", true},
                              {"acNavrhar", "Návrhář", true},
                              {"zadattajenku", "&Tajenka", true},
                              {"prirazenicisel", "&Přiřadit čísla", true},
                              {"smazatpismena", "S&mazat písmena", true},
                              {"vytvoritkrsnotopakovat", "&Vytvořit kris-kros bez možnosti opakovat čísla", true},
                              {"vytvoritkrsopakovat", "Vytvořit kris-kros s možností &opakovat čísla", true},
                              {"aczvolsablonu", "&Zvol šablonu", true},
                              {"aculozsablonu", "&Ulož šablonu", true},
                              {"aculoz", "&Uložit", true, QKeySequence(Qt::CTRL | Qt::Key_S)},
                              {"aculozjako", "Uložit j&ako...", true},
                              {"actisk", "&Tisk", true, QKeySequence(Qt::CTRL | Qt::Key_P)},
                              {"acexport", "&Export do Excelu", true},
                              {"acExportObr", "Uložit jako &obrázek", true},
                          });
    // Names are separated by blanks and "-" stands for a menu separator.
    EXPECT_EQ(menuContents(window->menuupravy), "acVelikost acNavrhar zadattajenku prirazenicisel - smazatpismena");
    EXPECT_EQ(menuContents(window->menutvorba), "vytvoritkrsnotopakovat vytvoritkrsopakovat");
    EXPECT_EQ(menuContents(window->menusablony), "aczvolsablonu aculozsablonu");

    // The digit table made at start-up.
    ASSERT_NE(krspiscisform, nullptr);
    EXPECT_EQ(krspiscisform->windowTitle(), QStringLiteral("Kris-kros"));
    EXPECT_EQ(krspiscisform->StringGrid1->columnCount(), 10);
    EXPECT_EQ(krspiscisform->StringGrid1->rowCount(), 2);
    EXPECT_EQ(krspiscisform->StringGrid1->columnWidth(9), 18);
    EXPECT_EQ(krspiscisform->StringGrid1->rowHeight(1), 18);
    // Row 0 heads the columns with their digits and is fixed; only row 1, the letters, takes
    // edits.
    EXPECT_EQ(krspiscisform->StringGrid1->item(0, 7)->text(), QStringLiteral("7"));
    EXPECT_FALSE(krspiscisform->StringGrid1->item(0, 7)->flags() & Qt::ItemIsEditable) << "row 0 is fixed";
    EXPECT_TRUE(krspiscisform->StringGrid1->item(1, 7)->flags() & Qt::ItemIsEditable);
}

TEST_F(KrsWindowTest, ClearingTheDigitsKeepsTheSecretPhraseDigitsAndTheBlockedCells) {
    struct Case {
        const char* phrase;
        QString states;  // see states()
    };
    // The two expected state strings differ only in the fourth flag, which depends on whether a
    // phrase is set.
    for (const Case& c : {Case{"", QStringLiteral("111011111")}, Case{"ab", QStringLiteral("111111111")}}) {
        SCOPED_TRACE(c.phrase);
        TMDIChildKrs* window = newKrs();
        ASSERT_NE(window, nullptr);
        draw(window, {"12#", "b3r", "#45"});
        window->secretPhrase = c.phrase;
        window->numberList = {"12", "345"};
        window->ListBox1->addItems({QStringLiteral("12"), QStringLiteral("345")});
        // Disabled first so the states checked at 439 show what clearing itself leaves.
        for (QAction* action : {window->acVelikost, window->zadattajenku, window->prirazenicisel})
            action->setEnabled(false);

        window->smazatpismena->trigger();
        // Only digits are emptied; the letters b and r and the blocked cells stay.
        EXPECT_EQ(picture(window), (Rows{"..#", "b.r", "#.."}));
        EXPECT_EQ(window->ListBox1->count(), 0);
        EXPECT_TRUE(window->numberList.empty()) << "the list box shows the one list";
        EXPECT_EQ(states(window), c.states);
    }
}

TEST_F(KrsWindowTest, ATemplateOfAnotherSizeResizesTheGridAndEmptiesIt) {
    TMindgridMainForm* frame = start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"12#4", "b3r.", "#456"});
    window->numberList = {"12"};
    window->ListBox1->addItem(QStringLiteral("12"));
    window->secretPhrase = "ab";
    for (QAction* action : {window->acVelikost, window->zadattajenku, window->prirazenicisel}) action->setEnabled(false);

    // The expected picture reads the first two lines as 3 columns by 2 rows and the six after them
    // row by row, 1 as a free cell and 0 as a blocked one.
    folder.write("Sablony/tvar.sbl", crlf({"3", "2", "1", "0", "1", "1", "1", "0"}));
    // Answered without the ".sbl" extension; 465 answers with it, and both load the same template.
    desktop.answerFile(displayPath(folder / "Sablony" / "tvar"));
    window->aczvolsablonu->trigger();
    EXPECT_EQ(frame->OpenSabDialog->initialFolder, displayPath(folder / "Sablony"));
    EXPECT_EQ(picture(window), (Rows{".#.", "..#"}));
    EXPECT_EQ(window->ListBox1->count(), 0);
    EXPECT_TRUE(window->numberList.empty());
    EXPECT_EQ(states(window), QStringLiteral("111111111"));
    // The template empties the cells and the number list but leaves the phrase text as it was.
    EXPECT_EQ(window->secretPhrase, "ab") << "the phrase stays";

    // A template of the same size empties the cells too, blocked ones shown again.
    draw(window, {"1r#", "b3r"});
    desktop.answerFile(displayPath(folder / "Sablony" / "tvar.sbl"));
    window->aczvolsablonu->trigger();
    EXPECT_EQ(picture(window), (Rows{".#.", "..#"}));
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

TEST_F(KrsWindowTest, TheDesignerMarksSecretPhraseCellsAndItsDigitsBecomeTheirTexts) {
    start();
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    Tnavrharform& form = *navrharform;
    draw(window, {"r5.", "b.r"});
    window->hasSecretPhrase = true;
    // With b under 1, a under 2 and c under 3, "babc" codes to "1213", the digits the designer is
    // expected to offer.
    window->secretPhrase = "babc";
    window->digitTable = {" ", "b", "a", "c", " ", " ", " ", " ", " ", " "};

    // The callback runs once the designer opens modally inside acNavrharExecute at 499; an ASSERT
    // in it leaves only the lambda.
    whenModal([&](QWidget* dialog) {
        ASSERT_EQ(dialog, &form);
        const ShapeDesigner& designer = form.designer();
        EXPECT_EQ(form.tools(), (ShapeDesigner::Tools{true, true, false, true}));
        EXPECT_EQ(designer.fullDigits, "1213");
        EXPECT_EQ(designer.cellText(1, 2), "1") << "the digit of a red cell is shown";
        EXPECT_EQ(designer.cellText(2, 1), "") << "other cells show none";
        EXPECT_EQ(designer.remainingDigits(), "213") << "the 1 is placed already";
        form.acTajenka->trigger();
        form.cellMouseDown(1, 1, Qt::RightButton);  // 2 into the red cell (1, 1)
        form.cellMouseDown(3, 1, Qt::LeftButton);   // (3, 1) red
        form.cellMouseDown(3, 1, Qt::RightButton);  // 1 into it
        form.cellMouseDown(3, 2, Qt::LeftButton);   // (3, 2) white again
        form.cellMouseDown(2, 1, Qt::LeftButton);   // (2, 1) red, its 5 not shown
        form.acSmazat_Zobrazit->trigger();
        form.cellMouseDown(2, 2, Qt::LeftButton);  // (2, 2) hidden
        form.BitBtn1->click();
    });
    window->acNavrharExecute();
    EXPECT_EQ(picture(window), (Rows{"crb", "b#."}));

    // "Storno" changes nothing, whatever was clicked.
    const KrsDocument before = window->toDocument();
    whenModal([&](QWidget*) {
        form.acTajenka->trigger();
        form.cellMouseDown(1, 2, Qt::LeftButton);
        form.acSmazatTajenku->trigger();
        form.BitBtn2->click();
    });
    window->acNavrharExecute();
    EXPECT_EQ(window->toDocument(), before);

    // Without a phrase there are no digits to place.
    window->hasSecretPhrase = false;
    whenModal([&](QWidget*) {
        EXPECT_FALSE(form.tools().digits);
        EXPECT_FALSE(form.acTajenka->isEnabled());
        form.BitBtn2->click();
    });
    window->acNavrharExecute();
}

TEST_F(KrsWindowTest, AGenerationFillsTheFreeCellsListsTheNumbersAndBuildsTheKey) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"..", ".b"});
    window->secretPhrase = "ab";
    window->digitTable = {"a", "b", " ", " ", " ", " ", " ", " ", " ", " "};
    // Rows and columns of the first attempt are all 11; the second gives 21
    // twice; the third 45, 11, 41, 51.
    ScriptedDraws draws({1, 1, 1, 2, 1, 1, 4, 5, 1});
    // The window draws from this scripted source instead of a random one, so the attempts are
    // fixed.
    window->randomSource = &draws;

    window->vytvoritkrsnotopakovat->trigger();
    // True straight after the trigger: the run continues on the worker while this thread checks
    // the grid.
    EXPECT_TRUE(window->generating());
    EXPECT_EQ(states(window), QStringLiteral("000000000")) << "nothing changes the grid under the run";
    ASSERT_TRUE(eventually([&] { return !window->generating(); }));
    // Nine draws are three attempts of one draw per free cell; by the comment above, only the
    // third gives numbers that all differ.
    EXPECT_EQ(draws.count(), 9);
    EXPECT_EQ(picture(window), (Rows{"45", "1b"}));
    // The list box shows the numbers in ascending order, the same order numberList holds.
    EXPECT_EQ(listed(window), (QStringList{"11", "41", "45", "51"}));
    EXPECT_EQ(window->numberList, (std::vector<std::string>{"11", "41", "45", "51"}));
    EXPECT_EQ(window->lastDigitKeyLine, 1);
    // Each key line pairs a digit with its table letter; entries end with ", " and the last with
    // ".".
    EXPECT_EQ(window->digitKey[0], "0 = a, ");
    EXPECT_EQ(window->digitKey[1], "1 = b.");
    EXPECT_EQ(states(window), QStringLiteral("010011111")) << "size and phrase are fixed now";
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

// Every draw 0: whole fills never give numbers that differ, so where some
// exist the search finds them, taking the lowest digit left at every cell.
// Where the search finds that none exist, the free cells are drawn once more
// with repeats allowed: the grid and the list hold digits only.
TEST_F(KrsWindowTest, NumbersThatCannotDifferAllowRepeatsOnceAndOthersAreSearchedFor) {
    struct Case {
        const char* name;
        Rows grid;
        bool oneDigit;
        bool repeatAction;
        std::optional<QString> box;
        std::vector<std::string> numbers;  // empty: not looked at
        Rows picture;                      // empty: not looked at
    };
    // The "###" rows keep each "5.5" a run of its own.
    Rows fiveRuns;  // eleven runs "5?5" with free middles: ten digits cannot make them differ
    for (int i = 0; i < 11; ++i) {
        fiveRuns.push_back("5.5");
        fiveRuns.push_back("###");
    }
    // The free cell is the row "5?" and the column "?5"; the fixed runs leave
    // the row only 55, which the column then repeats. Each run alone could
    // differ from the rest, so only the search finds that no fill can.
    const Rows fiftyFive = {"5.######", "#5######", "########", "50#51#52",
                            "########", "53#54#56", "########", "57#58#59"};
    // With every draw 0, the redraw that allows repeats puts 0 in the one free cell.
    Rows fiftyFiveDrawn = fiftyFive;
    fiftyFiveDrawn[0] = "50######";
    start();
    const Case cases[] = {
        {"a lone cell is two equal numbers", {"..#.", "####"}, true, false, TMDIChildKrs::repeatsAllowedText(), {}, {}},
        {"the same with repeats allowed", {"..#.", "####"}, true, true, std::nullopt, {}, {}},
        {"a filled grid generated again", {"12", "21"}, false, false, TMDIChildKrs::repeatsAllowedText(), {}, {}},
        {"more runs than their numbers", fiveRuns, false, false, TMDIChildKrs::repeatsAllowedText(), {}, {}},
        {"ten one-digit runs", {"..........", "##########"}, true, false, std::nullopt,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0123456789"}, {"0123456789", "##########"}},
        {"no fill has numbers that differ", fiftyFive, false, false, TMDIChildKrs::repeatsAllowedText(),
         {"05", "50", "50", "51", "52", "53", "54", "56", "57", "58", "59"}, fiftyFiveDrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        // The second argument keeps "ch" as two letters in every case.
        setCrissCrossSettings(c.oneDigit, false);
        TMDIChildKrs* window = newKrs();
        ASSERT_NE(window, nullptr);
        // resizeGrid takes columns first, then rows.
        window->resizeGrid(static_cast<int>(c.grid[0].size()), static_cast<int>(c.grid.size()));
        CellGrid& grid = window->grid();
        for (int row = 1; row <= grid.currentRows(); ++row)
            for (int col = 1; col <= grid.currentCols(); ++col) {
                // Cells are addressed 1-based, column before row; '.' stays empty, '#' becomes "@"
                // (a blocked cell) and any other character is written as it stands.
                const char cell = c.grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
                if (cell != '.') grid.setCellText(col, row, cell == '#' ? "@" : std::string(1, cell));
            }
        // Default-built, it returns 0 on every draw, so the lowest digit is always the one tried.
        ScriptedDraws draws;
        window->randomSource = &draws;

        (c.repeatAction ? window->vytvoritkrsopakovat : window->vytvoritkrsnotopakovat)->trigger();
        ASSERT_TRUE(eventually([&] { return !window->generating(); }));
        // Each case expects either exactly the one box given or none.
        EXPECT_EQ(desktop.boxTexts(), c.box ? QStringList{*c.box} : QStringList{});
        EXPECT_FALSE(window->numberList.empty());
        if (!c.numbers.empty()) {
            EXPECT_EQ(window->numberList, c.numbers);
            QStringList shown;
            for (const std::string& number : c.numbers) shown << QString::fromStdString(number);
            EXPECT_EQ(listed(window), shown);
        }
        if (!c.picture.empty()) {
            EXPECT_EQ(picture(window), c.picture);
        }
        // After every run, whatever its outcome, the same states are expected.
        EXPECT_EQ(states(window), QStringLiteral("010011111"));
        // Closed so the next case starts from a window of its own.
        window->close();
    }
}

TEST_F(KrsWindowTest, StornoEndsTheRunAtOnceAndChangesNothing) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    draw(window, {"..", ".."});
    ScriptedDraws draws;  // every draw 0: the numbers never differ
    window->randomSource = &draws;
    // With no limit on attempts the run cannot finish by itself, and a zero delay shows the
    // progress window at once.
    window->drawnAttempts = LLONG_MAX;
    window->progressDelayMs = 0;
    // Disabled so the state string checked at 641 is not all ones and must come back exactly.
    window->zadattajenku->setEnabled(false);
    const QString statesBefore = states(window);
    const KrsDocument before = window->toDocument();

    window->vytvoritkrsnotopakovat->trigger();
    ASSERT_TRUE(eventually([&] { return window->progressWindow->isVisible(); }));
    window->progressWindow->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    // Checked without processing events, so Storno has to end the run before the click returns.
    EXPECT_FALSE(window->generating());
    EXPECT_FALSE(window->progressWindow->isVisible());
    const int drawn = draws.count();
    // Any draw still queued or under way would raise the count after this.
    QApplication::processEvents();
    EXPECT_EQ(draws.count(), drawn) << "the worker has ended";
    EXPECT_EQ(window->toDocument(), before);
    EXPECT_EQ(states(window), statesBefore);
    EXPECT_TRUE(desktop.boxes.isEmpty());
}

TEST_F(KrsWindowTest, ClosingTheWindowMidRunWaitsForTheWorker) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    ScriptedDraws draws;
    window->randomSource = &draws;
    window->drawnAttempts = LLONG_MAX;
    window->vytvoritkrsnotopakovat->trigger();
    // More than 1000 draws proves the worker is busy when the window closes.
    ASSERT_TRUE(eventually([&] { return draws.count() > 1000; }));  // it is drawing
    QPointer<TMDIChildKrs> closing = window;
    window->close();
    // The pointer shows the window still exists after close, so calling generating() on it at 656
    // is valid.
    ASSERT_TRUE(closing);
    EXPECT_FALSE(window->generating());
    const int drawn = draws.count();
    settle();
    EXPECT_EQ(draws.count(), drawn) << "no draw after the window closed";
    EXPECT_TRUE(desktop.boxes.isEmpty());
}

TEST_F(KrsWindowTest, ANewPhraseGetsItsDigitsFromTheTableTheUserConfirms) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);

    // "abc": the table shows a, b, c and blanks; the user adds a under 5.
    PhraseAnswers first{QStringLiteral("  abc "), {{5, QStringLiteral(" a ")}}};
    run(window->zadattajenku, first);
    EXPECT_EQ(first.tableShown,
              (QStringList{"a", "b", "c", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(window->secretPhrase, "abc");
    EXPECT_EQ(window->digitTable[5], "a");
    EXPECT_EQ(window->codedSecretPhrase, "0512");
    EXPECT_TRUE(window->hasSecretPhrase);
    EXPECT_TRUE(window->prirazenicisel->isEnabled());

    // The same phrase again keeps the user's table, and asks nothing more.
    PhraseAnswers same{QStringLiteral("abc")};
    run(window->zadattajenku, same);
    EXPECT_EQ(same.tablesShown, 0);
    EXPECT_EQ(window->codedSecretPhrase, "0512");

    // A new phrase whose table is cancelled is coded with the table assigned.
    PhraseAnswers cancelled{QStringLiteral("chata"), {{0, QStringLiteral("x")}}, false};
    run(window->zadattajenku, cancelled);
    EXPECT_EQ(cancelled.tablesShown, 1);
    EXPECT_EQ(window->codedSecretPhrase, "01232") << "digits, not letters";
    EXPECT_EQ(window->digitTable[0], "c");

    // An empty phrase over one clears the coded phrase.
    PhraseAnswers empty{QStringLiteral("   ")};
    run(window->zadattajenku, empty);
    EXPECT_EQ(window->secretPhrase, "");
    EXPECT_EQ(window->codedSecretPhrase, "");
    EXPECT_FALSE(window->hasSecretPhrase);
    EXPECT_FALSE(window->prirazenicisel->isEnabled());
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
}

// A letter still being typed into the digit table (no Enter) counts once the
// table is confirmed, and reaches the file; a tab pasted with it is a blank.
TEST_F(KrsWindowTest, ALetterBeingTypedIntoTheDigitTableCountsWhenTheTableIsConfirmed) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    // The table is rejected, so the phrase is coded with the assigned table, a b c as "012".
    PhraseAnswers phrase{QStringLiteral("abc"), {}, false};
    run(window->zadattajenku, phrase);
    ASSERT_EQ(window->codedSecretPhrase, "012");

    bool typed = false;
    whenDialog<Tkrspiscisform>([&](Tkrspiscisform* table) {
        QTableWidget* grid = table->StringGrid1;
        grid->setCurrentCell(1, 5);
        grid->editItem(grid->item(1, 5));
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(1, 5)));
        if (!editor) {
            table->reject();
            return;
        }
        // The typed d replaces the cell's whole text; the pasted tab turns into a blank, and the
        // item itself still holds its old text because the editor has not committed.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("d"));
        editor->insert(QStringLiteral("\t"));  // as a paste puts it in
        typed = editor->text() == QStringLiteral("d ") && grid->item(1, 5)->text() != editor->text();
        // Confirming commits the open editor; the stored letter "d" shows its trailing blank was
        // dropped.
        table->btnok->click();
    });
    window->prirazenicisel->trigger();
    EXPECT_TRUE(typed);
    EXPECT_EQ(window->digitTable[5], "d");
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();

    const auto file = folder / "tabulka.krs";
    ASSERT_TRUE(window->saveToFile(displayPath(file)));
    // Reading the saved file back proves the committed letter was written, not only held in the
    // window.
    const KrsReadResult read = readKrsFile(file);
    ASSERT_TRUE(std::holds_alternative<KrsDocument>(read));
    EXPECT_EQ(std::get<KrsDocument>(read).digitTable[5], "d");
}

TEST_F(KrsWindowTest, TheDigitTableShowsEveryEntryWhole) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    // The second setting makes "ch" one letter, so the table offers "ch" under 0.
    setCrissCrossSettings(false, true);
    QStringList given;
    QStringList typed;
    ModalAnswers answers([&](QWidget* dialog) {
        if (auto* form = qobject_cast<Ttajenkaform*>(dialog)) {
            form->inputboxtajenka->setText(QStringLiteral("chata"));
            form->BitBtn1->click();
        } else if (auto* table = qobject_cast<Tkrspiscisform*>(dialog)) {
            for (int digit = 0; digit < 10; ++digit) given << shownEntry(table->StringGrid1, digit);
            table->StringGrid1->item(1, 4)->setText(QStringLiteral("ch"));
            table->StringGrid1->item(1, 9)->setText(QStringLiteral("šťastný"));
            for (int digit : {4, 9}) typed << shownEntry(table->StringGrid1, digit);
            // The width stays 18 while the longer entries are still expected to show in full.
            EXPECT_EQ(table->StringGrid1->columnWidth(1), 18) << "a column of one letter keeps its width";
            table->btnok->click();
        }
    });
    window->zadattajenku->trigger();
    EXPECT_EQ(given, (QStringList{"ch", "a", "t", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(typed, (QStringList{"ch", "šťastný"}));
    // ch now holds 0 and 4, a 1 and t 2, so "chata" codes to "04", "1", "2", "1".
    EXPECT_EQ(window->codedSecretPhrase, "04121");
}

TEST_F(KrsWindowTest, APhraseOfMoreThanTenLettersOrATableThatCannotBeStoredChangesNothing) {
    TMDIChildKrs* window = newKrs();
    ASSERT_NE(window, nullptr);
    setCrissCrossSettings(false, true);
    // With "ch" as one letter the eleven characters are ten letters, coded 0 to 9.
    PhraseAnswers ten{QStringLiteral("abdefgijkch")};
    run(window->zadattajenku, ten);
    EXPECT_EQ(window->codedSecretPhrase, "0123456789");
    const KrsDocument before = window->toDocument();

    struct Case {
        const char* name;
        QAction* action;
        PhraseAnswers answers;
        QString box;
    };
    setCrissCrossSettings(false, false);  // "ch" is two letters now
    // Every case works on the same window and must leave the document equal to the snapshot from
    // 770.
    Case cases[] = {
        {"eleven letters", window->zadattajenku, PhraseAnswers{QStringLiteral("abdefgijkhc")},
         TMDIChildKrs::tooManyLettersText()},
        {"a letter outside the code page", window->prirazenicisel,
         PhraseAnswers{std::nullopt, {{3, QStringLiteral("ж")}}}, codePageRefusal()},
        {"a line break", window->prirazenicisel, PhraseAnswers{std::nullopt, {{3, QStringLiteral("a\nb")}}},
         QStringLiteral("Písmena v tabulce nesmí obsahovat konec řádku ani jiný řídicí znak.")},
        {"a cancelled table", window->prirazenicisel,
         PhraseAnswers{std::nullopt, {{3, QStringLiteral("q")}}, false}, QString()},
    };
    // Not const, because run takes the answers by reference to record what the table showed.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        run(c.action, c.answers);
        EXPECT_EQ(desktop.boxTexts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
        EXPECT_EQ(window->toDocument(), before);
    }

    // A confirmed table codes the phrase as the setting now has it.
    PhraseAnswers confirmed{std::nullopt, {{9, QStringLiteral("h")}}};
    run(window->prirazenicisel, confirmed);
    EXPECT_EQ(confirmed.tableShown[9], QStringLiteral("ch"));
    EXPECT_EQ(window->codedSecretPhrase, "0123456789") << "a to k keep 0 to 8, h is 9, c has none";
}
