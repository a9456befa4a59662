/*
 * Implements the criss-cross window, which holds the grid, per-cell letter uses, the secret phrase
 * with its digit table and coded form, the number list and the digit key. It converts all of them
 * to and from a KrsDocument for the file, the print and the export. Edits reach the cells in
 * batched loops or through changeSecretCells, and the numbers are dropped whenever a cell text
 * they were read from changes. Generation copies the cell texts into a CrissCrossSetup, saves and
 * disables the editing actions, and starts a CrissCrossWorker. Its result is tagged with the run
 * number from runs_ and reaches finishGeneration on the window's thread; endRun then restores the
 * saved action states.
 */
#include "crisscross/ui/child_krs.h"

#include "crisscross/core/krs_phrase.h"
#include "crisscross/core/krs_print.h"
#include "crisscross/ui/digit_table_form.h"
#include "document/core/document_kinds.h"
#include "document/core/grid_shape.h"
#include "document/core/phrase_letters.h"
#include "document/core/print_layout.h"
#include "document/ui/document_files.h"
#include "document/ui/phrase_form.h"
#include "frame/core/config.h"
#include "platform/ui/actions.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/placement.h"
#include "platform/ui/typed_text.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shown when a digit-table entry holds a line end or another control character, which the file's
// one-entry-a-line format could not give back.
QString controlInTable() {
    return QStringLiteral("Písmena v tabulce nesmí obsahovat konec řádku ani jiný řídicí znak.");
}

// Every cell's text as the numbers read it, rows outer.
std::vector<std::string> cellTexts(const CellGrid& cells) {
    // Rows outer and columns inner, the file's cell order; shapeDesigned compares two such lists
    // to tell whether any cell text changed.
    std::vector<std::string> texts;
    for (int row = 1; row <= cells.currentRows(); ++row)
        for (int col = 1; col <= cells.currentCols(); ++col) texts.push_back(cells.cellText(col, row));
    return texts;
}

}  // namespace

