/*
 * Checks how the rules of a TextRules value act on text. TypedTextValidator filters what is typed
 * into a QLineEdit key by key; textFault names one fault of a whole text, ranking control
 * characters before characters outside the code page before refused ones. keepToRules transforms
 * text the program sets but refuses only what is typed. TypedTextDelegate applies the rules and a
 * length limit to cell editors, and commitOpenEditors writes what open editors hold into their
 * cells.
 */
#include "platform/ui/typed_text.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

TEST(TypedText, WhatIsTypedFollowsTheEditsRules) {
    using LineBreaks = TextRules::LineBreaks;
    struct Case {
        const char* what;
        TextRules rules;
        QString typed;  // key by key
        QString kept;
    };
    // Worked readings: with no rules the newline, tab, NUL, DEL and U+001F each become one space,
    // so nine characters stay nine. "blanked" treats CR LF as two breaks and U+2028 and U+2029 as
    // breaks. "refused" drops the tab and NUL too, not just line breaks. "kept" keeps LF and
    // U+2029 but still blanks the tab. codePageOnly keeps Ž and drops ж.
    const Case cases[] = {
        {"no rules: control characters blanked", {}, QStringLiteral("Ab\nж@\t\u0000\u007f\u001f"),
         QStringLiteral("Ab ж@    ")},
        {"line breaks blanked", {.lineBreaks = LineBreaks::blanked}, QStringLiteral("a\r\nb\u2028c\u2029"),
         QStringLiteral("a  b c ")},
        {"control characters refused", {.lineBreaks = LineBreaks::refused},
         QStringLiteral("a\nb\rc\u2028\td\u0000\u007f"), QStringLiteral("abcd")},
        {"line breaks kept, other control characters blanked", {.lineBreaks = LineBreaks::kept},
         QStringLiteral("a\nb\tc\u2029"), QStringLiteral("a\nb c\u2029")},
        {"outside the code page refused", {.codePageOnly = true}, QStringLiteral("Žжuk"), QStringLiteral("Žuk")},
        {"lower case", {.lowerCase = true}, QStringLiteral("ABČ"), QStringLiteral("abč")},
        {"a refused character", {.lowerCase = true, .refused = QStringLiteral("@")}, QStringLiteral("A@b"),
         QStringLiteral("ab")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit edit;
        edit.setValidator(new TypedTextValidator(c.rules, &edit));
        // Each character goes in as its own insertion, as single key presses do, so the validator
        // judges them one at a time.
        for (const QChar typed : c.typed) edit.insert(QString(typed));
        EXPECT_EQ(edit.text(), c.kept);
    }
}

TEST(TypedText, AControlCharacterIsNamedBeforeACharacterTheCodePageLacks) {
    // Each text below breaks more than one rule where it can, to show which fault wins.
    const TextRules rules{.lineBreaks = TextRules::LineBreaks::refused, .codePageOnly = true, .refused = "@"};
    // "ж\n" is both outside the code page and has a line break; the control character is named.
    EXPECT_EQ(textFault(QStringLiteral("ж\n"), rules), TextFault::controlCharacter);
    EXPECT_EQ(textFault(QStringLiteral("\u2029"), rules), TextFault::controlCharacter);
    EXPECT_EQ(textFault(QStringLiteral("a\tb"), rules), TextFault::controlCharacter);
    // ж outranks the refused "@".
    EXPECT_EQ(textFault(QStringLiteral("ж@"), rules), TextFault::outsideCodePage);
    EXPECT_EQ(textFault(QStringLiteral("a@"), rules), TextFault::refusedCharacter);
    EXPECT_EQ(textFault(QStringLiteral("žluťoučký kůň"), rules), TextFault::none);
}

// Case folding applies to text set by the program as well, but a refused character is removed only
// when typed: "A@B" set becomes "a@b", while a typed "@" leaves the text unchanged.
TEST(TypedText, AnEditKeptToItsRulesChangesWhatACallerSetsButRefusesOnlyWhatIsTyped) {
    QLineEdit edit;
    keepToRules(&edit, {.lowerCase = true, .refused = QStringLiteral("@")});
    edit.setText(QStringLiteral("Kůň"));
    EXPECT_EQ(edit.text(), QStringLiteral("kůň"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    edit.setCursorPosition(1);
    edit.insert(QStringLiteral("Ř"));
    EXPECT_EQ(edit.text(), QStringLiteral("křůň"));
    // After "Ř" is folded to "ř" at position 1, the cursor is at 2, right after it, not at the
    // end.
    EXPECT_EQ(edit.cursorPosition(), 2) << "the cursor stays after what was typed";
    edit.insert(QStringLiteral("@"));
    EXPECT_EQ(edit.text(), QStringLiteral("křůň"));
    edit.setText(QStringLiteral("A@B"));
    EXPECT_EQ(edit.text(), QStringLiteral("a@b"));
}

// A cell being typed into counts as typed once its view's editors are taken,
// whether or not the focus ever left the editor: with the rules of a typed
// text delegate, and with a view's own delegate on its current cell.
TEST(TypedText, WhatAnOpenEditorHoldsIsTakenIntoItsCell) {
    // Every cell uses the delegate with codePageOnly and a limit of 9 characters.
    QTableWidget table(2, 2);
    table.setItemDelegate(new TypedTextDelegate({.codePageOnly = true}, 9, &table));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("old")));
    table.show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        table.setCurrentCell(round, 1);
        table.editItem(table.item(round, 1));
        auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(table.model()->index(round, 1)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // The newline is blanked, giving "pes kočka", which is exactly 9 characters, so the tab
        // and the rest are cut off.
        editor->insert(QStringLiteral("pes\nkočka\tžluťoučká"));  // as a paste puts it in
        EXPECT_EQ(editor->text(), QStringLiteral("pes kočka")) << "blanks, and at most 9 characters";
        EXPECT_EQ(table.item(round, 1)->text(), QStringLiteral("old")) << "nothing was committed yet";
        // Commits and closes the editor even though focus never left it.
        commitOpenEditors(&table);
        EXPECT_EQ(table.item(round, 1)->text(), QStringLiteral("pes kočka"));
        EXPECT_EQ(table.indexWidget(table.model()->index(round, 1)), nullptr) << "the editor closed";
    }
    // With no editor open the cells keep their text.
    commitOpenEditors(&table);  // no editor open: nothing changes
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("old"));

    // A list with its own default delegate, reached through its parent window: commitOpenEditors
    // also finds views inside the widget it is given.
    QWidget window;
    auto* list = new QListWidget(&window);
    auto* item = new QListWidgetItem(QStringLiteral("old"), list);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    window.show();
    list->setCurrentItem(item);
    list->editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(list->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("new"));
    commitOpenEditors(&window);
    EXPECT_EQ(item->text(), QStringLiteral("new"));
}
