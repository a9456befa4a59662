#include "wordsearch/ui/child_osm.h"

#include "document/core/document_kinds.h"
#include "document/core/grid_shape.h"
#include "document/core/phrase_letters.h"
#include "document/core/picture_drawing.h"
#include "document/ui/document_files.h"
#include "document/ui/phrase_form.h"
#include "frame/core/config.h"
#include "platform/core/czech.h"
#include "platform/core/folders.h"
#include "platform/ui/actions.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/radio_group.h"
#include "stores/core/word_stores.h"
#include "stores/ui/dictionary_picker_form.h"
#include "stores/ui/sorted_words.h"
#include "stores/ui/word_editor_form.h"
#include "wordsearch/core/osm_file.h"
#include "wordsearch/core/osm_print.h"
#include "wordsearch/core/word_pool.h"
#include "wordsearch/ui/analyzer_start.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <variant>

namespace {

// Captions of acstartstop: pauseCaption while a run is going, resumeCaption while it is paused.
const QString pauseCaption = QStringLiteral("Pozastavit");
const QString resumeCaption = QStringLiteral("Spustit");

// Shown when Tosm::start reports a full table; the number in it is GeneratorTable::kSize.
QString tableFullText() {
    return QStringLiteral("Osmisměrku nyní nelze začít vytvářet: současně se jich vytváří už %1. "
                          "Počkejte, až se některá dokončí, nebo její vytváření zrušte.")
        .arg(GeneratorTable::kSize);
}

// The generator scatters the phrase over the empty cells off the last column
// and the last row only.
QString phraseTooLongText(std::int64_t letters, int cells) {
    // Shared by the check in startRun and the worker's PhraseTooLong report, so both cases show
    // the same text.
    return QStringLiteral("Tajenka se do osmisměrky nevejde: počet písmen tajenky je %1, počet volných políček "
                          "mimo poslední sloupec a poslední řádek je %2.")
        .arg(letters)
        .arg(cells);
}

// The phrase's own characters must not look like the grid's marks: "@" is a
// hidden cell in the file, "#" the generator's digraph, "©" its phrase cell.
bool holdsGridMark(const std::string& phrase) {
    // The three marks are used as a set of single bytes, so find_first_of refuses a phrase holding
    // any one of them anywhere, e.g. "A@B".
    const std::string marks = std::string(hiddenCellText) + kDigraphPlaceholder + '\xA9';
    return phrase.find_first_of(marks) != std::string::npos;
}

}  // namespace

// Hands every report of one run to the window's queue. Runs on the worker
// thread: it copies, queues and returns, and never waits for the window.
class TMDIChildOsm::RunListener final : public GeneratorListener {
public:
    // window_ must outlive the listener; the window ends every worker (endWorker) before it
    // destroys its listener.
    RunListener(TMDIChildOsm& window, int run) : window_(window), run_(run) {}

    void statusChanged(const std::string& text) override { send(Report::Kind::Status, text); }
    void wordPlaced(const std::string& word, const std::vector<CellText>& cells) override {
        send(Report::Kind::WordPlaced, word, cells);
    }
    void secretPhrasePlaced(const std::vector<CellText>& cells) override {
        send(Report::Kind::PhrasePlaced, {}, cells);
    }
    void lettersCleared() override { send(Report::Kind::LettersCleared); }
    void pausedOnFailure() override { send(Report::Kind::PausedOnFailure); }
    void reportFailure() override { send(Report::Kind::Failed); }
    // This report and PhraseTooLong carry two numbers rather than text or cells, so they are built
    // field by field instead of through send.
    void wordsTooFew(std::int64_t letters, int cells) override {
        Report report;
        report.kind = Report::Kind::WordsTooFew;
        report.letters = letters;
        report.freeCells = cells;
        window_.runs_.send(run_, std::move(report));
    }
    void phraseTooLong(int letters, int cells) override {
        Report report;
        report.kind = Report::Kind::PhraseTooLong;
        report.letters = letters;
        report.freeCells = cells;
        window_.runs_.send(run_, std::move(report));
    }
    void finishGeneration(const std::vector<CellText>& upperCasedCells) override {
        send(Report::Kind::Finished, {}, upperCasedCells);
    }

private:
    // Text and cells are taken by value and moved into the Report, so the worker's references are
    // copied once and the queue owns the copy.
    void send(Report::Kind kind, std::string text = {}, std::vector<CellText> cells = {}) {
        window_.runs_.send(run_, Report{kind, std::move(text), std::move(cells)});
    }

