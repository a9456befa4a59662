/*
 * Tests the frame of the running program through the FrameTest fixture. Each test writes any
 * settings it needs, calls start() to create the forms and show the frame, drives actions, menus,
 * keys and dialogs, and reads the outcome from the frame's windows and from the scripted desktop.
 * The desktop records message boxes, opened URLs and chooser captions, and supplies file answers.
 * A dialog's answer is set up with whenDialog or whenModal before the trigger that opens it. Tests
 * that start the frame more than once call destroyForms before each new start, so every round
 * begins with fresh forms.
 */
#include "frame_fixture.h"

#include "frame/ui/about_box.h"
#include "frame/ui/new_form.h"
#include "platform/ui/actions.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/printing.h"
#include "stores/core/word_stores.h"
#include "support/ui/modal.h"

#include <QCursor>
#include <QLabel>
#include <QStatusTipEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <filesystem>

namespace {

// Answers the new-document dialog with one kind, or cancels it.
void answerNewDocument(QRadioButton* Tnovyform::*choice) {
    // The handler gets the Tnovyform instance that the next trigger of FileNew1 opens, so every
    // call here comes before that trigger.
    whenDialog<Tnovyform>([choice](Tnovyform* form) {
        // A null member pointer stands for a cancel: BitBtn2 closes the dialog with no kind
        // chosen, which NewDocumentsAreCountedAndNamed relies on to see no window and no used-up
        // number.
        if (!choice) {
            form->BitBtn2->click();
            return;
        }
        (form->*choice)->click();
        // The pointer to member picks the radio button on this very form instance; it is clicked
        // before BitBtn1 confirms, so the dialog closes with that kind chosen.
        form->BitBtn1->click();
    });
}

// Collects the texts of the items after the N7 separator in menuokno, which are the entries for
// open windows. If N7 were missing, indexOf would return -1 and the loop would start at 0, listing
// the whole menu.
QStringList windowMenuCaptions() {
    QStringList list;
    const QList<QAction*> items = MindgridMainForm->menuokno->actions();
    // Starts one past N7, so the separator itself and the arrangement items above it are left out.
    for (qsizetype i = items.indexOf(MindgridMainForm->N7) + 1; i < items.size(); ++i) list << items[i]->text();
    return list;
}

// Returns the objectName of the first checkable, checked item, or an empty QString when none is
// checked. The tests compare the result to window names such as "okno1", so each window item
// carries its window's name.
QString checkedWindowItem() {
    for (QAction* item : MindgridMainForm->menuokno->actions())
        if (item->isCheckable() && item->isChecked()) return item->objectName();
    return {};
}

}  // namespace

// Runs the program on the data files it ships with, so real settings, cursors and dictionaries are
// read, and then ends it through FileExit1 inside a real event loop.
TEST_F(FrameTest, StartsWithTheShippedDataAndExitsOnFileExit) {
    // With default options std::filesystem::copy_file reports an error when the destination
    // exists, so each of these names must be absent from the test folder beforehand.
    for (const char* name : {"mindgrid.cfg", "zacatek.cur", "konec.cur", "cestina.slv", "kriz.dat", "osmslov.sav",
                             "krislov.sav"})
        std::filesystem::copy_file(std::filesystem::path(GRILPAD_PROGRAM_DIR) / name, folder / name);
    setUpApplication();
    TMindgridMainForm* frame = start();

    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Mindgrid!"));
    // On failure the message lists every box text, joined by blanks.
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(' ').toStdString();
    EXPECT_TRUE(frame->ToolBar2->isVisible());
    EXPECT_TRUE(frame->ToolBar3->isVisible());
    // These values come from the copied mindgrid.cfg, not from defaults;
    // WithoutASettingsFileStartsOnZeroSettings shows the zero record that would result otherwise.
    EXPECT_EQ(frameSettings.cellSize(), 25);
    EXPECT_EQ(wordSearchSettings.failureReaction(), FailureReaction::Restart);
    EXPECT_TRUE(wordSearchSettings.preferWholeWords());
    // The start window is the first window made, so the number in its caption is 1.
    ASSERT_EQ(captions(), QStringList{QStringLiteral("Osmisměrka1")});
    EXPECT_FALSE(windows().first()->isMaximized());
    // The start window lies wholly inside the frame's free area.
    const QRect area = MindgridMainForm->clientArea()->viewport()->rect();
    // Sub-windows are children of the MDI area's viewport, so their geometry and the viewport's
    // own rect share one coordinate system, with (0, 0) at the viewport's top left.
    EXPECT_TRUE(area.contains(windows().first()->geometry())) << "window outside the frame's area";
    // The grid cursors: start mark as cursor 3, end mark as cursor 2, hot spot at the arrow's tip.
    for (int number : {2, 3}) {
        // Cursor numbers 2 and 3 are the screen cursors the frame installs; each must be a 32 × 32
        // bitmap cursor.
        const QCursor cursor = desktop::screenCursor(number);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << number;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << number;
        EXPECT_EQ(cursor.hotSpot(), QPoint(1, 1)) << number;
    }
    const QImage start = desktop::screenCursor(3).pixmap().toImage();
    const QImage end = desktop::screenCursor(2).pixmap().toImage();
    // A colour test, not an exact pixel: at (23, 23) the green channel must exceed twice the red.
    // For example, green 200 and red 50 pass, since 200 > 100.
    EXPECT_GT(qGreen(start.pixel(23, 23)), 2 * qRed(start.pixel(23, 23))) << "green start mark";
    EXPECT_GT(qRed(end.pixel(23, 23)), 2 * qGreen(end.pixel(23, 23))) << "red end mark";
    // A pixel near the top right corner, away from the arrow, must be fully transparent.
    EXPECT_EQ(qAlpha(start.pixel(30, 2)), 0) << "transparent around the arrow";

    // The trigger is queued with a zero delay, so FileExit1 runs inside the loop that exec starts,
    // and exec then returns the exit code that exit leaves, expected to be 0.
    QTimer::singleShot(0, frame->FileExit1, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    // The closed windows are deleted with deferred deletes; settle processes them so windows() no
    // longer lists them.
    settle();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(windows().isEmpty());
    // The shipped dictionary was read behind the splash; the user's words are written at exit.
    EXPECT_GT(wordSearchWords.size(), 100000u);
    EXPECT_FALSE(walkKeys(builtinWords).empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "slovausr.slv"));
    // Only files for data that was used are written: the user's word file appears, the clue file
    // does not.
    EXPECT_FALSE(std::filesystem::exists(folder / "legendy.sav")) << "clues were never used";
}

