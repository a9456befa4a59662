// What every kind of document window does alike, checked once over the four
// kinds in the running frame.

#include "tests/document/ui/document_checks.h"
#include "tests/frame/ui/frame_fixture.h"

#include "app/program_kinds.h"
#include "crisscross/ui/child_krs.h"
#include "crossword/ui/child_kriz.h"
#include "document/ui/designer_form.h"
#include "document/ui/size_form.h"
#include "frame/ui/new_form.h"
#include "platform/ui/cell_grid_widget.h"
#include "platform/ui/codec.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/printing.h"
#include "stores/core/word_stores.h"
#include "support/core/killed_saves.h"
#include "support/ui/modal.h"
#include "swedish/ui/child_svekriz.h"
#include "wordsearch/core/osm_file.h"
#include "wordsearch/ui/child_osm.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// What differs between the kinds for these tests.
template <class Window>
struct Kind;

// Word search: it has no letter-use table, so the size test skips the letter-use checks when this
// returns nullptr.
template <>
struct Kind<TMDIChildOsm> {
    static constexpr DocumentKind kind = wordSearchDocument;
    static LetterUseTable* letterUse(TMDIChildOsm*) { return nullptr; }
    // Counted as freed when its word list is empty.
    static bool wordListsFreed(const TMDIChildOsm* window) { return window->documentWordSearchWords.empty(); }
    // The word-list check expects wordListsFreed to equal !keepsWords while the window is active,
    // so a true value here means the frame's words must be present in the window.
    static constexpr bool keepsWords = true;
    // Used in this order by the file tests: texts[0] and texts[1] go into cells, and texts[2] goes
    // into a third cell or is a later change.
    static constexpr const char* texts[] = {"a", "ch", "b"};  // cells a document may hold
    // The designer's tools for a new document: show/hide, secret phrase, clue, digits.
    static constexpr ShapeDesigner::Tools designerTools{true, false, false, false};
};

template <>
struct Kind<TMDIChildKriz> {
    static constexpr DocumentKind kind = crosswordDocument;
    static LetterUseTable* letterUse(TMDIChildKriz* window) { return &window->letterUse; }
    // Both the dictionary copy and the user copy must be empty.
    static bool wordListsFreed(TMDIChildKriz* window) {
        return walkKeys(window->documentDictionaryWords).empty() && walkKeys(window->documentUserWords).empty();
    }
    static constexpr bool keepsWords = true;
    static constexpr const char* texts[] = {"a", "ch", "b"};
    static constexpr ShapeDesigner::Tools designerTools{true, true, false, false};
};

template <>
struct Kind<TMDIChildKrs> {
    static constexpr DocumentKind kind = crissCrossDocument;
    static LetterUseTable* letterUse(TMDIChildKrs* window) { return &window->letterUse; }
    // Always true. Together with keepsWords false, the active-window check expects "freed" even
    // before closing.
    static bool wordListsFreed(TMDIChildKrs*) { return true; }  // it keeps none
    static constexpr bool keepsWords = false;
    static constexpr const char* texts[] = {"1", "2", "3"};  // digits only
    static constexpr ShapeDesigner::Tools designerTools{true, false, false, false};  // no phrase yet
};

template <>
struct Kind<TMDIChildSveKriz> {
    static constexpr DocumentKind kind = swedishDocument;
    static LetterUseTable* letterUse(TMDIChildSveKriz* window) { return &window->letterUse; }
    static bool wordListsFreed(TMDIChildSveKriz* window) {
        return walkKeys(window->documentDictionaryWords).empty() && walkKeys(window->documentUserWords).empty();
    }
    static constexpr bool keepsWords = true;
    static constexpr const char* texts[] = {"a", "ch", "b"};
    static constexpr ShapeDesigner::Tools designerTools{true, true, true, false};
};

