// Every number box of grilpad takes what is typed into it: a number past the
// box's range, typed key by key, comes to the nearest bound, the box shows
// it, and the step that reads the box takes that number.

#include "tests/document/ui/document_checks.h"
#include "tests/frame/ui/frame_fixture.h"
#include "tests/swedish/ui/swedish_test_forms.h"

#include "app/program_kinds.h"
#include "crossword/ui/child_kriz.h"
#include "crossword/ui/print_form.h"
#include "document/ui/picture_form.h"
#include "document/ui/size_form.h"
#include "frame/core/config.h"
#include "frame/ui/settings_form.h"
#include "platform/ui/printing.h"
#include "support/ui/modal.h"
#include "support/ui/typing.h"
#include "swedish/ui/child_svekriz.h"
#include "swedish/ui/legend_form.h"
#include "swedish/ui/print_form.h"
#include "wordsearch/ui/child_osm.h"

#include <QPushButton>

#include <functional>
#include <sstream>
#include <string>

namespace {

class SpinBoxTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        registerProgramKinds();
        writeConfig({0, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        start();
        legendsLoaded = true;
    }

    static QAction* lent(DocumentWindow* window, const char* LentActions::*action) {
        return window->ownAction(window->kindInfo().lent.*action);
    }

    // The line `number` (from 1) of the crossword's print sizes file.
    int savedPrintSize(int number) const {
        std::istringstream lines(folder.read("velikosti.sav"));
        std::string line;
        for (int i = 0; i < number; ++i) std::getline(lines, line);
        return std::stoi(line);
    }
};

// What the user types into a box.
using Typing = std::function<void(ClampingSpinBox*)>;

TEST_F(SpinBoxTest, ANumberTypedPastTheRangeIsTakenAndShownAsTheNearestBound) {
    auto* osm = qobject_cast<TMDIChildOsm*>(newWindow(wordSearchDocument));
    auto* kriz = qobject_cast<TMDIChildKriz*>(newWindow(crosswordDocument));
    auto* svekriz = qobject_cast<TMDIChildSveKriz*>(newWindow(swedishDocument));
    ASSERT_TRUE(osm && kriz && svekriz);
    svekriz->grid().setBrush(2, 2, colors::black);  // a clue cell
    const auto newestLine = [&] {
        const swedish::LegendCell& record = svekriz->legendCell[2][2];
        return record.line(record.count());
    };

    // The size dialog's OK resizes the grid.
    const auto sizeDialog = [&](ClampingSpinBox* Tnastavvelform::*box) {
        return [&, box](const Typing& type) {
            whenDialog<Tnastavvelform>([&](Tnastavvelform* form) {
                type(form->*box);
                form->BitBtn1->click();
            });
            lent(osm, &LentActions::size)->trigger();
        };
    };
    // The picture window draws with "Překreslit"; only a crossword's has bars.
    const auto pictureWindow = [&](DocumentWindow* window, ClampingSpinBox* Tpictureform::*box) {
        return [&, window, box](const Typing& type) {
            whenDialog<Tpictureform>([&](Tpictureform* form) {
                type(form->*box);
                form->Button1->click();
                form->Button3->click();
            });
            lent(window, &LentActions::pictureExport)->trigger();
        };
    };
    // The legend editor's "Upravit text" sets the font size of the selected line, a new one.
    const auto legendEditor = [&](const Typing& type) {
        whenDialog<Tsvelegform>([&](Tsvelegform* form) {
            form->BitBtn3->click();  // "Vložit text"
            type(form->SpinEdit1);
            form->BitBtn7->click();
            form->BitBtn1->click();
        });
        svekriz->editLegend(2, 2);
    };
    // "Uložit velikosti" of the crossword print dialog writes its four sizes.
    const auto crosswordPrint = [&](ClampingSpinBox* Ttiskkriform::*box) {
        return [&, box](const Typing& type) {
            whenDialog<Ttiskkriform>([&](Ttiskkriform* form) {
                type(form->*box);
                form->Button1->click();
                form->BitBtn2->click();
            });
            lent(kriz, &LentActions::print)->trigger();
        };
    };

    struct Case {
        const char* box;
        const char* typed;
        int expected;  // shown in the box and taken
        // Opens the box's dialog as the user does, types when the user would
        // and does what takes the value; none: as the case before.
        std::function<void(const Typing&)> use;
        std::function<int()> taken;
    };
    const Case cases[] = {
        {"size: Vodorovně", "99", 40, sizeDialog(&Tnastavvelform::SpinEdit1),
         [&] { return osm->grid().currentCols(); }},
        {"size: Svisle", "1", 2, sizeDialog(&Tnastavvelform::SpinEdit2), [&] { return osm->grid().currentRows(); }},
        {"settings: cell size", "45", 40,
         [&](const Typing& type) {
             whenDialog<Tnastaveniform>([&](Tnastaveniform* form) {
                 type(form->SpinEdit1);
                 form->BitBtn1->click();
             });
             MindgridMainForm->nastaveni->trigger();
         },
         [] { return frameSettings.cellSize(); }},
        {"settings: cell size", "5", 20, nullptr, [] { return frameSettings.cellSize(); }},
        {"picture: cell size", "999", 200, pictureWindow(osm, &Tpictureform::SpinEdit1),
         [] { return pictureform->picture().width() / 40; }},  // 40 columns by now
        {"picture: font size", "0", 1, pictureWindow(osm, &Tpictureform::SpinEdit2),
         [] { return pictureform->options().fontSize; }},
        {"picture: bars", "99", 50, pictureWindow(kriz, &Tpictureform::SpinEdit3),
         [] { return pictureform->options().barHalfWidth; }},
        {"legend: font size", "0", 1, legendEditor, [&] { return newestLine().fontSize; }},
        {"legend: font size", "999", 200, legendEditor, [&] { return newestLine().fontSize; }},
        {"Swedish print: border", "99", 50,
         [&](const Typing& type) {
             whenDialog<Ttisksvekriform>([&](Ttisksvekriform* form) {
                 type(form->SpinEdit4);
                 form->BitBtn1->click();
             });
             lent(svekriz, &LentActions::print)->trigger();  // the PDF chooser is cancelled
         },
         [] { return tisksvekriform->options().frameWidth; }},
        {"crossword print: cells", "9999", 400, crosswordPrint(&Ttiskkriform::SpinEdit1),
         [&] { return savedPrintSize(1); }},
        {"crossword print: label font", "0", 1, crosswordPrint(&Ttiskkriform::SpinEdit2),
         [&] { return savedPrintSize(2); }},
        {"crossword print: clue font", "999", 200, crosswordPrint(&Ttiskkriform::SpinEdit3),
         [&] { return savedPrintSize(3); }},
        {"crossword print: separators", "99", 50, crosswordPrint(&Ttiskkriform::SpinEdit4),
         [&] { return savedPrintSize(4); }},
    };

    const auto savedCheck = printing::printerCheck();
    printing::printerCheck() = [] { return false; };
    std::function<void(const Typing&)> use;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " typed " + c.typed);
        if (c.use) use = c.use;
        ClampingSpinBox* typedInto = nullptr;
        use([&](ClampingSpinBox* box) {
            typedInto = box;
            typeOver(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "every key typed";
        });
        ASSERT_NE(typedInto, nullptr);
        EXPECT_EQ(typedInto->text(), QString::number(c.expected));
        EXPECT_EQ(c.taken(), c.expected);
    }
    printing::printerCheck() = savedCheck;
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
