#include "tests/wordsearch/ui/osm_window_fixture.h"

#include "document/ui/document_files.h"
#include "document/ui/phrase_form.h"
#include "document/ui/size_form.h"
#include "platform/core/czech.h"
#include "platform/core/random.h"
#include "platform/ui/cell_grid_widget.h"
#include "stores/ui/sorted_words.h"
#include "stores/ui/word_editor_form.h"
#include "support/ui/modal.h"
#include "wordsearch/core/generator_run.h"
#include "wordsearch/core/osm_file.h"
#include "wordsearch/ui/analyzer_start.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

const QString created = QStringLiteral("1111011001 Pozastavit");
const QString generating = QStringLiteral("0000000110 Pozastavit");
const QString paused = QStringLiteral("0100000111 Spustit");
const QString finished = QStringLiteral("0001110000 Pozastavit");
const QString failed = QStringLiteral("0000010001 Pozastavit");
const QString cancelled = QStringLiteral("1111010001 Pozastavit");

// Answers the size dialog with a new size (after checking what it was preset
// with), or cancels it when `cols` is 0.
void answerSize(int presetCols, int presetRows, int cols, int rows) {
    whenDialog<Tnastavvelform>([=](Tnastavvelform* form) {
        EXPECT_EQ(form->SpinEdit1->value(), presetCols);
        EXPECT_EQ(form->SpinEdit2->value(), presetRows);
        if (cols == 0) {
            form->BitBtn2->click();
            return;
        }
        form->SpinEdit1->setValue(cols);
        form->SpinEdit2->setValue(rows);
        form->BitBtn1->click();
    });
}

// Types `phrase` into the secret-phrase dialog and confirms it (or cancels).
void enterPhrase(TMDIChildOsm* window, const QString& phrase, bool confirm = true) {
    whenDialog<Ttajenkaform>([=](Ttajenkaform* form) {
        EXPECT_EQ(form->letterLimit(), Ttajenkaform::noLetterLimit);
        form->inputboxtajenka->setText(phrase);
        (confirm ? form->BitBtn1 : form->BitBtn2)->click();
    });
    window->aczadattajenku->trigger();
}

// The letters of the red cells, read row by row.
std::string redLetters(const TMDIChildOsm* window) {
    std::string letters;
    for (int row = 1; row <= window->grid().currentRows(); ++row)
        for (int col = 1; col <= window->grid().currentCols(); ++col)
            if (window->grid().cellShapes()[col][row]->brush == colors::red)
                letters += window->grid().cellLabels()[col][row]->text;
    return letters;
}

}  // namespace

TEST_F(OsmWindowTest, ANewWindowHasItsGridWordsActionsMenusAndControls) {
    start();
    wordSearchWords = {"auto", "kolo", "les"};
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    wordSearchWords.push_back("most");
    EXPECT_EQ(window->documentWordSearchWords, (std::vector<std::string>{"auto", "kolo", "les"}));

    // A plain 10 × 10 grid, painted in the scroll box.
    EXPECT_EQ(window->grid().currentCols(), 10);
    EXPECT_EQ(window->grid().currentRows(), 10);
    EXPECT_EQ(window->grid().cellLabels()[10][10]->hint, "10.10");
    EXPECT_EQ(window->grid().cellShapes()[1][1]->cursor, cellcursor::platformDefault);
    EXPECT_FALSE(window->grid().rightBars()[1][1].has_value());
    auto* scrollBox = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(scrollBox, nullptr);
    auto* painted = qobject_cast<CellGridWidget*>(scrollBox->widget());
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->cells(), &window->grid());

    expectActions(window, {
                              {"acVelikost", "&Velikost", true},
                              {"acNavrhar", "Návrhář", true},
                              {"aczadattajenku", "&Tajenka", true},
                              {"acupravitslova", "&Přidat/odebrat slova", true},
                              {"acVlozitslova", "Vložit do &editoru slova ze slovníku", true},
                              {"acanalyzovat", "&Analyzovat", false},
                              {"acsmazatpismena", "&Začít znovu", true},
                              {"generujosmismerku", "&Vytvořit osmisměrku", true},
                              {"zrusitgenerovani", "&Zrušit vytváření osmisměrky", false},
                              {"acstartstop", "Pozastavit", false},
                              {"aczvolsablonu", "&Zvol šablonu", true},
                              {"aculozsablonu", "&Ulož šablonu", true},
                              {"aculoz", "&Uložit", true, QKeySequence(Qt::CTRL | Qt::Key_S)},
                              {"aculozjako", "Ulož j&ako", true},
                              {"actisk", "&Tisk", true, QKeySequence(Qt::CTRL | Qt::Key_P)},
                              {"acExport", "&Export do Excelu", true},
                              {"acExportObr", "Uložit jako &obrázek", true},
                          });
    EXPECT_EQ(phase(window), created);
    EXPECT_EQ(menuContents(window->menuupravy),
              "acVelikost acNavrhar aczadattajenku - acupravitslova acVlozitslova acanalyzovat - acsmazatpismena");
    EXPECT_EQ(menuContents(window->menutvorba), "generujosmismerku zrusitgenerovani - acstartstop");
    EXPECT_EQ(menuContents(window->menusablony), "aczvolsablonu aculozsablonu");

    // The generator's switches, the editor, the status and the placed words.
    EXPECT_EQ(window->startstopbtn->defaultAction(), window->acstartstop);
    EXPECT_EQ(window->RadioGroup2->title(), QStringLiteral("Vkládání"));
    EXPECT_EQ(window->RadioGroup2->button(1)->text(), QStringLiteral("Podle abecedy"));
    EXPECT_EQ(window->RadioGroup2->itemIndex(), 0);
    EXPECT_EQ(window->RadioGroup1->title(), QStringLiteral("Vkládat slova"));
    EXPECT_EQ(window->RadioGroup1->button(2)->text(), QStringLiteral("Ze slovníků"));
    EXPECT_EQ(window->RadioGroup1->itemIndex(), 0);
    EXPECT_TRUE(window->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(window->infopanel->text().isEmpty());
    EXPECT_EQ(window->ListBox1->count(), 0);
    EXPECT_EQ(window->generatorSlot(), 0);
}

