/*
 * Builds the three-page entry dialog and keeps it in step with wizard_, an EntryWizard that holds
 * all page logic. Each user action (a size change, Enter in a text box, a double-click on a word,
 * a page button) is passed to wizard_, and showState or showWords then redraws the page, buttons,
 * labels and word list from the wizard's state. The stacked widget's page comes from
 * wizard_.page(), and its currentChanged signal moves focus to that page's input. Finishing hands
 * wizard_.finish() to the main form, and the dialog may stay open until the main form's check
 * dialog closes.
 */
#include "analyzer/ui/wizard_form.h"

#include "analyzer/ui/main_form.h"
#include "analyzer/ui/progress_form.h"
#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/placement.h"
#include "platform/ui/typed_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace analyzer {

namespace {

// Makes a named button that never reacts to Enter, so Enter in a line edit reaches returnPressed
// instead of pressing a button.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Enter belongs to the input boxes, never to a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Both size boxes are made by this one call, so the two dimensions always share the same bounds
// and settings.
ClampingSpinBox* sizeBox(QWidget* parent, const char* name) {
    return new ClampingSpinBox(parent, name, 0, kMaxPuzzleSize, 10);
}

// Keeps what the user types in one letter case, on one line (a line break or
// another control character becomes a blank).
void forceCase(QLineEdit* edit, bool upper) {
    edit->setValidator(new TypedTextValidator({}, edit));
    // textEdited fires only for the user's own edits and not for setText, so the setText below
    // does not call this lambda again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString& text) {
        const QString forced = upper ? text.toUpper() : text.toLower();
        // Text already in the right case is left alone, so the cursor and selection stay as they
        // are.
        if (forced == text) return;
        // setText moves the cursor to the end; it is saved and restored so a letter typed in the
        // middle keeps its place.
        const int cursor = edit->cursorPosition();
        edit->setText(forced);
        edit->setCursorPosition(cursor);
    });
}

// Pages get their indexes in the order of these calls, and showState selects a page by
// wizard_.page(), so the size, word and letter pages must be created in the order of EntryWizard's
// page numbers.
QWidget* page(QStackedWidget* notebook, const char* name) {
    auto* p = new QWidget(notebook);
    p->setObjectName(QLatin1String(name));
    notebook->addWidget(p);
    return p;
}

}  // namespace