// Each TYPED_TEST below runs once for each window type. The base class is given the window type
// and its kind value from Kind.
template <class Window>
class KindWindowTest : public DocumentWindowTest<Window, Kind<Window>::kind> {
protected:
    using Base = DocumentWindowTest<Window, Kind<Window>::kind>;

    void SetUp() override {
        Base::SetUp();
        registerProgramKinds();
        // `this->` is needed because writeConfig comes from a base class that depends on the
        // template parameter.
        this->writeConfig({0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }

    // The running frame, with words in the lists every kind may copy, so that
    // freeing them shows.
    TMindgridMainForm* startWithWords() {
        TMindgridMainForm* frame = this->start();
        // Filled after start() and before any newDocument(), so that a new window finds words to
        // copy and freeing them can be seen.
        wordSearchWords = {"auto", "kolo"};
        dictionaryWords.addKey("pes");
        userWords.addKey("lev");
        return frame;
    }
};

using Kinds = ::testing::Types<TMDIChildOsm, TMDIChildKriz, TMDIChildKrs, TMDIChildSveKriz>;
// Registers the four window types with the typed tests of this fixture.
TYPED_TEST_SUITE(KindWindowTest, Kinds);

// Answers the size dialog with a new size, or cancels it when `cols` is 0.
void answerSize(int cols, int rows) {
    // The answer has to be registered before the action that opens the size dialog. With cols == 0
    // it presses BitBtn2, so the grid keeps its old size.
    whenDialog<Tnastavvelform>([=](Tnastavvelform* form) {
        if (cols == 0) {
            form->BitBtn2->click();
            return;
        }
        form->SpinEdit1->setValue(cols);
        form->SpinEdit2->setValue(rows);
        form->BitBtn1->click();
    });
}

TYPED_TEST(KindWindowTest, TheSizeActionGivesANewSizeWithEveryCellEmptyAndWhite) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    CellGrid& grid = window->grid();
    LetterUseTable* letterUse = Kind<TypeParam>::letterUse(window);
    // Every cell gets text, a red brush and, where a table exists, a letter-use mark, and (2,3) is
    // hidden, so a resize that kept any of this would fail the checks below.
    const auto scribble = [&] {
        for (int col = 1; col <= grid.currentCols(); ++col)
            for (int row = 1; row <= grid.currentRows(); ++row) {
                grid.setText(col, row, "a");
                grid.setBrush(col, row, colors::red);
                if (letterUse) (*letterUse)[col][row] = {letteruse::placed, letteruse::secretPhrase};
            }
        grid.setHidden(2, 3, true);
    };
    scribble();

    answerSize(0, 0);
    // The dialog is cancelled first; the cell still holding "a" shows that nothing was cleared.
    frame->ToolButton6->click();
    EXPECT_EQ(grid.cellText(1, 1), "a") << "cancelled";

    // The frame's size button and the window's own size action both resize.
    struct Case {
        int cols;
        int rows;
        bool byFrame;
    };
    // For example, the 3 × 40 case checks cells 1..3 × 1..40 and then that neither (4,1) nor
    // (1,41) exists.
    for (const Case& c : {Case{12, 8, true}, Case{3, 40, false}}) {
        SCOPED_TRACE(c.cols);
        // Scribbled again because the previous case left every cell empty.
        scribble();
        answerSize(c.cols, c.rows);
        if (c.byFrame) frame->ToolButton6->click();
        else window->ownAction(window->kindInfo().lent.size)->trigger();
        ASSERT_EQ(grid.currentCols(), c.cols);
        ASSERT_EQ(grid.currentRows(), c.rows);
        for (int col = 1; col <= c.cols; ++col) {
            for (int row = 1; row <= c.rows; ++row) {
                ASSERT_EQ(grid.cellText(col, row), "") << col << "." << row;
                ASSERT_EQ(grid.cellShapes()[col][row]->brush, colors::white) << col << "." << row;
                if (letterUse) {
                    ASSERT_EQ((*letterUse)[col][row], LetterUse{}) << col << "." << row;
                }
            }
        }
        EXPECT_FALSE(grid.hasCell(c.cols + 1, 1));
        EXPECT_FALSE(grid.hasCell(1, c.rows + 1));
    }
}

TYPED_TEST(KindWindowTest, TheDesignerOffersTheToolsOfTheKind) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    // Stays empty if the designer never opened, and the ASSERT_TRUE below catches that.
    std::optional<ShapeDesigner::Tools> offered;
    whenDialog<Tnavrharform>([&](Tnavrharform* form) {
        offered = form->tools();
        // Cancelled, so the designer leaves the document unchanged.
        form->BitBtn2->click();
    });
    frame->ToolButton7->click();
    ASSERT_TRUE(offered);
    EXPECT_EQ(*offered, Kind<TypeParam>::designerTools);
}