    TMDIChildOsm& window_;
    int run_;
};

// runs_ calls applyReports with each batch of queued reports; the actions are made first because
// the widgets below use some of them.
TMDIChildOsm::TMDIChildOsm()
    : DocumentWindow(wordSearchDocument), runs_(this, [this](std::vector<Report>& batch) { applyReports(batch); }) {
    const GridActions gridActions = addGridActions(QStringLiteral("Návrhář"), {.showHide = true});  // only shows and hides cells
    acVelikost = gridActions.size;
    acNavrhar = gridActions.designer;
    aczadattajenku = addDocumentAction("aczadattajenku", QStringLiteral("&Tajenka"), menuupravy);
    menuupravy->addSeparator();
    acupravitslova = addDocumentAction("acupravitslova", QStringLiteral("&Přidat/odebrat slova"), menuupravy);
    acVlozitslova = addDocumentAction("acVlozitslova", QStringLiteral("Vložit do &editoru slova ze slovníku"), menuupravy);
    acanalyzovat = addDocumentAction("acanalyzovat", QStringLiteral("&Analyzovat"), menuupravy, false);
    menuupravy->addSeparator();
    acsmazatpismena = addDocumentAction("acsmazatpismena", QStringLiteral("&Začít znovu"), menuupravy);

    generujosmismerku = addDocumentAction("generujosmismerku", QStringLiteral("&Vytvořit osmisměrku"), menutvorba);
    zrusitgenerovani =
        addDocumentAction("zrusitgenerovani", QStringLiteral("&Zrušit vytváření osmisměrky"), menutvorba, false);
    menutvorba->addSeparator();
    acstartstop = addDocumentAction("acstartstop", pauseCaption, menutvorba, false);

    const TemplateActions templates = addTemplateActions();
    aczvolsablonu = templates.open;
    aculozsablonu = templates.save;

    FileActionTexts texts;
    texts.saveAs = QStringLiteral("Ulož j&ako");
    const FileActions file = addFileActions(texts);
    aculoz = file.save;
    aculozjako = file.saveAs;
    actisk = file.print;
    acExport = file.spreadsheetExport;
    acExportObr = file.pictureExport;
    setDocumentFile<OsmDocument>(
        osmCodec, [this] { return toDocument(); }, [this](const OsmDocument& document) { return showDocument(document); });

    // The window's own controls: the generator's switches above, the grid on
    // the left, the word editor, the status and the placed words on the right.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));

    // The button shows acstartstop, so its caption and enabled state follow the phase methods.
    startstopbtn = new QToolButton(client);
    startstopbtn->setObjectName(QStringLiteral("startstopbtn"));
    startstopbtn->setDefaultAction(acstartstop);
    startstopbtn->setAutoRaise(true);
    startstopbtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    startstopbtn->setMinimumWidth(80);
    // Item 0 of this group means random order, as read by makeSetup and RadioGroup2Click.
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Vkládání"),
                                 {QStringLiteral("Náhodně"), QStringLiteral("Podle abecedy")}, 2, client);
    // Items 0, 1 and 2 map to WordSource::Both, Editor and Dictionaries in buildWordPool.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Vkládat slova"),
                                 {QStringLiteral("Z obou"), QStringLiteral("Z editoru"), QStringLiteral("Ze slovníků")},
                                 3, client);
    // Only this group reacts at once: the order can be changed during a run, while RadioGroup1 is
    // read only when a pool is built.
    for (int i = 0; i < RadioGroup2->count(); ++i)
        connect(RadioGroup2->button(i), &QRadioButton::clicked, this, &TMDIChildOsm::RadioGroup2Click);

    Memo1 = new QPlainTextEdit(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A word is one line and holds no tab: Tab moves on, as in every edit.
    Memo1->setTabChangesFocus(true);
    infopanel = makeInfoPanel(client);
    ListBox1 = new QListWidget(client);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(startstopbtn);
    bar->addWidget(RadioGroup2);
    bar->addWidget(RadioGroup1);
    bar->addStretch();

    setClient(client, {{Memo1, 1}, {infopanel, 0}, {ListBox1, 1}}, 190, bar);

    connect(aczadattajenku, &QAction::triggered, this, &TMDIChildOsm::aczadattajenkuExecute);
    connect(acupravitslova, &QAction::triggered, this, &TMDIChildOsm::acupravitslovaExecute);
    connect(acVlozitslova, &QAction::triggered, this, &TMDIChildOsm::acVlozitslovaExecute);
    connect(acanalyzovat, &QAction::triggered, this, &TMDIChildOsm::acanalyzovatExecute);
    connect(acsmazatpismena, &QAction::triggered, this, &TMDIChildOsm::acsmazatpismenaExecute);
    connect(generujosmismerku, &QAction::triggered, this, &TMDIChildOsm::generujosmismerkuExecute);
    connect(zrusitgenerovani, &QAction::triggered, this, &TMDIChildOsm::zrusitgenerovaniExecute);
    connect(acstartstop, &QAction::triggered, this, &TMDIChildOsm::acstartstopExecute);
    connect(actisk, &QAction::triggered, this, &TMDIChildOsm::actiskExecute);
    connect(acExport, &QAction::triggered, this, &TMDIChildOsm::acExportExecute);
    connect(acExportObr, &QAction::triggered, this, &TMDIChildOsm::acExportObrExecute);

    setWordLists({.wordSearchWords = &documentWordSearchWords});
    resize(640, 460);
}

