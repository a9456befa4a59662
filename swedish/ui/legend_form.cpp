/*
 * Builds the legend editor, Tsvelegform, and Twaitform3, a notice kept on top while suggestions
 * are looked up. The editor changes only legendRecordCopy, through the LegendCell calls
 * appendText, appendSeparator, moveLine, setText, setFontSize and clear, and each of those changes
 * ends in drawPreview, which paints Image1 anew from the record. ComboBox1 item i stands for
 * record line i + 1 (see selectedLine). On each showing, FormShow fills ComboBox1 from the record
 * and then runs BitBtn9Click, which reads words_, so setWords and the record must be set before
 * show. accept applies a pending text edit first and stays open if that edit is refused.
 */
#include "swedish/ui/legend_form.h"

#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/painter_canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/typed_text.h"
#include "stores/core/clue_index.h"
#include "stores/core/word_stores.h"
#include "stores/ui/store_files.h"
#include "swedish/ui/swedish_forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Auto-default is off, so a button made here does not take over Enter when it has focus; the
// header relies on Enter meaning OK.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// ---- the notice ---------------------------------------------------------------------

Twaitform3::Twaitform3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without its usual buttons,
    // and WindowStaysOnTopHint keeps the notice above the editor while the lookup runs.
    setObjectName(QStringLiteral("waitform3"));
    setWindowTitle(QStringLiteral("Mindgrid!"));
    Label1 = makeLabel(this, "Label1", QStringLiteral("Zjišťuji možné legendy..."));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(Label1);
    placeEachShowing(this);
}

// ---- the editor -----------------------------------------------------------------------

