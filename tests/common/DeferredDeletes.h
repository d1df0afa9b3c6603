#pragma once
// Deferred deletions run only from an event loop; a window closed from inside a modal
// loop is deleted once its caller's loop turns again.
#include <QCoreApplication>
#include <QEvent>

namespace remont::test {

inline void RunDeferredDeletes() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

}  // namespace remont::test