// The keyboard can leave the word editor: Tab moves on and Shift+Tab back,
// as in every other edit, and neither types into it.
TEST_F(OsmWindowTest, TabAndShiftTabLeaveTheWordEditor) {
    start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    QPlainTextEdit* editor = window->Memo1;
    QTest::mouseClick(editor->viewport(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return editor->hasFocus(); }));
    QTest::keyClicks(editor, QStringLiteral("pes"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("kolo"));

    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(editor->hasFocus());
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(window->isAncestorOf(next)) << "the focus stays in the window";
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("pes\nkolo"));
}

TEST_F(OsmWindowTest, TheSizeButtonResizesTheGridAndKeepsThePlacedWords) {
    TMindgridMainForm* frame = start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->grid().setText(1, 1, "a");
    window->ListBox1->addItem(QStringLiteral("pes"));

    answerSize(10, 10, 0, 0);
    frame->ToolButton6->click();
    EXPECT_EQ(text(window, 1, 1), "a") << "cancelled";

    answerSize(10, 10, 12, 8);
    frame->ToolButton6->click();
    EXPECT_EQ(window->grid().currentCols(), 12);
    EXPECT_EQ(window->grid().currentRows(), 8);
    EXPECT_EQ(text(window, 1, 1), "");
    EXPECT_EQ(window->ListBox1->count(), 1) << "the placed words stay";

    answerSize(12, 8, 3, 40);
    window->acVelikost->trigger();
    EXPECT_EQ(window->grid().currentCols(), 3);
    EXPECT_EQ(window->grid().currentRows(), 40);
}

TEST_F(OsmWindowTest, AfterAResizeTheWindowIsStillTheActiveOne) {
    TMindgridMainForm* frame = start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    reactivate(frame);
    ASSERT_EQ(frame->clientArea()->activeSubWindow(), window);

    // The progress window takes the activation for a moment (with no window
    // manager here to hand it back); the frame asks for it again.
    window->resizeGrid(12, 8);
    QApplication::processEvents();
    EXPECT_TRUE(eventually([&] { return frame->isActiveWindow() && frame->clientArea()->activeSubWindow() == window; }));
    EXPECT_TRUE(belongsTo(frame->ToolButton2->defaultAction(), window));
}

