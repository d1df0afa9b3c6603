/*
 * Carries a signal from its handler to the event loop through a non-blocking socket pair. The
 * constructor creates the pair before it installs a handler, Listen watches the read end, and the
 * first successful read restores the old handlers and calls Quit. Taken records which handlers
 * have to be restored.
 */
#include "platform/QuitSignals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace remont {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// Read by the handler: a sig_atomic_t, so it is never seen half written.
volatile std::sig_atomic_t WriteEnd = -1;
std::array<struct sigaction, kSignals.size()> Previous{};

void OnSignal(int signal) {
  // write may change errno, which the interrupted code could be about to read.
  const int saved = errno;
  const char number = static_cast<char>(signal);
  if (WriteEnd >= 0) (void)::write(WriteEnd, &number, 1);  // full socket: one is enough
  errno = saved;
}

bool IgnoredAtStart(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

QuitSignals::QuitSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Sockets) != 0) return;
  WriteEnd = Sockets[1];
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (IgnoredAtStart(kSignals[i])) continue;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts the default action back on delivery, so a repeat of the same signal ends
    // the program even while the event loop is stuck.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    if (::sigaction(kSignals[i], &action, &Previous[i]) == 0) Taken |= 1u << kSignals[i];
  }
}

QuitSignals::~QuitSignals() {
  // The handlers go back before the sockets close, and the notifier goes before the descriptor it
  // watches.
  GiveBack();
  Notifier.reset();
  WriteEnd = -1;
  for (int& fd : Sockets)
    if (fd >= 0) ::close(std::exchange(fd, -1));
}

void QuitSignals::Listen(std::function<void(int)> quit) {
  Quit = std::move(quit);
  if (Sockets[0] < 0 || Notifier) return;
  Notifier = std::make_unique<QSocketNotifier>(Sockets[0], QSocketNotifier::Read);
  connect(Notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::ReadSignals);
}

// The range check keeps the shift within the bits of Taken; SIGTERM, 15, is bit 15.
bool QuitSignals::Handles(int signal) const { return signal > 0 && signal < 32 && (Taken & (1u << signal)) != 0; }

void QuitSignals::GiveBack() {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (Handles(kSignals[i])) ::sigaction(kSignals[i], &Previous[i], nullptr);
  Taken = 0;
}

void QuitSignals::ReadSignals() {
  char numbers[16];
  if (::read(Sockets[0], numbers, sizeof numbers) <= 0) return;
  // The first one quits; any signal after it acts as it would without this class.
  GiveBack();
  Notifier->setEnabled(false);
  if (Quit) Quit(numbers[0]);
}

}  // namespace remont
