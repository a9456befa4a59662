#include "tests/wordsearch/ui/osm_window_fixture.h"

#include "document/ui/size_form.h"
#include "frame/ui/settings_form.h"
#include "platform/ui/file_messages.h"
#include "stores/ui/dictionary_picker_form.h"
#include "stores/ui/word_editor_form.h"
#include "support/ui/modal.h"
#include "wordsearch/core/osm_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Types `text` key by key, as a user would, letters outside ASCII too.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

TEST_F(OsmWindowTest, TheWordListEditorAddsTrimmedNewWordsAndRemovesTheSelectedOne) {
    start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->ListBox1->addItem(QStringLiteral("les"));

    bool shown = false;
    whenDialog<Tupravitslovaform>([&](Tupravitslovaform* form) {
        shown = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Přidat nebo odebrat zařazená slova"));
        EXPECT_EQ(items(form->ListBox1), QStringList{QStringLiteral("les")});
        EXPECT_TRUE(form->Edit1->text().isEmpty());
        // Typed words: trimmed, each spelling once, capitals a word of their own,
        // blanks alone nothing.
        for (const QString& typed : {QStringLiteral("  pes "), QStringLiteral("pes"), QStringLiteral("Pes"),
                                     QStringLiteral("   "), QString(), QStringLiteral("čáp")}) {
            form->Edit1->setText(typed);
            form->SpeedButton1->click();
            EXPECT_EQ(form->Edit1->text(), typed) << "the input keeps its text";
        }
        EXPECT_EQ(items(form->ListBox1), (QStringList{QStringLiteral("čáp"), QStringLiteral("les"),
                                                      QStringLiteral("Pes"), QStringLiteral("pes")}));
        // Nothing selected: "Vyjmout" leaves the list; then it takes the selected word.
        form->ListBox1->clearSelection();
        form->ListBox1->setCurrentItem(nullptr);
        form->SpeedButton2->click();
        EXPECT_EQ(form->ListBox1->count(), 4);
        form->ListBox1->setCurrentRow(1);
        form->SpeedButton2->click();
        EXPECT_EQ(items(form->ListBox1), (QStringList{QStringLiteral("čáp"), QStringLiteral("Pes"), QStringLiteral("pes")}));
        form->SpeedButton3->click();
    });
    window->acupravitslova->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(window->placedWords(), (std::vector<std::string>{"\xE8\xE1p", "Pes", "pes"}));
    EXPECT_EQ(window->toDocument().words, window->placedWords()) << "saving takes the edited list";

    // "Storno" after changes leaves the window's list as it was.
    whenDialog<Tupravitslovaform>([](Tupravitslovaform* form) {
        form->Edit1->setText(QStringLiteral("kolo"));
        form->SpeedButton1->click();
        form->SpeedButton4->click();
    });
    window->acupravitslova->trigger();
    EXPECT_EQ(window->placedWords(), (std::vector<std::string>{"\xE8\xE1p", "Pes", "pes"}));
}

// A word of more letters than the longer side of the grid could never lie in
// it: the editor refuses it. It counts letters as the generator will: "ch" is
// one letter only with "Ch jako jedno písmeno" on, and then only in lower
// case. The setting is changed in the settings dialog, the size in the size
// dialog, and the word typed, as a user does.
TEST_F(OsmWindowTest, TheWordListEditorRefusesAWordLongerThanTheGrid) {
    start();
    struct Case {
        bool chAsOne;
        int cols;
        int rows;
        QString typed;
        int limit;  // the limit its message names; 0: the word is taken
    };
    const Case cases[] = {
        {false, 8, 8, QStringLiteral("chocholatý"), 8},
        {true, 8, 8, QStringLiteral("chocholatý"), 0},
        {true, 8, 8, QStringLiteral("Chocholatý"), 8},
        {true, 3, 4, QStringLiteral("chata"), 0},
        {true, 3, 4, QStringLiteral("chatar"), 4},
        {false, 3, 4, QStringLiteral("chata"), 4},
        {false, 4, 3, QStringLiteral("pess"), 0},
        {false, 4, 3, QStringLiteral("kolos"), 4},
        {false, 4, 3, QStringLiteral(" ryba "), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.typed + (c.chAsOne ? QStringLiteral(", ch one letter") : QString())).toStdString());
        whenDialog<Tnastaveniform>([&](Tnastaveniform* form) {
            form->PageControl->setCurrentWidget(form->pageosm);
            if (form->CheckBox13->isChecked() != c.chAsOne) form->CheckBox13->click();
            form->BitBtn1->click();
        });
        MindgridMainForm->nastaveni->trigger();
        TMDIChildOsm* window = newOsm();
        ASSERT_NE(window, nullptr);
        whenDialog<Tnastavvelform>([&](Tnastavvelform* form) {
            form->SpinEdit1->setValue(c.cols);
            form->SpinEdit2->setValue(c.rows);
            form->BitBtn1->click();
        });
        window->acVelikost->trigger();
        ASSERT_EQ(std::pair(window->grid().currentCols(), window->grid().currentRows()), std::pair(c.cols, c.rows));

        desktop.boxes.clear();
        whenDialog<Tupravitslovaform>([&](Tupravitslovaform* form) {
            type(form->Edit1, c.typed);
            form->SpeedButton1->click();
            // The input emptied, "Ok" takes the list as it is.
            form->Edit1->selectAll();
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
            form->SpeedButton3->click();
        });
        window->acupravitslova->trigger();
        if (c.limit != 0) {
            EXPECT_EQ(desktop.boxTexts(),
                      QStringList{QStringLiteral("Slovo má víc písmen, než kolik se vejde do mřížky (nejvýše %1).")
                                      .arg(c.limit)});
            EXPECT_TRUE(window->placedWords().empty());
        } else {
            EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(window->placedWords(), std::vector<std::string>{*fromQString(c.typed.trimmed())});
            // What the list holds is saved and opens again.
            const auto path = folder / "slova.osm";
            ASSERT_TRUE(writeOsmFile(path, window->toDocument()));
            EXPECT_TRUE(std::holds_alternative<OsmDocument>(readOsmFile(path)));
        }
        window->close();
        settle();
    }
}

