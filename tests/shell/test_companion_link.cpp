/*
 * Drives a CompanionLink over a real local socket, against a main window built from a five-entry
 * archive. Viewer plays the other program: it frames requests, then collects answers until the
 * frame that marks the request as served. FakePrinting and the link's hide and show hooks write to
 * one shared log, so the order of their effects can be compared. Client and server mostly share
 * this thread's event loop, so a test has to wait through QTest::qWaitFor or qWait; a blocking
 * wait would stop the link from serving.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include <QLocalSocket>
#include <QTest>

#include "controls/ContentsTree.h"
#include "interpreter/ScreenFixture.h"
#include "platform/LocalPeer.h"
#include "shell/CompanionLink.h"
#include "shell/MainWindow.h"
#include "support/Paths.h"
#include "views/PageBrowser.h"
#include "views/PageView.h"
#include "views/ViewServices.h"

namespace remont::test {
namespace {

// The viewer's side of the socket, in the test's own event loop.
class Viewer {
 public:
  explicit Viewer(const QString& socketName) { Socket.connectToServer(socketName); }
  // Flushing hands over what the system accepts at once; the rest stays in the socket's buffer and
  // goes out when the event loop runs.
  void SendBytes(const std::string& bytes) {
    Socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    Socket.flush();
  }
  void Send(uint64_t window, const std::string& block) {
    SendBytes(EncodeCompanionMessage({kCopyDataMessage, window, 0, block}));
  }
  // The send returns once the request was served; what came before it are answers.
  bool Returned() {
    // Each success uses up one return frame, so a test that sent three requests calls this three
    // times. False means five seconds passed without one.
    return QTest::qWaitFor([this] { return Read(); }, 5000);
  }
  // Looks through all answers gathered so far, older ones included. The result of Read is dropped,
  // so a return frame met here is used up and a later Returned will not see it.
  bool Receives(uint32_t number) {
    return QTest::qWaitFor(
        [&] {
          Read();
          for (const CompanionMessage& message : Answers)
            if (message.Message == number) return true;
          return false;
        },
        5000);
  }
  bool Disconnected() {
    return QTest::qWaitFor([this] { return Socket.state() == QLocalSocket::UnconnectedState; }, 5000);
  }
  // Grows over the viewer's whole life and is not cleared, so a test that expects an exact count
  // uses a fresh viewer or counts all its requests.
  std::vector<CompanionMessage> Answers;

 private:
  // Stops at the first return frame and leaves what follows in Reader. If an answer and two
  // returns arrive together, the first call stores the answer and gives true, and the second gives
  // true without new bytes.
  bool Read() {
    const QByteArray bytes = Socket.readAll();
    Reader.Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    while (auto message = Reader.Next()) {
      if (message->Message == kCopyDataMessage) return true;
      Answers.push_back(*message);
    }
    return false;
  }
  QLocalSocket Socket;
  // Lives as long as the socket because a frame may arrive in pieces, and its beginning has to
  // survive until a later read brings the rest.
  CompanionFrameReader Reader;
};

// Records the file to print instead of opening a preview. The callback runs inside PrintHtmlFile,
// so a test can spin a nested event loop while the link is still in the middle of its request, as
// a modal preview would.
class FakePrinting : public PrintService {
 public:
  explicit FakePrinting(std::vector<std::string>& log) : Log(log) {}
  void PreviewHtml(QWidget*, PageBrowser&) override {}
  void PrintHtml(PageBrowser&) override {}
  void PrintHtmlFile(QWidget*, const std::string& fileName) override {
    Log.push_back("print " + fileName);
    // Most tests leave the callback unset, and calling an empty std::function throws.
    if (WhilePreviewIsOpen) WhilePreviewIsOpen();
  }
  std::function<void()> WhilePreviewIsOpen;
  std::vector<std::string>& Log;
};

// Gives each test a fresh window, link and socket folder. The archive holds a viewing screen with
// a contents tree tied to a page view, and two pages to tell apart.
class CompanionLinkTest : public ScreenFixture {
 protected:
  void SetUp() override {
    Archive({{"struct_main.txt", "[frmMain]\ntype=form\ncaption=Меню\n"},
             {"struct_show.txt",
              "[frmShow]\ntype=form\n"
              "[tree]\ntype=tree\nload=contents.txt\naction=html_load*html_see*insert\n"
              "[html_see]\ntype=html\nlink_tree=tree\n"},
             {"contents.txt", "Глава;p1.htm\r\n\tСтраница;p2.htm\r\n"},
             {"p1.htm", "<html><head><title>Один</title></head><body>1</body></html>"},
             {"p2.htm", "<html><head><title>Два</title></head><body>2</body></html>"}});
    Pack.BaseDir = AppDir();  // the archive lies in the program folder
    Context.Printing = &Printing;
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Link = std::make_unique<CompanionLink>(*Main, Context);
    // The hooks are set before Listen, so no request can be served without them. The window
    // numbers the tests send, such as 77, are invented and are only logged.
    Link->HideSender = [this](uint64_t w) { Log.push_back("hide " + std::to_string(w)); };
    Link->ShowSender = [this](uint64_t w) { Log.push_back("show " + std::to_string(w)); };
    ASSERT_TRUE(Link->Listen(SocketDir.filePath("companion")));
  }
  void TearDown() override {
    // The link was built on the main window, so it goes first.
    Link.reset();
    Main.reset();
  }
  bool OnViewingScreen() const { return Main->CurrentPageIndex() == Main->ShowScreen->PageIndex(); }
  PageView& View() { return *Main->ShowScreen->Lookups().Get<PageView>("html_see"); }
  ContentsTree& Tree() { return *Main->ShowScreen->Lookups().Get<ContentsTree>("tree"); }

  QTemporaryDir SocketDir;
  std::vector<std::string> Log;
  // Keeps a reference to Log, which is therefore declared above it and outlives it.
  FakePrinting Printing{Log};
  std::unique_ptr<MainWindow> Main;
  std::unique_ptr<CompanionLink> Link;
};

// An absolute name inside the program folder is cut back by the loader to the entry.
TEST_F(CompanionLinkTest, ShowPageSwitchesToTheViewingScreenSelectsTheNodeAndAnswersWithOurWindow) {
  for (const std::string& name : {std::string("p2.htm"), AppDir() + "p2.htm"}) {
    SCOPED_TRACE(name);
    // Leaves the viewing screen again, so that the second name has to cause the switch itself and
    // cannot pass on the result of the first.
    Main->MainScreen->Activate();
    Viewer viewer(Link->SocketName());
    viewer.Send(5, MakeCompanionBlock(0, name));
    ASSERT_TRUE(viewer.Returned());
    EXPECT_TRUE(OnViewingScreen());
    EXPECT_EQ(StripAppDir(View().CurrentFile()), "p2.htm");
    EXPECT_EQ(Tree().SelectedPage(), "p2.htm");
    ASSERT_EQ(viewer.Answers.size(), 1u);
    EXPECT_EQ(viewer.Answers[0].Message, 1690u);
    EXPECT_EQ(viewer.Answers[0].WParam, static_cast<uint64_t>(Main->winId()));
    EXPECT_EQ(viewer.Answers[0].LParam, 0u);
  }
  EXPECT_TRUE(Prompts.Log.empty());
  EXPECT_TRUE(Log.empty());  // the viewer's window stays as it is
}

// The answer is the same 1690 as for a page that opened, so the viewer cannot tell from it whether
// the page was found; only the prompt on our side does.
TEST_F(CompanionLinkTest, AMissingPageGivesTheLoadersMessageAndTheAnswerStillComes) {
  Viewer viewer(Link->SocketName());
  viewer.Send(0, MakeCompanionBlock(0, "gone.htm"));
  ASSERT_TRUE(viewer.Returned());
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Text, PageNotFoundText("gone.htm"));
  ASSERT_EQ(viewer.Answers.size(), 1u);
  EXPECT_EQ(viewer.Answers[0].Message, 1690u);
}

TEST_F(CompanionLinkTest, OtherCommandsAndShortBlocksDoNothingAndTheNextRequestIsServed) {
  Viewer viewer(Link->SocketName());
  // Two command numbers other than 0 and 1, each with a page that exists, then a block of 15 bytes
  // and an empty one. All four still get their return frame, or the sender would hang.
  const std::string blocks[] = {MakeCompanionBlock(2, "p2.htm"), MakeCompanionBlock(0xFFFF, "p2.htm"),
                                std::string(15, '\0'), std::string()};
  for (const std::string& block : blocks) {
    viewer.Send(5, block);
    ASSERT_TRUE(viewer.Returned());
  }
  // A well-formed block for an existing page, but under a message number that is not a request. No
  // return frame is awaited for it.
  viewer.SendBytes(EncodeCompanionMessage({kCompanionAnswer, 1, 2, MakeCompanionBlock(0, "p2.htm")}));
  EXPECT_FALSE(OnViewingScreen());
  EXPECT_TRUE(viewer.Answers.empty());
  EXPECT_TRUE(Prompts.Log.empty());
  EXPECT_TRUE(Log.empty());
  viewer.Send(5, MakeCompanionBlock(0, "p1.htm"));
  ASSERT_TRUE(viewer.Returned());
  EXPECT_TRUE(OnViewingScreen());
  // The stream keeps its order, so an answer to any of the earlier frames would have been counted
  // here too.
  EXPECT_EQ(viewer.Answers.size(), 1u);
}

TEST_F(CompanionLinkTest, PrintHidesTheSenderPrintsThePictureShowsTheSenderAndDoesNotAnswer) {
  // 3 bytes of drive, 267 letters and 4 of extension make 274, the longest name read whole. The
  // third case sends 278 bytes and expects the last four to be dropped.
  const std::string name274 = "Z:\\" + std::string(267, 'p') + ".bmp";
  ASSERT_EQ(name274.size(), 274u);
  struct Case {
    const char* name;
    std::string sent;
    std::string printed;
  } cases[] = {
      {"a name", "Z:\\pics\\a.bmp", "Z:\\pics\\a.bmp"},
      {"274 bytes are read whole", name274, name274},
      {"a longer name is cut", name274 + "more", name274},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log.clear();
    Viewer viewer(Link->SocketName());
    viewer.Send(77, MakeCompanionBlock(1, c.sent));
    ASSERT_TRUE(viewer.Returned());
    // Comparing the whole list checks the order as well: hidden before printing, shown only after
    // it has returned.
    EXPECT_EQ(Log, (std::vector<std::string>{"hide 77", "print " + c.printed, "show 77"}));
    EXPECT_TRUE(viewer.Answers.empty());
  }
  EXPECT_FALSE(OnViewingScreen());
}

TEST_F(CompanionLinkTest, ARequestWaitsWhileThePreviewOfAnotherIsOpen) {
  Viewer printer(Link->SocketName());
  Viewer shower(Link->SocketName());
  // Starts as true so that the test fails if the callback never runs.
  bool shownDuringPreview = true;
  Printing.WhilePreviewIsOpen = [&] {
    shower.Send(0, MakeCompanionBlock(0, "p1.htm"));
    QTest::qWait(200);  // the preview's own event loop
    shownDuringPreview = OnViewingScreen();
  };
  printer.Send(9, MakeCompanionBlock(1, "a.bmp"));
  // The first request returns only after its preview callback ends; the second, sent from within
  // that callback, is served after that.
  ASSERT_TRUE(printer.Returned());
  EXPECT_FALSE(shownDuringPreview);
  ASSERT_TRUE(shower.Returned());
  EXPECT_TRUE(OnViewingScreen());
  EXPECT_EQ(shower.Answers.size(), 1u);
}

// A name that climbs out of the manual is not found, however many folders it climbs.
TEST_F(CompanionLinkTest, APageNameThatLeavesTheManualIsNotFound) {
  std::string climb;
  // 32 steps up with backslashes; the other name is absolute with forward slashes, so both
  // separators are tried.
  for (int i = 0; i < 32; ++i) climb += "..\\";
  for (const std::string& name : {climb + "etc\\passwd", std::string("Z:/etc/passwd")}) {
    SCOPED_TRACE(name);
    Prompts.Log.clear();
    Viewer viewer(Link->SocketName());
    viewer.Send(0, MakeCompanionBlock(0, name));
    ASSERT_TRUE(viewer.Returned());
    ASSERT_EQ(Prompts.Log.size(), 1u);
    EXPECT_EQ(Prompts.Log[0].Text, PageNotFoundText(name));
    EXPECT_EQ(View().CurrentFile().find("passwd"), std::string::npos);
  }
}

// What viewers send while a request is being served waits: a few frames each are held,
// the rest stays with the system and the senders, and nothing is lost.
TEST_F(CompanionLinkTest, WhileARequestIsServedOnlyAFewFramesOfEachViewerAreHeld) {
  constexpr int kFrames = 60;  // 3.6 MB each
  // Command 2 changes nothing but is still returned, so each frame costs only memory and can be
  // counted afterwards.
  const std::string frame =
      EncodeCompanionMessage({kCopyDataMessage, 0, 0, MakeCompanionBlock(2, std::string(60000, 'a'))});
  std::vector<std::unique_ptr<Viewer>> flooders;
  for (int i = 0; i < 3; ++i) flooders.push_back(std::make_unique<Viewer>(Link->SocketName()));
  size_t held = 0;
  Printing.WhilePreviewIsOpen = [&] {
    for (auto& flooder : flooders)
      for (int i = 0; i < kFrames; ++i) flooder->SendBytes(frame);
    QTest::qWait(500);  // the preview's own event loop, long enough to take in everything
    // Has to be read inside the callback: once the print request ends, the link works off what it
    // holds.
    held = Link->HeldBytes();
  };
  Viewer printer(Link->SocketName());
  printer.Send(9, MakeCompanionBlock(1, "a.bmp"));
  ASSERT_TRUE(printer.Returned());
  EXPECT_GT(held, 0u);
  // Three flooders send 10.8 MB together; the bound allows twice kHeldPerPeer for each of them, so
  // six times that constant in all.
  EXPECT_LE(held, flooders.size() * 2 * CompanionLink::kHeldPerPeer);
  // 180 return frames, one for each frame sent, show that holding back did not lose any.
  for (auto& flooder : flooders)
    for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(flooder->Returned()) << i;
}

TEST_F(CompanionLinkTest, AViewerPastTheConnectionsHeldAtOnceIsClosed) {
  std::vector<std::unique_ptr<Viewer>> viewers;
  for (size_t i = 0; i < CompanionLink::kMaxPeers; ++i) {
    viewers.push_back(std::make_unique<Viewer>(Link->SocketName()));
    // A full round trip proves that the link has taken this connection in. Connecting alone proves
    // less, as the system can queue a connection before the server accepts it.
    viewers.back()->Send(0, MakeCompanionBlock(2, ""));
    ASSERT_TRUE(viewers.back()->Returned());
  }
  Viewer extra(Link->SocketName());
  EXPECT_TRUE(extra.Disconnected());
  viewers.pop_back();
  QTest::qWait(200);  // the server sees the closed one go
  Viewer next(Link->SocketName());
  next.Send(0, MakeCompanionBlock(0, "p1.htm"));
  EXPECT_TRUE(next.Returned());
}

// The socket's folder passes the lock's checks: a fallback folder another user could
// enter, or a link in its place, gets no socket.
TEST_F(CompanionLinkTest, NoSocketInAFallbackFolderOthersMayEnter) {
  const QByteArray tmp = qgetenv("TMPDIR");
  QTemporaryDir temp;
  // Moves the temporary folder, so that the per-user fallback folder named below lies inside a
  // directory this test owns.
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const QString folder = QDir(temp.path()).filePath("remont-" + QString::number(::geteuid()));
  const QString socket = QDir(folder).filePath("remont-companion");
  CompanionLink other(*Main, Context);
  ASSERT_TRUE(QDir().mkpath(folder));
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"mode 0777", [&] { ::chmod(QFile::encodeName(folder).constData(), 0777); }},
      {"mode 0750", [&] { ::chmod(QFile::encodeName(folder).constData(), 0750); }},
      {"a link to a folder of the user's",
       [&] {
         // The real folder has to go first, since a link cannot be made over an existing name.
         QDir(folder).removeRecursively();
         QFile::link(SocketDir.path(), folder);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    EXPECT_FALSE(other.Listen(socket));
    // This follows a link, so in the last case it also shows that nothing was created in the
    // folder the link points to.
    EXPECT_FALSE(QFileInfo::exists(socket));
  }
  // Removes the link itself and not its target, so the next Listen finds no folder there.
  QFile::remove(folder);
  EXPECT_TRUE(other.Listen(socket));  // made anew, the user's own
  if (::geteuid() == 0) {             // only the superuser can give a folder to another user
    CompanionLink third(*Main, Context);
    const QString own = QDir(temp.path()).filePath("remont-" + QString::number(::geteuid()));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
    EXPECT_FALSE(third.Listen(QDir(own).filePath("other-socket")));
  }
  // A null value means the variable was not set at all, which differs from set but empty.
  if (tmp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmp);
}

TEST_F(CompanionLinkTest, AnotherUserAndABrokenFrameAreCutOff) {
  {
    // The test cannot connect as somebody else, so it shifts the user the link expects by one and
    // its own connection becomes the foreign one.
    Link->AllowedUser = OwnUserId() + 1;
    Viewer stranger(Link->SocketName());
    stranger.Send(0, MakeCompanionBlock(0, "p1.htm"));
    EXPECT_TRUE(stranger.Disconnected());
    Link->AllowedUser = OwnUserId();
  }
  Viewer broken(Link->SocketName());
  CompanionMessage huge{kCopyDataMessage, 0, 0, std::string(kCompanionDataMax + 1, 'x')};
  // The data is one byte over the limit, but only the head and 100 bytes are sent. The connection
  // must therefore be closed without waiting for the rest of the frame.
  broken.SendBytes(EncodeCompanionMessage(huge).substr(0, kCompanionFrameHead + 100));
  EXPECT_TRUE(broken.Disconnected());
  EXPECT_FALSE(OnViewingScreen());
  // Cutting those two off must leave the link able to serve the next viewer.
  Viewer viewer(Link->SocketName());
  viewer.Send(0, MakeCompanionBlock(0, "p1.htm"));
  ASSERT_TRUE(viewer.Returned());
  EXPECT_TRUE(OnViewingScreen());
}

// A second start asks from its own process; here from a thread, as the link is served by
// this one's event loop. The window comes forward from behind another and, minimized,
// is shown again; a page named is opened, none leaves the screen as it was.
TEST_F(CompanionLinkTest, ASecondStartBringsTheWindowForwardWithThePageItNames) {
  struct Case {
    const char* Name;
    std::string Page;
    bool Minimized;
    bool ViewingScreen;
    const char* Shown;
  };
  const Case cases[] = {
      {"no page, behind another window", "", false, false, ""},
      {"no page, minimized", "", true, false, ""},
      {"a page", "p2.htm", false, true, "p2.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Main->MainScreen->Activate();
    Main->show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    if (c.Minimized) Main->showMinimized();
    auto asked =
        std::async(std::launch::async, [&] { return CompanionLink::AskRunningCopy(c.Page, Link->SocketName()); });
    // Polls the future while the event loop runs. Calling get straight away would block this
    // thread, which has to serve the very request the other one is waiting on.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(asked.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    EXPECT_FALSE(Main->isMinimized());
    EXPECT_EQ(OnViewingScreen(), c.ViewingScreen);
    if (c.ViewingScreen) {
      EXPECT_EQ(StripAppDir(View().CurrentFile()), c.Shown);
    }
  }
  EXPECT_TRUE(Prompts.Log.empty());
  // With no socket under that name the call reports false.
  EXPECT_FALSE(CompanionLink::AskRunningCopy("", SocketDir.filePath("nobody")));
}

// The running copy holds the lock from its first moment but listens only once its first
// screen is up; a second start in between is heard when the socket comes.
TEST_F(CompanionLinkTest, ASecondStartWaitsForACopyStillStarting) {
  const QString later = SocketDir.filePath("starting");
  auto asked = std::async(std::launch::async,
                          [&] { return CompanionLink::AskRunningCopy("p2.htm", later, std::chrono::seconds(5)); });
  // Lets the asking thread meet the missing socket first, so that its success depends on trying
  // again within its five seconds.
  QTest::qWait(300);
  CompanionLink starting(*Main, Context);
  ASSERT_TRUE(starting.Listen(later));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
  EXPECT_TRUE(asked.get());
  EXPECT_TRUE(OnViewingScreen());
  EXPECT_EQ(StripAppDir(View().CurrentFile()), "p2.htm");
}

TEST_F(CompanionLinkTest, ConnectedViewersAreAskedToCloseWhenTheLinkEnds) {
  // The round trip makes sure the link knows this viewer before it is destroyed; otherwise there
  // might be nobody to send the close message to.
  Viewer viewer(Link->SocketName());
  viewer.Send(0, MakeCompanionBlock(2, ""));
  ASSERT_TRUE(viewer.Returned());
  Link.reset();
  EXPECT_TRUE(viewer.Receives(kCloseMessage));
}

TEST_F(CompanionLinkTest, ASocketLeftByACrashIsTakenOverOneInUseIsNot) {
  CompanionLink second(*Main, Context);
  EXPECT_FALSE(second.Listen(Link->SocketName()));
  // The failed attempt must not have removed or replaced the first link's socket file, so that
  // link still has to answer.
  Viewer viewer(Link->SocketName());
  viewer.Send(0, MakeCompanionBlock(0, "p1.htm"));
  ASSERT_TRUE(viewer.Returned());

  // A socket file nobody listens on any more, as a crash leaves it.
  const QByteArray stale = QFile::encodeName(SocketDir.filePath("stale"));
  // Binding creates the file and closing the descriptor leaves it behind. As listen is not called,
  // a connection to it is refused.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroed because the copy below brings no terminator; the path ends at the first zero byte after
  // it.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, stale.constData(), static_cast<size_t>(stale.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  EXPECT_TRUE(second.Listen(QString::fromLocal8Bit(stale)));
}

}  // namespace
}  // namespace remont::test
