#include "platform/DesktopServices.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cctype>

#include "platform/QtText.h"
#include "support/FileSystem.h"

namespace remont {
namespace {

// A scheme of two or more characters before ":"; one letter is a drive.
bool IsAddress(const std::string& name) {
  size_t colon = name.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  auto u = [](char c) { return static_cast<unsigned char>(c); };
  if (!std::isalpha(u(name[0]))) return false;
  for (size_t i = 1; i < colon; ++i)
    if (!std::isalnum(u(name[i])) && name[i] != '+' && name[i] != '-' && name[i] != '.') return false;
  return true;
}

// The execute bit alone says little: files from archives and Windows disks often carry it.
bool IsProgram(const QString& path) {
  QFileInfo info(path);
  if (!info.isFile() || !info.isExecutable()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray head = file.read(4);
  return head == "\x7f" "ELF" || head.startsWith("#!");
}

}  // namespace

ShellTarget ClassifyShellTarget(const std::string& fileName) {
  if (IsAddress(fileName)) return ShellTarget::Address;
  std::string native = ResolveNative(fileName);
  if (native.empty()) return ShellTarget::Missing;
  return IsProgram(QString::fromStdString(native)) ? ShellTarget::Program : ShellTarget::Document;
}

void DesktopServices::ShellOpen(const std::string& fileName, const std::string& parameters, const std::string&) {
  switch (ClassifyShellTarget(fileName)) {
    case ShellTarget::Address:
      QDesktopServices::openUrl(QUrl(ToWide(fileName)));
      break;
    case ShellTarget::Program: {
      QFileInfo program(QString::fromStdString(ResolveNative(fileName)));
      QProcess::startDetached(program.absoluteFilePath(), QProcess::splitCommand(ToWide(parameters)),
                              program.absolutePath());
      break;
    }
    case ShellTarget::Document:
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ResolveNative(fileName))));
      break;
    case ShellTarget::Missing: break;
  }
}

void DesktopServices::SetWallpaper(const std::string&, bool) {}

}  // namespace remont
