/*
 * Builds the print options dialog of a Swedish crossword from a default SkrPrintOptions: a
 * frame-width spin box and three colour boxes in one group, each with a buddy label, above the
 * print and cancel buttons. options() reads the four controls back in the order frame width, clue
 * fill, secret fill, letter fill. The controls are set only in the constructor, so a reused
 * instance shows what the user chose last.
 */
#include "swedish/ui/print_form.h"

#include "formstate/ui/color_combo.h"
#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/placement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Colour names are hidden, so the box shows only the colours. The Color goes in as an int, and
// options() casts it back.
TColorComboBox* colourBox(QWidget* parent, const char* name, Color colour) {
    auto* box = new TColorComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDisplayNames(false);
    box->writeColorValue(static_cast<int>(colour));
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

}  // namespace

Ttisksvekriform::Ttisksvekriform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("tisksvekriform"));
    setWindowTitle(QStringLiteral("Tisk švédské křížovky"));
    // Each control starts from the value that a default-constructed SkrPrintOptions holds.
    const swedish::SkrPrintOptions defaults;
    GroupBox1 = new QGroupBox(QStringLiteral("Možnosti"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // A negative half-width would only turn the bars inside out.
    SpinEdit4 = new ClampingSpinBox(GroupBox1, "SpinEdit4", 0, swedish::skrprint::largestFrameWidth,
                                    defaults.frameWidth);
    Label1 = label(GroupBox1, "Label1", QStringLiteral("Tloušťka okraje"), SpinEdit4);
    ColorComboBox1 = colourBox(GroupBox1, "ColorComboBox1", defaults.clueFill);
    Label2 = label(GroupBox1, "Label2", QStringLiteral("Barva pole legendy"), ColorComboBox1);
    ColorComboBox2 = colourBox(GroupBox1, "ColorComboBox2", defaults.secretFill);
    Label3 = label(GroupBox1, "Label3", QStringLiteral("Barva pole tajenky"), ColorComboBox2);
    ColorComboBox3 = colourBox(GroupBox1, "ColorComboBox3", defaults.letterFill);
    Label4 = label(GroupBox1, "Label4", QStringLiteral("Barva normálního pole"), ColorComboBox3);
    // The & marks Alt shortcuts for print and cancel.
    const DialogButtons buttons = makeDialogButtons(this, QStringLiteral("&Tisknout"), QStringLiteral("&Storno"));
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto* fields = new QGridLayout(GroupBox1);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(SpinEdit4, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(ColorComboBox1, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(ColorComboBox2, 2, 1);
    fields->addWidget(Label4, 3, 0);
    fields->addWidget(ColorComboBox3, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    placeEachShowing(this);
}

swedish::SkrPrintOptions Ttisksvekriform::options() const {
    // The braces fill SkrPrintOptions in member order, so the order of these four values must
    // follow its declaration.
    return {SpinEdit4->take(), static_cast<Color>(ColorComboBox1->readColorValue()),
            static_cast<Color>(ColorComboBox2->readColorValue()), static_cast<Color>(ColorComboBox3->readColorValue())};
}
