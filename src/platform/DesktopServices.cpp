/*
 * Opens files, programs and addresses through the desktop, and sets its wallpaper. ShellOpen first
 * sorts the name into one of four targets and then acts on that. SetWallpaper stores the settings
 * and then hands the native path to ApplyWallpaper, if one is set. SetDesktopWallpaper tries the
 * desktop portal first and falls back to GNOME's settings.
 */
#include "platform/DesktopServices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cctype>

#include "platform/QtText.h"
#include "platform/SettingsStore.h"
#include "support/FileSystem.h"

namespace remont {
namespace {

// A scheme of two or more characters before ":"; one letter is a drive.
bool IsAddress(const std::string& name) {
  size_t colon = name.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  // The character functions are undefined for negative values, which a plain char above 127 can
  // have.
  auto u = [](char c) { return static_cast<unsigned char>(c); };
  if (!std::isalpha(u(name[0]))) return false;
  for (size_t i = 1; i < colon; ++i)
    if (!std::isalnum(u(name[i])) && name[i] != '+' && name[i] != '-' && name[i] != '.') return false;
  return true;
}

// The execute bit alone says little: files from archives and Windows disks often carry it.
bool IsProgram(const QString& path) {
  // A file counts as a program only if it has the execute bit and also starts with the ELF mark or
  // "#!". One that can't be read is not a program and so ends up as a document.
  QFileInfo info(path);
  if (!info.isFile() || !info.isExecutable()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray head = file.read(4);
  // The literal is split because "\x7fELF" in one piece would take the E as another hex digit.
  return head ==
             "\x7f"
             "ELF" ||
         head.startsWith("#!");
}

// The portal answers at once with a request; what the user or the desktop then makes of
// it is not waited for.
bool PortalWallpaper(const QUrl& uri) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call =
      QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                     "org.freedesktop.portal.Wallpaper", "SetWallpaperURI");
  const QVariantMap options{{"show-preview", false}, {"set-on", QString("background")}};
  call << QString() << uri.toString() << options;
  constexpr int kTimeoutMs = 3000;
  // This blocks the caller for up to three seconds. An error reply or a timeout gives false, which
  // sends SetDesktopWallpaper to the GNOME settings.
  return bus.call(call, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// Both commands run detached and their outcome isn't checked, so a desktop without gsettings
// simply keeps its picture.
void GnomeWallpaper(const QUrl& uri, bool tile) {
  const QString schema = "org.gnome.desktop.background";
  QProcess::startDetached("gsettings", {"set", schema, "picture-uri", uri.toString()});
  QProcess::startDetached("gsettings", {"set", schema, "picture-options", tile ? "wallpaper" : "centered"});
}

}  // namespace

void SetDesktopWallpaper(const QString& nativeFile, bool tile) {
  const QUrl uri = QUrl::fromLocalFile(nativeFile);
  if (!PortalWallpaper(uri)) GnomeWallpaper(uri, tile);
}

// The address test comes first, so an address is never looked up as a file.
ShellTarget ClassifyShellTarget(const std::string& fileName) {
  if (IsAddress(fileName)) return ShellTarget::Address;
  std::string native = ResolveNative(fileName);
  if (native.empty()) return ShellTarget::Missing;
  return IsProgram(QString::fromStdString(native)) ? ShellTarget::Program : ShellTarget::Document;
}

// Parameters reach programs only, and the third argument, the verb, is ignored. A missing target
// does nothing and reports nothing.
void DesktopServices::ShellOpen(const std::string& fileName, const std::string& parameters, const std::string&) {
  switch (ClassifyShellTarget(fileName)) {
    case ShellTarget::Address:
      QDesktopServices::openUrl(QUrl(ToWide(fileName)));
      break;
    case ShellTarget::Program: {
      QFileInfo program(QString::fromStdString(ResolveNative(fileName)));
      // No shell is involved: splitCommand keeps quoted text together, so -a "b c" becomes two
      // arguments. The program starts in its own folder, not in ours.
      QProcess::startDetached(program.absoluteFilePath(), QProcess::splitCommand(ToWide(parameters)),
                              program.absolutePath());
      break;
    }
    case ShellTarget::Document:
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ResolveNative(fileName))));
      break;
    case ShellTarget::Missing:
      break;
  }
}

// The values are stored whether or not the desktop then takes the picture.
void DesktopServices::SetWallpaper(const std::string& bitmapFile, bool tile) {
  // Settings and ApplyWallpaper are each optional, and lacking one doesn't stop the other's step.
  if (Settings)
    Settings->Apply("Control Panel\\Desktop", {{"Wallpaper", bitmapFile}, {"TileWallpaper", tile ? "1" : "0"}});
  const std::string native = NativePath(bitmapFile);
  if (!native.empty() && ApplyWallpaper) ApplyWallpaper(QString::fromStdString(native), tile);
}

}  // namespace remont
