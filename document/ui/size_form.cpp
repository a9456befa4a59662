/*
 * Builds the grid-size dialog: two spin boxes for columns and rows, each limited to 2 to 40, with
 * OK and Storno buttons below. setGridSize presets both boxes, columns() and rows() read them
 * back, and every showing puts focus in the columns box with its text selected, so typing replaces
 * the preset number.
 */
#include "document/ui/size_form.h"

#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

Tnastavvelform* nastavvelform = nullptr;

namespace {

constexpr int smallest = 2;
constexpr int largest = 40;

// Text that is no number stands for the smallest size.
ClampingSpinBox* sizeBox(QWidget* parent, const char* name) {
    // After the name come the range 2 to 40, the starting value 10 and the value used for
    // non-numeric text.
    return new ClampingSpinBox(parent, name, smallest, largest, 10, smallest);
}

}  // namespace

Tnastavvelform::Tnastavvelform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("nastavvelform"));
    setWindowTitle(QStringLiteral("Nastavení velikosti"));
    Label1 = new QLabel(QStringLiteral("Vodorovně"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SpinEdit1 = sizeBox(this, "SpinEdit1");
    Label2 = new QLabel(QStringLiteral("Svisle"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SpinEdit2 = sizeBox(this, "SpinEdit2");
    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(SpinEdit2);
    const DialogButtons buttons = makeDialogButtons(this, QStringLiteral("&OK"), QStringLiteral("&Storno"));
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(SpinEdit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(SpinEdit2, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
    // A fixed size constraint makes the dialog exactly as large as its contents, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    placeEachShowing(this);
}

void Tnastavvelform::setGridSize(int cols, int rows) {
    SpinEdit1->setValue(cols);
    SpinEdit2->setValue(rows);
}

int Tnastavvelform::columns() const { return SpinEdit1->take(); }
int Tnastavvelform::rows() const { return SpinEdit2->take(); }

void Tnastavvelform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
}