TEST_F(OsmWindowTest, ThePhaseWalkFromGeneratingToPausedCancelledAndStartingAgain) {
    start();
    setWordSearchSettings(false, true, false, FailureReaction::Pause);
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    hide(window, 10, 10);
    hide(window, 1, 10);
    enterPhrase(window, QStringLiteral("les"));
    // One word that fits: it becomes the first word, and the pass then runs
    // dry and pauses itself. The other fits no line of the grid; with its
    // letters the pool could fill the grid, so the run does not end at once.
    window->documentWordSearchWords = {"pes", std::string(100, 'z')};
    EXPECT_TRUE(templatesEnabled(window));

    window->generujosmismerku->trigger();
    EXPECT_EQ(phase(window), generating);
    EXPECT_FALSE(templatesEnabled(window));
    EXPECT_NE(window->generatorSlot(), 0);
    EXPECT_EQ(status(window), QStringLiteral("Připravuji slovníky..."));

    ASSERT_TRUE(eventually([&] { return phase(window) == paused; })) << phase(window).toStdString();
    EXPECT_EQ(status(window), QStringLiteral("Vytváření je pozastaveno"));
    EXPECT_EQ(window->generatorSlot(), 0);
    EXPECT_EQ(window->placedWords(), std::vector<std::string>{"pes"});
    EXPECT_EQ(redLetters(window), "les");
    EXPECT_FALSE(templatesEnabled(window));

    window->zrusitgenerovani->trigger();
    EXPECT_EQ(phase(window), cancelled);
    EXPECT_EQ(status(window), QStringLiteral("Vytváření bylo stornováno"));
    EXPECT_FALSE(window->workerAlive());
    EXPECT_EQ(redLetters(window), "les") << "the letters placed so far stay";
    EXPECT_FALSE(templatesEnabled(window));

    window->acsmazatpismena->trigger();
    EXPECT_EQ(phase(window), created);
    EXPECT_TRUE(templatesEnabled(window));
    EXPECT_EQ(window->ListBox1->count(), 0);
    EXPECT_EQ(window->typedSecretPhrase(), "les") << "the phrase itself stays";
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 10; ++col) {
            const bool hidden = (row == 10 && (col == 1 || col == 10));
            EXPECT_EQ(visible(window, col, row), !hidden) << col << "." << row;
            EXPECT_EQ(text(window, col, row), hidden ? "@" : "") << col << "." << row;
            if (!hidden) {
                EXPECT_EQ(brush(window, col, row), colors::white) << col << "." << row;
            }
        }
    }
}

TEST_F(OsmWindowTest, PauseShowsNothingMoreResumeTakesTheNewPoolAndClosingWaitsForTheWorker) {
    start();
    // A pass that can never fill the grid starts over and over until stopped.
    setWordSearchSettings(false, true, false, FailureReaction::Restart);
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    // The long word fits no line of the grid, but its letters let the pool fill it.
    const std::string unplaceable(100, 'z');
    window->documentWordSearchWords = {"pes", unplaceable};
    window->Memo1->setPlainText(QStringLiteral("kolo"));
    window->generujosmismerku->trigger();
    ASSERT_TRUE(eventually([&] { return status(window) != QStringLiteral("Připravuji slovníky..."); }));

    window->acstartstop->trigger();
    EXPECT_EQ(phase(window), paused);
    EXPECT_EQ(status(window), QStringLiteral("Vytváření je pozastaveno"));
    EXPECT_EQ(window->generatorSlot(), 0);
    ASSERT_TRUE(eventually([&] { return !window->workerAlive(); }));
    // Whatever the stopped run still reported is not shown: grid and list agree.
    const OsmDocument atPause = window->toDocument();
    QTest::qWait(50);
    EXPECT_EQ(window->toDocument(), atPause);
    for (const std::string& word : atPause.words) EXPECT_TRUE(word == "pes" || word == "kolo") << word;

    // While paused the word source may change; the resumed run gets that pool.
    window->RadioGroup1->button(2)->click();
    window->acstartstop->trigger();
    EXPECT_EQ(phase(window), generating);
    EXPECT_EQ(window->wordPool, (std::vector<std::string>{"pes", unplaceable}));
    EXPECT_NE(window->generatorSlot(), 0);
    window->RadioGroup2->button(1)->click();  // the order may switch while it runs

    QPointer<TMDIChildOsm> closing = window;
    window->close();
    EXPECT_EQ(generatorTable().inUse(), 0) << "close returned before the worker ended";
    settle();
    EXPECT_TRUE(closing.isNull());
}

