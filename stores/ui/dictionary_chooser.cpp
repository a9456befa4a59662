/*
 * Lets the user choose which dictionary files of the program folder are used for word searches
 * (tag 1) or crosswords (tag 2). The user moves names between a list of found dictionaries and a
 * list of chosen ones. runDictionaryChooser sets Tag before exec, because FormShow runs on each
 * showing and reads both the folder and the tag's table to fill the two lists. On OK the chosen
 * list, in its on-screen order, replaces the table and is written to its choice file. The found
 * list stays sorted, and names moved into the chosen list go to its end.
 */
#include "stores/ui/dictionary_chooser.h"

#include "platform/core/folders.h"
#include "platform/ui/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/file_messages.h"
#include "platform/ui/placement.h"
#include "stores/core/word_stores.h"
#include "stores/ui/sorted_words.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Maps the dialog's tag to its choice table. Any tag other than 1 or 2 gives null, which the
// callers here treat as "no name is chosen".
const DictionaryNameTable* tableOf(int tag) {
    if (tag == 1) return &wordSearchDictionaryNames;
    if (tag == 2) return &crosswordDictionaryNames;
    return nullptr;
}

// The names of the dictionaries in the program folder: every file whose name
// ends in ".slv" in any letter case, without that ending. A name the code page
// cannot hold cannot be chosen and is left out.
std::vector<std::string> dictionariesFound(int tag) {
    const QDir folder(displayPath(programFolder()));
    std::vector<std::string> names;
    // Hidden and system files are listed too, so that every .slv file of the folder can be
    // offered.
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!file.endsWith(QStringLiteral(".slv"), Qt::CaseInsensitive)) continue;
        // The user's own word file is always loaded for crosswords.
        if (tag == 2 && file == QStringLiteral("slovausr.slv")) continue;
        // chopped(4) drops the ending whatever its case. fromQString gives nothing for a name the
        // code page cannot hold. Names differing only in the ending's case, such as "a.slv" and
        // "a.SLV", give one entry "a".
        const auto name = fromQString(file.chopped(4));
        if (name && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
    }
    return names;
}

// With autoDefault off, Enter pressed while a move button has focus does not click it.
QPushButton* moveButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Extended selection lets several names be picked at once, with Shift and Ctrl, for one move.
QListWidget* list(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

}  // namespace

Tslovnikyform::Tslovnikyform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("slovnikyform"));
    setWindowTitle(QStringLiteral("Vyberte slovníky"));

    SrcLabel = new QLabel(QStringLiteral("Nalezené slovníky"), this);
    SrcLabel->setObjectName(QStringLiteral("SrcLabel"));
    DstLabel = new QLabel(QStringLiteral("Slovníky pro použití"), this);
    DstLabel->setObjectName(QStringLiteral("DstLabel"));
    SrcList = list(this, "SrcList");
    DstList = list(this, "DstList");
    SrcLabel->setBuddy(SrcList);
    DstLabel->setBuddy(DstList);

    IncludeBtn = moveButton(this, "IncludeBtn", QStringLiteral(">"));
    IncAllBtn = moveButton(this, "IncAllBtn", QStringLiteral(">>"));
    ExcludeBtn = moveButton(this, "ExcludeBtn", QStringLiteral("<"));
    ExAllBtn = moveButton(this, "ExAllBtn", QStringLiteral("<<"));
    const DialogButtons buttons = makeDialogButtons(this, QStringLiteral("OK"), QStringLiteral("Storno"));
    BitBtn1 = buttons.ok;
    BitBtn2 = buttons.cancel;

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(button);
    moves->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(SrcLabel, 0, 0);
    lists->addWidget(DstLabel, 0, 2);
    lists->addWidget(SrcList, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(DstList, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons.row);

    connect(IncludeBtn, &QPushButton::clicked, this, &Tslovnikyform::IncludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &Tslovnikyform::IncAllBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &Tslovnikyform::ExcludeBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &Tslovnikyform::ExAllBtnClick);
    placeEachShowing(this);
}

// The lists are refilled before the base handler runs, so each showing reflects the folder and the
// table at that moment.
void Tslovnikyform::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// The name is compared byte for byte with the tag's table. An unknown tag gives false, so every
// found name is then offered.
bool Tslovnikyform::isSelected(const std::string& name, int tag) {
    const DictionaryNameTable* table = tableOf(tag);
    return table && std::find(table->begin(), table->end(), name) != table->end();
}