// Two ways of failing to read the settings: a missing file, and a file of 15 bytes, one fewer than
// the 16 values exampleConfig writes. Each gives its own warning and leaves a zero ConfigRecord.
TEST_F(FrameTest, WithoutASettingsFileStartsOnZeroSettings) {
    struct Case {
        bool present;
        std::string bytes;
        QString warning;
    };
    const Case cases[] = {
        {false, "", QStringLiteral("Nelze otevřít konfigurační soubor.")},
        {true, std::string(15, '\x01'), QStringLiteral("Nelze číst z konfiguračního souboru.")},
    };
    // The warning stands over the frame: it comes once the frame is on the screen.
    QStringList shownOverTheFrame;
    // The current box hook is kept and wrapped. The wrapper notes each text shown while the
    // frame's window is exposed, then hands the box on to the saved hook, so desktop.boxes still
    // gets it as the checks below expect.
    const auto answer = desktop::hooks().box;
    desktop::hooks().box = [&](desktop::DesktopHooks::Box kind, const QString& text) {
        // MindgridMainForm is null before the forms are created and after destroyForms, and the
        // hook can be called at either time.
        const QWindow* frame = MindgridMainForm ? MindgridMainForm->windowHandle() : nullptr;
        if (frame && frame->isExposed()) shownOverTheFrame << text;
        return answer(kind, text);
    };
    for (const Case& c : cases) {
        // std::filesystem::remove returns false rather than failing when the file is absent, so
        // the first case needs no check.
        std::filesystem::remove(folder / "mindgrid.cfg");
        if (c.present) folder.write("mindgrid.cfg", c.bytes);
        desktop.boxes.clear();
        shownOverTheFrame.clear();
        TMindgridMainForm* frame = start();
        EXPECT_EQ(desktop.boxTexts(), QStringList{c.warning});
        // A warning shown before the frame is exposed would appear in desktop.boxTexts but not
        // here, so comparing both lists proves the box came after the frame reached the screen.
        EXPECT_EQ(shownOverTheFrame, QStringList{c.warning});
        EXPECT_EQ(desktop.boxes.value(0).kind, desktop::DesktopHooks::Box::Warning);
        // Compared with a value-initialised record, so every setting must be zero.
        EXPECT_EQ(configRecord, ConfigRecord{});
        EXPECT_FALSE(frame->ToolBar2->isVisible());
        EXPECT_FALSE(frame->ToolBar3->isVisible());
        EXPECT_TRUE(windows().isEmpty()) << "no window at start";
        // Destroys the forms so that the next round's start() builds a new frame that reads the
        // settings again.
        destroyForms();
    }
    // Puts the saved hook back; the wrapper captures shownOverTheFrame by reference, and that list
    // dies when this test ends.
    desktop::hooks().box = answer;
}