TMDIChildOsm::~TMDIChildOsm() {
    // A window deleted without closing must not leave a worker that reports to it.
    runs_.end();
    endWorker();
}

// Swapping with an empty vector frees the pool's memory as well, which clear() alone would keep as
// capacity.
void TMDIChildOsm::stopWork() {
    runs_.end();
    endWorker();
    generatorSlot_ = 0;
    std::vector<std::string>().swap(wordPool);
}

void TMDIChildOsm::endWorker() {
    // The worker never waits for the window, so this wait ends.
    worker_.reset();
    listener_.reset();
}

// False when there is no worker, or when it exists but has stopped running.
bool TMDIChildOsm::workerAlive() const { return worker_ && worker_->running(); }

// ---- size, phrase, word lists ----------------------------------------------

void TMDIChildOsm::actiskExecute() {
    // A snapshot of the window, captured by reference and alive until printDocument returns.
    const OsmDocument document = toDocument();
    printDocument([&](Canvas& canvas) { drawWordSearchPrint(canvas, document, osmprint::labelFont()); });
}

void TMDIChildOsm::acExportExecute() {
    const OsmDocument document = toDocument();
    exportBook([&](Workbook& book) { return fillWordSearchWorkbook(book, document); });
}

void TMDIChildOsm::acExportObrExecute() {
    const auto picture = std::make_unique<PictureGrid>();
    fillWordSearchPicture(*picture, toDocument());
    showPicture(*picture, PictureStyle::plainGrid);
}

void TMDIChildOsm::aczadattajenkuExecute() {
    // The dialog opens on the phrase as typed before; a cancelled dialog returns nothing and
    // changes nothing.
    const auto typed = askSecretPhrase(typedSecretPhrase_, Ttajenkaform::noLetterLimit, false);
    if (!typed) return;
    // Cut to kOsmMaxPhraseLength, the most the file reader keeps of a phrase line, so a saved
    // phrase reads back the same.
    const std::string phrase = trimmedPhrase(*typed, kOsmMaxPhraseLength);
    if (holdsGridMark(phrase)) {
        desktop::warning(this, QStringLiteral("Tajenka nesmí obsahovat znaky @, # a ©."));
        return;
    }
    typedSecretPhrase_ = phrase;
    // The processed phrase depends on the ch setting, which is why generujosmismerkuExecute
    // derives it again before each new run.
    processedSecretPhrase_ = processSecretPhrase(typedSecretPhrase_, wordSearchSettings.chAsOneLetter());
}

