#pragma once
// The structure files' animated GIF ("gif"), read from the resource archive and
// animated from the moment it is loaded.
#include <QBuffer>
#include <QByteArray>
#include <QLabel>
#include <QMovie>
#include <memory>
#include <string>

namespace remont {

class ResourceLoader;

class AnimatedPicture : public QLabel {
  Q_OBJECT
 public:
  AnimatedPicture(ResourceLoader& loader, QWidget* parent);
  ~AnimatedPicture() override;

  // The picture of that resource name, unless it is the one shown (compared exactly)
  // or empty. A name not found is reported by the loader and nothing changes.
  void LoadGif(const std::string& name);
  const std::string& GifName() const { return Name; }
  QMovie* Movie() const { return Animation.get(); }

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ResourceLoader& Loader;
  std::string Name;
  // The movie reads the picture from the buffer over the bytes while it animates.
  QByteArray Bytes;
  QBuffer Buffer;
  std::unique_ptr<QMovie> Animation;
};

}  // namespace remont