// Checks the caption, tool tip, status hint, shortcut and enabled state of each action after a
// start with exampleConfig, then the menu items, tool buttons and menu row with no document window
// open.
TEST_F(FrameTest, ActionsCarryTheirCaptionsHintsAndShortcuts) {
    writeConfig(exampleConfig);
    TMindgridMainForm* frame = start();
    struct Case {
        const char* name;
        QString caption;
        QString tip;
        QString status;
        QKeySequence shortcut;
        bool enabled;
    };
    const Case cases[] = {
        {"FileNew1", "&Nový", "Nový", "Vytvoří nový soubor", QKeySequence("Ctrl+N"), true},
        {"FileOpen1", "&Otevřít", "Otevřít", "Otevře existující soubor", QKeySequence("Ctrl+O"), true},
        {"FileSave1", "&Uložit", "Uložit", "Uloží soubor", QKeySequence("Ctrl+S"), false},
        {"FileSaveAs1", "Uložit j&ako...", "Uložit jako", "Uloží soubor pod jiným jménem", {}, false},
        {"FileExit1", "&Konec", "Konec", "Ukončí aplikaci", {}, true},
        {"FilePrint", "&Tisk", "Tisk", "Vytiskne soubor", {}, false},
        {"FileExport", "&Export do Excelu", "Export do Excelu", "Uloží soubor ve formátu MS Excel", {}, false},
        {"FileObr", "Uložit jako &obrázek", "Export do obrázku", "Uloží soubor jako obrázek BMP", {}, false},
        {"FilePrinterSetup", "&Vlastnosti tisku", "Vlastnosti tisku", "Zobrazí nastavení pro tiskárnu", {}, true},
        {"nastaveni", "&Nastavení", "Zobrazí nastavení pro Mindgrid!", "Zobrazí nastavení pro Mindgrid!", {}, true},
        {"acobsaharejstrik", "&Obsah a rejstřík", "Obsah a rejstřík", "Zobrazí nápovědu", QKeySequence("F1"), true},
        {"acVelikost", "", "", "", {}, false},
        {"acNavrhar", "acNavrhar", "", "", {}, false},
    };
    // The actions are children of an object named ActionList1, not only of the frame, so the
    // lookup goes through it.
    const QObject* actionList = frame->findChild<QObject*>(QStringLiteral("ActionList1"));
    ASSERT_NE(actionList, nullptr);
    for (const Case& c : cases) {
        auto* action = actionList->findChild<QAction*>(QLatin1String(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), c.caption) << c.name;
        // An empty expected tip means no check: QAction::toolTip falls back to the action's text
        // when none is set, which for acNavrhar would be its caption.
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(action->toolTip(), c.tip) << c.name;
        }
        EXPECT_EQ(action->statusTip(), c.status) << c.name;
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
    }
    // The window actions work on document windows only, so they wait for one.
    EXPECT_TRUE(frame->WindowCascade1->isEnabled()) << "the start window is there";
    EXPECT_EQ(frame->ToolBar2->windowTitle(), QStringLiteral("Standardní"));
    EXPECT_EQ(frame->ToolBar3->windowTitle(), QStringLiteral("Úpravy"));
    // Without a document window the shared controls show the frame's own actions.
    frame->FileClose1->trigger();
    settle();
    ASSERT_TRUE(windows().isEmpty());

    // Menu items and tool buttons show their actions; the status bar gets the long hint.
    // An item shows its action's shortcut and holds none: the action alone answers the key.
    EXPECT_EQ(frame->Nov1->text(), QStringLiteral("&Nový\tCtrl+N"));
    // The text after the tab only displays the shortcut; since the item holds none, the key
    // reaches FileNew1 alone and runs it once, as ShortcutsRunTheirActionOnceWhereverTheFocusIs
    // checks.
    EXPECT_TRUE(frame->Nov1->shortcut().isEmpty());
    EXPECT_EQ(frame->Zavt1->text(), QStringLiteral("&Zavřít"));
    EXPECT_FALSE(frame->Uloit1->isEnabled());
    EXPECT_EQ(frame->Export1->text(), QStringLiteral("&Export"));
    EXPECT_EQ(frame->ToolButton9->defaultAction(), frame->FileNew1);
    EXPECT_EQ(frame->ToolButton9->toolTip(), QStringLiteral("Nový"));
    EXPECT_EQ(frame->ToolButton9->statusTip(), QStringLiteral("Vytvoří nový soubor"));
    // Sends the same event a hovered button would send, carrying the button's status tip, and
    // checks that the frame's status bar shows that text.
    QStatusTipEvent tip(frame->ToolButton9->statusTip());
    QApplication::sendEvent(frame->ToolButton9, &tip);
    EXPECT_EQ(frame->StatusBar->currentMessage(), QStringLiteral("Vytvoří nový soubor"));

    // The menu row: three buttons wait for a document window to lend its menus.
    EXPECT_EQ(frame->toolsoubor->text(), QStringLiteral("&Soubor"));
    EXPECT_EQ(frame->toolsoubor->menu(), frame->menusoubor);
    // With no document window, these three menu-row buttons are disabled and carry no menu.
    for (QToolButton* button : {frame->toolupravy, frame->tooltvorba, frame->toolsablony}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_EQ(button->menu(), nullptr);
    }
    QStringList items;
    for (QAction* item : frame->menusoubor->actions()) items << item->objectName();
    // The order of the file menu, separators N4, N5 and N6 included.
    EXPECT_EQ(items.join(' '), QStringLiteral("Nov1 Otevt1 Zavt1 N4 Uloit1 Uloitjako1 Export1 N5 Tisk2 Vlastnostitisku1 N6 Konec1"));
}

