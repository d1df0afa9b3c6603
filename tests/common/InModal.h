#pragma once
// Looking at a modal window from inside its own event loop.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace remont::test {

// A modal window opened by open(), looked at from inside its own loop, closed with Esc
// unless look() closed it.
// Polled for: building the window may process events before its loop starts.
template <class Window>
void InModal(const std::function<void()>& open, const std::function<void(Window&)>& look) {
  bool shown = false;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll.stop();
    shown = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    look(*window);
    if (window->isVisible()) QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    if (window->isVisible()) window->close();
  });
  poll.start();
  open();
  EXPECT_TRUE(shown);
}

}  // namespace remont::test
