/*
 * Tests exportWorkbook, which shows a host window while a caller's fill function writes into a
 * Workbook and then writes the result to an .xls file that an outside reader checks line by line.
 * Each test sets up a ScriptedDesktop, which records message boxes and answers the file chooser
 * and questions, and a TempFolder where the files land. openHosts frees deferred-deleted widgets
 * before counting hosts, so a count of zero after an export means the host was closed. The checks
 * cover when ".xls" is appended, failures that leave an old file as it was, and the overwrite
 * question for an appended name.
 */
#include "document/ui/excel_form.h"

#include "platform/ui/export_target.h"
#include "platform/ui/file_messages.h"
#include "support/core/cp1250_text.h"
#include "support/core/temp_folder.h"
#include "support/core/workbook_reader.h"
#include "support/ui/scripted_desktop.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Host windows that are still open (closed ones are freed first).
int openHosts() {
    // A closed host is only deleted later, so without flushing the DeferredDelete events a host
    // the export already closed would still be counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Texcelform*>(widget)) ++count;
    return count;
}

// What a word-search export does: a word list beside the grid, hidden cells
// filled black, a frame round the grid.
void fillWordSearch(Workbook& book) {
    book.setSheetName(1, "Osmismerka");
    book.setSheetName(2, "List2");
    book.setCurrentSheet(1);
    book.setCellText(1, 2, "K");
    book.setCellText(1, 4, "\xD8");  // Ř
    // The reader later lists this filled cell as cell|1|1|3 with fill 1 and colour 000000, so
    // cellReference takes the column first.
    book.selectCell(cellReference(3, 1));
    book.fillSelection(1, 0, 0);
    // The frame goes round the whole selected range, so the reader shows cell 4, at the range's
    // end, with one more bordered side than cell 3.
    book.selectRange(1, 2, 1, 4);
    book.setBorder(1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0);
    // Text goes in as bytes made by cp, and the reader returns it as the same Czech word.
    book.setCellText(1, 1, cp("Žluťoučký"));
    book.setCellText(2, 1, cp("kůň"));
}

TEST(ExcelForm, TheHostFillsAndWritesAWorkbookThatAnIndependentReaderReads) {
    ScriptedDesktop desktop;
    TempFolder folder;
    bool shownWhileFilling = false;
    // The chosen name has no extension, so the file is written as osmismerka.xls.
    const WorkbookExport result = exportWorkbook(nullptr, displayPath(folder / "osmismerka"), [&](Workbook& book) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* host = qobject_cast<Texcelform*>(widget))
                shownWhileFilling = host->isVisible() && host->windowTitle() == QStringLiteral("Export do Microsoft Excel");
        // The book starts with sheet 2 current; fillWordSearch switches to sheet 1, which the
        // reader then reports as the selected sheet (last field 1).
        EXPECT_EQ(book.currentSheet(), 2);
        fillWordSearch(book);
    });
    EXPECT_EQ(result, WorkbookExport::written);
    EXPECT_TRUE(shownWhileFilling);
    EXPECT_EQ(openHosts(), 0);
    EXPECT_TRUE(desktop.boxes.isEmpty());
    const auto file = folder / "osmismerka.xls";
    ASSERT_TRUE(std::filesystem::exists(file));

    // The checks below need the outside reader and are skipped when it is absent.
    SKIP_WITHOUT_XLRD();
    const auto lines = workbookLines(file);
    const std::string all = joinedLines(lines);
    EXPECT_TRUE(holdsLine(lines, "sheet|1|Osmismerka|1")) << all;
    EXPECT_TRUE(holdsLine(lines, "sheet|2|List2|0")) << all;
    EXPECT_TRUE(holdsLine(lines, "cell|1|1|1|Žluťoučký|0|-|0:-|0:-|0:-|0:-|Arial|10|0")) << all;
    EXPECT_TRUE(holdsLine(lines, "cell|1|2|1|kůň|0|-|0:-|0:-|0:-|0:-|Arial|10|0")) << all;
    EXPECT_TRUE(holdsLine(lines, "cell|1|1|4|Ř|0|-|1:000000|1:000000|0:-|1:000000|Arial|10|0")) << all;
    // the hidden cell: solid black inside the frame
    EXPECT_TRUE(holdsLine(lines, "cell|1|1|3||1|000000|1:000000|1:000000|0:-|0:-|Arial|10|0")) << all;
}