// "Podle abecedy" chosen before the start, and never switched: after the
// first word, drawn at random, the run picks the words in the pool's order.
TEST_F(OsmWindowTest, TheOrderChosenBeforeTheStartIsTheOrderOfTheRunsPicks) {
    start();
    programRandom().seed(5);
    setWordSearchSettings(false, true, false, FailureReaction::Stop);
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->resizeGrid(6, 6);
    window->RadioGroup1->button(1)->click();  // "Z editoru"
    window->Memo1->setPlainText(QStringLiteral("vlak\nauto\nmrak\nbalon\nokno\ncesta\npero\nhrad\nruka\nguma\nsova\n"
                                               "index\ntrava\nkolo\nucho\nlampa\nzima\nnos\nbrod\nlist\nsud\nrys"));
    window->RadioGroup2->button(1)->click();  // "Podle abecedy"
    std::vector<std::string> placed;          // in the order the run placed them
    QObject::connect(window->ListBox1->model(), &QAbstractItemModel::rowsInserted, window,
                     [&](const QModelIndex&, int first, int) {
                         placed.push_back(sortedWord(window->ListBox1->item(first)));
                     });

    window->generujosmismerku->trigger();
    ASSERT_TRUE(eventually([&] {
        return status(window) == QStringLiteral("Osmisměrka je hotova...") ||
               status(window) == QStringLiteral("Osmisměrku nelze dokončit");
    }));
    ASSERT_GE(placed.size(), 5u);
    std::vector<std::ptrdiff_t> positions;
    std::string order;
    for (std::size_t i = 1; i < placed.size(); ++i) {
        positions.push_back(std::find(window->wordPool.begin(), window->wordPool.end(), placed[i]) -
                            window->wordPool.begin());
        order += placed[i] + " ";
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << order;
}

// Words typed into "Přidat/odebrat slova" before a first run count from its
// first word: one that holds a listed word backwards never lies in the grid.
// With no other word that could be the first, the run fails with the grid
// empty; a word that holds none is placed.
TEST_F(OsmWindowTest, WordsListedBeforeAFirstRunCountFromItsFirstWord) {
    start();
    setWordSearchSettings(false, true, false, FailureReaction::Stop);
    struct Case {
        QString word;
        std::vector<std::string> listed;  // after the run
    };
    const Case cases[] = {
        {QStringLiteral("xolok"), {"kolo"}},  // "kolo" backwards inside
        {QStringLiteral("xolem"), {"kolo", "xolem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        TMDIChildOsm* window = newOsm();
        ASSERT_NE(window, nullptr);
        whenDialog<Tupravitslovaform>([](Tupravitslovaform* form) {
            form->Edit1->setText(QStringLiteral("kolo"));
            form->SpeedButton1->click();
            form->SpeedButton3->click();
        });
        window->acupravitslova->trigger();
        ASSERT_EQ(window->placedWords(), std::vector<std::string>{"kolo"});
        window->RadioGroup1->button(1)->click();  // "Z editoru"
        // The long word fits no line; its letters let the pool fill the grid.
        window->Memo1->setPlainText(c.word + QLatin1Char('\n') + QString(100, QLatin1Char('z')));

        window->generujosmismerku->trigger();
        ASSERT_TRUE(eventually([&] { return status(window) == QStringLiteral("Osmisměrku nelze dokončit"); }));
        EXPECT_EQ(phase(window), failed);
        EXPECT_EQ(window->placedWords(), c.listed);
        int letters = 0;
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 10; ++col) letters += text(window, col, row).empty() ? 0 : 1;
        EXPECT_EQ(letters, c.listed.size() == 1 ? 0 : 5);
        window->close();
        settle();
    }
}

TEST_F(OsmWindowTest, ImpossiblePuzzlesEndOrStayCancellable) {
    start();
    struct Case {
        const char* what;
        std::vector<std::string> words;
        QString phrase;
        FailureReaction failure;
    };
    // With the last row and column hidden the phrase fits the four cells left
    // in number, but never beside the first word.
    const QString crowding = QStringLiteral("abcd");
    const Case cases[] = {
        {"phrase that never fits beside the first word", {"ab"}, crowding, FailureReaction::Stop},
        {"no word fits as the first word", {"dlouheslovo"}, QString(), FailureReaction::Stop},
        {"phrase that never fits, starting over", {"ab"}, crowding, FailureReaction::Restart},
        {"no first word, starting over", {"dlouheslovo"}, QString(), FailureReaction::Restart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWordSearchSettings(false, true, false, c.failure);
        TMDIChildOsm* window = newOsm();
        ASSERT_NE(window, nullptr);
        window->resizeGrid(3, 3);
        if (!c.phrase.isEmpty()) {
            enterPhrase(window, c.phrase);
            for (const auto& [col, row] : {std::pair{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}) hide(window, col, row);
        }
        window->documentWordSearchWords = c.words;
        window->generujosmismerku->trigger();
        if (c.failure == FailureReaction::Stop) {
            ASSERT_TRUE(eventually([&] { return status(window) == QStringLiteral("Osmisměrku nelze dokončit"); }));
            EXPECT_EQ(phase(window), failed);
            EXPECT_EQ(window->generatorSlot(), 0);
            EXPECT_TRUE(eventually([&] { return !window->workerAlive(); }));
        } else {
            // Starting over never ends by itself; the window still answers and cancels.
            QTest::qWait(30);
            EXPECT_EQ(phase(window), generating);
            window->zrusitgenerovani->trigger();
            EXPECT_FALSE(window->workerAlive());
            EXPECT_EQ(phase(window), cancelled);
        }
        window->close();
        settle();
    }
    EXPECT_EQ(generatorTable().inUse(), 0);
}

// A run that could never succeed is refused, whatever the on-failure choice,
// and leaves the window as it was before "Vytvořit osmisměrku": its controls,
// its grid, its placed words and its status. Words with too few letters to
// fill the grid are found by the run, a phrase too long for its cells before
// the run starts; the window is the same after either.
TEST_F(OsmWindowTest, ARefusedRunLeavesTheWindowAsItWas) {
    start();
    struct Case {
        const char* what;
        QString phrase;
        QString message;
    };
    // 6 × 6 cells, one hidden: 35 to fill, 24 of them off the last column
    // and row where the phrase goes; the editor's words hold 7 letters.
    const Case cases[] = {
        {"words too few", QStringLiteral("les"),
         QStringLiteral("Slova nestačí k zaplnění osmisměrky: počet písmen ve slovech je 7, počet volných políček "
                        "mimo tajenku je 32.")},
        {"phrase too long", QStringLiteral("dlouhá tajenka pro malou mřížku"),
         QStringLiteral("Tajenka se do osmisměrky nevejde: počet písmen tajenky je 27, počet volných políček mimo "
                        "poslední sloupec a poslední řádek je 24.")},
    };
    for (const Case& c : cases) {
        for (const FailureReaction failure :
             {FailureReaction::Restart, FailureReaction::Pause, FailureReaction::Stop}) {
            SCOPED_TRACE(c.what + std::string(", choice ") + std::to_string(static_cast<int>(failure)));
            setWordSearchSettings(false, true, false, failure);
            desktop.boxes.clear();
            TMDIChildOsm* window = newOsm();
            ASSERT_NE(window, nullptr);
            answerSize(10, 10, 6, 6);
            window->acVelikost->trigger();
            hide(window, 3, 3);
            enterPhrase(window, c.phrase);
            whenDialog<Tupravitslovaform>([](Tupravitslovaform* form) {
                QTest::keyClicks(form->Edit1, QStringLiteral("kolo"));
                form->SpeedButton3->click();
            });
            window->acupravitslova->trigger();
            // "Z editoru": the dictionary's word, whose letters would fill the grid, does not count.
            window->documentWordSearchWords = {std::string(40, 'z')};
            window->RadioGroup1->button(1)->click();
            window->Memo1->setPlainText(QStringLiteral("pes\nkolo"));
            const QString phaseBefore = phase(window);
            ASSERT_EQ(phaseBefore, created);
            const OsmDocument before = window->toDocument();
            ASSERT_EQ(before.words, std::vector<std::string>{"kolo"});

            window->generujosmismerku->trigger();
            ASSERT_TRUE(eventually([&] { return !desktop.boxes.isEmpty(); }));
            EXPECT_EQ(desktop.boxTexts(), QStringList{c.message});
            EXPECT_EQ(phase(window), phaseBefore);
            EXPECT_EQ(templateStates(window), QStringLiteral("11"));
            EXPECT_EQ(status(window), QString());
            EXPECT_EQ(window->toDocument(), before) << "the grid, its colours and the placed words";
            EXPECT_EQ(window->generatorSlot(), 0);
            EXPECT_TRUE(eventually([&] { return !window->workerAlive(); }));
            EXPECT_EQ(generatorTable().inUse(), 0);
            window->close();
            settle();
        }
    }
}

// A phrase with more letters than the empty cells off the last column and
// row, where the generator scatters it, is refused at once with both counts,
// whatever the on-failure choice: no run starts and nothing changes. Hidden
// cells take none of it, "ch" is one letter as the setting says at the start,
// and a phrase that fills those cells exactly starts.
TEST_F(OsmWindowTest, APhraseTooLongForTheGridIsRefusedAtOnce) {
    start();
    struct Case {
        const char* what;
        QString phrase;
        bool chAsOne;
        bool hideCorner;  // hide (1, 1)
        int letters;      // 0: the run starts
        int cells;
    };
    const Case cases[] = {
        {"13 letters for 4 cells", QStringLiteral("dlouhatajenka"), false, false, 13, 4},
        {"a hidden cell leaves 3", QStringLiteral("a b c d"), false, true, 4, 3},
        {"\"ch\" two letters", QStringLiteral("chachi"), false, false, 6, 4},
        {"\"ch\" one letter fills the 4 cells", QStringLiteral("chachi"), true, false, 0, 0},
        {"4 letters fill the 4 cells", QStringLiteral("a b c d"), false, false, 0, 0},
    };
    for (const Case& c : cases) {
        for (const FailureReaction failure :
             {FailureReaction::Restart, FailureReaction::Pause, FailureReaction::Stop}) {
            SCOPED_TRACE(c.what + std::string(", choice ") + std::to_string(static_cast<int>(failure)));
            setWordSearchSettings(c.chAsOne, true, false, failure);
            desktop.boxes.clear();
            TMDIChildOsm* window = newOsm();
            ASSERT_NE(window, nullptr);
            window->resizeGrid(3, 3);
            if (c.hideCorner) hide(window, 1, 1);
            enterPhrase(window, c.phrase);
            window->documentWordSearchWords = {"pes", "kolo", "auto"};
            window->generujosmismerku->trigger();
            if (c.letters == 0) {
                EXPECT_TRUE(desktop.boxes.isEmpty());
                EXPECT_EQ(phase(window), generating);
                window->zrusitgenerovani->trigger();
            } else {
                // Before any event is served: the message came from the start itself.
                EXPECT_EQ(desktop.boxTexts(),
                          QStringList{QStringLiteral("Tajenka se do osmisměrky nevejde: počet písmen tajenky je %1, "
                                                     "počet volných políček mimo poslední sloupec a poslední řádek "
                                                     "je %2.")
                                          .arg(c.letters)
                                          .arg(c.cells)});
                EXPECT_EQ(phase(window), created);
                EXPECT_TRUE(templatesEnabled(window));
                EXPECT_EQ(status(window), QString());
                EXPECT_EQ(window->generatorSlot(), 0);
                EXPECT_FALSE(window->workerAlive());
                EXPECT_EQ(generatorTable().inUse(), 0);
                for (int col = 1; col <= 3; ++col) {
                    for (int row = 1; row <= 3; ++row) {
                        EXPECT_EQ(text(window, col, row), c.hideCorner && col == 1 && row == 1 ? "@" : "");
                        EXPECT_EQ(brush(window, col, row), colors::white);
                    }
                }
            }
            window->close();
            settle();
        }
    }
    EXPECT_EQ(generatorTable().inUse(), 0);
}

// A resumed run fills what it can; when "Začít znovu" would start it over on
// a grid that could never be filled (the phrase has more letters than the
// cells left for it since cells were hidden, or the words too few letters),
// it is refused, and the paused puzzle is back as it was before "Spustit":
// the letters and words the run placed and cleared are gone, those before are
// there again.
TEST_F(OsmWindowTest, AResumedRunThatWouldStartOverInVainIsRefusedAndThePausedPuzzleIsBack) {
    start();
    setWordSearchSettings(false, true, false, FailureReaction::Restart);
    struct Case {
        const char* what;
        OsmDocument document;
        QString message;
    };
    OsmDocument hiddenSince = OsmDocument::blank(4, 4);
    for (const auto& [col, row] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}})
        hiddenSince.cell(col, row).text = "@";
    hiddenSince.cell(2, 3) = OsmCell{"l", static_cast<std::int32_t>(colors::red)};
    hiddenSince.cell(3, 3) = OsmCell{"e", static_cast<std::int32_t>(colors::red)};
    hiddenSince.processedPhrase = hiddenSince.typedPhrase = "lesy";
    OsmDocument begun = OsmDocument::blank(5, 5);
    for (const auto& [col, row] : {std::pair{1, 1}, {2, 1}, {3, 1}}) begun.cell(col, row).text = "x";
    begun.words = {"xxx"};
    const Case cases[] = {
        {"phrase too long", hiddenSince,
         QStringLiteral("Tajenka se do osmisměrky nevejde: počet písmen tajenky je 4, počet volných políček mimo "
                        "poslední sloupec a poslední řádek je 2.")},
        {"words too few", begun,
         QStringLiteral("Slova nestačí k zaplnění osmisměrky: počet písmen ve slovech je 2, počet volných políček "
                        "mimo tajenku je 25.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMDIChildOsm* window = newOsm();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->showDocument(c.document));
        ASSERT_EQ(phase(window), paused);
        window->RadioGroup1->button(1)->click();  // "Z editoru": too few letters, so the pass fails
        window->Memo1->setPlainText(QStringLiteral("ab"));
        const QString templatesBefore = templateStates(window);
        desktop.boxes.clear();
        window->acstartstop->trigger();
        ASSERT_TRUE(eventually([&] { return !desktop.boxes.isEmpty(); }));
        EXPECT_EQ(desktop.boxTexts(), QStringList{c.message});
        EXPECT_EQ(phase(window), paused);
        EXPECT_EQ(templateStates(window), templatesBefore);
        EXPECT_EQ(status(window), QString());
        EXPECT_EQ(window->toDocument(), c.document);
        EXPECT_EQ(window->generatorSlot(), 0);
        EXPECT_TRUE(eventually([&] { return !window->workerAlive(); }));
        window->close();
        settle();
    }
    EXPECT_EQ(generatorTable().inUse(), 0);
}

TEST_F(OsmWindowTest, TheWordPoolComesFromTheChosenSource) {
    start();
    setWordSearchSettings(false, true, false, FailureReaction::Pause);
    struct Case {
        int source;
        std::vector<std::string> dictionary;
        QString editor;
        std::vector<std::string> pool;  // empty: the start is refused
    };
    const Case cases[] = {
        {1, {"pes"}, QString(), {}},
        {0, {"pes"}, QStringLiteral("Pes"), {"pes"}},
        {0, {"les"}, QStringLiteral("pes\nles"), {"les", "pes"}},
        {1, {"les"}, QStringLiteral(" kolo \n\na@b\nauto"), {"auto", "kolo"}},
        {2, {"pes", "les"}, QStringLiteral("kolo"), {"les", "pes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        desktop.boxes.clear();
        TMDIChildOsm* window = newOsm();
        ASSERT_NE(window, nullptr);
        window->RadioGroup1->button(c.source)->click();
        window->documentWordSearchWords = c.dictionary;
        window->Memo1->setPlainText(c.editor);
        window->generujosmismerku->trigger();
        if (c.pool.empty()) {
            EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral(
                                              "Ve slovníku nebo v editoru nejsou žádná slova. Generování nelze spustit.")});
            EXPECT_EQ(phase(window), created);
            EXPECT_TRUE(templatesEnabled(window));
            EXPECT_FALSE(window->workerAlive());
        } else {
            EXPECT_TRUE(desktop.boxes.isEmpty());
            EXPECT_EQ(window->wordPool, c.pool);
            window->zrusitgenerovani->trigger();
        }
        window->close();
        settle();
    }
}

TEST_F(OsmWindowTest, ASecondRunIsRefusedWhenEveryGeneratorEntryIsTaken) {
    start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->documentWordSearchWords = {"pes"};
    std::vector<int> taken;
    for (int slot; (slot = generatorTable().acquire()) != 0;) taken.push_back(slot);
    window->generujosmismerku->trigger();
    for (int slot : taken) generatorTable().release(slot);

    ASSERT_EQ(desktop.boxes.size(), 1);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("nelze začít vytvářet"))) << desktop.boxes[0].text.toStdString();
    EXPECT_EQ(phase(window), created);
    EXPECT_TRUE(templatesEnabled(window));
    EXPECT_EQ(window->generatorSlot(), 0);
    EXPECT_FALSE(window->workerAlive());
}

TEST_F(OsmWindowTest, TheSecretPhraseIsTrimmedAndProcessedAtEveryStart) {
    start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    const QString typed = QStringLiteral("  chata na horách ");
    const std::string asTyped = "chata na hor\xE1" "ch";

    setWordSearchSettings(true, true, false, FailureReaction::Pause);
    enterPhrase(window, typed);
    EXPECT_EQ(window->typedSecretPhrase(), asTyped);
    EXPECT_EQ(window->processedSecretPhrase(), "#atanahor\xE1#");

    setWordSearchSettings(false, true, false, FailureReaction::Pause);
    enterPhrase(window, typed);
    EXPECT_EQ(window->processedSecretPhrase(), "chatanahor\xE1" "ch");

    // Cancelled, or holding one of the grid's own marks: nothing changes.
    enterPhrase(window, QStringLiteral("jiná"), false);
    enterPhrase(window, QStringLiteral("a#b"));
    EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Tajenka nesmí obsahovat znaky @, # a ©.")});
    EXPECT_EQ(window->typedSecretPhrase(), asTyped);

    // The setting changed after the phrase was typed: the start uses the new one.
    setWordSearchSettings(true, true, false, FailureReaction::Pause);
    window->documentWordSearchWords = {"pes"};
    window->generujosmismerku->trigger();
    EXPECT_EQ(window->processedSecretPhrase(), "#atanahor\xE1#");
    window->zrusitgenerovani->trigger();
}

TEST_F(OsmWindowTest, AGeneratedPuzzleIsFinishedCheckedSavedAndReopened) {
    TMindgridMainForm* frame = start();
    const std::vector<std::string> dictionary = shippedWords();
    ASSERT_FALSE(dictionary.empty());
    ASSERT_EQ(setenv("TMP", (folder / "").c_str(), 1), 0);
    setWordSearchSettings(true, true, true, FailureReaction::Restart);

    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->resizeGrid(12, 12);
    hide(window, 1, 1);
    hide(window, 12, 12);
    enterPhrase(window, QStringLiteral("chata"));
    window->documentWordSearchWords = dictionary;
    window->generujosmismerku->trigger();
    ASSERT_TRUE(eventually([&] { return status(window) == QStringLiteral("Osmisměrka je hotova..."); }));

    EXPECT_EQ(phase(window), finished);
    const QString finishedTemplates = templateStates(window);
    EXPECT_EQ(finishedTemplates, QStringLiteral("00")) << "a template would empty the finished grid";
    EXPECT_EQ(window->generatorSlot(), 0);
    EXPECT_TRUE(eventually([&] { return !window->workerAlive(); }));
    for (int row = 1; row <= 12; ++row) {
        for (int col = 1; col <= 12; ++col) {
            const std::string letter = text(window, col, row);
            EXPECT_FALSE(letter.empty()) << col << "." << row;
            EXPECT_EQ(letter, czechUpperCase(letter)) << col << "." << row;
        }
    }
    EXPECT_EQ(text(window, 1, 1), "@");
    EXPECT_FALSE(visible(window, 12, 12));
    EXPECT_EQ(redLetters(window), "CHATA");
    EXPECT_GT(window->ListBox1->count(), 5);

    // The analyzer started by itself on a copy of the finished puzzle.
    ASSERT_EQ(desktop.starts.size(), 1);
    EXPECT_EQ(desktop.starts[0].program, displayPath(programFile("analyzer")));
    ASSERT_EQ(desktop.starts[0].arguments.size(), 1);
    const QString copy = desktop.starts[0].arguments[0];
    EXPECT_TRUE(copy.startsWith(displayPath(folder.path())) && copy.endsWith(QStringLiteral("/test.osm")))
        << copy.toStdString();
    const OsmReadResult copied = readOsmFile(localPath(copy));
    ASSERT_TRUE(std::holds_alternative<OsmDocument>(copied));
    EXPECT_EQ(std::get<OsmDocument>(copied), window->toDocument());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Osmisměrka1")) << "the copy does not rename the window";

    // Saved, closed and opened again: the same grid, phrase and words.
    const OsmDocument generated = window->toDocument();
    const QString path = displayPath(folder / "hotova.osm");
    desktop.answerFile(path);
    window->aculozjako->trigger();
    window->close();
    settle();
    frame->openFileByExtension(path);
    ASSERT_EQ(windows().size(), 1);
    auto* reopened = qobject_cast<TMDIChildOsm*>(windows()[0]);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->toDocument(), generated);
    // Read from its file, the finished puzzle looks as it did after the run.
    EXPECT_EQ(phase(reopened), finished);
    EXPECT_EQ(templateStates(reopened), finishedTemplates);

    // Started again with the analyzer setting off, the next run starts nothing.
    setWordSearchSettings(true, true, false, FailureReaction::Restart);
    reopened->documentWordSearchWords = dictionary;
    reopened->acsmazatpismena->trigger();
    EXPECT_TRUE(reopened->RadioGroup1->isEnabled());
    EXPECT_EQ(templateStates(reopened), QStringLiteral("11"));
    reopened->generujosmismerku->trigger();
    ASSERT_TRUE(eventually([&] { return status(reopened) == QStringLiteral("Osmisměrka je hotova..."); }));
    EXPECT_EQ(desktop.starts.size(), 1);
    unsetenv("TMP");
}
