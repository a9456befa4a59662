/*
 * Tests the Swedish crossword window inside a running frame: saving and reopening, a hand-written
 * file that must save back byte for byte, a malformed file, how the selection highlight relates to
 * saved colours, how extensions and odd paths are handled, saves that fail, and print options. The
 * fake `desktop` answers file dialogs and collects message boxes, so most tests end by checking no
 * box appeared. The helpers click a cell through its label geometry, read a cell's on-screen
 * brush, and parse a saved file. The `UnwritableFolder` guard makes a folder reject writes for one
 * scope.
 */
#include "tests/document/ui/document_checks.h"
#include "tests/swedish/ui/swedish_test_forms.h"
#include "tests/frame/ui/frame_fixture.h"

#include "document/ui/document_files.h"
#include "formstate/ui/color_combo.h"
#include "platform/ui/cell_grid_widget.h"
#include "platform/ui/codec.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/printing.h"
#include "stores/core/word_stores.h"
#include "support/core/cp1250_text.h"
#include "support/ui/modal.h"
#include "swedish/ui/child_svekriz.h"
#include "swedish/ui/print_form.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The Swedish window's files and printout in the running frame.
class SwedishFileTest : public RunningSwedishTest {
protected:
    // Clicks the midpoint of the rectangle cellgeometry::label gives for (col, row), so the click
    // lands inside that cell on cellGrid; a rectangle at left 40 with width 20 is clicked at x 50.
    static void press(TMDIChildSveKriz* window, int col, int row) {
        const CellRect r = cellgeometry::label(col, row, 20);
        QTest::mouseClick(window->cellGrid, Qt::LeftButton, {}, QPoint(r.left + r.width / 2, r.top + r.height / 2));
    }
    // Reads the brush the grid draws, not the document's colour, so it shows the selection
    // highlight while one is on screen.
    static Color brush(const TMDIChildSveKriz* window, int col, int row) {
        return window->grid().cellShapes()[col][row]->brush;
    }
    // On a read error the EXPECT records the failure and a default SkrDocument comes back, so the
    // caller's checks fail instead of std::get throwing.
    static swedish::SkrDocument saved(const fs::path& file) {
        const auto read = swedish::readSkrFile(file);
        EXPECT_TRUE(std::holds_alternative<swedish::SkrDocument>(read)) << file;
        return std::holds_alternative<swedish::SkrDocument>(read) ? std::get<swedish::SkrDocument>(read)
                                                                  : swedish::SkrDocument{};
    }
    // QList::value returns a null pointer when the list is empty, and qobject_cast passes null
    // through, so callers' ASSERT_NE catches "no window opened".
    TMDIChildSveKriz* lastWindow() const { return qobject_cast<TMDIChildSveKriz*>(windows().value(windows().size() - 1)); }
};

