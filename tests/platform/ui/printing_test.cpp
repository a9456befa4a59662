/*
 * Exercises printing::printDocument when no printer is found: the fixture replaces
 * printing::printerCheck with one that answers false, so the document goes to a PDF file.
 * ScriptedDesktop supplies the file chooser's answer and any answer to a question, and records
 * every message box shown. The checks cover the page count and resolution seen by the drawing
 * callback, the shared QPrinter being given back unchanged, the ".pdf" ending added to a chosen
 * name, the question before replacing a file, a cancelled chooser, and a folder that cannot be
 * written.
 */
#include "platform/ui/printing.h"

#include "platform/ui/export_target.h"
#include "platform/ui/file_messages.h"

#include "support/core/temp_folder.h"
#include "support/ui/scripted_desktop.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

// With no printer installed every test takes the PDF path.
class Printing : public testing::Test {
protected:
    // The previous check is kept in saved_ and put back by the destructor, so the replacement
    // lasts only for one test.
    Printing() : saved_(printing::printerCheck()) { printing::printerCheck() = [] { return false; }; }
    ~Printing() override { printing::printerCheck() = saved_; }

    std::function<bool()> saved_;
    ScriptedDesktop desktop;
    TempFolder folder;
    // One printer for all of a test's calls, as the program shares one; HighResolution mode.
    QPrinter printer{QPrinter::HighResolution};
};

// Counts page objects in the PDF bytes. The lookahead keeps the "/Type /Pages" node of the page
// tree out of the count. fromLatin1 maps each byte to one character, so binary streams cannot
// break the match.
int pdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

TEST_F(Printing, WithoutAPrinterTheDocumentIsWrittenAsPdf) {
    const QString file = QString::fromStdString((folder / "tisk.pdf").string());
    desktop.answerFile(file);
    int ppi = 0, width = 0, height = 0;
    // The callback draws on the first page, starts a second with newPage, and writes on it, which
    // is why two pages are expected.
    const auto result = printing::printDocument(printer, nullptr, QStringLiteral("Osmisměrka (a.osm)"), [&](Canvas& c) {
        ppi = c.pixelsPerInchX();
        width = c.pageWidth();
        height = c.pageHeight();
        c.rectangle(98, 99, 801, 805);
        c.setFontSize(12);
        c.textOut(100, 905, "PES, KO\x8E" "ENKA");
        c.newPage();
        c.textOut(100, 100, "LES");
    });
    EXPECT_EQ(result, printing::PrintResult::Printed);
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char('\n')).toStdString();

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfPages(pdf.readAll()), 2);
    // The canvas reports the fixed print resolution, not the printer's own.
    EXPECT_EQ(ppi, printing::printResolution);
    // At 300 pixels per inch an A4 or Letter page is about 2480 or 2550 pixels wide, so anything
    // above 2000 rules out a screen resolution.
    EXPECT_GT(width, 2000) << "a page at 300 pixels per inch";
    EXPECT_GT(height, width);

    // The shared printer is given back as it was.
    EXPECT_EQ(printer.outputFileName(), QString());
    // Only tisk.pdf may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

// The ending ".pdf" is matched in any case: "TISK.PDF" and "Tisk.Pdf" stay as they are, while
// "tisk.txt" becomes "tisk.txt.pdf". Only when the name was changed and the changed name already
// exists does printDocument ask itself; answering No gives Cancelled, nothing is drawn, and the
// old content stays.
TEST_F(Printing, APdfNameGetsItsExtensionAndAnExistingFileIsOnlyReplacedWhenTheUserSaysSo) {
    enum class Question { none, answeredNo, answeredYes };  // about replacing the file the name turned into
    struct Case {
        const char* chosen;
        const char* written;  // the file the document goes to
        bool exists;          // that file is there before
        Question question;
    };
    const Case cases[] = {
        {"tisk", "tisk.pdf", false, Question::none},
        {"tisk.txt", "tisk.txt.pdf", false, Question::none},
        {"TISK.PDF", "TISK.PDF", false, Question::none},
        {"Tisk.Pdf", "Tisk.Pdf", true, Question::none},  // the chooser asked about the name as chosen
        {"x", "x.pdf", true, Question::answeredNo},
        {"x", "x.pdf", true, Question::answeredYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const auto written = folder / c.written;
        // One folder serves all cases, so a file left by an earlier case is removed first.
        std::filesystem::remove(written);
        if (c.exists) folder.write(c.written, "dosavadni obsah");
        desktop.boxes.clear();
        desktop.answerFile(QString::fromStdString((folder / c.chosen).string()));
        // The answer is queued before the call, because the question is asked during
        // printDocument.
        if (c.question != Question::none) desktop.answerQuestion(c.question == Question::answeredYes);
        bool drew = false;
        const auto result = printing::printDocument(printer, nullptr, QStringLiteral("x"), [&](Canvas& canvas) {
            drew = true;
            canvas.textOut(100, 100, "A");
        });

        const bool printed = c.question != Question::answeredNo;
        EXPECT_EQ(result, printed ? printing::PrintResult::Printed : printing::PrintResult::Cancelled);
        EXPECT_EQ(drew, printed);
        if (c.question == Question::none) {
            EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(desktop.boxes.size(), 1);
            EXPECT_EQ(desktop.boxes[0].kind, desktop::DesktopHooks::Box::Question);
            EXPECT_EQ(desktop.boxes[0].text.toStdString(),
                      exporttarget::overwriteQuestion(displayPath(written)).toStdString());
        }
        if (printed) {
            EXPECT_EQ(folder.read(c.written).substr(0, 5), "%PDF-");
        } else {
            EXPECT_EQ(folder.read(c.written), "dosavadni obsah") << "kept as it was";
        }
        // When a ".pdf" was added, nothing may appear under the name as typed.
        if (std::string(c.written) != c.chosen) {
            EXPECT_FALSE(std::filesystem::exists(folder / c.chosen)) << "nothing under the name as typed";
        }
    }
}

// No file name is queued on the scripted desktop, which the chooser returns as cancelled. The
// result is Cancelled without drawing and without a message.
TEST_F(Printing, CancellingTheFileNameEndsQuietly) {
    bool drew = false;
    const auto result = printing::printDocument(printer, nullptr, QStringLiteral("x"), [&](Canvas&) { drew = true; });
    EXPECT_EQ(result, printing::PrintResult::Cancelled);
    EXPECT_FALSE(drew);
    EXPECT_TRUE(desktop.boxes.isEmpty());
}

// The chosen folder does not exist. The result is Failed, with one message that joins "Soubor PDF
// nelze zapsat." to the cause, and the missing folder is not created.
TEST_F(Printing, AFileThatCannotBeWrittenIsReportedAndLeftOut) {
    const auto target = folder / "no-such-folder" / "tisk.pdf";
    desktop.answerFile(QString::fromStdString(target.string()));
    const auto result = printing::printDocument(printer, nullptr, QStringLiteral("x"), [](Canvas& c) {
        c.textOut(100, 100, "A");
    });
    EXPECT_EQ(result, printing::PrintResult::Failed);
    EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Soubor PDF nelze zapsat. Příčina: složka, do které se "
                                                             "ukládá, neexistuje.")});
    EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
}

}  // namespace
