#pragma once
// The enlarged-picture window: a picture of a page shown alone, captioned from the
// picture's caption resource, opened as large as the work area with the picture fitted
// to it; it zooms and pans (PictureCanvas), prints and drags by its caption panel.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "controls/SkinnedWindow.h"
#include "views/ViewServices.h"

namespace remont {

class ResourceLoader;
class ShellServices;
class PageView;
class Panel;
class PictureCanvas;
class UserPrompts;

// What the window needs of the program.
struct PictureWindowServices {
  ResourceLoader& Loader;
  ShellServices& Shell;
  UserPrompts& Prompts;
  PrintService* Printing = nullptr;
};

class PictureWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  explicit PictureWindow(const PictureWindowServices& services, QWidget* owner = nullptr);

  // An empty base file means the program folder.
  void ShowImage(const std::string& baseFile, const std::string& picture);
  // Told apart by the border: none is full screen.
  bool FullScreen() const;

  void sbFullScrinClick();
  void sbPrintClick();
  void butCloseClick();
  void mnuPRINTClick();

  // The picture as a page, for printing; never shown.
  PageView* ShownPage() const { return Page; }
  PictureCanvas* Canvas() const { return Picture; }
  QWidget* ToolBar = nullptr;
  QToolButton* sbPrint = nullptr;
  QToolButton* sbFullScrin = nullptr;
  Panel* panelCaption = nullptr;
  QToolButton* butPrint = nullptr;
  QToolButton* butFullScrin = nullptr;
  QToolButton* butClose = nullptr;
  QMenu* MainMenu = nullptr;
  QAction* mnuPRINT = nullptr;

 signals:
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void MakeToolBar();
  void MakeCaptionPanel();
  void MakeMenu();
  void DrawGlyphs();
  void panelCaptionMouseDown(Qt::MouseButton button, int x, int y);
  void ReadCaption(const std::string& fullPicture);
  void ShowLarge();
  void ShowPictureBytes(const std::string& fullPicture);
  // The hints and the theme object of the full-screen buttons for the state shown.
  void ShowFullScreenLook(bool fullScreen);
  void Preview();

  PictureWindowServices Services;
  PageView* Page = nullptr;
  PictureCanvas* Picture = nullptr;
};

// Creates the window, shows the picture in it modally and frees it; the window takes
// the look of the window that was active.
void ShowPicture(const PictureWindowServices& services, const std::string& baseFile, const std::string& picture);

// The picture service of the program: picture links of pages open the window.
class PictureWindows : public PictureService {
 public:
  explicit PictureWindows(const PictureWindowServices& services) : Services(services) {}
  void ShowPicture(const std::string& baseFile, const std::string& picture) override;

 private:
  PictureWindowServices Services;
};

}  // namespace remont