TEST_F(FrameTest, MenuRowButtonsLookAtRestOnceTheirMenuHasClosed) {
    // The existing comment's reason matters: without a start window, three of these buttons would
    // have no menu and the ASSERT below would stop the test.
    writeConfig(exampleConfig);  // a start window lends its three menus too
    TMindgridMainForm* frame = start();
    // Moves the frame to (0, 0) so the buttons and the status bar have known on-screen positions
    // for QCursor::setPos.
    frame->move(0, 0);
    reactivate(frame);
    // A point on the status bar, away from every button in the menu row, where the pointer is sent
    // to leave a button.
    const QPoint away = frame->StatusBar->mapToGlobal(frame->StatusBar->rect().center());
    for (QToolButton* button : {frame->toolsoubor, frame->toolupravy, frame->tooltvorba, frame->toolsablony,
                                frame->toolnastroje, frame->toolokno, frame->toolnapoveda}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QMenu* menu = button->menu();
        ASSERT_NE(menu, nullptr);
        const QPoint over = button->mapToGlobal(button->rect().center());
        QCursor::setPos(over);
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }));
        QCursor::setPos(away);
        ASSERT_TRUE(QTest::qWaitFor([button] { return !button->underMouse(); }));
        // The reference picture of the button with the pointer elsewhere and no menu open.
        const QImage atRest = button->grab().toImage();

        // The user points at the button, presses it, goes down to the first
        // item and closes the menu there. While the menu holds the pointer, X
        // tells the button nothing of the pointer leaving it; the offscreen
        // platform does, so the button is put back as X leaves it.
        QCursor::setPos(over);
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }));
        bool opened = false;
        // QTest::mouseClick opens the button's menu and does not return until it closes, so this
        // zero-delay timer runs inside that menu's loop. It waits for the menu to appear, marks
        // the button as under the mouse, moves the pointer onto the first item, and hides the
        // menu, which lets the click return.
        QTimer::singleShot(0, menu, [&] {
            opened = QTest::qWaitForWindowExposed(menu);
            button->setAttribute(Qt::WA_UnderMouse, true);
            QCursor::setPos(menu->mapToGlobal(menu->actionGeometry(menu->actions().first()).center()));
            menu->hide();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // opened is set only from inside the timer, so a false value means the menu never appeared
        // on the screen.
        ASSERT_TRUE(opened);

        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->underMouse(); }));
        EXPECT_FALSE(button->isDown());
        EXPECT_FALSE(button->isChecked());
        // A pixel-for-pixel match with the picture taken before the menu opened.
        EXPECT_EQ(button->grab().toImage(), atRest) << "drawn as if still pressed or pointed at";
    }
}

// Binds a menu item and a tool button to an outside action, checks that both run it and follow its
// state, then binds them back, and finally deletes an action that is still bound.
TEST_F(FrameTest, SharedControlsFollowTheActionTheyAreBoundTo) {
    start();
    TMindgridMainForm* frame = MindgridMainForm;
    int saved = 0;
    auto* save = new QAction(QStringLiteral("&Uložit"));
    // The hint holds a short tip and a long one separated by a bar; the status tip expected below
    // is the part after the bar.
    setHint(save, QStringLiteral("Uložit|Uloží osmisměrku"));
    QObject::connect(save, &QAction::triggered, [&saved] { ++saved; });

    frame->Uloit1->setAction(save);
    bindButton(frame->ToolButton2, save);
    EXPECT_TRUE(frame->Uloit1->isEnabled());
    EXPECT_EQ(frame->Uloit1->statusTip(), QStringLiteral("Uloží osmisměrku"));
    frame->Uloit1->trigger();
    frame->ToolButton2->click();
    // One run from the item and one from the button add up to 2.
    EXPECT_EQ(saved, 2);
    save->setEnabled(false);
    EXPECT_FALSE(frame->Uloit1->isEnabled()) << "the item follows its action";

    // Given back: the frame's placeholder, and no drop-down of former actions.
    frame->Uloit1->setAction(frame->FileSave1);
    bindButton(frame->ToolButton2, frame->FileSave1);
    // After being bound back, the button holds only FileSave1, so no earlier action lingers in its
    // list.
    EXPECT_EQ(frame->ToolButton2->actions(), QList<QAction*>{frame->FileSave1});
    EXPECT_FALSE(frame->Uloit1->isEnabled());

    // An item whose action goes away without being given back turns empty.
    frame->Tisk2->setAction(save);
    delete save;
    // Deleting the bound action leaves the item disabled, and triggering it runs nothing: saved
    // stays at 2.
    EXPECT_FALSE(frame->Tisk2->isEnabled());
    frame->Tisk2->trigger();
    EXPECT_EQ(saved, 2);
}

