/*
 * Builds a four-tab settings dialog of check boxes, radio groups and one spin box, and ties each
 * control to one byte of the settings record through bindings_, whose entries sit in record order.
 * Every time the dialog is shown, FormShow loads the live settings into the controls. OK copies
 * the controls into the live settings and then rebuilds the record from them. "Uložit" copies the
 * controls straight into configRecord and saves it. Both paths go through controlValue and
 * setControlValue, which look up a binding by its record index.
 */
#include "frame/ui/settings_form.h"

#include "document/core/document_kinds.h"
#include "document/ui/icons.h"
#include "frame/core/config.h"
#include "frame/ui/config_messages.h"
#include "platform/ui/clamping_spin_box.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/placement.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tnastaveniform* nastaveniform = nullptr;

namespace {
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QWidget* page(QTabWidget* pages, const char* name, const QString& caption) {
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    pages->addTab(widget, caption);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
}  // namespace

Tnastaveniform::Tnastaveniform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("nastaveniform"));
    setWindowTitle(QStringLiteral("Nastavení"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Without scroll buttons, the tab bar has no arrows, so all four tab captions have to fit
    // across the dialog.
    PageControl->setUsesScrollButtons(false);

    // "Mindgrid!": the frame.
    pagegeneral = page(PageControl, "pagegeneral", QStringLiteral("Mindgrid!"));
    GroupBox2 = new QGroupBox(QStringLiteral("Zobrazit panel"), pagegeneral);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    CheckBox11 = checkBox(GroupBox2, "CheckBox11", QStringLiteral("&Standardní"));
    CheckBox12 = checkBox(GroupBox2, "CheckBox12", QStringLiteral("&Úpravy"));
    auto* panels = new QVBoxLayout(GroupBox2);
    panels->addWidget(CheckBox11);
    panels->addWidget(CheckBox12);
    CheckBox10 = checkBox(pagegeneral, "CheckBox10", QStringLiteral("Okna spouštět maximalizovaná"));
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Při spuštění zobrazit nové okno"),
                                 {QStringLiteral("Žá&dné"), QStringLiteral("&Osmisměrky"),
                                  QStringLiteral("&Klasické křížovky"), QStringLiteral("K&ris-krosu"),
                                  QStringLiteral("Š&védské křížovky")},
                                 1, pagegeneral);
    GroupBox1 = new QGroupBox(QStringLiteral("Velikost polí"), pagegeneral);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SpinEdit1 = new ClampingSpinBox(GroupBox1, "SpinEdit1", minCellSize, maxCellSize, minCellSize);
    auto* cells = new QHBoxLayout(GroupBox1);
    cells->addWidget(SpinEdit1);
    cells->addStretch();
    auto* general = new QGridLayout(pagegeneral);
    general->addWidget(GroupBox2, 0, 0);
    general->addWidget(GroupBox1, 1, 0);
    general->addWidget(CheckBox10, 2, 0, 1, 2);
    // The start-window group spans the first two rows of the right column, and the maximise box
    // spans both columns below. The stretch in row 3 keeps the content at the top of the page.
    general->addWidget(RadioGroup1, 0, 1, 2, 1);
    general->setRowStretch(3, 1);

    // "Osmisměrky": word searches.
    pageosm = page(PageControl, "pageosm", QStringLiteral("Osmisměrky"));
    CheckBox13 = checkBox(pageosm, "CheckBox13", QStringLiteral("&Ch jako jedno písmeno"));
    Button1 = button(pageosm, "Button1", QStringLiteral("Slovníky..."));
    CheckBox8 = checkBox(pageosm, "CheckBox8", QStringLiteral("&Upřednostňovat vkládání celých slov do prázdných polí"));
    CheckBox9 = checkBox(pageosm, "CheckBox9", QStringLiteral("&Automaticky spustit Analyzer"));
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Při neúspěchu"),
                                 {QStringLiteral("&Začít znovu"), QStringLiteral("&Pozastavit"),
                                  QStringLiteral("&Skončit")},
                                 2, pageosm);
    auto* osm = new QVBoxLayout(pageosm);
    auto* osmTop = new QHBoxLayout;
    osmTop->addWidget(CheckBox13);
    osmTop->addStretch();
    osmTop->addWidget(Button1);
    osm->addLayout(osmTop);
    osm->addWidget(CheckBox8);
    osm->addWidget(CheckBox9);
    osm->addWidget(RadioGroup2);
    osm->addStretch();

    // "Křížovky": crosswords.
    pagekri = page(PageControl, "pagekri", QStringLiteral("Křížovky"));
    CheckBox1 = checkBox(pagekri, "CheckBox1", QStringLiteral("&Pamatovat si legendu (jen u klasických křížovek)"));
    CheckBox3 = checkBox(pagekri, "CheckBox3", QStringLiteral("&Automaticky přidávat slova do uživatelského slovníku"));
    CheckBox4 = checkBox(pagekri, "CheckBox4", QStringLiteral("&Ch jako jedno písmeno"));
    Button2 = button(pagekri, "Button2", QStringLiteral("Slovníky..."));
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("Používat slovník"),
                                 {QStringLiteral("&Všechny"), QStringLiteral("Jen &křížovkářský"),
                                  QStringLiteral("Jen &uživatelský")},
                                 2, pagekri);
    auto* kri = new QVBoxLayout(pagekri);
    kri->addWidget(CheckBox1);
    kri->addWidget(CheckBox3);
    auto* kriMiddle = new QHBoxLayout;
    kriMiddle->addWidget(CheckBox4);
    kriMiddle->addStretch();
    kriMiddle->addWidget(Button2);
    kri->addLayout(kriMiddle);
    kri->addWidget(RadioGroup3);
    kri->addStretch();

    // "Kris-krosy": criss-cross puzzles.
    pagekrs = page(PageControl, "pagekrs", QStringLiteral("Kris-krosy"));
    CheckBox5 = checkBox(pagekrs, "CheckBox5", QStringLiteral("&Dovolit jednomístná čísla"));
    CheckBox6 = checkBox(pagekrs, "CheckBox6", QStringLiteral("&Ch jako jedno písmeno"));
    CheckBox7 = checkBox(pagekrs, "CheckBox7", QStringLiteral("&Při úpravě tvaru zadávat neviditelná pole"));
    // CheckBox7 stays bound to hiddenCellsInShapeEditing, so its byte still round-trips: FormShow
    // sets the hidden box, and OK or "Uložit" write the same value back.
    CheckBox7->setVisible(false);  // kept in the file, offered nowhere
    CheckBox7->setEnabled(false);
    auto* krs = new QVBoxLayout(pagekrs);
    krs->addWidget(CheckBox5);
    krs->addWidget(CheckBox6);
    krs->addWidget(CheckBox7);
    krs->addStretch();
    // Opens on the general tab regardless of which page was built last.
    PageControl->setCurrentIndex(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // OK applies the controls to the live settings, then closes the dialog.
    const DialogButtons buttons =
        makeDialogButtons(this, QStringLiteral("OK"), QStringLiteral("Storno"), ButtonIcons::standard, Panel1,
                          [this] { BitBtn1Click(); });
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;
    BitBtn4 = button(Panel1, "BitBtn4", QStringLiteral("Uložit"));
    BitBtn4->setIcon(toolImage(8));
    // Without autoDefault, focusing "Uložit" does not make it the default button, so Enter does
    // not write the file.
    BitBtn4->setAutoDefault(false);
    // The row sits inside Panel1, which is already in the outer layout, so zero margins avoid a
    // second indent around the buttons.
    buttons.row->setContentsMargins(0, 0, 0, 0);
    buttons.row->addWidget(BitBtn4);
    Panel1->setLayout(buttons.row);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives any extra height to the tabs, while the button panel keeps its natural
    // height.
    layout->addWidget(PageControl, 1);
    layout->addWidget(Panel1);

    connect(BitBtn4, &QPushButton::clicked, this, &Tnastaveniform::BitBtn4Click);
    connect(Button1, &QPushButton::clicked, this, &Tnastaveniform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tnastaveniform::Button2Click);

    using namespace configByte;
    // Each entry fills only the pointer for its control's kind and leaves the others null.
    // controlValue and setControlValue test the check box first, then the radio group, and fall
    // back to the spin box.
    bindings_ = {
        {showStandardToolBar, CheckBox11},
        {showEditToolBar, CheckBox12},
        {maximiseWindows, CheckBox10},
        {startWindow, nullptr, RadioGroup1},
        {cellSize, nullptr, nullptr, SpinEdit1},
        {rememberClues, CheckBox1},
        {addWordsToUserStore, CheckBox3},
        {crosswordChAsOneLetter, CheckBox4},
        {crosswordWordSource, nullptr, RadioGroup3},
        {allowOneDigitNumbers, CheckBox5},
        {crissCrossChAsOneLetter, CheckBox6},
        {hiddenCellsInShapeEditing, CheckBox7},
        {wordSearchChAsOneLetter, CheckBox13},
        {preferWholeWords, CheckBox8},
        {startAnalyzer, CheckBox9},
        {failureReaction, nullptr, RadioGroup2},
    };
    // Q_ASSERT checks this only in debug builds. The loops below use std::vector::at with indices
    // up to configRecordSize, so every index below it needs an entry, or at throws
    // std::out_of_range.
    for (std::size_t i = 0; i < bindings_.size(); ++i) Q_ASSERT(bindings_[i].index == i);  // in record order
    placeEachShowing(this);
}