std::vector<std::string> TMDIChildOsm::placedWords() const { return sortedWords(ListBox1); }

void TMDIChildOsm::addPlacedWord(const std::string& word) { insertSortedWord(ListBox1, word); }

void TMDIChildOsm::acupravitslovaExecute() {
    // The forms are pointers that may be absent; the method then does nothing.
    if (!upravitslovaform) return;
    upravitslovaform->setWords(placedWords());
    // Letters counted as the generator will count them.
    upravitslovaform->setWordLimit(longestWord(grid().currentCols(), grid().currentRows()),
                                   wordSearchSettings.chAsOneLetter());
    if (upravitslovaform->exec() != QDialog::Accepted) return;
    // The list changes only when the dialog is accepted; the words are stored sorted.
    setSortedWords(ListBox1, upravitslovaform->words());
}

void TMDIChildOsm::acVlozitslovaExecute() {
    if (!vybratslovnikform) return;
    vybratslovnikform->setWindowTitle(QStringLiteral("Vložit slova ze slovníku"));
    if (vybratslovnikform->exec() != QDialog::Accepted) return;
    const QString name = vybratslovnikform->chosenFile();
    if (name.isEmpty()) return;
    // The dictionary is read from the program folder, and a file over fileLimit::wordStore is
    // refused.
    const auto read = readFileBytes(programFolder() / localPath(name), fileLimit::wordStore);
    if (const auto* error = std::get_if<FileError>(&read)) {
        // A file that cannot be opened gets a short message naming it; every other read error is
        // described by readFailureText.
        desktop::message(this, error->kind == FileError::Kind::CannotOpen
                                   ? QStringLiteral("Chyba při otevírání slovníku ") + name
                                   : readFailureText(name, *error));
        return;
    }
    // The words of the file as a store reads them, joined by line ends and
    // walked one by one: a table of lines could take many times the memory of
    // the file.
    QString text;
    bool first = true;
    forEachStoredWord(std::get<std::string>(read), [&](std::string_view word) {
        if (!first) text += QLatin1Char('\n');
        first = false;
        text += toQString(word);
    });
    // All words are appended to the editor as one block of lines after any text already there.
    Memo1->appendPlainText(text);
}

// ---- generation -----------------------------------------------------------

bool TMDIChildOsm::buildWordPool() {
    // Each editor line must convert to the code page bytes; one line that cannot aborts the whole
    // build and leaves wordPool as it was.
    std::vector<std::string> editorLines;
    const QString text = Memo1->toPlainText();
    // QString::split on an empty text would give one empty line, so an empty editor contributes no
    // lines at all.
    if (!text.isEmpty()) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const auto bytes = fromQString(line);
            if (!bytes) {
                desktop::warning(this, codePageRefusal());
                return false;
            }
            editorLines.push_back(*bytes);
        }
    }
    // The items of "Vkládat slova" are the pool's sources in their order.
    const int item = RadioGroup1->itemIndex();
    // E.g. item 1 gives Editor and item 2 Dictionaries; item 0, or no item chosen, gives Both.
    const WordSource source = item == 1 ? WordSource::Editor : item == 2 ? WordSource::Dictionaries : WordSource::Both;
    // The leading :: calls the free function of that name, not this member.
    wordPool = ::buildWordPool(source, documentWordSearchWords, editorLines);
    // No word in the chosen sources: the run cannot start and false is returned.
    if (wordPool.empty()) {
        desktop::message(this,
                         QStringLiteral("Ve slovníku nebo v editoru nejsou žádná slova. Generování nelze spustit."));
        return false;
    }
    return true;
}

