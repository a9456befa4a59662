/*
 * The base class for every puzzle kind's subwindow. It owns the grid and the widget that paints it
 * inside a scroll box, and it builds actions under the names that the kind's info lends it.
 * Saving, loading, printing, export, the designer, the size dialog and the phrase dialog all go
 * through dialogs handed out by one process-wide DocumentHost. Kinds register a factory under a
 * number, and createDocumentWindow builds a window from it. Hooks such as documentSaving,
 * designerOpening, shapeDesigned and templateLoaded let a kind act at fixed points. Without a
 * host, each dialog-backed operation does nothing or reports a cancel.
 */
#include "document/ui/document_window.h"

#include "document/core/picture_drawing.h"
#include "document/ui/designer_form.h"
#include "document/ui/document_files.h"
#include "document/ui/document_host.h"
#include "document/ui/grid_progress.h"
#include "document/ui/icons.h"
#include "document/ui/phrase_form.h"
#include "document/ui/picture_form.h"
#include "document/ui/size_form.h"
#include "platform/ui/actions.h"
#include "platform/ui/cell_grid_widget.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/typed_text.h"
#include "stores/core/string_pair_list.h"
#include "stores/core/word_stores.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include <map>
#include <stdexcept>

namespace {

// A function-local static exists at first use, whatever the order of static initialization. It
// stays null until setDocumentHost sets it.
DocumentHost*& hostSlot() {
    static DocumentHost* host = nullptr;
    return host;
}

// Registering the same kind number twice replaces the earlier factory.
std::map<int, DocumentFactory>& registry() {
    static std::map<int, DocumentFactory> factories;
    return factories;
}

// An unknown kind gets all-empty info, so its name, extension and action names are empty strings
// rather than a null reference.
const DocumentKindInfo& infoOf(int kind) {
    static constexpr DocumentKindInfo noKind{noDocument, "", "", "", {"", "", "", "", "", "", ""}, false};
    const DocumentKindInfo* info = documentKindInfo(kind);
    return info ? *info : noKind;
}

// The scroll box of a document's grid asks for room for every cell (the
// platform's scroll area asks for no more than a share of the screen), so a
// window laid out at its size hint shows the whole grid.
class GridScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The hint is the grid widget's hint plus the frame on both sides. For example, a 300 by 200
    // grid inside a 1-pixel frame asks for 302 by 202.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return (widget() ? widget()->sizeHint() : QSize(0, 0)) + QSize(frame, frame);
    }
};

QMenu* makeMenu(QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

}  // namespace

DocumentHost* documentHost() { return hostSlot(); }
void setDocumentHost(DocumentHost* host) { hostSlot() = host; }

void registerDocumentKind(int kind, DocumentFactory factory) { registry()[kind] = std::move(factory); }

// An unknown kind, or one registered with an empty factory, gives nullptr.
DocumentWindow* createDocumentWindow(int kind) {
    const auto found = registry().find(kind);
    if (found == registry().end() || !found->second) return nullptr;
    return found->second();
}

// WA_DeleteOnClose makes closing delete the window. The "tag" property keeps the kind number the
// window was asked for.
DocumentWindow::DocumentWindow(int kind) : kind_(infoOf(kind)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("tag", kind);
    menuupravy = makeMenu(this, "menuupravy");
    menutvorba = makeMenu(this, "menutvorba");
    menusablony = makeMenu(this, "menusablony");

    // The kinds place the scroll box in their own layout.
    ScrollBox1 = new GridScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The grid keeps its own size and scrolls, instead of being stretched to the box.
    ScrollBox1->setWidgetResizable(false);
    cellGrid = new CellGridWidget;
    cellGrid->setObjectName(QStringLiteral("cellGrid"));
    cellGrid->setCells(&grid_);
    ScrollBox1->setWidget(cellGrid);

    // Even an empty kind passes through setCellKind, so the reset hook on letter use is always
    // installed.
    setCellKind({});

    SaveDialog1 = new FileChooser(QStringLiteral("SaveDialog1"), FileChooser::Mode::Save, this);
    SaveDialog1->filter = toQString(chooserFilter(kind_));
    resize(440, 340);
}

DocumentWindow::~DocumentWindow() {
    // The painter must let go of the cells before they go.
    cellGrid->setCells(nullptr);
}

DocumentHost* DocumentWindow::host() const { return documentHost(); }

QSize DocumentWindow::wantedSize() {
    // The grid's size may have changed since the layout last asked.
    ScrollBox1->updateGeometry();
    // Activating the layout now makes sizeHint reflect the new grid at once, instead of after the
    // next layout pass.
    if (QWidget* client = widget(); client && client->layout()) client->layout()->activate();
    return sizeHint();
}

CellGrid::ResizeResult DocumentWindow::resizeGrid(int cols, int rows) {
    return resizeGridWithProgress(this, grid_, cols, rows, cellSize());
}