TEST_F(FrameTest, NewDocumentsAreCountedAndNamed) {
    TMindgridMainForm* frame = start();
    // With no settings file there is no start window, so no number has been used yet.
    ASSERT_EQ(frame->windowCounter, 0);
    // Removes the missing-settings warning so the later check of box texts sees only the refusal.
    desktop.boxes.clear();

    answerNewDocument(&Tnovyform::radioosm);
    frame->FileNew1->trigger();
    answerNewDocument(&Tnovyform::radiokri);
    frame->FileNew1->trigger();
    answerNewDocument(nullptr);  // cancelled: no window, no number used up
    frame->FileNew1->trigger();
    answerNewDocument(&Tnovyform::radiokrs);
    frame->FileNew1->trigger();
    // The dialog keeps its last choice.
    whenDialog<Tnovyform>([](Tnovyform* form) {
        EXPECT_TRUE(form->radiokrs->isChecked());
        form->radiosvekri->click();
        form->BitBtn1->click();
    });
    frame->FileNew1->trigger();

    // Each caption is the kind's name followed by the window number; the cancelled dialog took no
    // number, so the numbers run 1 to 4 without a gap.
    const QStringList expected = {QStringLiteral("Osmisměrka1"), QStringLiteral("Klasická křížovka2"),
                                  QStringLiteral("Kris-kros3"), QStringLiteral("Švédská křížovka4")};
    ASSERT_EQ(captions(), expected);
    EXPECT_EQ(names(), (QStringList{"okno1", "okno2", "okno3", "okno4"}));
    // The newest window's "tag" property holds its number, 4.
    EXPECT_EQ(windows().last()->property("tag").toInt(), 4);
    EXPECT_EQ(windowMenuCaptions(), expected);
    EXPECT_EQ(checkedWindowItem(), QStringLiteral("okno4"));

    // An extension that names no kind is refused, but still uses up a number.
    frame->openFileByExtension(QStringLiteral("/home/jana/slova.txt"));
    EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Z přípony souboru nelze určit typ křížovky.")});
    ASSERT_EQ(windows().size(), 4);
    // Sets the path the chooser returns for the next Otevřít.
    desktop.answerFile(QStringLiteral("/home/jana/TAJENKA.OSM"));
    frame->FileOpen1->trigger();
    EXPECT_EQ(windows().last()->windowTitle(), QStringLiteral("Osmisměrka (/home/jana/TAJENKA.OSM)"));
    EXPECT_EQ(windows().last()->objectName(), QStringLiteral("okno6"));
    // An opened window reads its file; a new one is a 10 × 10 grid.
    auto* opened = dynamic_cast<FakeDocument*>(windows().last());
    ASSERT_NE(opened, nullptr);
    // Kind 1 is the kind whose new window has the caption Osmisměrka, as
    // TheSettingsChooseTheWindowAtStart also shows.
    EXPECT_EQ(opened->documentKind(), 1);
    EXPECT_EQ(opened->loadedFrom, QStringLiteral("/home/jana/TAJENKA.OSM"));
    // An opened window reads its file and builds no default grid, so it has no columns, unlike the
    // 10 × 10 grid of a new window.
    EXPECT_EQ(opened->grid().currentCols(), 0);
    auto* created = dynamic_cast<FakeDocument*>(windows().first());
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->loadedFrom.isEmpty());
    EXPECT_EQ(created->grid().currentCols(), 10);
    EXPECT_EQ(created->grid().currentRows(), 10);
    frame->FileOpen1->trigger();  // chooser cancelled
    // Six numbers used: four new windows, the refused file and the opened file. The cancelled
    // chooser added none.
    EXPECT_EQ(frame->windowCounter, 6);
}

// "Otevřít" takes a name as it was chosen when a file stands there, and
// completes a name typed without its extension by the first kind whose
// extension names a file; the kind follows the extension in any letter case.
TEST_F(FrameTest, TheOpenChooserCompletesANameTypedWithoutItsExtension) {
    // Empty files are enough, since only their names and extensions decide the outcome.
    TMindgridMainForm* frame = start();
    for (const char* file : {"p04.osm", "obe.osm", "obe.kri", "jen.kri", "UP.OSM", "slozka.skr", "bez"})
        folder.write(file, "");
    // A folder named slozka sits beside slozka.skr, so completing slozka must pass over the folder
    // and choose the file.
    std::filesystem::create_directory(folder / "slozka");
    struct Case {
        const char* typed;
        const char* opened;  // nothing: no window, the warning
        int kind;
    };
    const Case cases[] = {
        {"p04", "p04.osm", wordSearchDocument},
        {"obe", "obe.osm", wordSearchDocument},  // both are there: the kinds' order decides
        {"jen", "jen.kri", crosswordDocument},
        {"UP.OSM", "UP.OSM", wordSearchDocument},
        {"slozka", "slozka.skr", swedishDocument},  // a folder of the name is no file
        {"bez", nullptr, 0},                        // a file of its own, of no kind
        {"nic", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Deferred deletions from earlier rounds are processed first, so the window count taken as
        // before is accurate.
        settle();
        desktop.boxes.clear();
        const qsizetype before = windows().size();
        // The chooser returns the name exactly as typed, without any extension, in the path form
        // the program displays.
        desktop.answerFile(displayPath(folder / c.typed));
        frame->FileOpen1->trigger();
        if (!c.opened) {
            EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Z přípony souboru nelze určit typ křížovky.")});
            EXPECT_EQ(windows().size(), before);
            continue;
        }
        EXPECT_TRUE(desktop.boxes.isEmpty());
        ASSERT_EQ(windows().size(), before + 1);
        auto* opened = dynamic_cast<FakeDocument*>(windows().last());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->documentKind(), c.kind);
        EXPECT_EQ(opened->loadedFrom, displayPath(folder / c.opened));
        // The caption is built by DocumentWindow::fileCaption from the kind and the completed
        // path, not from the typed name.
        EXPECT_EQ(opened->windowTitle(), DocumentWindow::fileCaption(c.kind, displayPath(folder / c.opened)));
    }
}