Tsvelegform::Tsvelegform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("svelegform"));
    setWindowTitle(QStringLiteral("Tvorba legendy"));

    Label1 = makeLabel(this, "Label1", QStringLiteral("Slovo vodorovně:"));
    Label3 = makeLabel(this, "Label3", QString());
    Label2 = makeLabel(this, "Label2", QStringLiteral("Slovo svisle:"));
    Label4 = makeLabel(this, "Label4", QString());
    Label5 = makeLabel(this, "Label5", QStringLiteral("Možné legendy vodorovně"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Editable with NoInsert: the user can type in the box or select text there to copy, but Enter
    // never adds the typed text as an item, so the list holds only what BitBtn9Click found.
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    Label6 = makeLabel(this, "Label6", QStringLiteral("Možné legendy svisle "));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    for (QComboBox* box : {ComboBox2, ComboBox3}) box->setMinimumWidth(260);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Fixed to previewSize, the same side as the image drawPreview makes, so the preview fits
    // exactly.
    Image1->setFixedSize(previewSize, previewSize);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    BitBtn5 = makeButton(this, "BitBtn5", QStringLiteral("Posuň nahoru"));
    BitBtn6 = makeButton(this, "BitBtn6", QStringLiteral("Posuň dolu"));
    // The move buttons start off; FormShow and lineAppended turn them on once the record has a
    // line, and BitBtn8Click turns them off again.
    BitBtn5->setEnabled(false);
    BitBtn6->setEnabled(false);
    BitBtn3 = makeButton(this, "BitBtn3", QStringLiteral("Vložit text"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // kLegendTextLength caps only the typing; editSelectedLine can still refuse the text when the
    // code page cannot hold it.
    Edit1->setMaxLength(static_cast<int>(swedish::kLegendTextLength));
    // A line of a record is one line of the file: a line break typed or pasted
    // into the text becomes a blank.
    Edit1->setValidator(new TypedTextValidator({.lineBreaks = TextRules::LineBreaks::blanked}, Edit1));
    // kSeparatorFontSize is also the value shown for a separator and for an empty record, so the
    // field always starts from that size.
    SpinEdit1 = new ClampingSpinBox(this, "SpinEdit1", swedish::kSmallestFontSize, swedish::kLargestFontSize,
                                    swedish::kSeparatorFontSize);
    BitBtn7 = makeButton(this, "BitBtn7", QStringLiteral("Upravit text"));
    BitBtn4 = makeButton(this, "BitBtn4", QStringLiteral("Vložit oddělovač"));
    BitBtn8 = makeButton(this, "BitBtn8", QStringLiteral("Smazat"));
    BitBtn9 = makeButton(this, "BitBtn9", QStringLiteral("Zjistit legendy"));
    // Hidden: its lookup runs from FormShow on every showing rather than on a click.
    BitBtn9->setVisible(false);
    const DialogButtons buttons = makeDialogButtons(this, QStringLiteral("OK"), QStringLiteral("Storno"));
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto* words = new QGridLayout;
    words->addWidget(Label1, 0, 0);
    words->addWidget(Label3, 0, 1);
    words->addWidget(Label2, 1, 0);
    words->addWidget(Label4, 1, 1);
    words->addWidget(Label5, 2, 0, 1, 2);
    words->addWidget(ComboBox2, 3, 0, 1, 2);
    words->addWidget(Label6, 4, 0, 1, 2);
    words->addWidget(ComboBox3, 5, 0, 1, 2);
    words->setColumnStretch(1, 1);

    auto* lines = new QGridLayout;
    lines->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    lines->addWidget(ComboBox1, 0, 1, 1, 2);
    lines->addWidget(BitBtn5, 1, 1);
    lines->addWidget(BitBtn6, 1, 2);
    lines->addWidget(Edit1, 2, 0, 1, 2);
    lines->addWidget(SpinEdit1, 2, 2);
    lines->addWidget(BitBtn7, 3, 0);
    lines->addWidget(BitBtn3, 3, 1);
    lines->addWidget(BitBtn4, 3, 2);
    lines->addWidget(BitBtn8, 4, 0);
    lines->addWidget(BitBtn9, 4, 1);
    lines->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(words);
    layout->addLayout(lines);
    layout->addLayout(buttons.row);
    // SetFixedSize makes the dialog take its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn3, &QPushButton::clicked, this, &Tsvelegform::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tsvelegform::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Tsvelegform::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &Tsvelegform::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &Tsvelegform::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &Tsvelegform::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &Tsvelegform::BitBtn9Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tsvelegform::ComboBox1Change);

    // Paints the empty record so Image1 is not blank before the first FormShow.
    drawPreview();
    placeEachShowing(this);
}

QString Tsvelegform::tooManyLines() { return QStringLiteral("Do pole lze vložit nejvýše 10 položek."); }

// BitBtn9Click reads the stored words on each showing, so this must be called before show; the
// labels show the same words.
void Tsvelegform::setWords(const swedish::LegendWords& words) {
    words_ = words;
    Label3->setText(toQString(words.across));
    Label4->setText(toQString(words.down));
}

// Runs FormShow after the base class, so every showing, including a later one of the same
// instance, rebuilds the list and the fields from the record as it is at that moment.
void Tsvelegform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void Tsvelegform::FormShow() {
    // Resets everything to the empty-record state first, the same state BitBtn8Click gives but
    // with the record kept, so nothing from an earlier showing survives.
    ComboBox1->clear();
    Edit1->clear();
    SpinEdit1->setValue(swedish::kSeparatorFontSize);
    BitBtn5->setEnabled(false);
    BitBtn6->setEnabled(false);
    enableTextEditing(false);  // nothing to edit in an empty record
    if (legendRecordCopy.count() > 0) {
        BitBtn5->setEnabled(true);
        BitBtn6->setEnabled(true);
        for (int number = 1; number <= legendRecordCopy.count(); ++number)
            ComboBox1->addItem(toQString(legendRecordCopy.line(number).text));
        ComboBox1->setCurrentIndex(0);
        showLine(1);
    }
    drawPreview();
    // The stores must be loaded before BitBtn9Click reads them through clueIndex.
    ensureLegendsLoaded(this);
    BitBtn9Click();
}

int Tsvelegform::selectedLine() const {
    const int index = ComboBox1->currentIndex();
    return index >= 0 && index < legendRecordCopy.count() ? index + 1 : 0;
}

// editPending reads Edit1's enabled state to tell a text line from a separator or from no line.
void Tsvelegform::enableTextEditing(bool on) {
    BitBtn7->setEnabled(on);
    Edit1->setEnabled(on);
    SpinEdit1->setEnabled(on);
}

// A separator shows kLegendSeparator at kSeparatorFontSize with editing off, so it cannot be
// edited into text from here. A text line shows its text and drawnFontSize of its stored size, the
// same form that editPending compares against.
void Tsvelegform::showLine(int number) {
    const swedish::LegendLine& line = legendRecordCopy.line(number);
    if (line.isSeparator()) {
        Edit1->setText(toQString(swedish::kLegendSeparator));
        SpinEdit1->setValue(swedish::kSeparatorFontSize);
        enableTextEditing(false);
        return;
    }
    Edit1->setText(toQString(line.text));
    SpinEdit1->setValue(swedish::drawnFontSize(line.fontSize));
    enableTextEditing(true);
}

void Tsvelegform::ComboBox1Change() {
    // The result is 0 right after the list is cleared; then nothing is shown.
    if (const int number = selectedLine()) showLine(number);
}

void Tsvelegform::lineAppended() {
    // The new line is always the last one: after a third line is added, count() is 3 and item 2
    // becomes current.
    const int number = legendRecordCopy.count();
    ComboBox1->addItem(toQString(legendRecordCopy.line(number).text));
    ComboBox1->setCurrentIndex(number - 1);
    showLine(number);
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);
    drawPreview();
}

void Tsvelegform::BitBtn3Click() {
    // A refused append leaves the record, the list and the fields as they were, and only tells the
    // user.
    if (!legendRecordCopy.appendText(SpinEdit1->take())) {
        desktop::message(this, tooManyLines());
        return;
    }
    lineAppended();
}

void Tsvelegform::BitBtn4Click() {
    if (!legendRecordCopy.appendSeparator()) {
        desktop::message(this, tooManyLines());
        return;
    }
    lineAppended();
}

void Tsvelegform::BitBtn5Click() {
    const int number = selectedLine();
    if (number == 0) return;
    // -1 moves the selected line one place up in the record; BitBtn6Click passes +1 to move it one
    // place down.
    legendRecordCopy.moveLine(number, -1);
    drawPreview();
}

void Tsvelegform::BitBtn6Click() {
    const int number = selectedLine();
    if (number == 0) return;
    legendRecordCopy.moveLine(number, 1);
    drawPreview();
}

void Tsvelegform::BitBtn7Click() { editSelectedLine(); }

bool Tsvelegform::editSelectedLine() {
    // With no line selected there is nothing to apply, and the call counts as success, so accept
    // then closes.
    const int number = selectedLine();
    if (number == 0) return true;
    const auto text = fromQString(Edit1->text());
    // fromQString gives no value when the code page cannot hold the text; the record stays
    // untouched, and false keeps accept from closing.
    if (!text) {
        desktop::warning(this, codePageRefusal());
        return false;
    }
    legendRecordCopy.setText(number, *text);
    legendRecordCopy.setFontSize(number, SpinEdit1->take());
    // The item takes the text as the record holds it after setText, not Edit1's text.
    ComboBox1->setItemText(number - 1, toQString(legendRecordCopy.line(number).text));
    // A text edited to the separator's text is a separator now.
    showLine(number);
    drawPreview();
    return true;
}

// The typed text goes through legendText before the compare, so typing that legendText turns into
// the stored text is not pending. A text the code page refuses counts as pending, so accept
// reaches editSelectedLine and its warning instead of closing silently.
bool Tsvelegform::editPending() const {
    const int number = selectedLine();
    if (number == 0 || !Edit1->isEnabled()) return false;  // no line, or a separator
    const swedish::LegendLine& line = legendRecordCopy.line(number);
    const auto text = fromQString(Edit1->text());
    return !text || swedish::legendText(*text) != line.text ||
           SpinEdit1->take() != swedish::drawnFontSize(line.fontSize);
}

void Tsvelegform::accept() {
    // editSelectedLine runs only when something differs; if it refuses the text, the dialog stays
    // open with the typed text still in place.
    if (editPending() && !editSelectedLine()) return;
    QDialog::accept();
}

void Tsvelegform::BitBtn8Click() {
    // Clears the whole record, not only the selected line.
    legendRecordCopy.clear();
    ComboBox1->clear();
    Edit1->clear();
    SpinEdit1->setValue(swedish::kSeparatorFontSize);
    BitBtn5->setEnabled(false);
    BitBtn6->setEnabled(false);
    enableTextEditing(false);
    drawPreview();
}

void Tsvelegform::BitBtn9Click() {
    // The lookup below runs on this thread, so the notice is repainted at once; otherwise it would
    // wait for the event loop, which runs only after the notice is hidden again.
    if (waitform3) {
        waitform3->show();
        waitform3->repaint();
    }
    ComboBox2->clear();
    ComboBox3->clear();
    // Both clue stores are searched for words_: found.across fills ComboBox2 and found.down fills
    // ComboBox3.
    const swedish::LegendSuggestions found =
        swedish::legendSuggestions(words_, clueIndex(builtinLegends), clueIndex(userLegends));
    for (const std::string& clue : found.across) ComboBox2->addItem(toQString(clue));
    for (const std::string& clue : found.down) ComboBox3->addItem(toQString(clue));
    // With no suggestions the box gets index -1, so no item is current.
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
    if (waitform3) waitform3->hide();
}

void Tsvelegform::drawPreview() {
    // A white square of previewSize, shown at full size in Image1.
    QImage image(previewSize, previewSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has its own block so that painting has ended before the image is turned into
        // a pixmap.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.setFontFamily("Arial CE");
        swedish::drawLegendPreview(canvas, legendRecordCopy);
    }
    Image1->setPixmap(QPixmap::fromImage(image));
}
