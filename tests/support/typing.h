#pragma once
// Typing as a keyboard does, letter by letter: QTest::keyClicks knows ASCII only.

#include <QtTest>

namespace lexaro::test {

inline void type(QWidget* widget, const QString& text) {
    for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), {});
}

}  // namespace lexaro::test
