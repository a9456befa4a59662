#pragma once
// The rules for text typed into an edit for the core, and the one validator
// that holds an edit to them. Each edit names what it needs: control
// characters turned into blanks or refused (or, in an edit of several lines,
// line breaks kept), characters the code page cannot hold refused, lower
// case, characters of the program's own marks refused. And the one step that
// takes what an item view's open editor holds before anything reads the view.

#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>
#include <QValidator>

#include <vector>

class QLineEdit;

struct TextRules {
    // A line break is CR, LF or a Unicode line or paragraph separator; the
    // other control characters are those below U+0020 and U+007F (a tab, a
    // NUL). No line of a file may hold one, so an edit of one line turns them
    // all into blanks or refuses them; an edit of several lines keeps its line
    // breaks and turns the other control characters into blanks.
    enum class LineBreaks { kept, blanked, refused };
    LineBreaks lineBreaks = LineBreaks::blanked;
    bool codePageOnly = false;  // a character Windows-1250 cannot hold is refused
    bool lowerCase = false;     // upper case becomes lower case
    QString refused = {};       // characters that may not stand in the text
};

// What refuses a text by the rules, the first of these that applies.
enum class TextFault { none, controlCharacter, outsideCodePage, refusedCharacter };
TextFault textFault(const QString& text, const TextRules& rules);

// The text with what the rules change changed: control characters blanked,
// lower case.
QString followingRules(const QString& text, const TextRules& rules);

// What is typed or pasted into an edit with this validator is changed as the
// rules change it, and refused (it does not go in) when the rules refuse it.
class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(TextRules rules, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    TextRules rules_;
};

// The edit takes the validator, and a text a caller sets (setText) is changed
// as the rules change it too; the cursor stays where it was.
void keepToRules(QLineEdit* edit, const TextRules& rules);

// The delegate of an item view whose cells are typed into: each editor holds
// to the rules and takes at most `maxLength` characters (0: no limit). It
// knows the editors it has open, so that what they hold can be taken.
class TypedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TypedTextDelegate(TextRules rules, int maxLength, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // What each open editor holds goes into its cell, and the editor closes,
    // as Enter does.
    void commitOpenEditors();

private:
    TextRules rules_;
    int maxLength_;
    mutable std::vector<QPointer<QWidget>> editors_;
};

// Every item view inside `root` (root itself too) takes what its open editor
// holds, and the editor closes: a cell being typed into counts as typed
// before anything reads the view, whether or not the focus left it.
void commitOpenEditors(QWidget* root);
