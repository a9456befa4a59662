#pragma once
// The number box of both programs. It takes every digit typed, also one that
// leads past its range ("99" in a box of 2 to 40), and brings the number to
// the nearest bound when the editing ends and whenever a caller takes the
// value; the box then shows what was taken.

#include <QSpinBox>

#include <optional>

class ClampingSpinBox : public QSpinBox {
public:
    // `notNumber`: what text that is no number (an emptied box) stands for;
    // none: the box keeps its previous value.
    ClampingSpinBox(QWidget* parent, const char* name, int min, int max, int value,
                    std::optional<int> notNumber = std::nullopt);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // What a caller takes (OK, an edit button, a redraw): the text brought
    // into the range, shown in the box and returned.
    int take();

private:
    // The number a text holds, brought into the range; none for text that
    // is no number.
    std::optional<int> numberOfText(const QString& text) const;

    std::optional<int> notNumber_;
};
