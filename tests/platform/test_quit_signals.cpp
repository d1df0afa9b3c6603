#include "platform/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <vector>

namespace remont {
namespace {

// Sets a signal's handler for one test and gives the old one back.
class SignalAs {
 public:
  SignalAs(int signal, void (*handler)(int)) : Signal(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, &Saved);
  }
  ~SignalAs() { ::sigaction(Signal, &Saved, nullptr); }
  SignalAs(const SignalAs&) = delete;
  SignalAs& operator=(const SignalAs&) = delete;

 private:
  int Signal;
  struct sigaction Saved {};
};

void (*HandlerOf(int signal))(int) {
  struct sigaction now {};
  ::sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

void RunEventsUntil(const std::vector<int>& heard, int ms) {
  QDeadlineTimer deadline(ms);
  while (heard.empty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// A signal raised before Listen waits for the event loop; the handlers found at the
// start are back after the first, so a second one would end the program at once.
TEST(QuitSignals, EachSignalReachesTheEventLoopOnceAndGivesTheHandlersBack) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    SignalAs defaults(signal, SIG_DFL);
    std::vector<int> heard;
    QuitSignals taken;
    ASSERT_TRUE(taken.Handles(signal));
    ::raise(signal);
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.empty());
    taken.Listen([&heard](int s) { heard.push_back(s); });
    RunEventsUntil(heard, 2000);
    EXPECT_EQ(heard, std::vector<int>{signal});
    EXPECT_EQ(HandlerOf(signal), SIG_DFL);
    EXPECT_EQ(HandlerOf(signal == SIGTERM ? SIGHUP : SIGTERM), SIG_DFL);
  }
}

TEST(QuitSignals, AnIgnoredSignalStaysIgnoredAndTheOthersGoBackWithTheObject) {
  SignalAs ignored(SIGHUP, SIG_IGN);
  SignalAs defaults(SIGTERM, SIG_DFL);
  std::vector<int> heard;
  {
    QuitSignals taken;
    taken.Listen([&heard](int s) { heard.push_back(s); });
    EXPECT_FALSE(taken.Handles(SIGHUP));
    EXPECT_TRUE(taken.Handles(SIGTERM));
    EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
    ::raise(SIGHUP);
    RunEventsUntil(heard, 200);
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
}

}  // namespace
}  // namespace remont