TYPED_TEST(KindWindowTest, WhileActiveTheWindowLendsItsControlsAndClosingGivesThemBack) {
    TMindgridMainForm* frame = this->startWithWords();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    const DocumentKindInfo& kind = window->kindInfo();

    // While the window is active, each control it shares with the frame is tied to it.
    for (QObject* target : sharedControlTargets()) EXPECT_TRUE(belongsTo(target, window));
    EXPECT_EQ(frame->Export2->action(), window->ownAction(kind.lent.spreadsheetExport));
    EXPECT_EQ(frame->tooltvorba->isEnabled(), kind.creationMenuEnabled);
    // The frame's lists were filled by startWithWords, so a kind that keeps words holds them at
    // this point.
    EXPECT_EQ(Kind<TypeParam>::wordListsFreed(window), !Kind<TypeParam>::keepsWords) << "the frame's words handed over";

    // A QPointer becomes null when its object is deleted. Checking it after close() shows the
    // window still exists, so reading its members below is valid.
    QPointer<TypeParam> closing = window;
    window->close();
    ASSERT_TRUE(closing) << "not freed yet";
    for (QObject* target : sharedControlTargets()) EXPECT_FALSE(belongsTo(target, window));
    EXPECT_TRUE(Kind<TypeParam>::wordListsFreed(window)) << "freed on closing";
    // With its only document closed, the frame's window menu lists nothing.
    EXPECT_TRUE(windowMenuItems().isEmpty());
}

TYPED_TEST(KindWindowTest, ATemplateNameTypedWithoutItsExtensionIsFound) {
    this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    // The asserts below expect this template to give 3 columns, 2 rows and cell (2,1) hidden.
    this->folder.write("Sablony/tvar.sbl", "3\r\n2\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n");
    // With the hook cleared the action opens the real chooser, and the TypedFileName typing types
    // the name into it.
    desktop::hooks().fileName = nullptr;  // the real chooser, typed into

    QStringList refusals;
    // Lives to the end of the test, so it serves the chooser that the next action opens, and it
    // gathers any refusal into `refusals`.
    const TypedFileName typing(QStringLiteral("tvar"), refusals);
    window->ownAction("aczvolsablonu")->trigger();
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(' ').toStdString();
    EXPECT_TRUE(this->desktop.boxes.isEmpty()) << this->desktop.boxTexts().join(' ').toStdString();
    EXPECT_EQ(window->grid().currentCols(), 3);
    EXPECT_EQ(window->grid().currentRows(), 2);
    EXPECT_TRUE(window->grid().isHidden(2, 1));
}