// Only a lower-case ".xls" ending is kept: "x.XLS" becomes "x.XLS.xls" and "z.xlsx" becomes
// "z.xlsx.xls".
TEST(ExcelForm, XlsIsAppendedUnlessTheNameEndsInExactlyXls) {
    ScriptedDesktop desktop;
    TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"x.XLS", "x.XLS.xls"},
        {"y.xls", "y.xls"},
        {"z.xlsx", "z.xlsx.xls"},
    };
    for (const auto& [chosen, written] : cases) {
        EXPECT_EQ(exportWorkbook(nullptr, displayPath(folder / chosen), fillWordSearch), WorkbookExport::written);
        EXPECT_TRUE(std::filesystem::exists(folder / written)) << chosen;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "x.XLS"));
    // None of the names existed before, so no overwrite question was asked.
    EXPECT_TRUE(desktop.boxes.isEmpty());
}

TEST(ExcelForm, AFailureIsReportedLeavesNoFileAndClosesTheHost) {
    ScriptedDesktop desktop;
    TempFolder folder;

    // A folder that does not exist.
    const auto missing = folder / "gone" / "book.xls";
    EXPECT_EQ(exportWorkbook(nullptr, displayPath(missing), fillWordSearch), WorkbookExport::failed);
    ASSERT_EQ(desktop.boxes.size(), 1);
    EXPECT_EQ(desktop.boxes[0].kind, desktop::DesktopHooks::Box::Warning);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Sešit nelze zapsat do souboru %1. Příčina: složka, do které se "
                                                    "ukládá, neexistuje.")
                                         .arg(displayPath(missing)));
    // The message must not name an .ocx component.
    EXPECT_FALSE(desktop.boxes[0].text.contains(QStringLiteral(".ocx")));
    EXPECT_EQ(openHosts(), 0);

    // Filling broke off: the old file stays as it was.
    folder.write("old.xls", "old");
    // The fill throws, so the export stops after the host was opened; a second box is shown and
    // the file already there is not replaced.
    EXPECT_EQ(exportWorkbook(nullptr, displayPath(folder / "old.xls"),
                             [](Workbook&) { throw std::length_error("no room for the sheet"); }),
              WorkbookExport::failed);
    EXPECT_EQ(desktop.boxes.size(), 2);
    EXPECT_EQ(folder.read("old.xls"), "old");
    EXPECT_EQ(openHosts(), 0);
    // Only old.xls may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1) << "no temporary file is left";
}

TEST(ExcelForm, AnAppendedNameOfAnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    ScriptedDesktop desktop;
    TempFolder folder;
    folder.write("book.xls", "old");
    int fills = 0;
    const auto fill = [&](Workbook& book) {
        ++fills;
        fillWordSearch(book);
    };

    // With the question answered no, the export stops before filling, so fills stays 0 and the old
    // content stays.
    desktop.answerQuestion(false);
    EXPECT_EQ(exportWorkbook(nullptr, displayPath(folder / "book"), fill), WorkbookExport::declined);
    ASSERT_EQ(desktop.boxes.size(), 1);
    EXPECT_EQ(desktop.boxes[0].kind, desktop::DesktopHooks::Box::Question);
    EXPECT_EQ(desktop.boxes[0].text, exporttarget::overwriteQuestion(displayPath(folder / "book.xls")));
    EXPECT_EQ(folder.read("book.xls"), "old");
    EXPECT_EQ(fills, 0);

    desktop.answerQuestion(true);
    EXPECT_EQ(exportWorkbook(nullptr, displayPath(folder / "book"), fill), WorkbookExport::written);
    EXPECT_NE(folder.read("book.xls"), "old");

    // The name as chosen was asked about by the file chooser already.
    EXPECT_EQ(exportWorkbook(nullptr, displayPath(folder / "book.xls"), fill), WorkbookExport::written);
    // Still two boxes: a name that already ends in ".xls" gets no second overwrite question.
    EXPECT_EQ(desktop.boxes.size(), 2);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(openHosts(), 0);
}

}  // namespace
