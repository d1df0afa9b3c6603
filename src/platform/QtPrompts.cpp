#include "platform/QtPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

#include "platform/PassingNote.h"
#include "platform/QtText.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

QString BoxTitle() { return QApplication::applicationDisplayName(); }
QString ErrorBoxTitle() { return QString::fromUtf8("Ошибка"); }

// Qt gives an empty name for a cancelled dialog; a file without a logical path comes back empty
// too, so callers see both alike.
std::string ChosenFile(const QString& native) {
  if (native.isEmpty()) return {};
  return LogicalPath(native.toStdString()).value_or("");
}

// part shortened to at most longest characters: its middle gives way to an ellipsis.
QString Elided(QStringView part, qsizetype longest) {
  if (part.size() <= longest) return part.toString();
  const qsizetype keep = (longest - 1) / 2;
  return part.left(keep).toString() + QChar(0x2026) + part.right(keep).toString();
}

QString ElideWords(QStringView line) {
  QString out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= line.size(); ++i) {
    if (i < line.size() && !line[i].isSpace()) continue;
    out += Elided(line.mid(start, i - start), kLongestShownWord);
    if (i < line.size()) out += line[i];
    start = i + 1;
  }
  return out;
}

}  // namespace

QString ReadableText(const QString& text) {
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = Elided(ElideWords(line), kLongestShownLine);
  return lines.join('\n');
}

QString DialogFilter(const std::string& filter) {
  QString text = ToWide(filter);
  if (text.isEmpty()) return {};
  // "caption|pattern|caption|pattern" pairs become "caption (pattern);;..."
  QStringList parts = text.split('|');
  // A bare pattern such as "*.jpg" has no caption and is passed on unchanged.
  if (parts.size() < 2) return text;
  QStringList entries;
  // "Pictures|*.jpg;*.jpeg" becomes "Pictures (*.jpg *.jpeg)", since Qt separates patterns by
  // spaces; a last caption without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return entries.join(";;");
}

QString SkipRepeatsText() { return QString::fromUtf8("Больше не показывать это сообщение"); }

bool QtPrompts::PresentMessage(const std::string& text, bool offerSkip) {
  return Present(QMessageBox::Information, BoxTitle(), ToWide(text), QMessageBox::Ok, offerSkip);
}

bool QtPrompts::PresentError(const std::string& title, const std::string& text, bool offerSkip) {
  // The heading (a structure file's name) stands above the message, as error boxes show it.
  QString body = title.empty() ? ToWide(text) : ToWide(title) + "\n" + ToWide(text);
  return Present(QMessageBox::Critical, ErrorBoxTitle(), body, QMessageBox::Yes, offerSkip);
}

bool QtPrompts::Present(QMessageBox::Icon icon, const QString& title, const QString& body,
                        QMessageBox::StandardButton button, bool offerSkip) {
  const QString shown = ReadableText(body);
  if (shown != body) std::fprintf(stderr, "remont: %s\n", body.toLocal8Bit().constData());
  QMessageBox box(icon, title, shown, button, Parent);
  if (offerSkip) box.setCheckBox(new QCheckBox(SkipRepeatsText(), &box));
  box.exec();
  return box.checkBox() && box.checkBox()->isChecked();
}

// Where the user looks: the active window, else the one boxes are centred on.
void QtPrompts::ShowNote(const std::string& text) {
  QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : Parent.data();
  if (window && window->window()->isVisible()) ShowPassingNote(*window->window(), ToWide(text), kNoteMilliseconds);
}

std::string QtPrompts::AskOpenFile(const std::string& filter) {
  return ChosenFile(QFileDialog::getOpenFileName(Parent, {}, {}, DialogFilter(filter)));
}

std::string QtPrompts::AskSaveFile(const std::string& filter, const std::string& proposedName) {
  std::string native = NativePath(proposedName);
  // A proposed name that has no native path is still offered, as plain text.
  QString start = native.empty() ? ToWide(proposedName) : QString::fromStdString(native);
  return ChosenFile(QFileDialog::getSaveFileName(Parent, {}, start, DialogFilter(filter)));
}

bool QtPrompts::AskPrint(PrintRequest& request) {
  QPrinter printer;
  QPrintDialog dialog(&printer, Parent);
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, request.PageRangeAllowed);
  dialog.setOptions(options);
  dialog.setMinMax(request.MinPage, request.MaxPage);
  dialog.setFromTo(request.FromPage, request.ToPage);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Any choice but a page range, such as a selection, counts as all pages.
  request.AllPages = dialog.printRange() != QAbstractPrintDialog::PageRange;
  // QPrinter gives 0 when no range was set; the request then keeps the page it came with.
  request.FromPage = printer.fromPage() > 0 ? printer.fromPage() : request.FromPage;
  request.ToPage = printer.toPage() > 0 ? printer.toPage() : request.ToPage;
  request.PrinterName = ToAnsi(printer.printerName());
  return true;
}

std::optional<int> QtPrompts::AskPageNumber(int value, int maximum) {
  if (!PageNumberDialog) return std::nullopt;
  return PageNumberDialog(Parent, value, maximum);
}

}  // namespace remont