// Without a host, cells get the smallest size.
int DocumentWindow::cellSize() const { return host() ? host()->cellSize() : minCellSize; }

QString DocumentWindow::fileCaption(const QString& path) const { return fileCaption(documentKind(), path); }

QString DocumentWindow::fileCaption(int kind, const QString& path) {
    return toQString(infoOf(kind).name) + QStringLiteral(" (") + path + QLatin1Char(')');
}

void DocumentWindow::setFileCaption(const QString& path) {
    setWindowTitle(fileCaption(path));
    if (DocumentHost* frame = host()) frame->captionChanged(*this);
}

// Copies the window's lists into whichever slots wordLists_ points at, skipping null slots.
void DocumentWindow::receiveWordLists() {
    if (wordLists_.wordSearchWords) *wordLists_.wordSearchWords = wordSearchWords;
    if (wordLists_.dictionaryWords) dictionaryWords.copyTo(*wordLists_.dictionaryWords);
    if (wordLists_.userWords) userWords.copyTo(*wordLists_.userWords);
}

void DocumentWindow::freeWordLists() {
    // Swapping with an empty vector releases the list's memory, not just its contents.
    if (wordLists_.wordSearchWords) std::vector<std::string>().swap(*wordLists_.wordSearchWords);
    if (wordLists_.dictionaryWords) wordLists_.dictionaryWords->done();
    if (wordLists_.userWords) wordLists_.userWords->done();
}

// The action is added to the window itself, so its shortcut works even when it sits in no menu.
QAction* DocumentWindow::addDocumentAction(const char* name, const QString& caption, QMenu* menu, bool enabled) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    // Every window has its own save and print shortcuts; only the window
    // that holds the focus may answer them.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    if (menu) menu->addAction(action);
    return action;
}

