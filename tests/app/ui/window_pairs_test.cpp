// Whatever kind of window the user worked in, the window made or opened next
// is the one in front, active, checked in "Okno", lending the shared controls
// and holding the keys: over every pair of the four kinds.

#include "tests/document/ui/document_checks.h"
#include "tests/frame/ui/frame_fixture.h"

#include "crisscross/ui/child_krs.h"
#include "crossword/ui/child_kriz.h"
#include "platform/ui/codec.h"
#include "platform/ui/file_messages.h"
#include "swedish/ui/child_svekriz.h"
#include "wordsearch/ui/child_osm.h"

#include <map>

namespace {

class WindowPairsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        registerDocumentKind(wordSearchDocument, [] { return new TMDIChildOsm; });
        registerDocumentKind(crosswordDocument, [] { return new TMDIChildKriz; });
        registerDocumentKind(crissCrossDocument, [] { return new TMDIChildKrs; });
        registerDocumentKind(swedishDocument, [] { return new TMDIChildSveKriz; });
        writeConfig({1, 1, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
};

TEST_F(WindowPairsTest, TheWindowMadeOrOpenedNextIsInFrontWhateverKindWasActive) {
    TMindgridMainForm* frame = start();
    frame->resize(1000, 700);
    reactivate(frame);
    const DocumentKind kinds[] = {wordSearchDocument, crosswordDocument, crissCrossDocument, swedishDocument};

    // A file of every kind, as a window of that kind saves it.
    std::map<int, QString> files;
    for (const DocumentKind kind : kinds) {
        DocumentWindow* window = newWindow(kind);
        ASSERT_NE(window, nullptr);
        files[kind] = displayPath(folder / "hadanka") + toQString(window->kindInfo().extension);
        ASSERT_TRUE(window->saveToFile(files[kind]));
        window->close();
    }
    settle();

    for (const DocumentKind first : kinds) {
        for (const DocumentKind second : kinds) {
            for (const bool opened : {false, true}) {
                SCOPED_TRACE((TMindgridMainForm::documentKindName(first) + (opened ? " then opened " : " then new ") +
                              TMindgridMainForm::documentKindName(second))
                                 .toStdString());
                newDocumentChosen(first);
                reactivate(frame);
                if (opened) {
                    desktop.answerFile(files[second]);
                    frame->FileOpen1->trigger();
                } else {
                    newDocumentChosen(second);
                }
                // Once the dialogs and the progress window have gone, the
                // window system gives the frame its activation back.
                reactivate(frame);
                ASSERT_EQ(windows().size(), 2);
                expectInFront(windows().last(), false, "the second window");
                frame->FormCloseQuery();
                settle();
            }
        }
    }
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

// "Minimalizovat vše" leaves the window the user picked the active one: its
// tick in "Okno", the shared controls and Ctrl+S stay with it.
TEST_F(WindowPairsTest, AfterMinimisingAllThePickedWindowKeepsTheControlsAndTheKeys) {
    TMindgridMainForm* frame = start();
    frame->resize(1000, 700);
    reactivate(frame);
    QStringList files;
    for (const char* name : {"a.osm", "b.osm"}) {
        DocumentWindow* window = newWindow(wordSearchDocument);
        ASSERT_NE(window, nullptr);
        files << displayPath(folder / name);
        ASSERT_TRUE(window->saveToFile(files.last()));
        window->close();
    }
    settle();
    for (const QString& file : files) frame->openFileByExtension(file);
    ASSERT_EQ(windows().size(), 2);
    QMdiSubWindow* picked = windows().first();
    frame->windowMenuClick(frame->windowMenuItem(picked->objectName()));
    reactivate(frame);

    frame->WindowMinimizeAll1->trigger();
    reactivate(frame);
    for (QMdiSubWindow* window : windows()) EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(frame->clientArea()->activeSubWindow(), picked);
    EXPECT_EQ(windowMenuItems().filter(QStringLiteral("*")), QStringList{picked->objectName() + QStringLiteral("*")});
    for (QObject* control : sharedControlTargets()) EXPECT_TRUE(belongsTo(control, picked));

    // Ctrl+S saves the picked window's file.
    QList<QObject*> saved;
    for (QMdiSubWindow* window : windows()) {
        auto* document = static_cast<DocumentWindow*>(window);
        QAction* save = document->ownAction(document->kindInfo().lent.save);
        ASSERT_NE(save, nullptr);
        QObject::connect(save, &QAction::triggered, [&saved, window] { saved << window; });
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus ? focus : frame, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(saved, QList<QObject*>{picked});
    EXPECT_TRUE(desktop.boxes.isEmpty()) << desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