// Grid rows and columns are counted from 1; a cell whose brush is red is passed as a phrase cell,
// the colour apply gives to PhrasePlaced cells, so a resumed run keeps the phrase where it is.
GeneratorSetup TMDIChildOsm::makeSetup(bool firstRun) const {
    GeneratorSetup setup;
    setup.cols = grid().currentCols();
    setup.rows = grid().currentRows();
    for (int row = 1; row <= setup.rows; ++row) {
        for (int col = 1; col <= setup.cols; ++col) {
            WsCell& cell = setup.cells.at(col, row);
            cell.text = grid().cellText(col, row);
            cell.red = grid().cellShapes()[col][row]->brush == colors::red;
        }
    }
    // The setup gets its own copy of the pool and of the placed words.
    setup.words = wordPool;
    setup.placedWords = placedWords();
    setup.secretPhrase = processedSecretPhrase_;
    setup.firstRun = firstRun;
    setup.chAsOneLetter = wordSearchSettings.chAsOneLetter();
    setup.preferEmptyCells = wordSearchSettings.preferWholeWords();
    setup.onFailure = static_cast<OnFailure>(static_cast<int>(wordSearchSettings.failureReaction()));
    setup.randomOrder = RadioGroup2->itemIndex() == 0;
    return setup;
}

// Any earlier worker is ended first, so the window never has two workers at once.
bool TMDIChildOsm::startRun(bool firstRun) {
    endWorker();
    GeneratorSetup setup = makeSetup(firstRun);
    // A phrase that can never be placed would make every pass fail: refused
    // before anything starts, whatever the on-failure choice. A resumed run
    // places no phrase; should it start over, it ends with the same message.
    if (firstRun) {
        // Checked on the setup just built, so it counts the cells exactly as the generator will
        // see them.
        if (const PhraseRoom room = secretPhraseRoom(setup); !room.fits()) {
            desktop::message(this, phraseTooLongText(room.letters, room.cells));
            return false;
        }
    }
    // Taken before anything changes, so refuseRun can put back the actions, caption, status and
    // grid as they were.
    beforeRun_ = beforeRun();
    // The run number tags every report this run's listener sends.
    const int run = runs_.begin();
    auto listener = std::make_unique<RunListener>(*this, run);
    auto worker = std::make_unique<Tosm>(*listener);
    // On a full table the run is ended and the locals are destroyed in reverse order, the worker
    // before the listener it refers to.
    if (worker->start(std::move(setup)) == Tosm::StartResult::TableFull) {
        runs_.end();
        desktop::warning(this, tableFullText());
        return false;
    }
    // Ownership passes to the window only once the start succeeded.
    listener_ = std::move(listener);
    worker_ = std::move(worker);
    // Kept until endRun or stopWork set it back to 0.
    generatorSlot_ = worker_->generatorSlot();
    infopanel->setText(QStringLiteral("Připravuji slovníky..."));
    enterGenerating();
    return true;
}

void TMDIChildOsm::generujosmismerkuExecute() {
    if (!buildWordPool()) return;
    // The setting "ch as one letter" may have changed since the phrase was typed.
    processedSecretPhrase_ = processSecretPhrase(typedSecretPhrase_, wordSearchSettings.chAsOneLetter());
    startRun(true);
}

void TMDIChildOsm::acstartstopExecute() {
    // A running run means a pause; otherwise the button resumes a paused run.
    if (runs_.running()) {
        // Pause: the run stops after the step it is in; what it still reports is not shown.
        if (worker_) worker_->requestStop();
        endRun(QStringLiteral("Vytváření je pozastaveno"));
        enterPaused();
        return;
    }
    // Resume on the cells as they are, once the paused run's worker has ended.
    endWorker();
    if (!buildWordPool()) return;
    startRun(false);
}

void TMDIChildOsm::RadioGroup2Click() {
    // Changes the order of the running worker only; when paused, makeSetup reads the group at the
    // next start.
    if (runs_.running() && worker_) worker_->setRandomOrder(RadioGroup2->itemIndex() == 0);
}

void TMDIChildOsm::zrusitgenerovaniExecute() {
    // The worker is ended before runs_, so cancelling waits until the generator has stopped.
    endWorker();
    endRun(QStringLiteral("Vytváření bylo stornováno"));
    enterCancelled();
}

void TMDIChildOsm::endRun(const QString& status) {
    runs_.end();
    generatorSlot_ = 0;
    infopanel->setText(status);
}

