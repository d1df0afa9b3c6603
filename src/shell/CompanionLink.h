#pragma once
// The wiring-diagram viewer's way in: its requests arrive on a local socket only this
// user can reach, one at a time, and are served as the main window's copy-data message:
// a page shown on the viewing screen, or a picture printed through the preview.
#include <QLocalServer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "companion/CompanionBlock.h"

class QLocalSocket;

namespace remont {

class MainWindow;
struct InterpreterContext;

class CompanionLink : public QObject {
  Q_OBJECT
 public:
  CompanionLink(MainWindow& mainWindow, InterpreterContext& context);
  // Viewers still connected are asked to close, as their window is at shutdown.
  ~CompanionLink() override;

  // The socket in the user's runtime folder.
  static QString DefaultSocketName();
  // A socket left by a copy that crashed is taken over, one another copy serves is not.
  bool Listen(const QString& socketName = DefaultSocketName());
  QString SocketName() const { return Server.fullServerName(); }

  // While a request is served (a box or a preview is open) others wait: what each viewer
  // sent meanwhile is held up to a few frames, the rest waits in the system's socket and
  // its sender's send call; a viewer past the connections held at once is closed.
  static constexpr size_t kHeldPerPeer = 4 * kCompanionFrameMax;
  static constexpr size_t kMaxPeers = 32;
  // Bytes received and not yet served, of all viewers together.
  size_t HeldBytes() const;
  // From a second start: the running copy opens page (none: the page it shows stays) and
  // brings its window forward. False when no copy answered within a few seconds. A copy
  // that holds the lock opens its socket only once its first screen is up, so a start
  // that came that early tries again for up to startingWait.
  static bool AskRunningCopy(const std::string& page, const QString& socketName = DefaultSocketName(),
                             std::chrono::milliseconds startingWait = std::chrono::milliseconds(0));

  // Only this user's programs are served; tests set another to be refused.
  unsigned AllowedUser;
  // The sender's window while a picture prints; tests record it instead.
  std::function<void(uint64_t window)> HideSender;
  std::function<void(uint64_t window)> ShowSender;

  // One request: the block the viewer sent, the window it sent it from. Answers go to
  // answer; its result is always 0, as the message's.
  int WMCopyData(uint64_t sender, std::string_view block, const std::function<void(const CompanionMessage&)>& answer);

 private:
  struct Peer {
    QPointer<QLocalSocket> Socket;
    CompanionFrameReader Reader;
  };

  void Accept();
  void ServePending();
  void Serve(Peer& peer, const CompanionMessage& message);
  void ShowPage(const std::string& name);
  void PrintPicture(uint64_t sender, const std::string& name);
  void ComeForward(const std::string& page);

  MainWindow& Main;
  InterpreterContext& Context;
  QLocalServer Server;
  std::vector<std::unique_ptr<Peer>> Peers;
  bool Busy = false;
};

}  // namespace remont