TYPED_TEST(KindWindowTest, EveryShortcutRunsItsOneActionWhileTheWindowIsActive) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    this->reactivate(frame);
    const auto realCheck = printing::printerCheck();
    // Saved above and put back at the end, so later tests see the real check.
    printing::printerCheck() = [] { return false; };  // printing asks for a PDF name, which is cancelled

    const LentActions& own = window->kindInfo().lent;
    struct KeyCase {
        const char* key;
        const char* action;
    };
    // The first three keys run frame actions named here, while Ctrl+S and Ctrl+P run the kind's
    // own save and print actions.
    const KeyCase cases[] = {{"Ctrl+N", "FileNew1"}, {"Ctrl+O", "FileOpen1"}, {"F1", "acobsaharejstrik"},
                             {"Ctrl+S", own.save},   {"Ctrl+P", own.print}};
    // Where the window put the focus, and on the frame's menu row, whose
    // menus show the same keys.
    for (const bool onMenuRow : {false, true}) {
        SCOPED_TRACE(onMenuRow ? "focus on the menu row" : "focus where the new window put it");
        // Moves the focus to the menu row for the second pass.
        if (onMenuRow) frame->toolsoubor->setFocus();
        else EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.key);
            // The New dialog is cancelled, so no second document opens, and the final count stays
            // at one window.
            if (c.action == std::string_view("FileNew1"))
                whenDialog<Tnovyform>([](Tnovyform* form) { form->BitBtn2->click(); });
            // A kind's own print options ("Tisk klasické křížovky") are cancelled too.
            std::optional<ModalAnswers> printOptions;
            // Declared inside the loop, so the answer that rejects a QDialog exists only while the
            // print key is tested.
            if (c.action == std::string_view(own.print))
                printOptions.emplace([](QWidget* dialog) {
                    if (auto* options = qobject_cast<QDialog*>(dialog)) options->reject();
                });
            // Exactly one action, the expected one, may run for each key.
            EXPECT_EQ(this->actionsRunBy(QKeySequence(QString::fromLatin1(c.key))),
                      QStringList{QLatin1String(c.action)});
        }
    }
    printing::printerCheck() = realCheck;
    // Neither Ctrl+N nor Ctrl+O left a new window behind.
    EXPECT_EQ(this->windows().size(), 1);
}

// The controls of `window` drawn smaller than they ask to be (texts cut), by
// name and size, and "grid" when the grid's box cannot show every cell.
QStringList cutParts(DocumentWindow* window) {
    QStringList cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // A word-wrapped label can show its text in less width than its size hint, so only
        // buttons, group boxes and non-wrapping labels are checked.
        const bool hasText = qobject_cast<QAbstractButton*>(control) || qobject_cast<QGroupBox*>(control) ||
                             (qobject_cast<QLabel*>(control) && !qobject_cast<QLabel*>(control)->wordWrap());
        // Visibility is judged relative to the window, so controls the window itself hides are
        // skipped.
        if (!hasText || !control->isVisibleTo(window)) continue;
        const QSize wanted = control->sizeHint();
        // A control counts as cut when either its width or its height is below its hint.
        if (control->width() >= wanted.width() && control->height() >= wanted.height()) continue;
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // A nameless button is reported by its text, giving entries such as "OK 60x20".
        const QString name = control->objectName().isEmpty() && button ? button->text() : control->objectName();
        cut << QStringLiteral("%1 %2x%3").arg(name).arg(control->width()).arg(control->height());
    }
    const QSize view = window->ScrollBox1->viewport()->size();
    const QSize cells = window->cellGrid->size();
    // The grid counts as cut when the scroll box's viewport is smaller than the cell widget in
    // either direction.
    if (view.width() < cells.width() || view.height() < cells.height()) cut << QStringLiteral("grid");
    return cut;
}

// Resizes the frame and waits until it has the new size (its area follows at once).
void resizeFrame(TMindgridMainForm* frame, const QSize& size) {
    frame->resize(size);
    // The window system may apply the resize later, so the test waits until the frame has the
    // size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->size() == size; }));
}

