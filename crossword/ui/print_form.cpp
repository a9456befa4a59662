/*
 * Builds the crossword print dialog and turns its controls into print settings: two radio groups
 * choose how rows and columns are labelled, four clamping spin boxes hold the sizes, and four
 * check boxes choose what is printed. sizes() and setSizes() are the only paths between the boxes
 * and crossword::PrintSizes, and options() bundles sizes() with the label styles and check boxes.
 * The constructor first clears leftovers of killed saves of the sizes file and only then reads it,
 * so a half-written save never counts. The save button writes the current sizes back and only
 * reports a failure.
 */
#include "crossword/ui/print_form.h"

#include "platform/core/folders.h"
#include "platform/core/textfile.h"
#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/placement.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

// Stays nullptr until the dialog is created, so code that runs earlier sees no dialog.
Ttiskkriform* tiskkriform = nullptr;

namespace {

// Every use goes through programFile, so the constructor's cleanup, loadPrintSizes and
// Button1Click all touch the same file.
constexpr const char* sizesFile = "velikosti.sav";

// A size box; text that is no number leaves its previous value.
ClampingSpinBox* sizeBox(QWidget* parent, const char* name, crossword::SizeRange range, int value) {
    return new ClampingSpinBox(parent, name, range.min, range.max, value);
}

// Each printed part starts checked, so a fresh dialog prints everything.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
}

}  // namespace

Ttiskkriform::Ttiskkriform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("tiskkriform"));
    setWindowTitle(QStringLiteral("Tisk klasické křížovky"));
    // Both groups share these captions, and their order must follow crossword::LabelStyle, because
    // the item index is cast to and from that enum here and in options().
    const QStringList labels{QStringLiteral("A,B,C"), QStringLiteral("1,2,3")};
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Označení řádků"), labels, 1, this);
    // Rows start with letters and columns with numbers.
    RadioGroup1->setItemIndex(static_cast<int>(crossword::LabelStyle::letters));
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Označení sloupců"), labels, 1, this);
    RadioGroup2->setItemIndex(static_cast<int>(crossword::LabelStyle::numbers));

    // A default PrintSizes gives the starting values; loadPrintSizes replaces them when the file
    // can be read.
    const crossword::PrintSizes defaults;
    SpinEdit1 = sizeBox(this, "SpinEdit1", crossword::cellSizeRange, defaults.cellSize);
    SpinEdit2 = sizeBox(this, "SpinEdit2", crossword::fontSizeRange, defaults.labelFontSize);
    SpinEdit3 = sizeBox(this, "SpinEdit3", crossword::fontSizeRange, defaults.clueFontSize);
    SpinEdit4 = sizeBox(this, "SpinEdit4", crossword::separatorRange, defaults.separatorHalfWidth);
    auto* sizeFields = new QFormLayout;
    sizeFields->addRow(QStringLiteral("Velikost polí"), SpinEdit1);
    sizeFields->addRow(QStringLiteral("Velikost písma křížovky (popis)"), SpinEdit2);
    sizeFields->addRow(QStringLiteral("Velikost písma v legendě"), SpinEdit3);
    sizeFields->addRow(QStringLiteral("Tloušťka oddělovačů a okraje"), SpinEdit4);

    GroupBox1 = new QGroupBox(QStringLiteral("Tisknout"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", QStringLiteral("Křížovku"));
    CheckBox4 = checkBox(GroupBox1, "CheckBox4", QStringLiteral("Oddělovače slov"));
    CheckBox3 = checkBox(GroupBox1, "CheckBox3", QStringLiteral("Legendu vodorovně"));
    CheckBox2 = checkBox(GroupBox1, "CheckBox2", QStringLiteral("Legendu svisle"));
    auto* printed = new QVBoxLayout(GroupBox1);
    for (QCheckBox* box : {CheckBox1, CheckBox4, CheckBox3, CheckBox2}) printed->addWidget(box);

    Button1 = new QPushButton(QStringLiteral("Uložit velikosti"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Keeps the save button from becoming the default button when it takes focus, so Enter does
    // not save the sizes.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Ttiskkriform::Button1Click);
    const DialogButtons buttons =
        makeDialogButtons(this, QStringLiteral("&Tisknout"), QStringLiteral("&Storno"), ButtonIcons::standard);
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    // Index 0 puts the save button before the print and cancel buttons in the same row.
    buttons.row->insertWidget(0, Button1);


    auto* labelGroups = new QHBoxLayout;
    labelGroups->addWidget(RadioGroup1);
    labelGroups->addWidget(RadioGroup2);
    auto* middle = new QHBoxLayout;
    middle->addLayout(sizeFields);
    middle->addWidget(GroupBox1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelGroups);
    layout->addLayout(middle);
    layout->addLayout(buttons.row);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Made once a run: what killed saves of the sizes left goes first.
    removeKilledSaveLeftovers(programFile(sizesFile));
    // Runs after the boxes hold the defaults, because loadPrintSizes hands their values to
    // readPrintSizes.
    loadPrintSizes();
    placeEachShowing(this);
}

// The result goes through setSizes, so sizes read from the file are clamped into the boxes'
// ranges.
void Ttiskkriform::loadPrintSizes() { setSizes(crossword::readPrintSizes(programFile(sizesFile), sizes())); }

void Ttiskkriform::Button1Click() {
    if (const WriteResult written = crossword::writePrintSizes(programFile(sizesFile), sizes()); !written)
        desktop::message(this, saveFailure(written));
}

crossword::PrintSizes Ttiskkriform::sizes() const {
    // The order must match the members of PrintSizes (cell size, label font, clue font, separator
    // half width), the same order setSizes uses.
    return {SpinEdit1->take(), SpinEdit2->take(), SpinEdit3->take(), SpinEdit4->take()};
}

void Ttiskkriform::setSizes(const crossword::PrintSizes& sizes) {
    // Clamping first keeps every box within its range whatever the caller passes.
    const crossword::PrintSizes in = crossword::clampedPrintSizes(sizes);
    SpinEdit1->setValue(in.cellSize);
    SpinEdit2->setValue(in.labelFontSize);
    SpinEdit3->setValue(in.clueFontSize);
    SpinEdit4->setValue(in.separatorHalfWidth);
}

crossword::PrintOptions Ttiskkriform::options() const {
    crossword::PrintOptions chosen;
    chosen.rowLabels = static_cast<crossword::LabelStyle>(RadioGroup1->itemIndex());
    chosen.columnLabels = static_cast<crossword::LabelStyle>(RadioGroup2->itemIndex());
    chosen.sizes = sizes();
    chosen.grid = CheckBox1->isChecked();
    chosen.separators = CheckBox4->isChecked();
    chosen.across = CheckBox3->isChecked();
    chosen.down = CheckBox2->isChecked();
    return chosen;
}

// Static, so the message can be built without a dialog instance.
QString Ttiskkriform::saveFailure(const WriteResult& written) {
    return withWriteFailureCause(QStringLiteral("Velikosti nelze uložit. Chyba zápisu do souboru."), written);
}