TEST_F(FrameTest, WindowMenuFollowsTheActiveWindow) {
    TMindgridMainForm* frame = start();
    for (int i = 0; i < 3; ++i) {
        // The counter is raised before createChild, as FileNew1 does, so the windows get the
        // numbers 1 to 3.
        ++frame->windowCounter;
        frame->createChild(QStringLiteral("Kris-kros%1").arg(frame->windowCounter), 3, {}, false);
    }
    ASSERT_EQ(windows().size(), 3);
    // The newest window is the active one, so its item is the checked one.
    EXPECT_EQ(checkedWindowItem(), QStringLiteral("okno3"));
    frame->windowMenuClick(frame->windowMenuItem(QStringLiteral("okno1")));
    EXPECT_EQ(frame->clientArea()->activeSubWindow()->objectName(), QStringLiteral("okno1"));
    EXPECT_EQ(checkedWindowItem(), QStringLiteral("okno1"));
    // Activating through the MDI area directly, as a click would, must also move the check mark.
    frame->clientArea()->setActiveSubWindow(windows()[1]);  // clicked by the user
    EXPECT_EQ(checkedWindowItem(), QStringLiteral("okno2"));

    // Closing the active window frees exactly its item.
    frame->FileClose1->trigger();
    settle();
    EXPECT_EQ(names(), (QStringList{"okno1", "okno3"}));
    EXPECT_EQ(windowMenuCaptions(), (QStringList{"Kris-kros1", "Kris-kros3"}));

    // The buttons for the active document: minimise, restore, close.
    QMdiSubWindow* active = frame->clientArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    // ToolButton4 minimises the active window, ToolButton5 restores it and ToolButton16 closes it;
    // closing brings the count from 2 to 1.
    frame->ToolButton4->click();
    EXPECT_TRUE(active->isMinimized());
    frame->clientArea()->setActiveSubWindow(active);
    frame->ToolButton5->click();
    EXPECT_FALSE(active->isMinimized());
    frame->ToolButton16->click();
    settle();
    EXPECT_EQ(windows().size(), 1);
}

