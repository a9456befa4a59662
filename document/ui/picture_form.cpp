/*
 * Builds the picture export dialog, which draws the grid held in its PictureGrid base into a white
 * RGB32 image, shows that image in a scroll box and saves it as a BMP file. The controls hold the
 * drawing options, and options() reads them afresh for every drawing, so a redraw uses whatever
 * the user has changed since. A program-initiated show calls Button1Click, which picks drawGrid or
 * drawCrosswordGrid by the style given to setStyle. Each of those sets which controls are enabled,
 * replaces the image through newPicture, paints it through a PainterCanvas and hands it to
 * showPicture. Button2Click encodes the current image in memory and writes it to the chosen file
 * in one step.
 */
#include "document/ui/picture_form.h"

#include "formstate/ui/color_combo.h"
#include "formstate/ui/form_storage.h"
#include "platform/core/textfile.h"
#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/desktop.h"
#include "platform/ui/export_target.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/painter_canvas.h"
#include "platform/ui/placement.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <string_view>

Tpictureform* pictureform = nullptr;

namespace {

// The picture is drawn as on a screen of 96 pixels per inch, which turns the
// font's points into pixels.
constexpr int dotsPerMeter = 3780;

// Creates a label owned by `parent`, gives it an object name and sets `buddy` as the control the
// label belongs to.
QLabel* label(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setBuddy(buddy);
    return result;
}

}  // namespace

