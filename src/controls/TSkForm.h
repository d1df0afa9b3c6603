#pragma once
// Every window of the system: a frameless top-level widget with a skinned frame, a page
// container filled by structure files, a shortcut table and the hooks through which the
// structure interpreter hears about actions and size changes.
#include <QColor>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/ControlPlacement.h"
#include "controls/TFont.h"
#include "controls/TSkHotKey.h"
#include "support/SkCommand.h"
#include "support/Text.h"

namespace remont {

class TSkinForm;
class TTeNotebook;

class TSkForm : public QWidget, public CustomLayout {
  Q_OBJECT
  // The frame's border, for style sheets: qproperty-borderColor, qproperty-borderWidth.
  Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
  Q_PROPERTY(int borderWidth READ BorderWidth WRITE SetBorderWidth)

 public:
  explicit TSkForm(QWidget* owner = nullptr);
  ~TSkForm() override;

  std::string EffectName;
  bool EscClose = false;
  bool Moving = false;
  std::string StructName;
  std::string LoadAction;
  bool HelpButton = false;
  std::function<void(const RHelpAction&)> OnAction;
  std::function<void(int width, int height)> OnResized;
  QMenu* SystemMenu = nullptr;
  TFont MessageFont;
  std::string MaxStateButtons;
  std::string NormalStateButtons;
  TTeNotebook* Pages = nullptr;
  TSkHotKey HotKeys;
  TSkinForm* SkinForm = nullptr;
  TColor PageColor = 0;
  std::string HelpAction;
  // Ctrl+Alt+Q: by default the program's executable starts anew and this process ends;
  // the shell puts the giving up of its single-instance lock in front.
  std::function<void()> Restart;

  void SetSizeable(bool on);
  void SetDialogMode(bool on);
  void SetHelpButton(bool on);
  // Shortcut text "*" action, for the page shown now (every page without Pages).
  void AddHotKey(const std::string& text);
  // key is a virtual key code.
  void FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
  void PlayShowEffect(QObject* sender);
  virtual void DragMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The caption's commands; false when the window leaves it to the frame.
  bool SystemCommand(unsigned command);
  int CurrentPageIndex() const;

  QRect ClientRect() const { return contentsRect(); }
  void LayoutChildren() override;

  QColor BorderColor() const { return FrameColor; }
  void SetBorderColor(const QColor& c);
  int BorderWidth() const { return FrameWidth; }
  void SetBorderWidth(int w);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void WatchKeys();

  QColor FrameColor{64, 64, 64};
  int FrameWidth = 4;
  QObject* KeySource = nullptr;
};

}  // namespace remont