TEST_F(FrameTest, WindowsCanBeArranged) {
    writeConfig({0, 0, 1, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // windows open maximised
    TMindgridMainForm* frame = start();
    // A known frame size; the checks below measure against the viewport at this size.
    frame->resize(800, 600);
    for (int i = 0; i < 2; ++i) {
        ++frame->windowCounter;
        frame->createChild(QStringLiteral("Osmisměrka%1").arg(frame->windowCounter), 1, {}, false);
        ASSERT_EQ(windows().size(), i + 1);
        // Each new window opens maximised, as the settings written above request.
        EXPECT_TRUE(windows().last()->isMaximized());
    }
    const QSize area = frame->clientArea()->viewport()->size();

    frame->WindowTileVertical1->trigger();
    QRect first = windows()[0]->geometry();
    QRect second = windows()[1]->geometry();
    EXPECT_FALSE(windows()[0]->isMaximized());
    EXPECT_EQ(first.top(), second.top()) << "side by side";
    EXPECT_EQ(first.height(), area.height());
    // Vertical tiling puts the two windows side by side at full height, and their widths add up to
    // the viewport's width exactly.
    EXPECT_EQ(first.width() + second.width(), area.width());

    frame->WindowTileHorizontal1->trigger();
    first = windows()[0]->geometry();
    second = windows()[1]->geometry();
    EXPECT_EQ(first.left(), second.left()) << "one above the other";
    EXPECT_EQ(first.width(), area.width());
    EXPECT_EQ(first.height() + second.height(), area.height());

    frame->WindowCascade1->trigger();
    // Cascading offsets the windows, so no two share a top left corner.
    EXPECT_NE(windows()[0]->geometry().topLeft(), windows()[1]->geometry().topLeft());

    frame->WindowMinimizeAll1->trigger();
    for (QMdiSubWindow* window : windows()) EXPECT_TRUE(window->isMinimized());
}

// Each round starts the program with parameters and expects one window with a caption, or a
// refusal box and no window. Either way the counter reaches 1.
TEST_F(FrameTest, TheCommandLineOpensOneFile) {
    struct Case {
        QStringList parameters;
        QString caption;  // empty: refused
    };
    const Case cases[] = {
        // An unquoted path with a blank arrives as two parameters.
        {{"/home/jana/moje", "křížovky/první.kri"}, "Klasická křížovka (/home/jana/moje křížovky/první.kri)"},
        {{"\t/tmp/a.skr\x01"}, "Švédská křížovka (/tmp/a.skr)"},
        {{"/tmp/seznam.txt"}, ""},
    };
    // With exampleConfig, the count of 1 below comes from the command line, since no start window
    // is opened then.
    writeConfig(exampleConfig);  // the start window is not opened with a command line
    for (const Case& c : cases) {
        desktop.boxes.clear();
        start(c.parameters);
        // A refused file still uses up number 1, as with openFileByExtension.
        EXPECT_EQ(MindgridMainForm->windowCounter, 1);
        if (c.caption.isEmpty()) {
            EXPECT_TRUE(windows().isEmpty());
            EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Z přípony souboru nelze určit typ křížovky.")});
        } else {
            EXPECT_EQ(captions(), QStringList{c.caption});
            EXPECT_TRUE(desktop.boxes.isEmpty());
        }
        // Destroys the forms so that the next case starts a new frame with its own parameters.
        destroyForms();
    }
}

TEST_F(FrameTest, AMessageAboutTheCommandLineDocumentStandsOverTheFrameOnTheScreen) {
    writeConfig(exampleConfig);
    // Without the box hook the program shows a real QMessageBox, so whenDialog can check where it
    // stands.
    desktop::hooks().box = nullptr;  // the message box itself
    bool shown = false;
    whenDialog<QMessageBox>([&](QMessageBox* box) {
        shown = true;
        EXPECT_EQ(box->text(), QStringLiteral("Z přípony souboru nelze určit typ křížovky."));
        // The box must be a child of the frame, must appear only once the frame is exposed, and
        // must lie inside the frame's outer geometry.
        EXPECT_EQ(box->parentWidget(), MindgridMainForm);
        EXPECT_TRUE(MindgridMainForm->windowHandle()->isExposed()) << "the frame is not on the screen yet";
        EXPECT_TRUE(MindgridMainForm->frameGeometry().contains(box->frameGeometry())) << "not over the frame";
        box->accept();
    });
    start({"/tmp/seznam.txt"});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(FrameTest, TheSettingsChooseTheWindowAtStart) {
    // Only the fourth settings value changes: 1 and 4 open a start window of that kind, while 0, 5
    // and 200 open none.
    const std::pair<int, QStringList> cases[] = {
        {0, {}}, {1, {"Osmisměrka1"}}, {4, {"Švédská křížovka1"}}, {5, {}}, {200, {}},
    };
    for (auto [kind, expected] : cases) {
        writeConfig({1, 1, 0, kind, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        start();
        EXPECT_EQ(captions(), expected) << kind;
        destroyForms();
    }
}

// Three windows are open when the frame closes, and the test expects no confirmation box for any
// of them.
TEST_F(FrameTest, ClosingTheFrameClosesEveryDocumentWithoutQuestions) {
    TMindgridMainForm* frame = start();
    for (int i = 0; i < 3; ++i) {
        ++frame->windowCounter;
        frame->createChild(QStringLiteral("Osmisměrka%1").arg(frame->windowCounter), 1, {}, false);
    }
    frame->close();
    settle();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(windowMenuCaptions().isEmpty());
    EXPECT_FALSE(frame->isVisible());
    // The single box is the warning from start() with no settings file, so closing added none.
    EXPECT_EQ(desktop.boxes.size(), 1) << "only the missing settings file";
}

TEST_F(FrameTest, HelpOpensTheHelpFileBesideTheProgram) {
    TMindgridMainForm* frame = start();
    desktop.boxes.clear();
    // The help file is looked for in the program folder; while it is missing, a box appears and
    // nothing is opened.
    frame->acobsaharejstrik->trigger();
    EXPECT_EQ(desktop.boxTexts(),
              QStringList{QStringLiteral("Soubor nápovědy mindgrid.hlp nebyl ve složce programu nalezen.")});
    EXPECT_TRUE(desktop.opened.isEmpty());

    folder.write("mindgrid.hlp", "help");
    desktop.boxes.clear();
    frame->acobsaharejstrik->trigger();
    EXPECT_TRUE(desktop.boxes.isEmpty());
    // Once the file exists, the desktop is asked to open it as a local file URL built from its
    // full path.
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString((folder / "mindgrid.hlp").string()))});

    // If the desktop reports a failed open, a box with a different text appears.
    desktop.openSucceeds = false;
    frame->acobsaharejstrik->trigger();
    EXPECT_EQ(desktop.boxTexts(), QStringList{QStringLiteral("Soubor nápovědy mindgrid.hlp nelze otevřít.")});
}

TEST_F(FrameTest, AboutBoxLinksOpenWithTheDesktop) {
    TMindgridMainForm* frame = start();
    // The About box is modal, so its answer is set up before HelpAbout1 opens it; OKButton closes
    // it.
    whenDialog<TAboutBox>([](TAboutBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("O programu"));
        EXPECT_EQ(box->Version->text(), QStringLiteral("Verze 2.1"));
        box->OKButton->click();
    });
    frame->HelpAbout1->trigger();

    desktop.boxes.clear();
    // The link handlers are called directly on AboutBox after the box has closed.
    AboutBox->weblabelClick();
    AboutBox->maillabelClick();
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl(TAboutBox::webAddress), QUrl("mailto:" + TAboutBox::mailAddress)}));
    EXPECT_TRUE(desktop.boxes.isEmpty());
    desktop.openSucceeds = false;
    AboutBox->weblabelClick();
    AboutBox->maillabelClick();
    // With opens failing, each link gives its own warning, in the order of the calls: the web link
    // first, then the mail link.
    EXPECT_EQ(desktop.boxTexts(), (QStringList{QStringLiteral("Chyba při spouštění prohlížeče."),
                                               QStringLiteral("Chyba při spouštění poštovního klienta.")}));
    EXPECT_EQ(desktop.boxes.value(0).kind, desktop::DesktopHooks::Box::Warning);
}