TYPED_TEST(KindWindowTest, ANewOrOpenedWindowShowsItsControlsUncutAndItsGridAsFarAsTheAreaAllows) {
    TMindgridMainForm* frame = this->start();
    frame->showNormal();
    // The frame's client-area viewport is the room that windows are measured against.
    QWidget* room = frame->clientArea()->viewport();

    // Made while the frame still has its first small size (as the first
    // window is, before the window system has made the frame full size), it
    // grows with the frame; then a new one in the full frame.
    resizeFrame(frame, QSize(537, 350));
    TypeParam* first = this->newDocument();
    ASSERT_NE(first, nullptr);
    // The first window must fit inside the small area it was made in.
    EXPECT_LE(first->width(), room->width());
    EXPECT_LE(first->height(), room->height());
    resizeFrame(frame, QSize(1500, 1100));
    EXPECT_EQ(cutParts(first), QStringList{}) << "grown with the frame";
    TypeParam* second = this->newDocument();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(cutParts(second), QStringList{}) << "made in the full frame";

    // A size the user gave the window stays.
    first->resize(400, 300);
    resizeFrame(frame, QSize(1500, 1050));
    EXPECT_EQ(first->size(), QSize(400, 300));

    // An opened 40 × 40 grid takes all the room there is.
    second->resizeGrid(40, 40);
    // The file name is the folder path plus "velka" plus the kind's extension.
    const QString file = displayPath(this->folder / "velka") + toQString(second->kindInfo().extension);
    ASSERT_TRUE(second->saveToFile(file));
    first->close();
    second->close();
    // Lets the closings finish, so that windows() afterwards counts only the opened file.
    this->settle();
    resizeFrame(frame, QSize(900, 700));
    frame->openFileByExtension(file);
    ASSERT_EQ(this->windows().size(), 1);
    // The opened window fills the whole viewport from its top-left corner.
    EXPECT_EQ(this->windows().first()->geometry(), QRect(QPoint(0, 0), room->size()));
}

// The kinds whose file is built: what a window saves opens again as it was.
template <class Window>
class KindFileTest : public KindWindowTest<Window> {
protected:
    // A small document saved as "hadanka" with the kind's extension; the
    // document as the window held it.
    auto saveSmallDocument(Window* window) {
        // The window becomes a 3 × 2 grid with two texts. The chooser is answered with "hadanka"
        // without an extension, and Save As writes the file under the kind's extension (the later
        // tests add that extension to find it).
        window->resizeGrid(3, 2);
        window->grid().setText(1, 1, Kind<Window>::texts[0]);
        window->grid().setText(2, 2, Kind<Window>::texts[1]);
        this->desktop.answerFile(displayPath(this->folder / "hadanka"));
        window->ownAction(window->kindInfo().lent.saveAs)->trigger();
        // The document as it was after saving, for comparing with what opens again.
        return window->toDocument();
    }
};

using KindsWithFiles = ::testing::Types<TMDIChildOsm, TMDIChildKriz, TMDIChildKrs, TMDIChildSveKriz>;
// All four window types have a file, so the same list as KindWindowTest is used.
TYPED_TEST_SUITE(KindFileTest, KindsWithFiles);

TYPED_TEST(KindFileTest, ASavedDocumentOpensAgainAsItWasSaved) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    // The grid holds single and two-letter texts, a red cell and a hidden corner cell, so that
    // text, brush and hiding all go through the file.
    window->resizeGrid(7, 4);
    CellGrid& grid = window->grid();
    const auto& texts = Kind<TypeParam>::texts;
    grid.setText(1, 1, texts[0]);
    grid.setText(2, 1, texts[1]);
    grid.setBrush(3, 1, colors::red);
    grid.setText(3, 1, texts[2]);
    grid.setHidden(7, 4, true);
    const auto before = window->toDocument();

    const QString chosen = displayPath(this->folder / "hadanka");
    this->desktop.answerFile(chosen);
    window->ownAction(window->kindInfo().lent.saveAs)->trigger();
    // After Save As, the title is the caption built from the name as chosen, without an extension.
    ASSERT_EQ(window->windowTitle(), window->fileCaption(chosen));

    // The file on disk is the chosen name plus the kind's extension.
    const QString file = chosen + toQString(window->kindInfo().extension);
    frame->openFileByExtension(file);
    // The saved window is still open, so the opened file makes a second window.
    ASSERT_EQ(this->windows().size(), 2);
    auto* opened = qobject_cast<TypeParam*>(this->windows().last());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), opened->fileCaption(file));
    EXPECT_EQ(opened->toDocument(), before);
    // Besides the document, the grid's shape has to come back as well.
    EXPECT_EQ(shapeOfGrid(opened->grid()), shapeOfGrid(grid));
    EXPECT_TRUE(this->desktop.boxes.isEmpty()) << this->desktop.boxTexts().join(QLatin1Char(' ')).toStdString();
}

