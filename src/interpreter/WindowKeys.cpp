// The keys of a structure file's window section.
#include "interpreter/WindowKeys.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QToolTip>
#include <array>

#include "controls/ControlPlacement.h"
#include "controls/LoadedThemes.h"
#include "controls/SkinnedWindow.h"
#include "controls/ThemeEngine.h"
#include "controls/WindowFrame.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/PropertySetter.h"
#include "interpreter/ScreenInterpreter.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

using Handler = void (*)(PropertyTarget& t, SkinnedWindow& w, const std::string& v);

// Both hint colours live in the one palette that all tooltips share. It is read, changed in a
// single role and written back, so hint_color and hint_font_color can come in either order without
// undoing each other.
void SetHintColor(QPalette::ColorRole role, const std::string& value) {
  QPalette p = QToolTip::palette();
  p.setColor(role, ToQColor(ParseColor(value)));
  QToolTip::setPalette(p);
}

// The icon set here is the application's, used by windows that have none of their own. It is
// replaced only after the file has been read and decoded, so either FileOpenError leaves the
// earlier icon in place.
void LoadIcon(const std::string& file) {
  const std::string path = ManualPath(file);
  std::string bytes;
  // An empty path counts as a failed open and is never passed to the reader. The message then
  // names the file as the value wrote it, since there is no resolved path to show.
  if (path.empty() || !ReadFileBytes(path, bytes))
    throw FileOpenError(messages::CannotOpenFile(path.empty() ? file : path));
  QPixmap pixmap;
  // No format is passed, so Qt recognises the picture by its content and the file's extension does
  // not matter.
  if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size())))
    throw FileOpenError(messages::NotAPicture(path));
  QApplication::setWindowIcon(QIcon(pixmap));
}

// The two fields act independently. When NewThemeFile gives no link, the frame and the
// interpreter's theme both stay as they are, yet a day skin named in the second field is still
// applied.
void ApplySkin(PropertyTarget& t, SkinnedWindow& w, const std::string& value) {
  ScreenInterpreter& s = t.Interpreter;
  if (ThemeLink* link = NewThemeFile(s, StarField(value, 1))) {
    w.Skin()->SetTheme(link);
    s.Theme()->SetThemeFile(*link);
  }
  // An empty second field keeps the present day skin, so a value may change the theme alone.
  const std::string object = StarField(value, 2);
  if (!object.empty()) w.SetDaySkin(object);
}

// One row per key. Apply is a plain function pointer, so a handler can capture nothing and must
// reach its data through the three arguments. Value may be left out of a row and is then Plain;
// rows whose value names an action say so.
struct WindowKey {
  const char* Key;
  Handler Apply;
  KeyValue Value = KeyValue::Plain;
};