TMDIChildKrs::TMDIChildKrs()
    : DocumentWindow(crissCrossDocument),
      randomSource(&programRandom()),
      runs_(this, [this](std::vector<CrissCrossResult>& results) {
          // A result is applied only while a run is current. finishGeneration calls endRun, which
          // ends the run, so later results in the same batch, or any arriving after a cancel, are
          // dropped.
          for (CrissCrossResult& result : results)
              if (runs_.running()) finishGeneration(std::move(result));
      }) {
    const GridActions gridActions = addGridActions(QStringLiteral("Návrhář"), {.showHide = true});
    acVelikost = gridActions.size;
    acNavrhar = gridActions.designer;
    zadattajenku = addDocumentAction("zadattajenku", QStringLiteral("&Tajenka"), menuupravy);
    prirazenicisel = addDocumentAction("prirazenicisel", QStringLiteral("&Přiřadit čísla"), menuupravy);
    menuupravy->addSeparator();
    smazatpismena = addDocumentAction("smazatpismena", QStringLiteral("S&mazat písmena"), menuupravy);

    vytvoritkrsnotopakovat = addDocumentAction(
        "vytvoritkrsnotopakovat", QStringLiteral("&Vytvořit kris-kros bez možnosti opakovat čísla"), menutvorba);
    vytvoritkrsopakovat = addDocumentAction(
        "vytvoritkrsopakovat", QStringLiteral("Vytvořit kris-kros s možností &opakovat čísla"), menutvorba);

    const TemplateActions templates = addTemplateActions();
    aczvolsablonu = templates.open;
    aculozsablonu = templates.save;

    const FileActions file = addFileActions();
    aculoz = file.save;
    aculozjako = file.saveAs;
    actisk = file.print;
    acexport = file.spreadsheetExport;
    acExportObr = file.pictureExport;

    setDocumentFile<KrsDocument>(
        krsCodec, [this] { return toDocument(); }, [this](const KrsDocument& document) { return showDocument(document); });

    // The grid on the left, the numbers beside it.
    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Splitter1->addWidget(ScrollBox1);
    Splitter1->addWidget(ListBox1);
    // Only the grid pane stretches, so extra width goes to the grid and the number list keeps its
    // width.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setSizes({330, 110});

    // Shown when a generation takes longer than a moment.
    progressWindow = new QDialog(this);
    progressWindow->setObjectName(QStringLiteral("progressWindow"));
    progressWindow->setWindowTitle(QStringLiteral("Mindgrid!"));
    auto* progressText = new QLabel(QStringLiteral("Vytvářím kris-kros..."), progressWindow);
    auto* stopButton = new QPushButton(QStringLiteral("Storno"), progressWindow);
    stopButton->setObjectName(QStringLiteral("BitBtn2"));
    auto* progressLayout = new QVBoxLayout(progressWindow);
    progressLayout->addWidget(progressText);
    progressLayout->addWidget(stopButton, 0, Qt::AlignHCenter);
    progressLayout->setSizeConstraint(QLayout::SetFixedSize);
    placeEachShowing(progressWindow);
    connect(stopButton, &QPushButton::clicked, progressWindow, &QDialog::reject);
    // Both the Storno button and closing the dialog reject it, and either way the run is
    // cancelled.
    connect(progressWindow, &QDialog::rejected, this, &TMDIChildKrs::cancelGeneration);
    progressTimer_ = new QTimer(this);
    progressTimer_->setSingleShot(true);
    // The single-shot timer fires once, progressDelayMs after generate starts it. A run that has
    // ended by then never shows the window, and endRun stops the timer anyway.
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (runs_.running()) progressWindow->show();
    });

    connect(zadattajenku, &QAction::triggered, this, &TMDIChildKrs::zadattajenkuExecute);
    connect(prirazenicisel, &QAction::triggered, this, [this] { prirazeniciselExecute(); });
    connect(smazatpismena, &QAction::triggered, this, &TMDIChildKrs::smazatpismenaExecute);
    connect(vytvoritkrsnotopakovat, &QAction::triggered, this, &TMDIChildKrs::vytvoritkrsnotopakovatExecute);
    connect(vytvoritkrsopakovat, &QAction::triggered, this, &TMDIChildKrs::vytvoritkrsopakovatExecute);
    connect(acExportObr, &QAction::triggered, this, &TMDIChildKrs::acExportObrExecute);
    connect(actisk, &QAction::triggered, this, &TMDIChildKrs::actiskExecute);
    connect(acexport, &QAction::triggered, this, &TMDIChildKrs::acexportExecute);

    setWidget(Splitter1);
}

TMDIChildKrs::~TMDIChildKrs() {
    // A window deleted without closing must not leave a worker that reports to it.
    stopWork();
}

QString TMDIChildKrs::repeatsAllowedText() {
    return QStringLiteral("Tento kris-kros nelze vytvořit tak, aby se čísla neopakovala, proto byl vytvořen s "
                          "čísly, která se opakují.");
}

QString TMDIChildKrs::tooManyLettersText() { return QStringLiteral("Tajenka smí obsahovat nejvýše 10 různých písmen."); }

// ---- the puzzle -------------------------------------------------------------

KrsDocument TMDIChildKrs::toDocument() const {
    const CellGrid& cells = grid();
    // The blank document takes the grid's current size before the cells are copied in, using the
    // same 1-based column and row numbers as the grid.
    KrsDocument document = KrsDocument::blank(cells.currentCols(), cells.currentRows());
    for (int row = 1; row <= document.rows; ++row)
        for (int col = 1; col <= document.columns; ++col) {
            KrsCell& cell = document.cell(col, row);
            cell.text = cells.cellText(col, row);
            // The colour is read from the cell's shape brush, which is where showDocument and the
            // designer put it.
            cell.colour = cells.cellShapes()[col][row]->brush;
            document.letterUse[col][row] = letterUse[col][row];
        }
    document.codedSecretPhrase = codedSecretPhrase;
    document.secretPhrase = secretPhrase;
    document.numberList = numberList;
    document.digitTable = digitTable;
    document.digitKey = digitKey;
    document.lastDigitKeyLine = lastDigitKeyLine;
    return document;
}

