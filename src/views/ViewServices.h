#pragma once
// Services that later layers fill in at start-up for the views, the interpreter and the
// shell: printing with its preview, the enlarged-picture window and media playback. A
// caller holds a pointer that may be null; then the service is not there.
#include <memory>
#include <string>

class QMediaPlayer;
class QObject;
class QWidget;

namespace remont {

class PageBrowser;

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The print preview of the viewer's document, modal over owner; the user prints from it.
  virtual void PreviewHtml(QWidget* owner, PageBrowser& viewer) = 0;
  // The print dialog, then the document printed on the chosen printer.
  virtual void PrintHtml(PageBrowser& viewer) = 0;
  // A picture file shown as a page of its own in the print preview.
  virtual void PrintHtmlFile(QWidget* owner, const std::string& fileName) = 0;
};

class PictureService {
 public:
  virtual ~PictureService() = default;
  // The enlarged-picture window for a picture of a page, modal.
  virtual void ShowPicture(const std::string& baseFile, const std::string& picture) = 0;
};

class MediaService {
 public:
  virtual ~MediaService() = default;
  // A player owned by owner whose sound goes to the default output.
  virtual QMediaPlayer* NewPlayer(QObject* owner) = 0;
};

}  // namespace remont
