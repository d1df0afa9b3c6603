#include "shell/CompanionLink.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include "interpreter/InterpreterContext.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CompanionWindow.h"
#include "platform/ErrorBoundary.h"
#include "platform/LocalPeer.h"
#include "platform/QtText.h"
#include "platform/SingleInstanceLock.h"
#include "shell/MainWindow.h"
#include "shell/ShellTexts.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

void Send(QLocalSocket* socket, const CompanionMessage& message) {
  if (!socket) return;
  const std::string bytes = EncodeCompanionMessage(message);
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket->flush();
}

}  // namespace

CompanionLink::CompanionLink(MainWindow& mainWindow, InterpreterContext& context)
    : AllowedUser(OwnUserId()),
      HideSender(HideForeignWindow),
      ShowSender(ShowForeignWindowInFront),
      Main(mainWindow),
      Context(context) {
  connect(&Server, &QLocalServer::newConnection, this, &CompanionLink::Accept);
}

CompanionLink::~CompanionLink() {
  for (const auto& peer : Peers) Send(peer->Socket, {kCloseMessage, 0, 0, {}});
}

QString CompanionLink::DefaultSocketName() {
  return QDir(SingleInstanceLock::RuntimeFolder()).filePath(ToWide(shell::CompanionSocketName()));
}

// A copy that runs without the single-instance lock may be serving the socket; only one
// nobody answers on is left from a crash and taken over. Listening would not tell: with
// user-only access the socket is made aside and renamed over whatever has the name. The
// folder passes the lock folder's checks: in one another user made, that user could put
// his own socket in its place.
bool CompanionLink::Listen(const QString& socketName) {
  if (!UsableRuntimeFolder(QFileInfo(socketName).absolutePath())) return false;
  QLocalSocket probe;
  probe.connectToServer(socketName);
  if (probe.waitForConnected(1000)) return false;
  QLocalServer::removeServer(socketName);
  Server.setSocketOptions(QLocalServer::UserAccessOption);
  return Server.listen(socketName);
}

// The folder and the socket's mode already keep others out; the kernel's word on who
// connected holds even where they do not (a folder others may enter, a root caller).
void CompanionLink::Accept() {
  while (QLocalSocket* socket = Server.nextPendingConnection()) {
    std::erase_if(Peers, [](const std::unique_ptr<Peer>& peer) { return !peer->Socket; });
    if (PeerUserId(socket->socketDescriptor()) != AllowedUser || Peers.size() >= kMaxPeers) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setReadBufferSize(static_cast<qint64>(kHeldPerPeer));
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, &CompanionLink::ServePending);
    Peers.push_back(std::make_unique<Peer>(Peer{socket, {}}));
  }
  ServePending();
}

size_t CompanionLink::HeldBytes() const {
  size_t held = 0;
  for (const auto& peer : Peers)
    held += peer->Reader.Pending() + (peer->Socket ? static_cast<size_t>(peer->Socket->bytesAvailable()) : 0);
  return held;
}

// While a request is served (a print preview runs its own event loop) others wait in
// their sockets, as a viewer waits in its send call; they are served once it ends.
void CompanionLink::ServePending() {
  if (Busy) return;
  std::erase_if(Peers, [](const std::unique_ptr<Peer>& peer) { return !peer->Socket; });
  bool served = true;
  while (served) {
    served = false;
    for (size_t i = 0; i < Peers.size(); ++i) {  // by index: serving may accept more
      Peer& peer = *Peers[i];
      if (!peer.Socket) continue;
      const QByteArray bytes = peer.Socket->readAll();
      peer.Reader.Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      while (auto message = peer.Reader.Next()) {
        Serve(peer, *message);
        served = true;
        if (!peer.Socket) break;
      }
      if (peer.Reader.Broken() && peer.Socket) peer.Socket->abort();
    }
  }
}

// Only requests are served; after each the sender learns its send call has returned.
void CompanionLink::Serve(Peer& peer, const CompanionMessage& message) {
  if (message.Message != kCopyDataMessage) return;
  Busy = true;
  const int result =
      WMCopyData(message.WParam, message.Data, [&peer](const CompanionMessage& answer) { Send(peer.Socket, answer); });
  Send(peer.Socket, {kCopyDataMessage, 0, static_cast<uint64_t>(result), {}});
  Busy = false;
}

int CompanionLink::WMCopyData(uint64_t sender, std::string_view block,
                              const std::function<void(const CompanionMessage&)>& answer) {
  const auto request = ReadCompanionBlock(block);
  if (!request) return 0;
  switch (static_cast<CompanionCommand>(request->Command)) {
    case CompanionCommand::ShowPage:
      ShowPage(request->Name);
      answer({kCompanionAnswer, static_cast<uint64_t>(Main.winId()), 0, {}});
      break;
    case CompanionCommand::PrintPicture:
      PrintPicture(sender, request->Name);
      break;
    case CompanionCommand::ComeForward:
      ComeForward(request->Name);
      break;
    default:
      break;
  }
  return 0;
}

// The main window is not brought forward: the viewer has its handle to do that.
void CompanionLink::ShowPage(const std::string& name) { Main.OpenPage(name); }

void CompanionLink::ComeForward(const std::string& page) {
  if (!page.empty()) ShowPage(page);
  Main.BringForward();
}

// The answer that ends a request is waited for, so that the second copy ends once the
// window is in front.
namespace {

bool ConnectToRunningCopy(QLocalSocket& socket, const QString& socketName, std::chrono::milliseconds startingWait) {
  const auto until = std::chrono::steady_clock::now() + startingWait;
  for (;;) {
    socket.connectToServer(socketName);
    if (socket.waitForConnected(3000)) return true;
    const bool notYetListening =
        socket.error() == QLocalSocket::ServerNotFoundError || socket.error() == QLocalSocket::ConnectionRefusedError;
    if (!notYetListening || std::chrono::steady_clock::now() >= until) return false;
    QThread::msleep(50);
  }
}

}  // namespace

bool CompanionLink::AskRunningCopy(const std::string& page, const QString& socketName,
                                   std::chrono::milliseconds startingWait) {
  QLocalSocket socket;
  if (!ConnectToRunningCopy(socket, socketName, startingWait)) return false;
  const std::string frame = EncodeCompanionMessage(
      {kCopyDataMessage, 0, 0, MakeCompanionBlock(static_cast<uint16_t>(CompanionCommand::ComeForward), page)});
  socket.write(frame.data(), static_cast<qint64>(frame.size()));
  socket.flush();
  CompanionFrameReader reader;
  while (socket.waitForReadyRead(5000)) {
    const QByteArray bytes = socket.readAll();
    reader.Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    while (auto message = reader.Next())
      if (message->Message == kCopyDataMessage) return true;
    if (reader.Broken()) return false;
  }
  return false;
}

void CompanionLink::PrintPicture(uint64_t sender, const std::string& name) {
  if (sender) HideSender(sender);
  if (Context.Printing) RunGuarded(Context.Prompts, [&] { Context.Printing->PrintHtmlFile(&Main, name); });
  if (sender) ShowSender(sender);
}

}  // namespace remont
