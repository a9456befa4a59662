// Every dialog and notice of grilpad opens where it belongs, the first time
// as every later time, and is wide enough for its whole title.

#include "tests/frame/ui/frame_fixture.h"
#include "tests/swedish/ui/swedish_test_forms.h"

#include "app/program_kinds.h"
#include "crisscross/ui/child_krs.h"
#include "crisscross/ui/digit_table_form.h"
#include "crossword/ui/print_form.h"
#include "document/ui/designer_form.h"
#include "document/ui/direction_form.h"
#include "document/ui/grid_progress.h"
#include "document/ui/phrase_form.h"
#include "document/ui/picture_form.h"
#include "document/ui/size_form.h"
#include "frame/ui/about_box.h"
#include "frame/ui/init_form.h"
#include "frame/ui/new_form.h"
#include "frame/ui/settings_form.h"
#include "stores/ui/dictionary_chooser.h"
#include "stores/ui/dictionary_picker_form.h"
#include "stores/ui/store_files.h"
#include "stores/ui/word_editor_form.h"
#include "swedish/ui/legend_form.h"
#include "swedish/ui/print_form.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// Fixture for the placement test: each test starts from the frame's base setup with the program's
// four kinds and their dialogs registered, and a config written before the test starts the frame.
class DialogPlacementTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        registerProgramKinds();
        writeConfig({0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
};

// The caption in bold, beside the icon and three buttons as wide as the title bar is high.
int wholeTitleWidth(const QWidget* window) {
    // A bold copy of the window's font is measured so that the estimate matches a caption drawn in
    // bold. For example, a title 100 px wide and a title bar 20 px high give 100 + 4 × 20 = 180.
    QFont bold = window->font();
    bold.setBold(true);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * titleBar;
}

TEST_F(DialogPlacementTest, EveryDialogOpensCentredWhereItBelongsEachTimeAndShowsItsWholeTitle) {
    TMindgridMainForm* frame = start();
    // A frame off the screen's centre, so that the two centres differ.
    frame->showNormal();
    frame->setGeometry(30, 40, 560, 420);
    // The window system may apply the new geometry later, so the test waits for it and stops if it
    // never arrives.
    ASSERT_TRUE(QTest::qWaitFor([frame] { return frame->geometry() == QRect(30, 40, 560, 420); }));
    const QPoint frameCentre = frame->frameGeometry().center();
    const QPoint screenCentre = frame->screen()->availableGeometry().center();
    // If both centres were the same, a dialog centred on the screen would also pass as centred on
    // the frame, and the reverse.
    ASSERT_NE(frameCentre, screenCentre);

    // The criss-cross window is opened only for its progress window, which is one of the cases.
    auto* krs = qobject_cast<TMDIChildKrs*>(newWindow(crissCrossDocument));
    ASSERT_NE(krs, nullptr);
    // These windows are made here and freed by their unique_ptr when the test ends.
    auto grid = std::make_unique<Twaitform>(frame);
    auto notice = std::make_unique<Twaitform2>(frame);
    auto chooser = std::make_unique<Tslovnikyform>(nastaveniform);
    auto splash = std::make_unique<Tinitform>(frame);

    struct Case {
        QWidget* window;
        bool overFrame;  // else on the screen
    };
    const Case cases[] = {
        {novyform, true},         {nastavvelform, true},     {tajenkaform, true},
        {vodsviform, true},       {tiskkriform, true},       {krspiscisform, true},
        {nastaveniform, true},    {upravitslovaform, true},  {vybratslovnikform, true},
        {navrharform, true},      {svelegform, true},        {waitform3, true},
        {tisksvekriform, true},   {grid.get(), true},        {notice.get(), true},
        {chooser.get(), true},    {krs->progressWindow, true}, {AboutBox, false},
        {splash.get(), false},
    };
    for (const Case& c : cases) {
        // The class and object name identify which dialog failed.
        SCOPED_TRACE(c.window->metaObject()->className() + std::string(" ") + c.window->objectName().toStdString());
        QRect first;
        // A second opening must land where the first did, so a position kept between showings
        // cannot drift.
        for (int opening = 1; opening <= 2; ++opening) {
            c.window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
            const QRect shown = c.window->frameGeometry();
            EXPECT_GE(c.window->width(), wholeTitleWidth(c.window));
            const QPoint centre = c.overFrame ? frameCentre : screenCentre;
            // A distance of up to 1 px allows for rounding when odd sizes are halved.
            EXPECT_LE((shown.center() - centre).manhattanLength(), 1) << "opening " << opening;
            if (opening == 1) first = shown;
            else EXPECT_EQ(shown, first) << "not where it opened the first time";
            // The window is hidden so that the next show() opens it again.
            c.window->hide();
        }
    }
}

}  // namespace