// "Otevřít" in the frame's own chooser, with the name typed without its
// extension: the chooser lets it through and the kind's file opens.
TYPED_TEST(KindFileTest, ANameTypedWithoutItsExtensionInTheOpenChooserOpensTheFile) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    const auto saved = this->saveSmallDocument(window);
    // Typed into the real chooser, without the extension.
    desktop::hooks().fileName = nullptr;  // the real chooser, typed into

    QStringList refusals;
    const QString typed = displayPath(this->folder / "hadanka");
    const TypedFileName typing(typed, refusals);
    frame->FileOpen1->trigger();
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(' ').toStdString();
    EXPECT_TRUE(this->desktop.boxes.isEmpty()) << this->desktop.boxTexts().join(' ').toStdString();
    ASSERT_EQ(this->windows().size(), 2);
    auto* opened = qobject_cast<TypeParam*>(this->windows().last());
    ASSERT_NE(opened, nullptr);
    // The opened window's caption is built from the full file name, extension included.
    const QString file = typed + toQString(window->kindInfo().extension);
    EXPECT_EQ(opened->windowTitle(), opened->fileCaption(file));
    EXPECT_EQ(opened->toDocument(), saved);
}

// A file whose extension is the kind's in capitals opens as it is, not as
// the name with a second extension, and "Uložit" writes it back there.
TYPED_TEST(KindFileTest, AFileWithItsExtensionInCapitalsOpensAsItIsAndIsSavedBackToIt) {
    TMindgridMainForm* frame = this->start();
    TypeParam* window = this->newDocument();
    ASSERT_NE(window, nullptr);
    const auto saved = this->saveSmallDocument(window);
    std::string extension(window->kindInfo().extension);
    // The cast to unsigned char keeps std::toupper defined for any byte. For example, ".abc"
    // becomes ".ABC".
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::filesystem::path file = this->folder / ("HADANKA" + extension);
    std::filesystem::rename(this->folder / ("hadanka" + std::string(window->kindInfo().extension)), file);

    // The chooser is answered with the name exactly as it is on disk, capitals included.
    this->desktop.answerFile(displayPath(file));
    frame->FileOpen1->trigger();
    EXPECT_TRUE(this->desktop.boxes.isEmpty()) << this->desktop.boxTexts().join(' ').toStdString();
    ASSERT_EQ(this->windows().size(), 2);
    auto* opened = qobject_cast<TypeParam*>(this->windows().last());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), opened->fileCaption(displayPath(file)));
    EXPECT_EQ(opened->toDocument(), saved);

    // Changes one cell and saves with the plain save action, so the window has to write to the
    // file it opened.
    opened->grid().setText(3, 1, Kind<TypeParam>::texts[2]);
    const auto changed = opened->toDocument();
    opened->ownAction(opened->kindInfo().lent.save)->trigger();
    EXPECT_TRUE(this->desktop.boxes.isEmpty()) << this->desktop.boxTexts().join(' ').toStdString();
    // Only the capitalised file and the config remain, so the save made no second file in lower
    // case and no name with a second extension.
    EXPECT_EQ(namesIn(this->folder.path()), (std::set<std::string>{file.filename().string(), "mindgrid.cfg"}));
    // Opened again as a third window, it must show the change.
    frame->openFileByExtension(displayPath(file));
    ASSERT_EQ(this->windows().size(), 3);
    auto* reopened = qobject_cast<TypeParam*>(this->windows().last());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->toDocument(), changed);
}

}  // namespace