std::uint8_t Tnastaveniform::controlValue(std::size_t index) const {
    const Binding& b = bindings_.at(index);
    if (b.check) return b.check->isChecked() ? 1 : 0;
    if (b.radio) return static_cast<std::uint8_t>(b.radio->itemIndex());
    // Only the low byte of the spin value is kept: 33 stays 33, and 300 would become 44.
    return static_cast<std::uint8_t>(b.spin->take() & 0xFF);
}

void Tnastaveniform::setControlValue(std::size_t index, std::uint8_t value) {
    const Binding& b = bindings_.at(index);
    if (b.check) b.check->setChecked(value != 0);
    else if (b.radio) b.radio->setItemIndex(value);
    else b.spin->setValue(value);  // the box keeps to 20 .. 40
}

void Tnastaveniform::FormShow() {
    // Loads every byte, for example a live cell size of 25 shows as 25 in SpinEdit1. This
    // overwrites any edits left from a previous opening that ended with "Storno".
    for (std::size_t i = 0; i < configRecordSize; ++i) setControlValue(i, liveSetting(i));
}

void Tnastaveniform::BitBtn1Click() {
    // The live settings are set first so that liveBlocksToRecord builds the record from the values
    // just applied.
    for (std::size_t i = 0; i < configRecordSize; ++i) setLiveSetting(i, controlValue(i));
    liveBlocksToRecord();
}

void Tnastaveniform::BitBtn4Click() {
    // This bypasses setLiveSetting, so the record written to disk can differ from the settings the
    // program is running with.
    for (std::size_t i = 0; i < configRecordSize; ++i) configRecord[i] = controlValue(i);
    saveConfigOrWarn(this);
}

void Tnastaveniform::Button1Click() {
    // The std::function is tested first because calling an empty one throws
    // std::bad_function_call.
    if (chooseDictionaries) chooseDictionaries(1);
}

void Tnastaveniform::Button2Click() {
    if (chooseDictionaries) chooseDictionaries(2);
}

void Tnastaveniform::showEvent(QShowEvent* event) {
    // FormShow runs before the base handler, so the controls already hold the live values when the
    // dialog first appears on screen.
    FormShow();
    QDialog::showEvent(event);
}