// Every found name ends up in exactly one list. For example, with a table of "b", "x", "b" and
// found names "a", "b", the chosen list gets "b" once ("x" has no file), and the found list gets
// "a".
void Tslovnikyform::FormShow() {
    SrcList->clear();
    DstList->clear();
    const std::vector<std::string> found = dictionariesFound(Tag);
    // The chosen ones in the order of the choice; a chosen name without its file is left out.
    if (const DictionaryNameTable* table = tableOf(Tag)) {
        std::vector<std::string> added;
        for (const std::string& name : *table) {
            if (std::find(found.begin(), found.end(), name) == found.end()) continue;
            if (std::find(added.begin(), added.end(), name) != added.end()) continue;
            added.push_back(name);
            addEntry(DstList, name);
        }
    }
    for (const std::string& name : found)
        if (!isSelected(name, Tag)) addEntry(SrcList, name);
    updateButtons();
}

// The item keeps the name's bytes under Qt::UserRole besides its shown text. Entries of the chosen
// list are appended. In the found list the row advances past every entry not greater than the
// name, so the list stays sorted and an equal name goes after its twins. For example, with "a" and
// "c" there, "b" is inserted at row 1.
void Tslovnikyform::addEntry(QListWidget* list, const std::string& name) {
    auto* item = new QListWidgetItem(toQString(name));
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    int row = list->count();
    if (list == SrcList) {  // kept in order
        row = 0;
        while (row < list->count() && !sortedWordLess(name, sortedWord(list->item(row)))) ++row;
    }
    list->insertItem(row, item);
    item->setSelected(false);
}

// first is the row of the first selected entry. It is used afterwards to put the current row where
// the moved names were.
void Tslovnikyform::moveSelected(QListWidget* from, QListWidget* to) {
    int first = -1;
    for (int i = 0; i < from->count() && first < 0; ++i)
        if (from->item(i)->isSelected()) first = i;
    // From the last entry up, so the rows still to visit keep their numbers.
    for (int i = from->count() - 1; i >= 0; --i) {
        if (!from->item(i)->isSelected()) continue;
        // The unique_ptr deletes the taken item once its name has been copied into a new entry of
        // the other list.
        const std::unique_ptr<QListWidgetItem> item(from->takeItem(i));
        addEntry(to, sortedWord(item.get()));
    }
    from->setFocus();
    from->clearSelection();
    if (from->count() > 0)
        from->setCurrentRow(first < 0 ? 0 : std::min(first, from->count() - 1), QItemSelectionModel::ClearAndSelect);
    updateButtons();
}

void Tslovnikyform::moveAll(QListWidget* from, QListWidget* to) {
    // Every entry is copied through addEntry first; clear then deletes the originals.
    for (int i = 0; i < from->count(); ++i) addEntry(to, sortedWord(from->item(i)));
    from->clear();
    from->setFocus();
    updateButtons();
}

void Tslovnikyform::IncludeBtnClick() { moveSelected(SrcList, DstList); }
void Tslovnikyform::ExcludeBtnClick() { moveSelected(DstList, SrcList); }
void Tslovnikyform::IncAllBtnClick() { moveAll(SrcList, DstList); }
void Tslovnikyform::ExAllBtnClick() { moveAll(DstList, SrcList); }

void Tslovnikyform::updateButtons() {
    const bool offered = SrcList->count() > 0;
    const bool chosen = DstList->count() > 0;
    IncludeBtn->setEnabled(offered);
    IncAllBtn->setEnabled(offered);
    ExcludeBtn->setEnabled(chosen);
    ExAllBtn->setEnabled(chosen);
    // OK is enabled only while the chosen list holds at least one name.
    BitBtn1->setEnabled(chosen);
}

std::vector<std::string> Tslovnikyform::chosenNames() const {
    std::vector<std::string> names;
    // Names are taken in on-screen order and cut to kDictionaryNameLength, as the tables hold
    // them.
    for (int i = 0; i < DstList->count(); ++i) names.push_back(sortedWord(DstList->item(i)).substr(0, kDictionaryNameLength));
    return names;
}

// Returns false for an unknown tag or when the dialog is cancelled, and the table is then left as
// it was. Returns true once OK has replaced the table, even when writing the choice file failed.
// In that case the user is warned, and the new choice holds only for this run.
bool runDictionaryChooser(QWidget* parent, int tag) {
    DictionaryNameTable* table = tag == 1 ? &wordSearchDictionaryNames : tag == 2 ? &crosswordDictionaryNames : nullptr;
    if (!table) return false;
    Tslovnikyform form(parent);
    // Tag must be set before exec, because FormShow reads it when the dialog is shown.
    form.Tag = tag;
    if (form.exec() != QDialog::Accepted) return false;
    *table = form.chosenNames();
    const WriteResult saved = tag == 1 ? saveOsmDictionarySelection() : saveDictionaryList();
    if (!saved)
        desktop::warning(parent, withWriteFailureCause(QStringLiteral("Chyba při ukládání výběru slovníků. Výběr "
                                                                      "proto při příštím spuštění nebude platit."),
                                                       saved));
    return true;
}