TEST_F(OsmWindowTest, WordsOfAChosenDictionaryAreAppendedToTheEditor) {
    start();
    folder.write("zvirata.slv", "pes\r\nkocka\r\n");
    folder.write("auta.SLV", "tatra\nskoda\n");
    folder.write("pozn.txt", "nic\n");
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);

    const auto choose = [](int index, bool confirm, const std::function<void()>& before = {}) {
        whenDialog<Tvybratslovnikform>([=](Tvybratslovnikform* form) {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Vložit slova ze slovníku"));
            ASSERT_EQ(form->ComboBox1->count(), 2);
            EXPECT_EQ(form->ComboBox1->itemText(0), QStringLiteral("auta.SLV"));
            EXPECT_EQ(form->ComboBox1->itemText(1), QStringLiteral("zvirata.slv"));
            EXPECT_EQ(form->ComboBox1->currentIndex(), 0) << "the first is chosen";
            form->ComboBox1->setCurrentIndex(index);
            if (before) before();
            (confirm ? form->BitBtn1 : form->BitBtn2)->click();
        });
    };
    choose(1, false);
    window->acVlozitslova->trigger();
    EXPECT_TRUE(window->Memo1->toPlainText().isEmpty());

    // Every line, in order, also the words the editor holds already.
    choose(1, true);
    window->acVlozitslova->trigger();
    EXPECT_EQ(window->Memo1->toPlainText(), QStringLiteral("pes\nkocka"));
    choose(1, true);
    window->acVlozitslova->trigger();
    choose(0, true);
    window->acVlozitslova->trigger();
    const QString all = QStringLiteral("pes\nkocka\npes\nkocka\ntatra\nskoda");
    EXPECT_EQ(window->Memo1->toPlainText(), all);

    // A dictionary gone by the time it is read.
    choose(1, true, [&] { std::filesystem::remove(folder / "zvirata.slv"); });
    window->acVlozitslova->trigger();
    EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Chyba při otevírání slovníku zvirata.slv")});
    EXPECT_EQ(window->Memo1->toPlainText(), all);
}

// A word typed but not yet added with "Vložit" (nor Enter) is added by "Ok",
// and reaches the file; a word added and then removed is not added again, and
// one the list may not take keeps the dialog open after its message.
TEST_F(OsmWindowTest, OkAddsAWordTypedSinceTheLastVlozit) {
    start();
    TMDIChildOsm* window = newOsm();
    ASSERT_NE(window, nullptr);
    window->resizeGrid(6, 6);
    whenDialog<Tupravitslovaform>([](Tupravitslovaform* form) {
        QTest::keyClicks(form->Edit1, QStringLiteral("pes"));
        form->SpeedButton1->click();
        form->ListBox1->setCurrentRow(0);
        form->SpeedButton2->click();
        form->Edit1->selectAll();
        QTest::keyClicks(form->Edit1, QStringLiteral("kocka"));
        form->SpeedButton3->click();
    });
    window->acupravitslova->trigger();
    EXPECT_EQ(window->placedWords(), std::vector<std::string>{"kocka"}) << "not pes, which was removed";

    bool stayedOpen = false;
    whenDialog<Tupravitslovaform>([&](Tupravitslovaform* form) {
        QTest::keyClicks(form->Edit1, QStringLiteral("hroznysi"));
        form->SpeedButton3->click();
        stayedOpen = form->isVisible();
        form->SpeedButton4->click();
    });
    window->acupravitslova->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(desktop.boxTexts(),
              QStringList{QStringLiteral("Slovo má víc písmen, než kolik se vejde do mřížky (nejvýše 6).")});
    EXPECT_EQ(window->placedWords(), std::vector<std::string>{"kocka"});

    const auto path = folder / "slova.osm";
    ASSERT_TRUE(window->saveToFile(displayPath(path)));
    const auto read = readOsmFile(path);
    ASSERT_TRUE(std::holds_alternative<OsmDocument>(read));
    EXPECT_EQ(std::get<OsmDocument>(read).words, std::vector<std::string>{"kocka"});
}