bool TMDIChildKrs::showDocument(const KrsDocument& document) {
    // When the grid cannot reach the file's size, nothing is changed and the load fails. A real
    // resize drops the numbers, which does no harm because the list is set from the file below.
    if (resizeGrid(document.columns, document.rows) == CellGrid::ResizeResult::noProgress) return false;
    {
        CellGrid& cells = grid();
        GridCells::Batch batch(cells);
        for (int row = 1; row <= document.rows; ++row)
            for (int col = 1; col <= document.columns; ++col) {
                const KrsCell& cell = document.cell(col, row);
                cells.setCellText(col, row, cell.text);
                cells.setBrush(col, row, cell.colour);
                letterUse[col][row] = document.letterUse[col][row];
            }
    }
    secretPhrase = document.secretPhrase;
    digitTable = document.digitTable;
    codedSecretPhrase = document.codedSecretPhrase;
    // A table that was never confirmed used to leave the phrase's letters
    // here; the designer places digits only.
    if (!allDigits(codedSecretPhrase))
        codedSecretPhrase = encodeTajenka(secretPhrase, digitTable, crissCrossSettings.chAsOneLetter());
    // A loaded phrase counts as entered, so the designer offers the phrase tools for it.
    hasSecretPhrase = !secretPhrase.empty();
    numberList = document.numberList;
    showNumbers();
    // The key and its last line are taken as stored, not rebuilt, so a file with numbers keeps its
    // own key and a file with −1 keeps no key.
    digitKey = document.digitKey;
    lastDigitKeyLine = document.lastDigitKeyLine;
    return true;
}

void TMDIChildKrs::showNumbers() {
    QStringList items;
    items.reserve(static_cast<qsizetype>(numberList.size()));
    for (const std::string& number : numberList) items << toQString(number);
    ListBox1->clear();
    ListBox1->addItems(items);
}

void TMDIChildKrs::dropNumbers() {
    numberList.clear();
    ListBox1->clear();
    // −1 marks no digit key, the same value buildKey gives for an empty list.
    lastDigitKeyLine = -1;
}

void TMDIChildKrs::buildKey() {
    // With numbers listed, buildDigitKey fills digitKey for the current phrase and table, and its
    // return becomes the last line. With none, digitKey is left alone and only marked empty by −1.
    lastDigitKeyLine = numberList.empty() ? -1 : buildDigitKey(secretPhrase, digitTable, digitKey);
}

CellGrid::ResizeResult TMDIChildKrs::resizeGrid(int cols, int rows) {
    const CellGrid::ResizeResult result = DocumentWindow::resizeGrid(cols, rows);
    // Only an actual change of size drops the numbers; any other result keeps them.
    if (result == CellGrid::ResizeResult::resized) dropNumbers();
    return result;
}

void TMDIChildKrs::enableAfterClearing() {
    // The size and phrase actions come back on. The table action returns only when there is a
    // phrase to tabulate.
    enableActions({acVelikost, zadattajenku}, true);
    if (!secretPhrase.empty()) prirazenicisel->setEnabled(true);
}

void TMDIChildKrs::smazatpismenaExecute() {
    dropNumbers();
    CellGrid& cells = grid();
    {
        GridCells::Batch batch(cells);
        for (int row = 1; row <= cells.currentRows(); ++row)
            for (int col = 1; col <= cells.currentCols(); ++col)
                if (!cells.isHidden(col, row) && !letterUse[col][row].secret()) cells.setText(col, row, {});
    }
    enableAfterClearing();
}

void TMDIChildKrs::clearForTemplate() {
    dropNumbers();
    // The base clears the cells; the numbers go first because the cells they were read from are
    // about to be emptied.
    DocumentWindow::clearForTemplate();
    enableAfterClearing();
}