// Fills in hidden cells, a digraph, colours, legend lines and letter uses, then checks that all of
// them come back after a save, close and open.
TEST_F(SwedishFileTest, AWindowSavedClosedAndOpenedAgainShowsEverythingItHad) {
    TMDIChildSveKriz* window = newDocument();
    ASSERT_NE(window, nullptr);
    window->resizeGrid(4, 3);
    CellGrid& grid = window->grid();
    grid.setHidden(1, 1, true);
    grid.setText(2, 1, "ch");
    grid.setBrush(3, 1, colors::red);
    grid.setText(3, 1, cp("ř"));
    grid.setBrush(1, 2, colors::black);
    window->legendCell[1][2].appendText(9);
    window->legendCell[1][2].appendSeparator();
    window->legendCell[1][2].moveLine(2, -80);
    window->legendCell[1][2].appendText(6);
    window->legendCell[1][2].setLine(3, "zapomenuto", 90, 7);
    window->legendCell[1][2].setCount(2);  // the third line stays in the file
    window->legendCell[4][3].appendText(5);  // a letter cell's old record
    window->letterUse[2][1] = {letteruse::placed, letteruse::unused};
    window->letterUse[3][1] = {letteruse::placed, letteruse::placed};
    grid.setHidden(4, 1, true);
    grid.setText(4, 1, {});  // "Smazat písmena" took the @ of a hidden cell
    const swedish::SkrDocument before = window->toDocument();

    // The chosen name has no extension: the caption keeps it as typed, and the reopened window's
    // caption shows the ".skr" that the save appended.
    const QString chosen = displayPath(folder / "hadanka");
    desktop.answerFile(chosen);
    window->ulozjako->trigger();
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Švédská křížovka (%1)").arg(chosen));
    // The window is closed and events settled first, so lastWindow() afterwards can only return
    // the window opened from the file.
    window->close();
    settle();

    MindgridMainForm->openFileByExtension(chosen + QStringLiteral(".skr"));
    TMDIChildSveKriz* opened = lastWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Švédská křížovka (%1.skr)").arg(chosen));
    EXPECT_EQ(opened->toDocument(), before);
    EXPECT_TRUE(opened->grid().isHidden(1, 1));
    EXPECT_EQ(opened->grid().cellText(2, 1), "ch");
    EXPECT_EQ(opened->legendCell[1][2].line(3).text, "zapomenuto");
    EXPECT_EQ(opened->legendCell[1][2].line(2).top, -10);
    EXPECT_EQ(opened->letterUse[3][1], (LetterUse{letteruse::placed, letteruse::placed}));
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

TEST_F(SwedishFileTest, AHandWrittenFileShowsEachUseInItsDirectionAndSavesBackAsItWas) {
    const std::string bytes = folder.read(testDataFolder() / "swedish" / "fixtures" / "small.skr");
    const QString path = displayPath(folder.write("mala.skr", bytes));
    MindgridMainForm->openFileByExtension(path);
    TMDIChildSveKriz* window = lastWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->grid().currentCols(), 3);
    // "ch" was placed across, the red "a" down, the "ž" both ways.
    EXPECT_EQ(window->letterUse[2][1], (LetterUse{letteruse::placed, letteruse::unused}));
    EXPECT_EQ(window->letterUse[3][1], (LetterUse{letteruse::unused, letteruse::placed}));
    EXPECT_EQ(window->letterUse[2][2], (LetterUse{letteruse::placed, letteruse::placed}));
    // A cell with no placed word keeps the default LetterUse.
    EXPECT_EQ(window->letterUse[1][1], LetterUse{});

    window->uloz->trigger();
    EXPECT_EQ(folder.read("mala.skr"), bytes);
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

TEST_F(SwedishFileTest, ABadFileIsReportedByNameAndLineAndLeavesNoWindow) {
    std::string bytes = "2\r\n2\r\nTRUE\r\nxyz\r\n";
    folder.write("zla.skr", bytes);
    MindgridMainForm->openFileByExtension(displayPath(folder / "zla.skr"));
    settle();
    // Loading fails before any window exists, so the failure leaves exactly one box and no window.
    EXPECT_TRUE(windows().isEmpty());
    ASSERT_EQ(desktop.boxes.size(), 1);
    EXPECT_EQ(desktop.boxTexts().front(),
              QStringLiteral("Soubor %1 nelze načíst: na řádku 4 má být text políčka: nic, jeden znak, \"ch\" nebo "
                             "\"@\".")
                  .arg(displayPath(folder / "zla.skr")));
}

// Red cell (2,1) lies between the clicks at (1,1) and (3,1), so selecting that run paints it
// silver on screen.
TEST_F(SwedishFileTest, SavingTakesTheHighlightOffTheScreenAndKeepsTheSelection) {
    dictionaryWords.addKey("pes");
    TMDIChildSveKriz* window = newDocument();
    ASSERT_NE(window, nullptr);
    window->grid().setBrush(2, 1, colors::red);
    press(window, 1, 1);
    press(window, 3, 1);
    ASSERT_EQ(brush(window, 2, 1), colors::silver);
    const swedish::SkrDocument selected = window->toDocument();

    ASSERT_TRUE(window->saveToFile(displayPath(folder / "vyber")));
    const swedish::SkrDocument file = saved(folder / "vyber.skr");
    EXPECT_EQ(file.cell(1, 1).colour, swedish::kSkrWhite);
    EXPECT_EQ(file.cell(2, 1).colour, swedish::kSkrRed);
    EXPECT_EQ(brush(window, 1, 1), colors::white);
    EXPECT_EQ(brush(window, 2, 1), colors::red);
    EXPECT_EQ(window->toDocument(), selected) << "what is printed does not depend on the highlight";

    // The selection is still there: a word goes into it.
    window->inputword->setText(QStringLiteral("pes"));
    // "pes" landing with "e" in (2,1) shows the (1,1)–(3,1) selection survived the save.
    window->vlozitbutton->click();
    EXPECT_EQ(window->grid().cellText(2, 1), "e");
}

// Runs once with a bare name and once with parentheses in both the folder and the file name that
// already ends in ".skr".
TEST_F(SwedishFileTest, ANameWithoutTheExtensionOrWithParenthesesSavesBackToItself) {
    TMDIChildSveKriz* window = newDocument();
    ASSERT_NE(window, nullptr);
    for (const fs::path& name : {folder / "krizovka", folder / "a (1)" / "b (2).skr"}) {
        SCOPED_TRACE(name);
        fs::create_directories(name.parent_path());
        const QString chosen = displayPath(name);
        desktop.answerFile(chosen);
        window->ulozjako->trigger();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Švédská křížovka (%1)").arg(chosen)) << "as typed";
        // The file on disk gets ".skr" only when the name lacks it, so "b (2).skr" is not doubled.
        const fs::path file = name.extension() == ".skr" ? name : fs::path(name.string() + ".skr");
        ASSERT_TRUE(fs::exists(file));

        // The "x" is cleared after the check so the next name starts from an empty grid.
        window->grid().setText(5, 5, "x");
        window->uloz->trigger();
        EXPECT_EQ(saved(file).cell(5, 5).text, "x") << "Uložit writes the same file";
        window->grid().setText(5, 5, {});
    }
    EXPECT_FALSE(fs::exists(folder / "krizovka")) << "never without the extension";
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

// Makes writing into `folder` fail while it lives: the folder is read-only,
// and since that does not bind root, files may not grow either.
class UnwritableFolder {
public:
    // Leaves the owner only read and execute on the folder, so creating or replacing files in it
    // fails for a normal user.
    explicit UnwritableFolder(const fs::path& folder) : folder_(folder) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        // Root ignores permission bits, so for root a soft file-size limit of 0 makes any write
        // that adds bytes fail instead; SIGXFSZ is ignored so exceeding the limit returns an error
        // rather than ending the process.
        if (::geteuid() == 0) {
            ::getrlimit(RLIMIT_FSIZE, &limit_);
            // The previous limit is kept in limit_ so the destructor can restore it.
            rlimit none = limit_;
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
            signal_ = std::signal(SIGXFSZ, SIG_IGN);
        }
    }
    // Restores the limit and signal handler, then gives the owner full rights so the fixture can
    // remove the folder; it sets owner_all rather than the folder's earlier mode.
    ~UnwritableFolder() {
        if (::geteuid() == 0) {
            ::setrlimit(RLIMIT_FSIZE, &limit_);
            std::signal(SIGXFSZ, signal_);
        }
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    fs::path folder_;
    rlimit limit_{};
    void (*signal_)(int) = SIG_DFL;
};

// First saves normally to create the old file, then edits and saves twice while writing is
// blocked.
TEST_F(SwedishFileTest, AFailedSaveKeepsTheOldFileAndTheCaptionAndSaysSo) {
    TMDIChildSveKriz* window = newDocument();
    ASSERT_NE(window, nullptr);
    fs::create_directories(folder / "jen-cteni");
    const QString chosen = displayPath(folder / "jen-cteni" / "stara.skr");
    desktop.answerFile(chosen);
    window->ulozjako->trigger();
    const std::string old = folder.read("jen-cteni/stara.skr");
    const QString caption = window->windowTitle();

    window->grid().setText(1, 1, "n");
    {
        UnwritableFolder readOnly(folder / "jen-cteni");
        EXPECT_FALSE(window->saveToFile(chosen));
        window->uloz->trigger();
    }
    // The old content and the caption both stay, so a failed save neither truncates the file nor
    // renames the window.
    EXPECT_EQ(folder.read("jen-cteni/stara.skr"), old);
    EXPECT_EQ(window->windowTitle(), caption);
    // Root may write anywhere: the file-size limit of 0 stops it instead.
    const QString cause = ::geteuid() == 0 ? QStringLiteral("soubor je příliš velký")
                                           : QStringLiteral("chybí oprávnění k zápisu");
    EXPECT_EQ(desktop.boxTexts(),
              QStringList(2, QStringLiteral("Soubor %1 se nepodařilo uložit: %2. Jeho dosavadní obsah zůstal beze změny.")
                                 .arg(chosen, cause)));
}

// Without a printer, printing asks for a PDF file through the fake desktop; the dialog's settings
// must survive even a cancelled use.
TEST_F(SwedishFileTest, PrintingAsksForTheOptionsWhichLastForTheRun) {
    const auto savedCheck = printing::printerCheck();
    printing::printerCheck() = [] { return false; };  // no printer: a PDF file
    TMDIChildSveKriz* window = newDocument();
    ASSERT_NE(window, nullptr);
    window->grid().setBrush(1, 1, colors::black);
    window->legendCell[1][1].appendText(8);

    // The handler is registered before print->trigger so it is ready when the modal dialog opens.
    whenDialog<Ttisksvekriform>([](Ttisksvekriform* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Tisk švédské křížovky"));
        EXPECT_EQ(form->SpinEdit4->value(), 4);
        EXPECT_EQ(form->SpinEdit4->minimum(), 0);
        EXPECT_EQ(form->SpinEdit4->maximum(), 50);
        const swedish::SkrPrintOptions options = form->options();
        EXPECT_EQ(options.clueFill, colors::silver);
        EXPECT_EQ(options.secretFill, colors::white);
        EXPECT_EQ(options.letterFill, colors::white);
        form->SpinEdit4->setValue(7);
        // Three colours apart, each chosen from its box's list: Silver goes
        // up to Gray, White up to Aqua, and up twice to Fuchsia.
        QTest::keyClick(form->ColorComboBox1, Qt::Key_Up);
        QTest::keyClick(form->ColorComboBox2, Qt::Key_Up);
        QTest::keyClick(form->ColorComboBox3, Qt::Key_Up);
        QTest::keyClick(form->ColorComboBox3, Qt::Key_Up);
        form->BitBtn2->click();  // "Storno"
    });
    // Storno in the dialog ends printing before a file is asked for, so no file caption is
    // recorded.
    window->print->trigger();
    EXPECT_TRUE(desktop.fileCaptions.isEmpty()) << "nothing printed";

    const fs::path pdf = folder / "svedska.pdf";
    desktop.answerFile(displayPath(pdf));
    // The second dialog shows the frame width and colours set in the cancelled one, then prints
    // with them.
    whenDialog<Ttisksvekriform>([](Ttisksvekriform* form) {
        EXPECT_EQ(form->SpinEdit4->value(), 7) << "kept from the last use";
        // Each box gives the fill of its own kind of cell.
        const swedish::SkrPrintOptions options = form->options();
        EXPECT_EQ(options.frameWidth, 7);
        EXPECT_EQ(options.clueFill, 0x808080u) << "Barva pole legendy";
        EXPECT_EQ(options.secretFill, 0xFFFF00u) << "Barva pole tajenky";
        EXPECT_EQ(options.letterFill, 0xFF00FFu) << "Barva normálního pole";
        EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("&Tisknout"));
        form->BitBtn1->click();
    });
    window->print->trigger();
    QFile file(displayPath(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF", which shows the printout was actually written.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
    // Restores the global printer check so later tests see the original one.
    printing::printerCheck() = savedCheck;
}

}  // namespace
