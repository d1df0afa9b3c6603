#pragma once
// The structure files' progress bar ("progress_bar"), 0 to 100.
#include <QProgressBar>

namespace remont {

class ProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent);
};

}  // namespace remont