void TMDIChildKrs::actiskExecute() {
    // The print works from a snapshot of the window taken here; the export and the picture below
    // do the same.
    const KrsDocument document = toDocument();
    printDocument([&](Canvas& canvas) { drawCrissCrossPrint(canvas, document, printlayout::labelFont()); });
}

void TMDIChildKrs::acexportExecute() {
    const KrsDocument document = toDocument();
    exportBook([&](Workbook& book) { return fillCrissCrossWorkbook(book, document); });
}

void TMDIChildKrs::acExportObrExecute() {
    const auto picture = std::make_unique<PictureGrid>();
    fillCrissCrossPicture(*picture, toDocument());
    showPicture(*picture, PictureStyle::plainGrid);
}

void TMDIChildKrs::designerOpening(GridShape& shape, DesignerOffer& offer) {
    const CellGrid& cells = grid();
    for (int row = 1; row <= shape.rows; ++row)
        for (int col = 1; col <= shape.columns; ++col) {
            GridShape::Cell& cell = shape.cell(col, row);
            // Shown red cells carry their current label into the designer, so it shows the digits
            // already placed.
            if (cell.shown && cell.colour == colors::red) cell.text = cells.cellLabels()[col][row]->text;
        }
    // The secret-phrase tool and the digits come with a phrase only.
    offer.tools.secretPhrase = offer.tools.digits = hasSecretPhrase;
    // The offered digits use the lowest digit for each letter, so a letter written under two
    // digits is placed with the lower one.
    if (hasSecretPhrase) offer.digits = phraseCellDigits(secretPhrase, digitTable, crissCrossSettings.chAsOneLetter());
    // Taken after the shape is prepared and before the designer runs, for the comparison in
    // shapeDesigned.
    textsBeforeDesigner_ = cellTexts(cells);
}

void TMDIChildKrs::shapeDesigned(const GridShape& designed) {
    CellGrid& cells = grid();
    {
        GridCells::Batch batch(cells);
        for (int row = 1; row <= designed.rows; ++row)
            for (int col = 1; col <= designed.columns; ++col) {
                const GridShape::Cell& cell = designed.cell(col, row);
                const bool red = cell.colour == colors::red;
                // The colour rewrites every cell's letter use: red makes it a secret-phrase cell
                // in both directions, any other colour clears it.
                letterUse[col][row] = red ? LetterUse{letteruse::secretPhrase, letteruse::secretPhrase} : LetterUse{};
                // A red cell holds the digit placed in it, or nothing.
                if (red && cell.shown) cells.setText(col, row, cell.text);
            }
    }
    // A cell blocked, opened or given another digit: the numbers were made
    // of other cells.
    if (cellTexts(cells) != textsBeforeDesigner_) dropNumbers();
}

// ---- the secret phrase ----------------------------------------------------

void TMDIChildKrs::changeSecretCells(const std::function<std::string(const std::string&)>& change) {
    CellGrid& cells = grid();
    bool changed = false;
    {
        GridCells::Batch batch(cells);
        for (int row = 1; row <= cells.currentRows(); ++row)
            for (int col = 1; col <= cells.currentCols(); ++col) {
                // Only visible secret-phrase cells are offered to the change.
                if (cells.isHidden(col, row) || !letterUse[col][row].secret()) continue;
                const std::string text = cells.cellText(col, row);
                std::string next = change(text);
                // An unchanged text is skipped, so a change that keeps every cell leaves the
                // numbers listed.
                if (next == text) continue;
                cells.setText(col, row, std::move(next));
                changed = true;
            }
    }
    // The numbers were read from the cells as they were.
    if (changed) dropNumbers();
}

void TMDIChildKrs::clearSecretCells() {
    changeSecretCells([](const std::string&) { return std::string(); });
}