Twizardform::Twizardform(TForm1* mainForm)
    : QDialog(mainForm, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainForm_(mainForm) {
    setObjectName(QStringLiteral("wizardform"));
    setWindowTitle(QStringLiteral("Průvodce zadáním osmisměrky..."));

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    QWidget* first = page(Notebook1, "Prvni");
    SpinEdit1 = sizeBox(first, "SpinEdit1");
    SpinEdit2 = sizeBox(first, "SpinEdit2");
    auto* firstLayout = new QGridLayout(first);
    firstLayout->addWidget(new QLabel(QStringLiteral("Zadejte velikost osmsiměrky:"), first), 0, 0, 1, 2);
    firstLayout->addWidget(new QLabel(QStringLiteral("Vodorovně"), first), 1, 0);
    firstLayout->addWidget(SpinEdit1, 1, 1);
    firstLayout->addWidget(new QLabel(QStringLiteral("Svisle"), first), 2, 0);
    firstLayout->addWidget(SpinEdit2, 2, 1);
    firstLayout->setRowStretch(3, 1);
    firstLayout->setColumnStretch(2, 1);

    QWidget* second = page(Notebook1, "Druha");
    Edit2 = new QLineEdit(second);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    forceCase(Edit2, false);
    ListBox1 = new QListWidget(second);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto* secondLayout = new QVBoxLayout(second);
    auto* wordsLabel =
        new QLabel(QStringLiteral("Zadejte slova osmsiměrky (po každém slově stiskněte \"enter\"):"), second);
    wordsLabel->setWordWrap(true);
    secondLayout->addWidget(wordsLabel);
    secondLayout->addWidget(Edit2);
    secondLayout->addWidget(ListBox1, 1);
    secondLayout->addWidget(new QLabel(QStringLiteral("Klikněte 2x myší na slovo, které chcete smazat"), second));

    QWidget* third = page(Notebook1, "Treti");
    Edit1 = new QLineEdit(third);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    forceCase(Edit1, true);
    // Both labels start at "1" and are only rewritten by showState while letter entry is enabled.
    Label7 = new QLabel(QStringLiteral("1"), third);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(QStringLiteral("1"), third);
    Label8->setObjectName(QStringLiteral("Label8"));
    auto* lettersLabel = new QLabel(
        QStringLiteral("Zadejte písmena osmsiměrky (po každém písmenu stiskněte klávesu \"enter\")"), third);
    lettersLabel->setWordWrap(true);
    auto* note = new QLabel(QStringLiteral("Pokud chcete zadat prázdné pole (nebo neviditelné), napište znak @, "
                                           "nebo stiskněte <enter> bez napsání znaku."),
                            third);
    // Without plain text, QLabel may detect rich text and treat "<enter>" as a tag, so it would
    // not appear.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    auto* position = new QHBoxLayout;
    position->addWidget(new QLabel(QStringLiteral("Zadáváte písmeno ve sloupci:"), third));
    position->addWidget(Label7);
    position->addSpacing(12);
    position->addWidget(new QLabel(QStringLiteral("v řádku:"), third));
    position->addWidget(Label8);
    position->addStretch();
    auto* thirdLayout = new QVBoxLayout(third);
    thirdLayout->addWidget(lettersLabel);
    thirdLayout->addWidget(Edit1);
    thirdLayout->addLayout(position);
    thirdLayout->addWidget(note);
    thirdLayout->addStretch();

    btnzpet = button(this, "btnzpet", QStringLiteral("Zpět"));
    btndalsi = button(this, "btndalsi", QStringLiteral("Další"));
    Button3 = button(this, "Button3", QStringLiteral("Storno"));
    btndokoncit = button(this, "btndokoncit", QStringLiteral("Dokončit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnzpet, btndalsi, Button3, btndokoncit}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notebook1, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    // Either box pushes both values, so the wizard always gets a complete width and height pair.
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            [this] { wizard_.setSpinSize(SpinEdit1->value(), SpinEdit2->value()); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this,
            [this] { wizard_.setSpinSize(SpinEdit1->value(), SpinEdit2->value()); });
    connect(btndalsi, &QPushButton::clicked, this, [this] { changePage(true); });
    connect(btnzpet, &QPushButton::clicked, this, [this] { changePage(false); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(btndokoncit, &QPushButton::clicked, this, &Twizardform::btndokoncitClick);
    connect(Edit2, &QLineEdit::returnPressed, this, &Twizardform::Edit2KeyPress);
    connect(Edit1, &QLineEdit::returnPressed, this, &Twizardform::Edit1KeyPress);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &Twizardform::ListBox1DblClick);
    connect(Notebook1, &QStackedWidget::currentChanged, this, &Twizardform::Notebook1PageChanged);

    // The starting sizes reach the wizard before the first showState, so the first page and
    // buttons reflect them.
    wizard_.setSpinSize(SpinEdit1->value(), SpinEdit2->value());
    showState();
    placeEachShowing(this);
}

// Each time the dialog is shown, focus goes to the width box.
void Twizardform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SpinEdit1->setFocus();
}

void Twizardform::changePage(bool forward) {
    // A size still being typed counts as it is taken.
    SpinEdit1->take();
    SpinEdit2->take();
    // The wizard decides whether the move is allowed; showState then shows whatever page it ends
    // on.
    if (forward)
        wizard_.next();
    else
        wizard_.prior();
    showState();
}

// Runs only when the visible page actually changes; any index other than the size and word pages
// counts as the letter page.
void Twizardform::Notebook1PageChanged() {
    switch (Notebook1->currentIndex()) {
    case EntryWizard::SizePage:
        SpinEdit1->setFocus();
        break;
    case EntryWizard::WordPage:
        Edit2->setFocus();
        break;
    default:
        Edit1->setFocus();
        break;
    }
}

// The page, the buttons and the letter entry as the wizard has them now.
void Twizardform::showState() {
    // Setting the index emits currentChanged only when the page differs, which is what moves the
    // focus.
    Notebook1->setCurrentIndex(wizard_.page());
    btnzpet->setEnabled(wizard_.priorEnabled());
    btndalsi->setEnabled(wizard_.nextEnabled());
    Edit1->setEnabled(wizard_.letterEntryEnabled());
    btndokoncit->setEnabled(wizard_.finishEnabled());
    // While letter entry is off, the column and row labels keep the last values they showed.
    if (wizard_.letterEntryEnabled()) {
        Label7->setText(QString::number(wizard_.column()));
        Label8->setText(QString::number(wizard_.row()));
    }
}

// The list is rebuilt from the wizard's words in their order, so a list row equals the index
// removeWord expects.
void Twizardform::showWords() {
    ListBox1->clear();
    for (const std::string& word : wizard_.words()) ListBox1->addItem(toQString(word));
}

void Twizardform::Edit2KeyPress() {
    // A text that fromQString cannot convert is refused with a warning, and the box keeps it so
    // the user can change it.
    const std::optional<std::string> text = fromQString(Edit2->text());
    if (!text) {
        desktop::warning(this, codePageRefusal());
        return;
    }
    // When the word list is full, the typed word stays in the box; any other outcome clears it and
    // redraws the list.
    if (wizard_.enterWord(*text) == EntryWizard::WordEntry::Full) {
        desktop::warning(this, QStringLiteral("Osmisměrka může mít nejvýše %1 slov.").arg(kMaxWords));
        return;
    }
    Edit2->clear();
    showWords();
}

void Twizardform::ListBox1DblClick() {
    const int row = ListBox1->currentRow();
    // currentRow is -1 when no item is current, and then there is nothing to remove.
    if (row < 0) return;
    wizard_.removeWord(static_cast<std::size_t>(row));
    showWords();
}

void Twizardform::Edit1KeyPress() {
    // The box is also disabled through showState; this guard keeps Enter from entering a letter
    // while the wizard does not accept one.
    if (!wizard_.letterEntryEnabled()) return;
    const std::optional<std::string> text = fromQString(Edit1->text());
    if (!text) {
        desktop::warning(this, codePageRefusal());
        return;
    }
    // The wizard interprets the text, including an empty one; showState then shows the next cell's
    // column and row and the updated buttons.
    wizard_.enterLetter(*text);
    Edit1->clear();
    showState();
}

// Hands the puzzle over; a check that starts runs while the wizard is still
// open, and the wizard closes once the check's dialog has closed.
void Twizardform::btndokoncitClick() {
    // The single-shot connection is dropped after its first emission, so only the check dialog's
    // first close accepts this dialog.
    if (mainForm_->takeTypedPuzzle(wizard_.finish()))
        connect(mainForm_->Form2, &QDialog::finished, this, &QDialog::accept, Qt::SingleShotConnection);
    else
        accept();
}

}  // namespace analyzer
