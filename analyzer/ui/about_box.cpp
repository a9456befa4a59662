/*
 * Builds the about dialog: a sunken panel holding the program name in bold italic 16-pixel type
 * with a bold italic remark centred under it, and an OK button below. The OK button accepts the
 * dialog, and the dialog's size is fixed once everything is laid out.
 */
#include "analyzer/ui/about_box.h"

#include "platform/ui/placement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace analyzer {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu..."));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    ProductName = new QLabel(QStringLiteral("Analyzer 2.0"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setBold(true);
    big.setItalic(true);
    big.setPixelSize(16);
    ProductName->setFont(big);
    Comments = new QLabel(QStringLiteral("pro Mindgrid!"), panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    QFont small = Comments->font();
    small.setBold(true);
    small.setItalic(true);
    Comments->setFont(small);
    auto* names = new QVBoxLayout(panel);
    names->addWidget(ProductName, 0, Qt::AlignHCenter);
    names->addWidget(Comments, 0, Qt::AlignHCenter);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK also answers Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(bottom);
    // The size is taken from the laid-out contents but is never narrower than 240 pixels, and it
    // is fixed so the user cannot resize the dialog.
    setFixedSize(sizeHint().expandedTo(QSize(240, 0)));
    placeEachShowing(this);
}

}  // namespace analyzer
