#pragma once
// A bar diagram: one stripe per line of a text file of names and values, stacked from
// the top in the order of the lines, all measured against one maximum.
#include <QColor>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/DiagramBar.h"
#include "controls/FontSpec.h"
#include "support/Text.h"

namespace remont {

class UserPrompts;

// The most lines a diagram file shows as bars; the rest are left out, and said so.
inline constexpr std::size_t kMaxDiagramBars = 1000;

class BarDiagram : public QWidget {
  Q_OBJECT
 public:
  explicit BarDiagram(QWidget* parent = nullptr);

  // A file of the disk beside the program, not of the archive; a missing one, or one
  // outside that folder, is reported and makes no bars; one of more than kMaxDiagramBars
  // lines shows the first ones and says so.
  void LoadFile(const std::string& name, UserPrompts& prompts);
  void Fill(const StringList& lines);
  void Clear();
  // Only ever raises the maximum; the bars' geometry follows at their next refresh.
  void SetMax(double value);
  void SetRowHeight(int height);
  void AddBar(const std::string& name, double value);
  // The value of a line's text in the user's number format; 0 when it is none.
  static double ReadValue(const std::string& text);

  const std::vector<DiagramBar*>& Bars() const { return BarList; }

  int RowHeight = 20;
  double MaxValue = 0;
  FontSpec CaptionFont{QFont(QStringLiteral("Verdana")), Qt::white};
  FontSpec NumberFont{QFont(QStringLiteral("Verdana")), Qt::white};
  QColor BarBackColor = Qt::gray;
  QColor BarColor = Qt::red;
  QColor SeparatorColor = QColor(192, 192, 192);
  int SeparatorHeight = 2;
  int Margin = 2;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOutBars();

  std::vector<DiagramBar*> BarList;
};

}  // namespace remont
