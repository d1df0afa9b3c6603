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

// A style sheet reads dynamic properties when it polishes a widget. Set before the first
// polish a property costs nothing; a widget polished already has read its rules without
// it, and so have its parts (a scroll box's client, a combo box's edit line), which rules
// may select by the control's property. Polishing again under a sheet walks every
// ancestor: a widget not polished yet is left alone, or a deep chain costs the square of
// its depth.
void RepolishWhereRead(QWidget* widget) {
  if (widget->testAttribute(Qt::WA_WState_Polished)) Repolish(widget);
  for (QWidget* part : widget->findChildren<QWidget*>())
    if (part->testAttribute(Qt::WA_WState_Polished)) Repolish(part);
}

}  // namespace

void SetThemeObject(QWidget* control, const std::string& name) {
  // Every widget polished since the object was set has read it: each screen of a window
  // and each of its day and night skins sets it again, mostly to the same object.
  const QString wide = ToWide(name);
  if (control->property("themeObject") == wide) return;
  control->setProperty("themeObject", wide);
  RepolishWhereRead(control);
  control->update();
}

std::string ThemeObjectOf(const QWidget* control) { return ToAnsi(control->property("themeObject").toString()); }

void SetObjectType(QWidget* widget, const std::string& word) {
  widget->setProperty(kObjectTypeProperty, ToWide(word));
  RepolishWhereRead(widget);
}

std::string ObjectTypeOf(const QWidget* widget) { return ToAnsi(widget->property(kObjectTypeProperty).toString()); }

}  // namespace remont