void TMDIChildKrs::zadattajenkuExecute() {
    const bool chAsOne = crissCrossSettings.chAsOneLetter();
    // Each character of the phrase becomes one digit.
    const auto typed = askSecretPhrase(secretPhrase, Tkrspiscisform::digitCount, chAsOne);
    if (!typed) return;
    // Trimmed to 255 bytes, the file's text limit, before it is compared with the stored phrase.
    const std::string phrase = trimmedPhrase(*typed, krs::maxTextLength);
    // The same phrase again keeps the table the user made for it.
    if (phrase == secretPhrase) return;

    // An emptied phrase takes its placed digits and coded form with it. buildKey then rebuilds the
    // key for the empty phrase if numbers remain.
    if (phrase.empty()) {
        clearSecretCells();
        secretPhrase.clear();
        codedSecretPhrase.clear();
        hasSecretPhrase = false;
        prirazenicisel->setEnabled(false);
        buildKey();
        return;
    }
    const std::optional<DigitTable> table = assignDigitsToLetters(phrase, chAsOne);
    if (!table) {
        // Only ten digits: a phrase of more letters (one given with "ch" as one
        // letter, say, and the setting changed since) cannot be coded.
        desktop::warning(this, tooManyLettersText());
        return;
    }
    // The digits of the old phrase spell nothing of the new one: the designer
    // places the new phrase whole.
    clearSecretCells();
    secretPhrase = phrase;
    digitTable = *table;
    hasSecretPhrase = true;
    prirazenicisel->setEnabled(true);
    // The coded phrase is always digits: a table the user did not confirm
    // codes it as assigned.
    if (!prirazeniciselExecute()) {
        codedSecretPhrase = encodeTajenka(secretPhrase, digitTable, chAsOne);
        buildKey();
    }
}

bool TMDIChildKrs::prirazeniciselExecute() {
    // Without the table dialog, the table counts as not confirmed and nothing changes.
    if (!krspiscisform) return false;
    QStringList letters;
    for (const std::string& entry : digitTable) letters << toQString(entry);
    krspiscisform->setLetters(letters);
    if (krspiscisform->exec() != QDialog::Accepted) return false;

    DigitTable table;
    const QStringList given = krspiscisform->letters();
    for (std::size_t digit = 0; digit < table.size(); ++digit) {
        // value gives an empty string past the end, so fewer than ten answers leave the remaining
        // digits empty.
        const QString text = given.value(static_cast<qsizetype>(digit));
        const TextFault fault = textFault(text, {.lineBreaks = TextRules::LineBreaks::refused, .codePageOnly = true});
        // One refused entry abandons the whole table, leaving digitTable, the cells and the
        // numbers as they were.
        if (fault != TextFault::none) {
            desktop::warning(this, fault == TextFault::controlCharacter ? controlInTable() : codePageRefusal());
            return false;
        }
        table[digit] = trimmedPhrase(fromQString(text).value_or(std::string()), krs::maxTextLength);
    }
    // The secret-phrase cells go on spelling the phrase: each digit becomes
    // the one that now stands for its letter.
    const DigitTable before = std::exchange(digitTable, table);
    changeSecretCells([&](const std::string& text) { return recodedPhraseCell(text, before, digitTable); });
    codedSecretPhrase = encodeTajenka(secretPhrase, digitTable, crissCrossSettings.chAsOneLetter());
    buildKey();
    return true;
}

// ---- generation -------------------------------------------------------------

void TMDIChildKrs::vytvoritkrsnotopakovatExecute() { generate(false); }

void TMDIChildKrs::vytvoritkrsopakovatExecute() { generate(true); }

