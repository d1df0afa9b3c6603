// Sends the running viewer one request as the wiring-diagram viewer would and prints the
// messages it answers with, one a line: "1690 WPARAM LPARAM".
//   remont-companion [--socket PATH] [--window XID] show NAME | print NAME | raw COMMAND NAME
// NAME is UTF-8 and sent in code page 1251. It ends when the viewer has served the
// request (for print, when the preview is closed): status 0, else 1; 2 for bad usage.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "companion/CompanionBlock.h"
#include "platform/LocalPeer.h"
#include "platform/SingleInstanceLock.h"
#include "shell/CompanionLink.h"
#include "support/CodePage.h"

namespace {

using remont::CompanionMessage;

struct Request {
  QString Socket = remont::CompanionLink::DefaultSocketName();
  uint64_t Window = 0;
  uint16_t Command = 0;
  std::string Name;
};

int Usage() {
  std::fprintf(stderr,
               "usage: remont-companion [--socket PATH] [--window XID] show NAME | print NAME |"
               " raw COMMAND NAME\n");
  return 2;
}

std::optional<Request> ParseArguments(int argc, char** argv) {
  Request request;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    if (std::strcmp(argv[i], "--socket") == 0)
      request.Socket = QString::fromLocal8Bit(argv[i + 1]);
    else if (std::strcmp(argv[i], "--window") == 0)
      request.Window = std::strtoull(argv[i + 1], nullptr, 0);
    else
      return std::nullopt;
  }
  const int rest = argc - i;
  const std::string verb = rest > 0 ? argv[i] : "";
  if (verb == "show" && rest == 2)
    request.Command = 0;
  else if (verb == "print" && rest == 2)
    request.Command = 1;
  else if (verb == "raw" && rest == 3)
    request.Command = static_cast<uint16_t>(std::strtoul(argv[i + 1], nullptr, 0));
  else
    return std::nullopt;
  auto name = remont::Utf8ToAnsi(argv[argc - 1]);
  if (!name) return std::nullopt;
  request.Name = *name;
  return request;
}

// Frames until the one that ends the send: a request frame coming back.
bool ReadAnswers(QLocalSocket& socket) {
  remont::CompanionFrameReader reader;
  while (socket.waitForReadyRead(-1)) {
    const QByteArray bytes = socket.readAll();
    reader.Append(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    while (auto message = reader.Next()) {
      if (message->Message == remont::kCopyDataMessage) return true;
      std::printf("%u %llu %llu\n", message->Message, static_cast<unsigned long long>(message->WParam),
                  static_cast<unsigned long long>(message->LParam));
      std::fflush(stdout);
    }
    if (reader.Broken()) return false;
  }
  return false;
}

// The page name must reach the viewer of this user and nobody else: the socket's folder
// passes the viewer's own checks, the socket is this user's, and so is the process that
// answers on it (the kernel's word, which holds even if the socket was swapped meanwhile).
bool OwnSocket(const QString& socketName) {
  if (!remont::UsableRuntimeFolder(QFileInfo(socketName).absolutePath(), false)) {
    std::fprintf(stderr, "remont-companion: %s is not a folder of this user's alone\n",
                 qPrintable(QFileInfo(socketName).absolutePath()));
    return false;
  }
  struct stat st {};
  if (::lstat(QFile::encodeName(socketName).constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid())
    return true;
  std::fprintf(stderr, "remont-companion: no viewer of this user's at %s\n", qPrintable(socketName));
  return false;
}

bool OwnPeer(const QLocalSocket& socket) {
  if (remont::PeerUserId(socket.socketDescriptor()) == remont::OwnUserId()) return true;
  std::fprintf(stderr, "remont-companion: another user answers at %s\n", qPrintable(socket.fullServerName()));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto request = ParseArguments(argc, argv);
  if (!request) return Usage();
  if (!OwnSocket(request->Socket)) return 1;
  QLocalSocket socket;
  socket.connectToServer(request->Socket);
  if (!socket.waitForConnected(5000)) {
    std::fprintf(stderr, "remont-companion: no viewer at %s\n", qPrintable(request->Socket));
    return 1;
  }
  if (!OwnPeer(socket)) return 1;
  const std::string frame = remont::EncodeCompanionMessage(
      {remont::kCopyDataMessage, request->Window, 0, remont::MakeCompanionBlock(request->Command, request->Name)});
  socket.write(frame.data(), static_cast<qint64>(frame.size()));
  socket.flush();
  if (ReadAnswers(socket)) return 0;
  std::fprintf(stderr, "remont-companion: the viewer closed the connection\n");
  return 1;
}
