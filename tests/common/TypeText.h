#pragma once
// Typing as a keyboard does, Cyrillic included: QTest::keyClicks takes Latin letters only.
#include <QString>
#include <QTest>

namespace remont::test {

inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
  }
}

}  // namespace remont::test