void TMDIChildKrs::generate(bool repeatAllowed) {
    // A request made while a run is on is ignored rather than queued.
    if (runs_.running()) return;
    worker_.reset();  // a run cancelled before has ended already

    CrissCrossSetup setup;
    const CellGrid& cells = grid();
    setup.columns = cells.currentCols();
    setup.rows = cells.currentRows();
    // The cells go in rows-outer order; finishGeneration reads the result back in the same order.
    setup.cells.reserve(static_cast<std::size_t>(setup.columns) * static_cast<std::size_t>(setup.rows));
    for (int row = 1; row <= setup.rows; ++row)
        for (int col = 1; col <= setup.columns; ++col) setup.cells.push_back(cells.cellText(col, row));
    setup.allowOneDigitNumbers = crissCrossSettings.allowOneDigitNumbers();
    setup.repeatAllowed = repeatAllowed;
    setup.drawnAttempts = drawnAttempts;

    // Nothing may change the grid under the run, nor start a second one.
    actionsBeforeRun_.clear();
    for (QAction* action : {acVelikost, acNavrhar, zadattajenku, prirazenicisel, smazatpismena,
                            vytvoritkrsnotopakovat, vytvoritkrsopakovat, aczvolsablonu, aculozsablonu}) {
        // Each action's own state is saved, so endRun restores exactly what was on rather than
        // switching all of them on.
        actionsBeforeRun_.emplace_back(action, action->isEnabled());
        action->setEnabled(false);
    }

    // The run number ties the worker's result to this run; the receiving lambda applies it only
    // while a run is current.
    const int run = runs_.begin();
    worker_ = std::make_unique<CrissCrossWorker>(*randomSource);
    // On the worker: hand the result to the window's thread and return.
    worker_->start(std::move(setup), [this, run](CrissCrossResult result) { runs_.send(run, std::move(result)); });
    // Started after the worker, so a run that ends within progressDelayMs never shows the progress
    // window.
    progressTimer_->start(progressDelayMs);
}

void TMDIChildKrs::endRun() {
    // The run ends first, so a result still on its way finds no current run and is dropped; then
    // the worker is told to stop.
    runs_.end();
    progressTimer_->stop();
    progressWindow->hide();
    if (worker_) worker_->stop();
    // The saved states come back and the list is emptied, so a later endRun restores nothing
    // stale.
    for (const auto& [action, enabled] : actionsBeforeRun_) action->setEnabled(enabled);
    actionsBeforeRun_.clear();
}

void TMDIChildKrs::finishGeneration(CrissCrossResult result) {
    // The run ends before the result is applied, so the saved action states are back before the
    // actions below are switched off.
    endRun();
    switch (result.outcome) {
    case CrissCrossOutcome::completed: {
        CellGrid& cells = grid();
        {
            GridCells::Batch batch(cells);
            std::size_t at = 0;
            for (int row = 1; row <= cells.currentRows(); ++row)
                for (int col = 1; col <= cells.currentCols(); ++col, ++at)
                    if (!cells.isHidden(col, row) && at < result.cells.size()) cells.setText(col, row, result.cells[at]);
        }
        numberList = std::move(result.numbers);
        showNumbers();
        buildKey();
        // After a completed run the size, phrase and table actions stay off until smazatpismena or
        // a template turns them on again through enableAfterClearing.
        enableActions({acVelikost, zadattajenku, prirazenicisel}, false);
        // The generator reports that numbers had to repeat, even though non-repeating numbers were
        // asked for.
        if (result.repeatsAllowedAfterAll) desktop::message(this, repeatsAllowedText());
        break;
    }
    case CrissCrossOutcome::failed:
        desktop::warning(this, QStringLiteral("Kris-kros se nepodařilo vytvořit: není dostatek paměti."));
        break;
    // A stopped run applies nothing; endRun has already restored the actions.
    case CrissCrossOutcome::stopped:
        break;
    }
}

void TMDIChildKrs::cancelGeneration() {
    // Only a running run is cancelled, so a second rejection, or one after the result arrived,
    // does nothing.
    if (!runs_.running()) return;
    endRun();
}

// Also true after a cancel while the worker is still stopping: runs_ has ended, but worker_ is
// kept until the next generate or stopWork.
bool TMDIChildKrs::generating() const { return runs_.running() || (worker_ && worker_->running()); }

void TMDIChildKrs::stopWork() {
    // Ends the run before the worker goes, so nothing the worker still sends is applied to this
    // window.
    runs_.end();
    progressTimer_->stop();
    progressWindow->hide();
    // The worker never waits for the window, so this wait ends.
    worker_.reset();
}
