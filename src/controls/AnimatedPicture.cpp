/*
 * Plays a GIF resource as a movie in a label. The movie reads from a buffer over bytes the control
 * keeps, so a new picture is put in only after the label, the movie and the buffer have let go of
 * the old one, in that order.
 */
#include "controls/AnimatedPicture.h"

#include "archive/ResourceLoader.h"
#include "controls/MouseDown.h"

namespace remont {

AnimatedPicture::AnimatedPicture(ResourceLoader& loader, QWidget* parent) : QLabel(parent), Loader(loader) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

AnimatedPicture::~AnimatedPicture() {
  // The movie goes before the buffer it reads.
  setMovie(nullptr);
  Animation.reset();
}

void AnimatedPicture::LoadGif(const std::string& name) {
  if (name.empty() || name == Name) return;
  Name = name;
  std::string bytes;
  Loader.LoadResource(bytes, name);
  if (bytes.empty()) return;
  setMovie(nullptr);
  Animation.reset();
  // QBuffer does not accept new data while it is open.
  Buffer.close();
  Bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
  Buffer.setData(Bytes);
  Buffer.open(QIODevice::ReadOnly);
  Animation = std::make_unique<QMovie>(&Buffer, QByteArray("gif"));
  // Decoded frames are kept, so later rounds need not decode them again.
  Animation->setCacheMode(QMovie::CacheAll);
  setMovie(Animation.get());
  Animation->start();
}

void AnimatedPicture::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