TEST_F(FrameTest, PrinterSetUpSaysWhenThereIsNoPrinter) {
    TMindgridMainForm* frame = start();
    // printerCheck returns a replaceable function; the real one is kept and put back after the
    // checks.
    const auto realCheck = printing::printerCheck();
    printing::printerCheck() = [] { return false; };
    desktop.boxes.clear();
    frame->FilePrinterSetup->trigger();
    EXPECT_EQ(desktop.boxTexts(),
              QStringList{QStringLiteral("Není nainstalována žádná tiskárna. Tisk se uloží do souboru PDF.")});

    printing::printerCheck() = [] { return true; };
    bool shown = false;
    // With a printer present, a modal dialog is expected; it is rejected so that the trigger
    // returns. The null check keeps a missing dialog from being dereferenced.
    whenModal([&shown](QWidget* dialog) {
        shown = dialog != nullptr;
        if (dialog) qobject_cast<QDialog*>(dialog)->reject();
    });
    frame->FilePrinterSetup->trigger();
    // Restored before the expectations, so the override never outlasts this part of the test.
    printing::printerCheck() = realCheck;
    EXPECT_TRUE(shown);
    // Repeated calls return the same printer object.
    EXPECT_EQ(frame->printer(), MindgridMainForm->printer()) << "one printer for every print";
}

TEST_F(FrameTest, ShortcutsRunTheirActionOnceWhereverTheFocusIs) {
    TMindgridMainForm* frame = start();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    // With no document window the frame's keys run its actions, each once,
    // and the keys of a document window run nothing.
    struct KeyCase {
        const char* key;
        QStringList ran;
    };
    for (const KeyCase& c : {KeyCase{"Ctrl+N", {"FileNew1"}}, KeyCase{"Ctrl+O", {"FileOpen1"}},
                             KeyCase{"F1", {"acobsaharejstrik"}}, KeyCase{"Ctrl+S", {}}, KeyCase{"Ctrl+P", {}}}) {
        SCOPED_TRACE(c.key);
        // Ctrl+N opens the new-document dialog, so a cancel is set up first; otherwise the key
        // press would not return.
        if (c.ran.contains(QStringLiteral("FileNew1")))
            whenDialog<Tnovyform>([](Tnovyform* form) { form->BitBtn2->click(); });
        // Ctrl+S and Ctrl+P belong to document windows; with none open, they run no action at all.
        EXPECT_EQ(actionsRunBy(QKeySequence(QString::fromLatin1(c.key))), c.ran);
    }
    // Ctrl+O opened the file chooser exactly once, with the caption Otevřít.
    EXPECT_EQ(desktop.fileCaptions, QStringList{QStringLiteral("Otevřít")});
    EXPECT_TRUE(windows().isEmpty());

    desktop.boxes.clear();
    QTest::keyClick(frame, Qt::Key_F1);
    // F1 goes to the frame's help action; with no help file present it gives one box.
    EXPECT_EQ(desktop.boxes.size(), 1) << "from the frame";

    ++frame->windowCounter;
    QMdiSubWindow* window = frame->createChild(QStringLiteral("Osmisměrka1"), 1, {}, false);
    reactivate(frame);
    // The document widget must accept focus so that the key below is sent from inside the document
    // window.
    window->widget()->setFocusPolicy(Qt::StrongFocus);
    window->widget()->setFocus();
    QTest::keyClick(window->widget(), Qt::Key_F1);
    EXPECT_EQ(desktop.boxes.size(), 2) << "from a document window";

    // A menu that has been open once does not take the shortcut over.
    frame->menunapoveda->popup(frame->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->menunapoveda));
    frame->menunapoveda->hide();
    QTest::keyClick(window->widget(), Qt::Key_F1);
    EXPECT_EQ(desktop.boxes.size(), 3) << "after the menu was open";
}