// E.g. a batch of Status A, WordPlaced, LettersCleared, Status B, WordPlaced: the last
// LettersCleared is at index 2, so first is 2; the backward scan from index 1 finds Status A and
// shows it, then indices 2 to 4 clear the grid, show Status B and place the last word. With no
// LettersCleared, first stays 0 and every report is applied in order.
void TMDIChildOsm::applyReports(std::vector<Report>& batch) {
    // A restart empties the grid and the list: of what the run reported before
    // its last restart in this batch only the status text still matters.
    std::size_t first = 0;
    for (std::size_t i = batch.size(); i-- > 0;) {
        if (batch[i].kind == Report::Kind::LettersCleared) {
            first = i;
            break;
        }
    }
    for (std::size_t i = first; i-- > 0;) {
        if (batch[i].kind == Report::Kind::Status) {
            apply(batch[i]);
            break;
        }
    }
    // Repaints of the list are held back while many words may be inserted.
    ListBox1->setUpdatesEnabled(false);
    // A report that ends the run ends the batch.
    for (std::size_t i = first; i < batch.size() && runs_.running(); ++i) apply(batch[i]);
    ListBox1->setUpdatesEnabled(true);
}

void TMDIChildOsm::apply(const Report& report) {
    CellGrid& cells = grid();
    switch (report.kind) {
    case Report::Kind::Status:
        infopanel->setText(toQString(report.text));
        break;
    case Report::Kind::WordPlaced:
        // The word's letters are written first, then the word goes into the sorted list.
        for (const CellText& cell : report.cells) cells.setText(cell.col, cell.row, cell.text);
        addPlacedWord(report.text);
        break;
    case Report::Kind::PhrasePlaced:
        for (const CellText& cell : report.cells) {
            cells.setText(cell.col, cell.row, cell.text);
            // The red brush is what makeSetup later reads back as a phrase cell.
            cells.setBrush(cell.col, cell.row, colors::red);
        }
        break;
    case Report::Kind::LettersCleared:
        ListBox1->clear();
        clearCells();
        break;
    case Report::Kind::PausedOnFailure:
        // As if the user had pressed the pause button.
        endRun(QStringLiteral("Vytváření je pozastaveno"));
        enterPaused();
        break;
    case Report::Kind::Failed:
        endRun(QStringLiteral("Osmisměrku nelze dokončit"));
        enterFailed();
        break;
    case Report::Kind::WordsTooFew:
        refuseRun(QStringLiteral("Slova nestačí k zaplnění osmisměrky: počet písmen ve slovech je %1, "
                                 "počet volných políček mimo tajenku je %2.")
                      .arg(report.letters)
                      .arg(report.freeCells));
        break;
    case Report::Kind::PhraseTooLong:
        refuseRun(phraseTooLongText(report.letters, report.freeCells));
        break;
    case Report::Kind::Finished: {
        // The Batch lives only inside these braces, so the grid's batched updates end before the
        // run is ended.
        GridCells::Batch batch(cells);
        for (const CellText& cell : report.cells) cells.setText(cell.col, cell.row, cell.text);
    }
        endRun(QStringLiteral("Osmisměrka je hotova..."));
        enterFinished();
        // Called after enterFinished, which enables acanalyzovat; QAction::trigger does nothing on
        // a disabled action.
        runAnalyzerIfEnabled();
        break;
    }
}

void TMDIChildOsm::refuseRun(const QString& message) {
    // Starting over could never help: the run has ended, whatever the
    // on-failure choice, and nothing of it stays, as when the phrase is
    // refused before a run starts. The message comes once this batch is applied.
    endRun(beforeRun_.status);
    restore(beforeRun_);
    // A queued call runs only once control returns to the event loop, after the rest of this
    // batch.
    QMetaObject::invokeMethod(this, [this, message] { desktop::message(this, message); }, Qt::QueuedConnection);
}

// beforeRun and restore walk this same list by index, so its order must not differ between them.
std::vector<QAction*> TMDIChildOsm::phaseControls() const {
    return {acVelikost,        acNavrhar,        aczadattajenku, acupravitslova, acanalyzovat, acsmazatpismena,
            generujosmismerku, zrusitgenerovani, acstartstop,    aczvolsablonu,  aculozsablonu};
}

