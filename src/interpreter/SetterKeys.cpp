/*
 * Applies the values of keys that many control classes share: theme object, theme file, font with
 * its colour, and tied label. The combined theme setter sets the object first and the style sheet
 * after it. An empty field, or a file that gives no new theme, leaves that part of the control as
 * it was.
 */
#include "interpreter/SetterKeys.h"

#include "controls/Label.h"
#include "controls/LoadedThemes.h"
#include "controls/ScreenReaderNames.h"
#include "controls/ThemeLink.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/ScreenInterpreter.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "support/UserPrompts.h"

namespace remont {

void SetSkinObject(QWidget& control, const std::string& value) {
  std::string object = StarField(value, 1);
  if (!object.empty()) SetThemeObject(&control, object);
}

// Theme files are found as the window's are, beside the program or in the archive.
ThemeLink* NewThemeFile(ScreenInterpreter& interpreter, const std::string& file) {
  // An empty name or a false from LoadSkin ends here without a message; the one below is for a
  // load that leaves no style sheet.
  if (file.empty() || !interpreter.Skins().LoadSkin(FullPath(file))) return nullptr;
  ThemeLink* link = interpreter.Skins().FindSkin(file);
  if (link && !link->StyleSheet().isEmpty()) return link;
  interpreter.Context().Prompts.ShowMessage(messages::ThemeNotLoaded(FullPath(file)));
  return nullptr;
}

void SetSkinObjectAndFile(ScreenInterpreter& interpreter, QWidget& control, const std::string& value) {
  SetSkinObject(control, value);
  if (ThemeLink* link = NewThemeFile(interpreter, StarField(value, 2))) control.setStyleSheet(link->StyleSheet());
}

void SetControlFont(QWidget& control, QPalette::ColorRole role, const std::string& value) {
  FontSpec font{control.font(), control.palette().color(role)};
  const QColor before = font.Color;
  ParseFont(font, value);
  control.setFont(font.Font);
  // An unchanged colour writes no palette, so a role the control inherits goes on following its
  // parent.
  if (font.Color == before) return;
  QPalette palette = control.palette();
  palette.setColor(role, font.Color);
  control.setPalette(palette);
}

void LabelKey(PropertyTarget& t, QWidget& control, const std::string& label) {
  if (Label* named = t.Interpreter.Lookups().Get<Label>(label)) TieLabel(*named, control);
}

}  // namespace remont
