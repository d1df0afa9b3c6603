#pragma once
// The structure files' progress bar ("progress_bar"), 0 to 100.
#include <QProgressBar>

namespace remont {

class TSkProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit TSkProgressBar(QWidget* parent);
};

}  // namespace remont
