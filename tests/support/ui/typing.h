#pragma once
// Typing into the program's controls as a user does.

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Selects the whole text of a number box and types `text` over it, key by
// key into the box's edit, where every key meets the box's check.
inline void typeOver(QAbstractSpinBox* box, const QString& text) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}