Tpictureform::Tpictureform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Export do obrázku"));
    // A default-built PictureOptions gives every control its starting value.
    const PictureOptions defaults;

    Button1 = new QPushButton(QStringLiteral("Překreslit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Uložit"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Zavřít okno"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // With auto-default off, pressing Enter in a field clicks none of the three buttons, so a
    // redraw or a save happens only on an explicit click.
    for (QPushButton* button : {Button1, Button2, Button3}) button->setAutoDefault(false);
    CheckBox2 = new QCheckBox(QStringLiteral("Zobrazit oddělovače"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(defaults.showBars);
    CheckBox1 = new QCheckBox(QStringLiteral("Vyplnit pole"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(defaults.fillCells);
    // Each spin box takes its range from PictureOptions' limits and its starting value from the
    // defaults.
    SpinEdit1 = new ClampingSpinBox(this, "SpinEdit1", PictureOptions::minCellSize, PictureOptions::maxCellSize,
                                    defaults.cellSize);
    Label1 = label(this, "Label1", QStringLiteral("Velikost pole"), SpinEdit1);
    SpinEdit2 = new ClampingSpinBox(this, "SpinEdit2", PictureOptions::minFontSize, PictureOptions::maxFontSize,
                                    defaults.fontSize);
    Label2 = label(this, "Label2", QStringLiteral("Velikost písma"), SpinEdit2);
    SpinEdit3 = new ClampingSpinBox(this, "SpinEdit3", PictureOptions::minBarHalfWidth,
                                    PictureOptions::maxBarHalfWidth, defaults.barHalfWidth);
    Label3 = label(this, "Label3", QStringLiteral("Tloušťka oddělovačů"), SpinEdit3);
    ColorComboBox1 = new TColorComboBox(this);
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    ColorComboBox1->setDisplayNames(false);
    // The combo holds a plain int, so the colour is cast here and cast back in options().
    ColorComboBox1->writeColorValue(static_cast<int>(defaults.secretColor));
    Label4 = label(this, "Label4", QStringLiteral("Barva tajenky"), ColorComboBox1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // Not resizable: the picture label keeps its fixed size, and scroll bars appear when it is
    // larger than the view.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(Button1, &QPushButton::clicked, this, &Tpictureform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tpictureform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* checks = new QVBoxLayout;
    checks->addWidget(CheckBox2);
    checks->addWidget(CheckBox1);
    checks->addStretch();
    // Two rows of label and field: cell size and font size on the left, bar thickness and secret
    // colour on the right; the right column holds the controls setCrosswordControlsEnabled
    // switches.
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(SpinEdit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(SpinEdit2, 1, 1);
    fields->addWidget(Label3, 0, 2);
    fields->addWidget(SpinEdit3, 0, 3);
    fields->addWidget(Label4, 1, 2);
    fields->addWidget(ColorComboBox1, 1, 3);
    auto* panel = new QHBoxLayout;
    panel->addLayout(buttons);
    panel->addLayout(checks);
    panel->addLayout(fields);
    panel->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    // Stretch factor 1 gives all extra height to the picture area.
    layout->addWidget(ScrollBox1, 1);
    resize(560, 480);

    FormStorage1 = new TFormStorage(this);
    FormStorage1->setIniFileName(QStringLiteral("mindgrid.ini"));
    FormStorage1->setIniSection(QStringLiteral("Okno exportu do obr"));
    // Each entry pairs an object name set above with a property of that control.
    FormStorage1->setStoredProps({QStringLiteral("SpinEdit1.Value"), QStringLiteral("SpinEdit2.Value"),
                                  QStringLiteral("SpinEdit3.Value"), QStringLiteral("CheckBox1.Checked"),
                                  QStringLiteral("CheckBox2.Checked"), QStringLiteral("ColorComboBox1.ColorValue")});
    placeEachShowing(this, Placement::asItIs);  // FormStorage1 places it
}

Tpictureform::~Tpictureform() {
    // Shown and never closed: the options are kept now, while the controls are all there.
    FormStorage1->formDestroy();
}

// Reads every control on each call, with take() for the spin boxes, the same reader the size
// dialog uses to get a value within the box's range.
PictureOptions Tpictureform::options() const {
    PictureOptions result;
    result.cellSize = SpinEdit1->take();
    result.fontSize = SpinEdit2->take();
    result.barHalfWidth = SpinEdit3->take();
    result.fillCells = CheckBox1->isChecked();
    result.showBars = CheckBox2->isChecked();
    result.secretColor = static_cast<Color>(ColorComboBox1->readColorValue());
    return result;
}

void Tpictureform::setOptions(const PictureOptions& given) {
    const PictureOptions options = given.clamped();
    SpinEdit1->setValue(options.cellSize);
    SpinEdit2->setValue(options.fontSize);
    SpinEdit3->setValue(options.barHalfWidth);
    CheckBox1->setChecked(options.fillCells);
    CheckBox2->setChecked(options.showBars);
    ColorComboBox1->writeColorValue(static_cast<int>(options.secretColor));
}

// QDialog handles the show first. Only a non-spontaneous show, one the program asks for, redraws;
// a spontaneous one sent by the window system, such as restoring a minimised window, keeps the
// current picture.
void Tpictureform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Button1Click();
}

// There is no default case: with PictureStyle::none nothing is drawn and the previous picture, if
// any, stays in view.
void Tpictureform::Button1Click() {
    switch (style_) {
    case PictureStyle::none:
        break;
    case PictureStyle::plainGrid:
        drawGrid();
        break;
    case PictureStyle::crosswordGrid:
        drawCrosswordGrid();
        break;
    }
}

// Bars, their thickness and the secret colour matter only to the crossword style; disabling them
// keeps their values, so they still reach options() and the stored settings.
void Tpictureform::setCrosswordControlsEnabled(bool enabled) {
    CheckBox2->setEnabled(enabled);
    SpinEdit3->setEnabled(enabled);
    ColorComboBox1->setEnabled(enabled);
}

// picture_ is emptied first so that a failure leaves it null rather than holding the old picture.
// A width or height of 0 or less skips the constructor; an image that cannot be allocated is null
// as well. Example: with a height of 0, picture_ stays null and false is returned.
bool Tpictureform::newPicture() {
    const PictureSize size = pictureSize(*this, options());
    picture_ = QImage();
    if (size.width > 0 && size.height > 0) picture_ = QImage(size.width, size.height, QImage::Format_RGB32);
    if (picture_.isNull()) return false;
    picture_.setDotsPerMeterX(dotsPerMeter);
    picture_.setDotsPerMeterY(dotsPerMeter);
    // A fresh RGB32 image has undefined pixels, so it is filled white before anything is drawn on
    // it.
    picture_.fill(Qt::white);
    return true;
}

// Also runs after newPicture failed: a null picture_ then gives an empty label of size 0, so the
// old picture leaves the view.
void Tpictureform::showPicture() {
    // The image control is made anew for every picture; the scroll box frees the old one.
    pictureImage = new QLabel;
    pictureImage->setObjectName(QStringLiteral("pictureImage"));
    pictureImage->setPixmap(QPixmap::fromImage(picture_));
    pictureImage->setFixedSize(picture_.size());
    ScrollBox1->setWidget(pictureImage);
}

void Tpictureform::drawGrid() {
    setCrosswordControlsEnabled(false);
    if (newPicture()) {
        // The painter lives only inside this block, so painting has ended before showPicture turns
        // picture_ into a pixmap.
        QPainter painter(&picture_);
        PainterCanvas canvas(painter);
        ::drawGrid(canvas, *this, options());
    }
    showPicture();
}

// The same sequence as drawGrid, with the crossword controls enabled and the crossword drawing.
void Tpictureform::drawCrosswordGrid() {
    setCrosswordControlsEnabled(true);
    if (newPicture()) {
        QPainter painter(&picture_);
        PainterCanvas canvas(painter);
        ::drawCrosswordGrid(canvas, *this, options());
    }
    showPicture();
}

QString Tpictureform::saveFailure(const QString& path) {
    // The path is shown with the platform's own separators, for example backslashes on Windows.
    return QStringLiteral("Obrázek nelze uložit do souboru %1.").arg(QDir::toNativeSeparators(path));
}

QString Tpictureform::saveFailure(const QString& path, const WriteResult& written) {
    return withWriteFailureCause(saveFailure(path), written);
}

void Tpictureform::Button2Click() {
    const QString chosen = desktop::chooseSaveFile(this, QStringLiteral("Uložit jako"),
                                                   QStringLiteral("Bitmapy (*.bmp)|*.bmp"), lastFolder_, true);
    if (chosen.isEmpty()) return;
    // The folder is remembered for the next dialog even when the save stops later.
    lastFolder_ = QFileInfo(chosen).absolutePath();
    // `target` is the file actually written and the one named in warnings; `chosen` is only what
    // the dialog returned.
    const std::filesystem::path target = withPictureExtension(localPath(chosen));
    // A false answer ends the save without any further message from this method.
    if (!exporttarget::mayWrite(this, chosen, target)) return;

    // The whole file is made in memory first and then written through a
    // temporary file and a rename, so a failure leaves no partial picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Short-circuit order: a null picture, none drawn or out of memory, is never opened or encoded
    // and gets the same warning as a failed encoding.
    const bool encoded = !picture_.isNull() && buffer.open(QIODevice::WriteOnly) && picture_.save(&buffer, "BMP");
    if (!encoded) {
        desktop::warning(this, saveFailure(displayPath(target)));
        return;
    }
    const WriteResult written =
        writeFileAtomic(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A writer failure is reported together with the cause it gave.
    if (!written) desktop::warning(this, saveFailure(displayPath(target), written));
}
