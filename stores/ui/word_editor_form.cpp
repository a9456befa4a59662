/*
 * Lets the user edit a list of words passed in by the caller. setWords fills the list,
 * setWordLimit sets the largest letter count a word may have, and after acceptance words() gives
 * the list back. Typed words are added through addTypedWord, which is shared by the Vložit button,
 * Enter in the input box and the Ok button. Vyjmout removes the current selected word. The list is
 * kept through the sorted-word helpers, and the input box is cleared and focused on each showing.
 */
#include "stores/ui/word_editor_form.h"

#include "platform/core/czech.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/placement.h"
#include "platform/ui/typed_text.h"
#include "stores/ui/sorted_words.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

Tupravitslovaform* upravitslovaform = nullptr;

namespace {

// Makes a flat button that shows its text under a standard style icon and stretches across its
// row.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

Tupravitslovaform::Tupravitslovaform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("upravitslovaform"));
    setWindowTitle(QStringLiteral("Přidat nebo odebrat zařazená slova"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // A word is one line of the file: a line break or another control
    // character typed or pasted becomes a blank.
    Edit1->setValidator(new TypedTextValidator({}, Edit1));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    // The three labels together make one warning sentence, stacked without spacing in the sunken
    // panel.
    Label1 = label(Panel1, "Label1", QStringLiteral("Varování: pokud změníte "));
    Label2 = label(Panel1, "Label2", QStringLiteral("zařazená slova, nemusí"));
    Label3 = label(Panel1, "Label3", QStringLiteral("se shodovat se skutečností"));
    auto* warning = new QVBoxLayout(Panel1);
    warning->setSpacing(0);
    for (QLabel* line : {Label1, Label2, Label3}) warning->addWidget(line);

    SpeedButton1 = speedButton(this, "SpeedButton1", QStringLiteral("&Vložit"), QStyle::SP_ArrowLeft);
    SpeedButton2 = speedButton(this, "SpeedButton2", QStringLiteral("Vyjm&out"), QStyle::SP_TrashIcon);
    // Ok and Storno are plain tool buttons, so the dialog is accepted or rejected only through
    // their handlers, or rejected by Escape.
    SpeedButton3 = speedButton(this, "SpeedButton3", QStringLiteral("O&k"), QStyle::SP_DialogOkButton);
    SpeedButton4 = speedButton(this, "SpeedButton4", QStringLiteral("&Storno"), QStyle::SP_DialogCancelButton);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tupravitslovaform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tupravitslovaform::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tupravitslovaform::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tupravitslovaform::SpeedButton4Click);
    // Enter in the input box adds the word, as the first button does.
    connect(Edit1, &QLineEdit::returnPressed, this, &Tupravitslovaform::SpeedButton1Click);

    auto* editing = new QHBoxLayout;
    editing->addWidget(SpeedButton1);
    editing->addWidget(SpeedButton2);
    auto* closing = new QHBoxLayout;
    closing->addWidget(SpeedButton3);
    closing->addWidget(SpeedButton4);
    auto* side = new QVBoxLayout;
    side->addWidget(Edit1);
    side->addLayout(editing);
    side->addWidget(Panel1);
    side->addStretch();
    side->addLayout(closing);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(side);
    resize(420, 320);
    placeEachShowing(this);
}

void Tupravitslovaform::setWords(const std::vector<std::string>& words) { setSortedWords(ListBox1, words); }

std::vector<std::string> Tupravitslovaform::words() const { return sortedWords(ListBox1); }

// The limit is compared with letterUnitCount of each added word, using the same chAsOneLetter
// setting.
void Tupravitslovaform::setWordLimit(std::size_t letters, bool chAsOneLetter) {
    wordLimit_ = letters;
    chAsOneLetter_ = chAsOneLetter;
}

// FormShow runs after the base handler, so the focus goes to the input box of the dialog now
// shown.
void Tupravitslovaform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void Tupravitslovaform::FormShow() {
    Edit1->clear();
    Edit1->setFocus();
}

void Tupravitslovaform::SpeedButton1Click() { addTypedWord(); }

// Returns true when the text left after trimControls is empty (nothing is added) or when the word
// was inserted. Returns false after a warning, leaving the text in the box to be corrected. For
// example, with a limit of 5, a word of 6 letter units is refused.
bool Tupravitslovaform::addTypedWord() {
    const QString typed = trimControls(Edit1->text());
    if (typed.isEmpty()) return true;
    const auto word = fromQString(typed);
    if (!word) {
        desktop::warning(this, codePageRefusal());
        return false;
    }
    if (letterUnitCount(*word, chAsOneLetter_) > wordLimit_) {
        desktop::warning(this, QStringLiteral("Slovo má víc písmen, než kolik se vejde do mřížky (nejvýše %1).")
                                   .arg(wordLimit_));
        return false;
    }
    insertSortedWord(ListBox1, *word);
    // The text stays in the box, but clearing the modified flag keeps Ok from adding the same word
    // again.
    Edit1->setModified(false);
    return true;
}

// Only the current item is removed, and only when it is also selected. Deleting the item takes it
// out of the list.
void Tupravitslovaform::SpeedButton2Click() {
    QListWidgetItem* selected = ListBox1->currentItem();
    if (!selected || !selected->isSelected()) return;
    delete selected;
}

void Tupravitslovaform::SpeedButton3Click() {
    // A word typed since the last "Vložit" counts as added; one the list may
    // not take keeps the dialog open, after saying why.
    if (Edit1->isModified() && !addTypedWord()) return;
    // Reached when nothing new was typed or the typed word was added.
    accept();
}

void Tupravitslovaform::SpeedButton4Click() { reject(); }
