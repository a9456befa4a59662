// Text pasted into any edit whose text reaches a document, a store or a
// candidate list holds no line break or other control character.

#include "crisscross/ui/digit_table_form.h"
#include "crossword/ui/child_kriz.h"
#include "crossword/ui/clue_tables.h"
#include "document/ui/phrase_form.h"
#include "stores/ui/word_editor_form.h"
#include "swedish/ui/legend_form.h"

#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The editor a double click opens on a cell of `table`.
QLineEdit* cellEditor(QTableWidget* table, int row, int column) {
    // Making the cell current and calling editItem opens the table's editor on that item;
    // indexWidget then hands back that editor, and the cast gives null when no line edit was
    // opened, which the caller's ASSERT_NE reports.
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    return qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
}

}  // namespace

TEST(TypedTextEdits, PastedLineBreaksAndControlCharactersBecomeBlanksInEveryEdit) {
    QWidget clueParent;
    QTableWidget* clues = makeClueTable(&clueParent, "StringGrid2", QStringLiteral("Slova vodorovně"));
    fillClueTable(clues, {{"pes", "", 1, 1}});
    clueParent.show();
    Tkrspiscisform digitTable;
    digitTable.show();
    Tsvelegform legendEditor;
    TMDIChildKriz crossword;
    Ttajenkaform phraseDialog;
    Tupravitslovaform wordEditor;

    struct Case {
        const char* edit;
        std::function<QLineEdit*()> open;
        QString kept;
    };
    // Each case opens its edit only when its own case runs; the slot window's word entry and the
    // secret phrase edit also lower the case of what arrives, so their expected text starts with
    // "pes".
    const Case cases[] = {
        {"a crossword's clue", [&] { return cellEditor(clues, 1, 1); }, QStringLiteral("Pes  kočka   ")},
        {"a letter of the digit table", [&] { return cellEditor(digitTable.StringGrid1, 1, 3); },
         QStringLiteral("Pes  kočka   ")},
        {"a line of a Swedish clue cell", [&] { return legendEditor.Edit1; }, QStringLiteral("Pes  kočka   ")},
        {"the word entry of a slot window", [&] { return crossword.inputword; }, QStringLiteral("pes  kočka   ")},
        {"a secret phrase", [&] { return phraseDialog.inputboxtajenka; }, QStringLiteral("pes  kočka   ")},
        {"a placed word of a word search", [&] { return wordEditor.Edit1; }, QStringLiteral("Pes  kočka   ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        QLineEdit* edit = c.open();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        // The pasted text holds five control characters, CR, LF, tab, U+0001 and U+007F; each
        // turns into one blank, so "Pes", two blanks, "kočka" and three blanks remain.
        edit->insert(QStringLiteral("Pes\r\nkočka\t\u0001\u007f"));  // as a paste puts it in
        EXPECT_EQ(edit->text(), c.kept);
    }
}