TMDIChildOsm::BeforeRun TMDIChildOsm::beforeRun() const {
    BeforeRun before;
    // One entry per action and a last one for RadioGroup1: with these 11 actions, index 11 holds
    // the group's state.
    for (const QAction* action : phaseControls()) before.enabled.push_back(action->isEnabled());
    before.enabled.push_back(RadioGroup1->isEnabled());
    before.startStopCaption = acstartstop->text();
    before.status = infopanel->text();
    before.document = toDocument();
    return before;
}

// Only the cells and words are shown again, through showCellsAndWords; the phrases stay as they
// are and no phase method is called.
void TMDIChildOsm::restore(const BeforeRun& before) {
    const std::vector<QAction*> actions = phaseControls();
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->setEnabled(before.enabled.at(i));
    RadioGroup1->setEnabled(before.enabled.at(actions.size()));
    acstartstop->setText(before.startStopCaption);
    infopanel->setText(before.status);
    showCellsAndWords(before.document);
}

void TMDIChildOsm::runAnalyzerIfEnabled() {
    // Only when the setting asks for it; the trigger runs acanalyzovatExecute as a click would.
    if (wordSearchSettings.startAnalyzer()) acanalyzovat->trigger();
}

// ---- phases ---------------------------------------------------------------

void TMDIChildOsm::enterGenerating() {
    // While generating, only cancelling and pausing stay open to the user.
    enableActions(
        {acVelikost, acNavrhar, aczadattajenku, acupravitslova, acanalyzovat, acsmazatpismena, generujosmismerku}, false);
    // A template read would empty the grid under the running generator.
    enableActions({aczvolsablonu, aculozsablonu}, false);
    zrusitgenerovani->setEnabled(true);
    acstartstop->setText(pauseCaption);
    acstartstop->setEnabled(true);
    RadioGroup1->setEnabled(false);
}

void TMDIChildOsm::enterPaused() {
    // The designer stays enabled while paused, since it only shows and hides cells, and the word
    // source may be changed before resuming.
    enableActions({acVelikost, aczadattajenku, acupravitslova, acanalyzovat, acsmazatpismena, generujosmismerku},
                  false);
    enableActions({acNavrhar, zrusitgenerovani}, true);
    acstartstop->setText(resumeCaption);
    acstartstop->setEnabled(true);
    RadioGroup1->setEnabled(true);
}

// The same whether a run finished or a complete file was read: the grid and
// its word source stay as they are until "Začít znovu".
void TMDIChildOsm::enterFinished() {
    // Both template actions are also closed here; only acsmazatpismenaExecute opens them again.
    enableActions({acVelikost, acNavrhar, aczadattajenku, generujosmismerku, zrusitgenerovani}, false);
    enableActions({aczvolsablonu, aculozsablonu}, false);
    enableActions({acsmazatpismena, acupravitslova, acanalyzovat}, true);
    acstartstop->setText(pauseCaption);
    acstartstop->setEnabled(false);
    RadioGroup1->setEnabled(false);
}

void TMDIChildOsm::enterFailed() {
    // Actions not named here keep the state they had during the run.
    acsmazatpismena->setEnabled(true);
    acstartstop->setText(pauseCaption);
    acstartstop->setEnabled(false);
    RadioGroup1->setEnabled(true);
    enableActions({generujosmismerku, zrusitgenerovani}, false);
}

void TMDIChildOsm::enterCancelled() {
    // The run cannot be resumed, so acstartstop is closed and its caption is set back for the next
    // run.
    acstartstop->setText(pauseCaption);
    enableActions({acstartstop, zrusitgenerovani}, false);
    enableActions({acVelikost, acNavrhar, aczadattajenku, acsmazatpismena, acupravitslova}, true);
    RadioGroup1->setEnabled(true);
}

void TMDIChildOsm::enableEditing() {
    // Templates and the analyzer are left as they are; acsmazatpismenaExecute reopens the
    // templates itself.
    enableActions({acVelikost, acNavrhar, aczadattajenku, acupravitslova, generujosmismerku}, true);
    RadioGroup1->setEnabled(true);
}

