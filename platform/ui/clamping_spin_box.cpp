#include "platform/ui/clamping_spin_box.h"

#include <algorithm>

ClampingSpinBox::ClampingSpinBox(QWidget* parent, const char* name, int min, int max, int value,
                                 std::optional<int> notNumber)
    : QSpinBox(parent), notNumber_(notNumber) {
    setObjectName(QLatin1String(name));
    setRange(min, max);
    setValue(value);
}

// Digits with a sign where the range has negative numbers; a run of digits
// too long for any number is past the bound of its sign.
std::optional<int> ClampingSpinBox::numberOfText(const QString& text) const {
    QString digits = text.trimmed();
    bool negative = false;
    if (minimum() < 0 && (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    bool ok = false;
    const long long value = digits.toLongLong(&ok);
    if (!ok) return negative ? minimum() : maximum();
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, minimum(), maximum()));
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    // A number past the range is typed all the same: the editing's end
    // brings it to the nearest bound.
    if (state == QValidator::Invalid && numberOfText(input)) return QValidator::Intermediate;
    return state;
}

void ClampingSpinBox::fixup(QString& input) const {
    if (const std::optional<int> value = numberOfText(input)) input = QString::number(*value);
    else if (notNumber_) input = QString::number(*notNumber_);
}

int ClampingSpinBox::take() {
    interpretText();
    return value();
}
