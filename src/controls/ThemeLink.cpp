#include "controls/ThemeLink.h"

#include <QStyle>
#include <QWidget>

#include "platform/QtText.h"
#include "support/FileSystem.h"

namespace remont {

std::optional<std::string> ReadThemeFromDisk(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return std::nullopt;
  return bytes;
}

ThemeLink::ThemeLink(QObject* owner, ThemeReader reader) : QObject(owner), Reader(std::move(reader)) {}

bool ThemeLink::SetThemeFile(const std::string& path) {
  File = path;
  std::optional<std::string> text = Reader ? Reader(path) : std::nullopt;
  if (!text) return false;
  Sheet = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
  return true;
}

namespace {

void Repolish(QWidget* widget) {
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
}

}  // namespace

void SetThemeObject(QWidget* control, const std::string& name) {
  // Every widget polished since the object was set has read it: each screen of a window
  // and each of its day and night skins sets it again, mostly to the same object.
  const QString wide = ToWide(name);
  if (control->property("themeObject") == wide) return;
  control->setProperty("themeObject", wide);
  // A style sheet reads dynamic properties when it polishes a widget. Rules may select
  // the parts of a control (a scroll box's client, a combo box's edit line) by the
  // control's object, and the parts were polished before the object was set.
  Repolish(control);
  for (QWidget* part : control->findChildren<QWidget*>()) Repolish(part);
  control->update();
}

std::string ThemeObjectOf(const QWidget* control) { return ToAnsi(control->property("themeObject").toString()); }

void SetObjectType(QWidget* widget, const std::string& word) {
  widget->setProperty(kObjectTypeProperty, ToWide(word));
  // Set before the first polish it costs nothing; a widget or part polished already has
  // read its rules without the property.
  if (widget->testAttribute(Qt::WA_WState_Polished)) Repolish(widget);
  for (QWidget* part : widget->findChildren<QWidget*>())
    if (part->testAttribute(Qt::WA_WState_Polished)) Repolish(part);
}

std::string ObjectTypeOf(const QWidget* widget) { return ToAnsi(widget->property(kObjectTypeProperty).toString()); }

}  // namespace remont
