/*
 * Holds typed text to a TextRules. followingRules rewrites what the rules change, textFault then
 * judges what is left, and TypedTextValidator runs the two in that order on each edit. keepToRules
 * applies the same rewrite to text that code sets. TypedTextDelegate gives each line editor the
 * validator and keeps a list of its open editors, so that commitOpenEditors can push their
 * contents into the model and close them.
 */
#include "platform/ui/typed_text.h"

#include "platform/ui/codec.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include <algorithm>

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || isLineBreak(c); }

// Whether the rules change or refuse this character as a control character.
bool isRuled(QChar c, TextRules::LineBreaks lineBreaks) {
    return isControl(c) && !(lineBreaks == TextRules::LineBreaks::kept && isLineBreak(c));
}

}  // namespace

TextFault textFault(const QString& text, const TextRules& rules) {
    // Only under refused does this check look at line breaks and other control characters. Under
    // kept or blanked, validate has already run followingRules, which leaves no ruled character.
    // The checks run in the enum's order, so a text holding both a tab and a refused character
    // reports controlCharacter.
    if (rules.lineBreaks == TextRules::LineBreaks::refused &&
        std::any_of(text.begin(), text.end(), [](QChar c) { return isControl(c); }))
        return TextFault::controlCharacter;
    if (rules.codePageOnly && !fitsCodePage(text)) return TextFault::outsideCodePage;
    for (const QChar c : rules.refused)
        if (text.contains(c)) return TextFault::refusedCharacter;
    return TextFault::none;
}

QString followingRules(const QString& text, const TextRules& rules) {
    QString followed = rules.lowerCase ? text.toLower() : text;
    // Under refused the control characters are left in place, so that textFault refuses the whole
    // input instead of blanking it.
    if (rules.lineBreaks != TextRules::LineBreaks::refused)
        for (QChar& c : followed)
            if (isRuled(c, rules.lineBreaks)) c = QLatin1Char(' ');
    return followed;
}

TypedTextValidator::TypedTextValidator(TextRules rules, QObject* parent)
    : QValidator(parent), rules_(std::move(rules)) {}

QValidator::State TypedTextValidator::validate(QString& input, int& /*position*/) const {
    input = followingRules(input, rules_);
    // The input is rewritten in place and never judged Intermediate, so a refused keystroke or
    // paste simply does not go in.
    return textFault(input, rules_) == TextFault::none ? Acceptable : Invalid;
}

void keepToRules(QLineEdit* edit, const TextRules& rules) {
    edit->setValidator(new TypedTextValidator(rules, edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, rules](const QString& text) {
        const QString followed = followingRules(text, rules);
        if (followed == text) return;
        // setText moves the cursor to the end, so its position is saved here and put back
        // afterwards.
        const int position = edit->cursorPosition();
        edit->setText(followed);  // comes back here once more, with nothing left to change
        edit->setCursorPosition(position);
    });
}

// ---- typing into item views ----------------------------------------------------

TypedTextDelegate::TypedTextDelegate(TextRules rules, int maxLength, QObject* parent)
    : QStyledItemDelegate(parent), rules_(std::move(rules)), maxLength_(maxLength) {}

QWidget* TypedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setValidator(new TypedTextValidator(rules_, line));
        if (maxLength_ > 0) line->setMaxLength(maxLength_);
    }
    // Every editor is tracked, not only line edits, so that commitOpenEditors also closes editors
    // of other kinds.
    if (editor) editors_.emplace_back(editor);
    return editor;
}

void TypedTextDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Also drops entries whose widgets are already deleted, so the list does not grow with dead
    // pointers.
    std::erase_if(editors_, [editor](const QPointer<QWidget>& open) { return !open || open == editor; });
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TypedTextDelegate::commitOpenEditors() {
    // Closing an editor takes it off the list (destroyEditor).
    const std::vector<QPointer<QWidget>> open = editors_;
    for (const QPointer<QWidget>& editor : open) {
        if (!editor) continue;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void commitOpenEditors(QWidget* root) {
    QList<QAbstractItemView*> views = root->findChildren<QAbstractItemView*>();
    // findChildren does not include root itself, so root is added to the front of the list.
    if (auto* view = qobject_cast<QAbstractItemView*>(root)) views.prepend(view);
    for (QAbstractItemView* view : views) {
        if (auto* typed = qobject_cast<TypedTextDelegate*>(view->itemDelegate())) {
            typed->commitOpenEditors();
            continue;
        }
        // Another delegate: a user edits the current cell. (No view of the
        // program places widgets of its own into cells, which would count as
        // editors here.)
        const QModelIndex current = view->currentIndex();
        // indexWidget returns the editor open on the current cell, or nullptr when that cell is
        // not being edited.
        QWidget* editor = current.isValid() ? view->indexWidget(current) : nullptr;
        if (!editor) continue;
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(current);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