// Only direct children are searched, so the lookup finds the window's own actions by name and not
// those of widgets inside it.
QAction* DocumentWindow::ownAction(const char* name) const {
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

DocumentWindow::GridActions DocumentWindow::addGridActions(const QString& designerCaption,
                                                          const ShapeDesigner::Tools& designerTools,
                                                          HiddenCellText hiddenByDesigner) {
    GridActions actions{};
    actions.size = addDocumentAction(kind_.lent.size, QStringLiteral("&Velikost"), menuupravy);
    actions.size->setIcon(toolImage(19));
    connect(actions.size, &QAction::triggered, this, &DocumentWindow::runSizeDialog);
    actions.designer = addDocumentAction(kind_.lent.designer, designerCaption, menuupravy);
    actions.designer->setIcon(toolImage(29));
    // The tools and the hidden-cell text are kept for acNavrharExecute, which runs later.
    designerTools_ = designerTools;
    hiddenByDesigner_ = hiddenByDesigner;
    connect(actions.designer, &QAction::triggered, this, &DocumentWindow::acNavrharExecute);
    return actions;
}

DocumentWindow::TemplateActions DocumentWindow::addTemplateActions() {
    const TemplateActions actions{addDocumentAction("aczvolsablonu", QStringLiteral("&Zvol šablonu"), menusablony),
                                  addDocumentAction("aculozsablonu", QStringLiteral("&Ulož šablonu"), menusablony)};
    connect(actions.open, &QAction::triggered, this, &DocumentWindow::aczvolsablonuExecute);
    connect(actions.save, &QAction::triggered, this, &DocumentWindow::aculozsablonuExecute);
    return actions;
}

void DocumentWindow::aczvolsablonuExecute() {
    // templateLoaded runs only after a template was read and applied.
    if (loadGridTemplate(this, [this] { clearForTemplate(); })) templateLoaded();
}

void DocumentWindow::aculozsablonuExecute() { saveGridTemplate(this); }

void DocumentWindow::clearForTemplate() {
    grid_.clearCells();
    letterUse = {};
}

DocumentWindow::FileActions DocumentWindow::addFileActions() { return addFileActions(FileActionTexts{}); }

void DocumentWindow::setCellKind(CellGrid::Kind kind) {
    // This reset hook replaces any the kind passed, so a cell that is reset also forgets its
    // letter use.
    kind.cellReset = [this](int col, int row) { letterUse[col][row] = LetterUse{}; };
    grid_.setKind(std::move(kind));
}

QLabel* DocumentWindow::makeInfoPanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QStringLiteral("infopanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setMinimumHeight(34);
    return panel;
}

// The side widgets stack in a fixed-width column to the right of the scroll box, which takes all
// the stretch. The optional layout goes above and the optional widget below.
void DocumentWindow::setClient(QWidget* client, std::initializer_list<SideItem> side, int sideWidth, QLayout* above,
                               QWidget* below) {
    auto* column = new QWidget(client);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    for (const SideItem& item : side) columnLayout->addWidget(item.widget, item.stretch);
    column->setFixedWidth(sideWidth);

    auto* body = new QHBoxLayout;
    body->addWidget(ScrollBox1, 1);
    body->addWidget(column);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    // With no size constraint the user can shrink the window below its hint, down to a client of
    // 240 by 160.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    client->setMinimumSize(240, 160);
    if (above) layout->addLayout(above);
    layout->addLayout(body, 1);
    if (below) layout->addWidget(below);
    setWidget(client);
}

// The two export actions sit in no menu and start enabled only when texts.exportsEnabled is set.
// Each hint is applied only when it is non-empty.
DocumentWindow::FileActions DocumentWindow::addFileActions(const FileActionTexts& texts) {
    const LentActions& names = kind_.lent;
    FileActions actions{};
    actions.save = addDocumentAction(names.save, texts.save);
    actions.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actions.save->setIcon(toolImage(8));
    actions.saveAs = addDocumentAction(names.saveAs, texts.saveAs);
    actions.print = addDocumentAction(names.print, texts.print);
    actions.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actions.print->setIcon(toolImage(14));
    actions.spreadsheetExport = addDocumentAction(names.spreadsheetExport, texts.spreadsheetExport, nullptr,
                                                  texts.exportsEnabled);
    actions.pictureExport = addDocumentAction(names.pictureExport, texts.pictureExport, nullptr, texts.exportsEnabled);
    if (!texts.saveHint.isEmpty()) setHint(actions.save, texts.saveHint);
    if (!texts.saveAsHint.isEmpty()) setHint(actions.saveAs, texts.saveAsHint);
    if (!texts.printHint.isEmpty()) setHint(actions.print, texts.printHint);
    return actions;
}

// UniqueConnection keeps a repeated call from making one trigger save twice. An action missing
// under the kind's name is left unconnected.
void DocumentWindow::connectFileActions() {
    if (QAction* save = ownAction(kind_.lent.save))
        connect(save, &QAction::triggered, this, &DocumentWindow::saveDocument, Qt::UniqueConnection);
    if (QAction* saveAs = ownAction(kind_.lent.saveAs))
        connect(saveAs, &QAction::triggered, this, &DocumentWindow::saveDocumentAs, Qt::UniqueConnection);
}

// ---- files ----------------------------------------------------------------

void DocumentWindow::commitTypedText() { commitOpenEditors(this); }

bool DocumentWindow::saveToFile(const QString& path) { return writeDocumentFile(withExtension(path, kind_.extension)); }

// Typed text is committed and the kind notified before writing. A window without a file object
// gets the refused-content failure and its message.
bool DocumentWindow::writeDocumentFile(const QString& file) {
    commitTypedText();
    documentSaving();
    const WriteResult written = file_ ? file_->write(localPath(file)) : refusedContent(localPath(file));
    if (!written) {
        desktop::warning(this, writeFailureText(file, written));
        return false;
    }
    return true;
}

void DocumentWindow::saveDocumentAs() {
    commitTypedText();
    if (!SaveDialog1->execute(this)) return;
    // The caption keeps the name as chosen; the file gets the extension.
    const QString chosen = SaveDialog1->fileName();
    if (!mayWriteExtended(this, chosen, kind_.extension)) return;
    if (!saveToFile(chosen)) return;
    openedAsNamed_.clear();
    setFileCaption(chosen);
}

// The path comes from the caption, and a window without one goes to Save As. A file opened under a
// name lacking the extension is written back to that exact name. Any other name passes through the
// extension rule, so "plan" is saved as the extended name.
void DocumentWindow::saveDocument() {
    const auto path = pathFromCaption(windowTitle().toStdString());
    if (!path) {
        saveDocumentAs();
        return;
    }
    const QString named = QString::fromStdString(*path);
    if (!openedAsNamed_.isEmpty() && named == openedAsNamed_) writeDocumentFile(named);
    else saveToFile(named);
}

void DocumentWindow::loadFromFile(const QString& path) {
    // open gives either an error, which is reported here, or a bool. false fails without any
    // message from this method.
    if (!file_) {  // a window that has no file of its own cannot open one
        setLoadFailed();
        return;
    }
    const std::filesystem::path local = documentFileToOpen(localPath(path), kind_.extension);
    const QString file = displayPath(local);
    const std::variant<bool, FileError> opened = file_->open(local);
    if (const auto* error = std::get_if<FileError>(&opened)) {
        desktop::warning(this, documentReadFailureText(file, *error));
        setLoadFailed();
        return;
    }
    if (!std::get<bool>(opened)) {
        setLoadFailed();
        return;
    }
    // A save killed midway leaves a hidden temporary beside the file, which
    // only the next save of the file would remove.
    removeKilledSaveLeftovers(local);
    // openedAsNamed_ is set only when the opened name differs from its extended form. Otherwise it
    // is empty.
    openedAsNamed_ = file != withExtension(file, kind_.extension) ? file : QString();
    setFileCaption(file);
}

// ---- outputs ----------------------------------------------------------------

printing::PrintResult DocumentWindow::printDocument(const std::function<void(Canvas&)>& draw) {
    // Without a host or printer, printing reports Cancelled.
    commitTypedText();
    QPrinter* printer = host() ? host()->printer() : nullptr;
    if (!printer) return printing::PrintResult::Cancelled;
    return printing::printDocument(*printer, this, windowTitle(), draw);
}

std::optional<WorkbookExport> DocumentWindow::exportBook(const std::function<bool(Workbook&)>& fill) {
    commitTypedText();
    FileChooser* chooser = host() ? host()->exportChooser() : nullptr;
    if (!chooser || !chooser->execute(this)) return std::nullopt;
    return exportWorkbook(this, chooser->fileName(), [&](Workbook& book) {
        // A cell the workbook cannot hold fails the export rather than going
        // missing from the file.
        if (!fill(book)) throw std::runtime_error("the puzzle does not fit the workbook");
    });
}

void DocumentWindow::showPicture(const PictureGrid& picture, PictureStyle style) {
    commitTypedText();
    Tpictureform* form = host() ? host()->pictureWindow() : nullptr;
    if (!form) return;
    // Assigns into the form's PictureGrid base, then sets the style and shows the form modally.
    static_cast<PictureGrid&>(*form) = picture;
    form->setStyle(style);
    form->exec();
}

void DocumentWindow::acNavrharExecute() {
    commitTypedText();
    GridShape shape = shapeOfGrid(grid_);
    // Digits start empty; designerOpening may fill them or change the tools and shape.
    DesignerOffer offer{.tools = designerTools_, .digits = {}};
    designerOpening(shape, offer);
    const std::optional<GridShape> designed = design(shape, offer);
    if (!designed) return;
    applyShape(grid_, *designed, hiddenByDesigner_);
    shapeDesigned(*designed);
}

std::optional<GridShape> DocumentWindow::design(const GridShape& shape, const DesignerOffer& offer) {
    Tnavrharform* form = host() ? host()->designer() : nullptr;
    if (!form) return std::nullopt;
    const CellGrid::ResizeResult resized = form->resizeGrid(shape.columns, shape.rows, cellSize());
    // Any other result, such as noProgress, abandons the designer before it opens.
    if (resized != CellGrid::ResizeResult::resized && resized != CellGrid::ResizeResult::sameSize) return std::nullopt;
    loadDesigner(form->designer(), shape);
    form->setTools(offer.tools);
    form->designer().fullDigits = offer.digits;
    if (form->exec() != QDialog::Accepted) return std::nullopt;
    return designerShape(form->designer());
}

std::optional<std::string> DocumentWindow::askSecretPhrase(const std::string& phrase, int letterLimit,
                                                           bool chAsOneLetter) {
    Ttajenkaform* form = host() ? host()->phraseDialog() : nullptr;
    if (!form) return std::nullopt;
    form->setLetterLimit(letterLimit);
    form->setChAsOneLetter(chAsOneLetter);
    form->setPhrase(toQString(phrase));
    if (form->exec() != QDialog::Accepted) return std::nullopt;
    const auto typed = fromQString(form->phrase());
    // An accepted phrase that the code page cannot hold gets a warning and comes back empty.
    if (!typed) desktop::warning(this, codePageRefusal());
    return typed;
}

// ---- the window protocol ------------------------------------------------------

void DocumentWindow::runSizeDialog() {
    Tnastavvelform* form = host() ? host()->sizeDialog() : nullptr;
    if (!form) return;
    form->setGridSize(grid_.currentCols(), grid_.currentRows());
    if (form->exec() != QDialog::Accepted) return;
    // The result of the resize is not checked here.
    resizeGrid(form->columns(), form->rows());
}

void DocumentWindow::FormActivate() {
    // Once FormClose has run, activation changes no longer reach the host.
    if (closed_) return;
    if (DocumentHost* frame = host()) frame->windowActivated(*this);
}

void DocumentWindow::FormDeactivate() {
    if (closed_) return;
    if (DocumentHost* frame = host()) frame->windowDeactivated(*this);
}

void DocumentWindow::FormClose() {
    if (closed_) return;
    // Typed text is committed before the window counts as closed. Work stops before the host hears
    // of the closing, and the word lists are freed last.
    commitTypedText();
    closed_ = true;
    stopWork();
    if (DocumentHost* frame = host()) frame->windowClosing(*this);
    freeWordLists();
}

// FormClose runs first, then the base close. With WA_DeleteOnClose, an accepted close deletes the
// window.
void DocumentWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QMdiSubWindow::closeEvent(event);
}