// The size must follow the number of rows. One row too many does not compile; one too few leaves a
// last entry with a null Key, which SetWindowKey would compare with a string.
const std::array<WindowKey, 31> kWindowKeys{{
    {"caption", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.setWindowTitle(ToWide(v)); }},
    {"title",
     [](PropertyTarget&, SkinnedWindow&, const std::string& v) { QApplication::setApplicationDisplayName(ToWide(v)); }},
    {"but_help",
     [](PropertyTarget&, SkinnedWindow& w, const std::string& v) {
       // The key's presence turns the button on, whatever its value; the value is only the action
       // behind it.
       w.SetHelpButton(true);
       w.SetHelpAction(v);
     },
     KeyValue::Action},
    {"save_pos", [](PropertyTarget& t, SkinnedWindow&,
                    const std::string& v) { t.Interpreter.Settings().SetSavePosition(ParseBool(v, false)); }},
    {"min_width",
     [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { w.Skin()->SetMinWidth(t.Extent(v)); }},
    {"min_height",
     [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { w.Skin()->SetMinHeight(t.Extent(v)); }},
    {"dialog", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetDialogMode(ParseBool(v, false)); }},
    {"splash", [](PropertyTarget& t, SkinnedWindow&, const std::string& v) { t.Interpreter.Splash().Show(v); }},
    {"top", [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { SetTop(&w, t.Int(v)); }},
    {"left", [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { SetLeft(&w, t.Int(v)); }},
    {"width", [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { SetWidth(&w, t.Int(v)); }},
    {"height", [](PropertyTarget& t, SkinnedWindow& w, const std::string& v) { SetHeight(&w, t.Int(v)); }},
    {"action", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetLoadAction(v); }, KeyValue::Action},
    {"reg_dat",
     [](PropertyTarget& t, SkinnedWindow&, const std::string& v) { t.Interpreter.Settings().SetSettingsPath(v); }},
    {"visible", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.setVisible(ParseBool(v, true)); }},
    {"size", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetSizeable(ParseBool(v, true)); }},
    {"moving", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetMoving(ParseBool(v, false)); }},
    {"esc_close", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetEscClose(ParseBool(v, false)); }},
    {"splash_close_auto", [](PropertyTarget& t, SkinnedWindow&,
                             const std::string& v) { t.Interpreter.Splash().SetAutoClose(ParseBool(v, true)); }},
    {"hint_color",
     [](PropertyTarget&, SkinnedWindow&, const std::string& v) { SetHintColor(QPalette::ToolTipBase, v); }},
    {"hint_font_color",
     [](PropertyTarget&, SkinnedWindow&, const std::string& v) { SetHintColor(QPalette::ToolTipText, v); }},
    {"message_font",
     [](PropertyTarget&, SkinnedWindow& w, const std::string& v) {
       // The parse gets the window's present message font along with the value. It works on a
       // local copy, so a parse that throws leaves the window's font unchanged.
       FontSpec font = w.MessageFont();
       w.SetMessageFont(ParseFont(font, v));
     }},
    {"help_id", [](PropertyTarget& t, SkinnedWindow&, const std::string& v) { t.Interpreter.Settings().SetHelpId(v); }},
    {"effect", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetShowEffect(v); }},
    {"but_max", [](PropertyTarget&, SkinnedWindow& w,
                   const std::string& v) { w.AddStateButtons(StarField(v, 1), StarField(v, 2)); }},
    {"ico", [](PropertyTarget&, SkinnedWindow&, const std::string& v) { LoadIcon(v); }},
    {"skin", ApplySkin},
    // The loader reads it itself, as the page colour, before the form is made.
    {"color", [](PropertyTarget&, SkinnedWindow&, const std::string&) {}},
    {"night_skin", [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.SetNightSkin(v); }},
    {"hide_caption",
     [](PropertyTarget&, SkinnedWindow& w, const std::string& v) {
       // Only a true value acts. A false one leaves the border style as it was and does not bring
       // a caption back.
       if (ParseBool(v, true)) w.Skin()->SetBorderStyle(FrameBorderStyle::NoBorder);
     }},
    // Read by the search window alone: words in any form, ranked results with snippets.
    {"word_search",
     [](PropertyTarget&, SkinnedWindow& w, const std::string& v) { w.setProperty("wordSearch", ParseBool(v, false)); }},
}};

}  // namespace

// Built from the table that SetWindowKey searches, so the keys listed and the keys accepted cannot
// drift apart: a new key needs one new row.
std::vector<KeyValueRow> WindowKeyValues() {
  std::vector<KeyValueRow> values;
  values.reserve(kWindowKeys.size());
  for (const WindowKey& k : kWindowKeys) values.push_back({k.Key, k.Value});
  return values;
}

// True means that a row matched and its handler ran, even for "color", whose handler does nothing.
// False means an unknown key or a target that is no SkinnedWindow, a null one included. What a
// handler throws, such as LoadIcon's FileOpenError, passes through to the caller.
bool SetWindowKey(PropertyTarget& target, const std::string& key, const std::string& value) {
  auto* window = qobject_cast<SkinnedWindow*>(target.Control);
  if (!window) return false;
  for (const WindowKey& k : kWindowKeys) {
    // The match is exact and heeds case: "width" finds its row, while "Width" runs through the
    // whole table and ends in false.
    if (key == k.Key) {
      k.Apply(target, *window, value);
      return true;
    }
  }
  return false;
}

// The kinds that make no control: the window's own section, its shortcuts, and an
// object that is accepted and left out.
void AddWindowTypes(ObjectTypeTable& table) {
  ObjectType form = TypeRow("form", MakeKind::Window);
  form.SetKey = SetWindowKey;
  // The row carries the setter together with the list of keys it takes, and both rest on
  // kWindowKeys.
  form.SetKey.Values = WindowKeyValues();
  table.Add(form);
  table.Add(TypeRow("hot_key", MakeKind::HotKeys));
  table.Add(TypeRow("none", MakeKind::Nothing));
}

}  // namespace remont
