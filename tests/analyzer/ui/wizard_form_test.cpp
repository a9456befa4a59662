/*
 * Drives the main window's entry wizard through its three pages. In each test a handler is armed
 * with whenDialog or whenModal before acWizard is triggered, and that handler does all the
 * clicking inside the open wizard. One test walks the pages and finishes, then checks the puzzle
 * and check handed to the main window. One cancels, and one types sizes outside 0 to 255.
 */
#include "analyzer_fixture.h"

#include "analyzer/ui/puzzle_view.h"
#include "analyzer/ui/wizard_form.h"
#include "support/ui/modal.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace analyzer;

namespace {

// Types the text key by key, then presses Return, which the wizard takes as committing the entry:
// adding a word on the second page, filling the current cell on the third.
void typeLine(QLineEdit* edit, const QString& text) {
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

// Size 3 × 2, one word, six cells; "Dokončit" shows the typed puzzle and checks it.
TEST_F(AnalyzerWindowTest, WizardWalkAndFinish) {
    start();
    bool walked = false;
    whenDialog<Twizardform>([&](Twizardform* wizard) {
        auto* notebook = wizard->findChild<QStackedWidget*>("Notebook1");
        auto* next = wizard->findChild<QPushButton*>("btndalsi");
        auto* prior = wizard->findChild<QPushButton*>("btnzpet");
        auto* finish = wizard->findChild<QPushButton*>("btndokoncit");
        auto* letters = wizard->findChild<QLineEdit*>("Edit1");
        auto* column = wizard->findChild<QLabel*>("Label7");
        auto* row = wizard->findChild<QLabel*>("Label8");
        EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("Prvni"));
        EXPECT_FALSE(prior->isEnabled());

        // Three columns and two rows give the letter page six cells.
        wizard->findChild<QSpinBox*>("SpinEdit1")->setValue(3);
        wizard->findChild<QSpinBox*>("SpinEdit2")->setValue(2);
        next->click();
        EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("Druha"));
        auto* words = wizard->findChild<QLineEdit*>("Edit2");
        typeLine(words, QStringLiteral("PES"));  // forced to lower case
        typeLine(words, QStringLiteral("   "));  // a blank word is not added
        typeLine(words, QStringLiteral("kos"));
        auto* list = wizard->findChild<QListWidget*>("ListBox1");
        // "kos" comes first though typed last, so the list is kept sorted; the blank entry added
        // nothing.
        EXPECT_EQ(listTexts(list), (QStringList{"kos", "pes"}));
        list->setCurrentRow(0);
        // A double-click on a word removes it from the list.
        emit list->itemDoubleClicked(list->item(0));
        EXPECT_EQ(listTexts(list), QStringList{"pes"});
        words->insert(QStringLiteral("ko\tl\no"));  // as a paste puts it in: one line, blanks
        EXPECT_EQ(words->text(), QStringLiteral("ko l o"));
        words->clear();

        next->click();
        EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("Treti"));
        EXPECT_FALSE(next->isEnabled());
        // Cells fill row by row from 1/1, and each entry moves the cursor on. On a grid three wide
        // that gives 2/1, 3/1, 1/2, 2/2, 3/2. The sixth entry fills 3/2, the last cell, where the
        // cursor stays, the edit turns off and "Dokončit" turns on.
        const QStringList typed = {"p", "e", "s", "", "ch", "x"};
        const QStringList shown = {"2/1", "3/1", "1/2", "2/2", "3/2", "3/2"};
        for (int i = 0; i < typed.size(); ++i) {
            EXPECT_TRUE(letters->isEnabled()) << i;
            EXPECT_FALSE(finish->isEnabled()) << i;
            typeLine(letters, typed[i]);
            EXPECT_EQ(column->text() + "/" + row->text(), shown[i]) << i;
        }
        EXPECT_FALSE(letters->isEnabled());
        EXPECT_TRUE(finish->isEnabled());

        // Back and forth with the same size keeps the letters.
        prior->click();
        prior->click();
        next->click();
        next->click();
        EXPECT_TRUE(finish->isEnabled());
        walked = true;
        finish->click();
    });
    form->acWizard->trigger();  // returns when the wizard has closed
    ASSERT_TRUE(walked);
    ASSERT_TRUE(checkEnded());

    // A puzzle handed over by the wizard has no file, so the caption names it as typed.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Analyzer - zadaná osmisměrka"));
    EXPECT_EQ(listTexts(form->ListBox1), QStringList{"pes"});
    // The empty entry typed for cell 1/2 becomes "@", painted black. It is left out of the
    // leftover letters, which are only CH and X once "pes" is struck.
    EXPECT_EQ(form->view->cellText(1, 2), QStringLiteral("@"));
    EXPECT_EQ(form->view->cellText(2, 2), QStringLiteral("CH"));
    EXPECT_EQ(form->view->cellColour(1, 2), QColor(Qt::black));
    ASSERT_TRUE(form->lastResult().has_value());
    EXPECT_EQ(form->lastResult()->remainingLetters, "CHX");
    // A typed puzzle has no phrase: every word once and letters left light the bottom lamp.
    EXPECT_EQ(shownLamps(), kBottomLamp);
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char('|')).toStdString();
}

// "Storno" hands nothing over.
TEST_F(AnalyzerWindowTest, WizardCancelLeavesThePuzzle) {
    start();
    whenModal([](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        // "Button3" is the wizard's "Storno"; after it no check is busy and the actions stay off.
        dialog->findChild<QPushButton*>("Button3")->click();
    });
    form->acWizard->trigger();
    EXPECT_FALSE(form->Form2->busy());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Analyzer"));
    EXPECT_FALSE(form->acAnalyzovat->isEnabled());
}

// A size typed past 0 to 255 is taken as the nearest bound when the page changes.
TEST_F(AnalyzerWindowTest, WizardSizesTypedPastTheRangeAreTakenAsTheNearestBound) {
    start();
    struct Case {
        const char* columns;
        const char* rows;
        int width;
        int height;
    };
    // 999 columns becomes 255. Twenty digits of rows, far beyond an int, also becomes 255.
    for (const Case& c : {Case{"999", "3", 255, 3}, Case{"4", "99999999999999999999", 4, 255}}) {
        SCOPED_TRACE(std::string(c.columns) + " x " + c.rows);
        whenDialog<Twizardform>([&](Twizardform* wizard) {
            typeOver(wizard->SpinEdit1, QString::fromLatin1(c.columns));
            typeOver(wizard->SpinEdit2, QString::fromLatin1(c.rows));
            EXPECT_EQ(wizard->SpinEdit2->text(), QString::fromLatin1(c.rows)) << "every key typed";
            wizard->btndalsi->click();
            EXPECT_EQ(wizard->SpinEdit1->text(), QString::number(c.width));
            EXPECT_EQ(wizard->SpinEdit2->text(), QString::number(c.height));
            // The wizard's own grid takes the clamped size, not only the spin boxes.
            EXPECT_EQ(wizard->wizard().width(), c.width);
            EXPECT_EQ(wizard->wizard().height(), c.height);
            // Each case cancels, so the next one opens a fresh wizard.
            wizard->Button3->click();
        });
        form->acWizard->trigger();
    }
}
