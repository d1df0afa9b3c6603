#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the way closing its window does, so what a
// normal exit saves is saved. The handler only writes the signal's number to a socket;
// the event loop reads it and calls the owner's quit function. After the first signal
// the handlers found at the start are back: a second signal while the close is under way
// ends the program at once. A signal the program was started with ignored (nohup, a
// background job) stays ignored.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace remont {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  // Takes the signals now; what arrives before Listen waits in the socket. One at a time.
  QuitSignals();
  // Gives back the handlers found at the start.
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // From here on the event loop calls quit with the signal's number.
  void Listen(std::function<void(int signal)> quit);
  // The signals taken: those not ignored at the start.
  bool Handles(int signal) const;

 private:
  void ReadSignals();
  void GiveBack();

  std::function<void(int)> Quit;
  std::unique_ptr<QSocketNotifier> Notifier;
  int Sockets[2] = {-1, -1};
  unsigned Taken = 0;  // bit per signal number
};

}  // namespace remont