void TMDIChildOsm::clearCells() {
    CellGrid& cells = grid();
    GridCells::Batch batch(cells);
    for (int row = cells.currentRows(); row >= 1; --row) {
        for (int col = cells.currentCols(); col >= 1; --col) {
            // Hidden cells keep their text and colour; only visible cells are emptied and made
            // white.
            if (cells.isHidden(col, row)) continue;
            cells.setText(col, row, {});
            cells.setBrush(col, row, colors::white);
        }
    }
}

void TMDIChildOsm::clearLetters() {
    enableEditing();
    ListBox1->clear();
    clearCells();
}

void TMDIChildOsm::acsmazatpismenaExecute() {
    clearLetters();
    // The grid is empty again, so a template may be read or saved once more.
    enableActions({aczvolsablonu, aculozsablonu}, true);
}

// Gives a complete grid read from a file the same upper-cased letters that a finished run's report
// writes.
void TMDIChildOsm::upperCaseGrid() {
    CellGrid& cells = grid();
    GridCells::Batch batch(cells);
    for (int row = 1; row <= cells.currentRows(); ++row)
        for (int col = 1; col <= cells.currentCols(); ++col)
            cells.setText(col, row, czechUpperCase(cells.cellLabels()[col][row]->text));
}

// ---- files ----------------------------------------------------------------

OsmDocument TMDIChildOsm::toDocument() const {
    // Cells are copied by the same column and row numbers, from 1 up; each brush is stored as its
    // 32-bit colour value.
    const CellGrid& cells = grid();
    OsmDocument document = OsmDocument::blank(cells.currentCols(), cells.currentRows());
    for (int row = 1; row <= document.rows; ++row) {
        for (int col = 1; col <= document.columns; ++col) {
            OsmCell& cell = document.cell(col, row);
            cell.text = cells.cellText(col, row);
            cell.colour = static_cast<std::int32_t>(cells.cellShapes()[col][row]->brush);
        }
    }
    document.processedPhrase = processedSecretPhrase_;
    document.typedPhrase = typedSecretPhrase_;
    // The words are taken from the list, so the file holds them in sorted order.
    document.words = placedWords();
    return document;
}

bool TMDIChildOsm::showDocument(const OsmDocument& document) {
    // A resize that makes no progress leaves the window unchanged and returns false.
    if (resizeGrid(document.columns, document.rows) == CellGrid::ResizeResult::noProgress) return false;
    showCellsAndWords(document);
    processedSecretPhrase_ = document.processedPhrase;
    typedSecretPhrase_ = document.typedPhrase;

    // A grid with text in every cell opens finished and upper-cased; any empty cell opens it
    // paused, so a run can go on from it.
    if (document.isComplete()) {
        upperCaseGrid();
        enterFinished();
    } else {
        // "Spustit" goes on from the cells as they are.
        enterPaused();
    }
    return true;
}

void TMDIChildOsm::showCellsAndWords(const OsmDocument& document) {
    {
        CellGrid& cells = grid();
        GridCells::Batch batch(cells);
        for (int row = 1; row <= document.rows; ++row) {
            for (int col = 1; col <= document.columns; ++col) {
                const OsmCell& cell = document.cell(col, row);
                // All cells are set in one batch, whose scope ends before the word list is filled.
                cells.setCellText(col, row, cell.text);
                cells.setBrush(col, row, static_cast<Color>(cell.colour));
            }
        }
    }
    setSortedWords(ListBox1, document.words);
}

// ---- analyzer -------------------------------------------------------------

void TMDIChildOsm::acanalyzovatExecute() {
    // The copy goes to this run's own folder; the window's caption stays.
    const QString copy = displayPath(analyzerCopyFolder() / "test.osm");
    // A copy that cannot be saved stops here, before the analyzer program is started.
    if (!saveas(copy)) return;
    // The analyzer inherits a lock on the folder and keeps it while it runs,
    // so that no grilpad removes the folder under it.
    const AnalyzerFolder::Hold hold = holdAnalyzerCopyFolder();
    // hold lives until this method returns, after the program has been started with the copy's
    // path.
    if (!desktop::startProgram(displayPath(analyzerProgram()), {copy}))
        desktop::message(this, QStringLiteral("Chyba při spouštění programu Analyzer."));
}
