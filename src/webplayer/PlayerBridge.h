#pragma once
// What the player's page may call in the program: no more than the movie itself may.
#include <QObject>
#include <functional>

namespace remont {

class PlayerBridge : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  std::function<void()> OnReady;
  std::function<void()> OnStarted;
  std::function<void(const QString&, const QString&)> OnCommand;
  std::function<void(const QString&)> OnFailed;

 public slots:
  void ready() {
    if (OnReady) OnReady();
  }
  void started() {
    if (OnStarted) OnStarted();
  }
  void command(const QString& command, const QString& args) {
    if (OnCommand) OnCommand(command, args);
  }
  void failed(const QString& why) {
    if (OnFailed) OnFailed(why);
  }
};

}  // namespace remont
