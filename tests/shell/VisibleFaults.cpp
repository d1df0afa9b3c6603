/*
 * Looks through the visible windows for faults a user would see: text that needs more room than
 * its control has, windows reaching past the work area, selected items whose text hardly stands
 * out, and keyboard focus that leaves no mark. The checks return "" when nothing is wrong, else
 * lines that name the control by its path. Room for text is worked out from font metrics and the
 * style, while contrast and focus are judged from pixels grabbed off the screen, so the windows
 * must already be painted there. The focus check also moves the focus and runs the event loop; the
 * others only read.
 */
#include "VisibleFaults.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "controls/Button.h"
#include "controls/Label.h"
#include "platform/QtColor.h"

namespace remont::test {
namespace {

constexpr double kReadableContrast = 4.5;
// Colours closer than this to the background are its edge or shading, not text.
constexpr int kChannelTolerance = 16;
// Anti-aliased strokes fade into the background: the text's colour is that of the most
// contrasting tenth of the pixels that differ from it.
constexpr double kTextCoreShare = 0.1;
// With fewer stroke pixels than this a picture counts as holding no text, and its contrast is not
// judged.
constexpr int kFewestTextPixels = 10;

// Climbs from the control to its window, putting each name in front, as in "Form/Panel/ok". It
// stops at the window because a dialog can itself have a parent widget.
QString PathOf(const QWidget* control) {
  QString path;
  for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    path = path.isEmpty() ? name : name + "/" + path;
  }
  return path;
}

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::ToolTip) windows.push_back(w);
  return windows;
}

// findChildren also reaches into child dialogs, which are top-level windows of their own;
// comparing window() keeps their controls from being listed twice. Controls of zero size have
// nothing to measure or grab.
std::vector<QWidget*> ShownControls() {
  std::vector<QWidget*> controls;
  for (QWidget* window : ShownWindows())
    for (QWidget* c : window->findChildren<QWidget*>())
      if (c->isVisible() && c->window() == window && c->width() > 0 && c->height() > 0) controls.push_back(c);
  return controls;
}

// A doubled ampersand is parked as character 1 while the single ones are removed, then put back as
// one: "Save && E&xit" becomes "Save & Exit".
QString WithoutMnemonics(QString text) {
  text.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), "&");
  return text;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : WithoutMnemonics(text).split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Line spacing is counted between lines only: a text with two line breaks needs two spacings and
// one font height.
int TextHeight(const QFontMetrics& metrics, const QString& text) {
  return metrics.lineSpacing() * static_cast<int>(text.count('\n')) + metrics.height();
}

// Elided on purpose: the shown text ends its part with "…" and the tooltip holds it whole.
bool ElidedWithWholeTip(const QWidget* control, const QString& text) {
  // For "Long na…" the tooltip must contain "Long na" and have at least the 8 characters of the
  // shown text.
  const qsizetype dots = text.indexOf(QChar(0x2026));
  return dots >= 0 && !control->toolTip().isEmpty() && control->toolTip().contains(text.left(dots).trimmed()) &&
         control->toolTip().size() > text.size() - 1;
}

// A text with the size it needs and the size it has. A needed width of 0 means that only the
// height is judged.
struct Room {
  QString Text;
  QSize Needed;
  QSize Given;
};

std::optional<Room> PushButtonRoom(const QPushButton* b) {
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  option.icon = b->icon();
  option.iconSize = b->iconSize();
  if (b->isFlat()) option.features |= QStyleOptionButton::Flat;
  QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
  // The icon and a gap of 4 pixels come off the left: a 16-pixel icon leaves the text 20 pixels
  // less.
  if (!b->icon().isNull()) room.setLeft(room.left() + b->iconSize().width() + 4);
  const auto* own = qobject_cast<const Button*>(b);
  // Wrapped text is laid out within the room's width, so what it lacks shows up mainly as height.
  if (own && own->WordWrap()) {
    const QRect wrapped =
        b->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::TextShowMnemonic, WithoutMnemonics(b->text()));
    return Room{b->text(), wrapped.size(), room.size()};
  }
  return Room{
      b->text(), {TextWidth(b->fontMetrics(), b->text()), TextHeight(b->fontMetrics(), b->text())}, room.size()};
}

std::optional<Room> LabelRoom(const QLabel* l) {
  // Text that would be drawn as rich is passed over, since plain font metrics would measure its
  // tags as well.
  if (l->text().isEmpty() || (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text()))) return {};
  // An unset indent is negative and counts as 0: margin 4 with indent -1 takes 8 pixels, with
  // indent 6 it takes 14.
  const int margin = 2 * l->margin() + std::max(l->indent(), 0);
  const QRect room = l->contentsRect().adjusted(0, 0, -margin, -margin);
  // heightForWidth takes the label's full width and gives a full height, so it is compared with
  // the whole label and not with the reduced room.
  if (l->wordWrap()) return Room{l->text(), {0, l->heightForWidth(l->width())}, {0, l->height()}};
  const auto* own = qobject_cast<const Label*>(l);
  // What the label shows can differ from its text; the shown form is measured and handed on, so
  // that UnfitTexts looks for the "…" in it.
  const QString shown = own ? own->ShownText() : l->text();
  return Room{shown, {TextWidth(l->fontMetrics(), shown), TextHeight(l->fontMetrics(), shown)}, room.size()};
}

std::optional<Room> ComboRoom(const QComboBox* c) {
  if (c->currentText().isEmpty()) return {};
  QStyleOptionComboBox option;
  option.initFrom(c);
  option.editable = c->isEditable();
  option.frame = c->hasFrame();
  option.currentText = c->currentText();
  const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
  return Room{
      c->currentText(), {TextWidth(c->fontMetrics(), c->currentText()), c->fontMetrics().height()}, room.size()};
}

// The style's own measure: the room these need around their text is theirs to say.
std::optional<Room> HintRoom(const QAbstractButton* b) {
  if (b->text().isEmpty()) return {};
  return Room{b->text(), b->sizeHint(), b->size()};
}

// Picks the measure by the control's type. An empty result means there is nothing to judge: no
// text, an icon alone, or a type not handled here.
std::optional<Room> RoomOf(const QWidget* c) {
  if (const auto* b = qobject_cast<const QPushButton*>(c))
    return b->text().isEmpty() ? std::nullopt : PushButtonRoom(b);
  if (const auto* t = qobject_cast<const QToolButton*>(c)) {
    if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
    return HintRoom(t);
  }
  if (qobject_cast<const QRadioButton*>(c) || qobject_cast<const QCheckBox*>(c))
    return HintRoom(static_cast<const QAbstractButton*>(c));
  if (const auto* l = qobject_cast<const QLabel*>(c)) return LabelRoom(l);
  if (const auto* combo = qobject_cast<const QComboBox*>(c)) return ComboRoom(combo);
  return {};
}

std::string SizeText(QSize s) { return std::to_string(s.width()) + "×" + std::to_string(s.height()); }

std::string UnfitHeaderSections(const QHeaderView* header) {
  std::string text;
  if (!header->model()) return text;
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int i = 0; i < header->count(); ++i) {
    if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
    const QString caption = header->model()->headerData(i, header->orientation()).toString();
    if (caption.isEmpty()) continue;
    const int needed = TextWidth(header->fontMetrics(), caption) + margin;
    // One pixel of slack is allowed: a caption of 50 with margins of 8 needs 58, so a section of
    // 57 passes and one of 56 is reported.
    if (header->orientation() == Qt::Horizontal && needed > header->sectionSize(i) + 1)
      text += PathOf(header).toStdString() + " section «" + caption.toStdString() + "»: needs " +
              std::to_string(needed) + " px of " + std::to_string(header->sectionSize(i)) + "\n";
  }
  return text;
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// The screen's pixels under a rectangle given in the program's (logical) coordinates.
QImage ScreenPixels(const QWidget* control, const QRect& local) {
  QScreen* screen = control->screen();
  // grabWindow counts from the screen's own corner: on a screen that starts at x 1920, global x
  // 2000 becomes 80.
  const QPoint global = control->mapToGlobal(local.topLeft()) - screen->geometry().topLeft();
  return screen->grabWindow(0, global.x(), global.y(), local.width(), local.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Until HasText is set the ratio stays at 21, the highest contrast there is, and says nothing
// about the picture.
struct TextContrast {
  QRgb Background = 0;
  QRgb Text = 0;
  double Ratio = 21;
  bool HasText = false;
};

// Takes the commonest colour as the background and ranks the pixels that are not near it by their
// contrast with it.
TextContrast MeasureContrast(const QImage& pixels) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) ++counts[pixels.pixel(x, y)];
  TextContrast result;
  if (counts.empty()) return result;
  result.Background =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  std::vector<std::pair<double, QRgb>> strokes;
  // Each colour goes in once per pixel, so that the tenth taken below is a share of pixels and not
  // of distinct colours.
  for (const auto& [rgb, count] : counts)
    if (!Near(rgb, result.Background))
      strokes.insert(strokes.end(), count, {ContrastRatio(QColor(rgb), QColor(result.Background)), rgb});
  if (static_cast<int>(strokes.size()) < kFewestTextPixels) return result;
  std::sort(strokes.begin(), strokes.end(), [](auto& a, auto& b) { return a.first > b.first; });
  // Of 200 stroke pixels the one at index 20 is taken, which skips the few strongest. The check
  // for too few pixels above keeps the index inside the list.
  const auto& core = strokes[static_cast<std::size_t>(kTextCoreShare * static_cast<double>(strokes.size()))];
  return {result.Background, core.second, core.first, true};
}

std::string Hex(QRgb rgb) { return QColor(rgb).name().toUpper().toStdString(); }

// Where the item's text is drawn: its row less the check box and icon before it.
QRect TextPartOf(const QAbstractItemView* view, const QModelIndex& index) {
  // Cutting by the viewport leaves an item scrolled out of sight with an empty rectangle, which
  // UnreadableItems skips.
  QRect r = view->visualRect(index) & view->viewport()->rect();
  if (index.data(Qt::CheckStateRole).isValid())
    r.setLeft(r.left() + view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 4);
  if (!index.data(Qt::DecorationRole).isNull()) r.setLeft(r.left() + view->iconSize().width() + 4);
  return r;
}

std::string UnreadableItems(const QAbstractItemView* view) {
  std::string text;
  if (!view->selectionModel()) return text;
  QModelIndexList items = view->selectionModel()->selectedIndexes();
  // The current item can be unselected yet drawn with a mark of its own, so it is measured too,
  // but not twice.
  if (view->currentIndex().isValid() && !items.contains(view->currentIndex())) items.push_back(view->currentIndex());
  for (const QModelIndex& index : items) {
    const QRect part = TextPartOf(view, index);
    if (part.width() < 4 || part.height() < 4 || index.data().toString().trimmed().isEmpty()) continue;
    const TextContrast c = MeasureContrast(ScreenPixels(view->viewport(), part));
    if (c.HasText && c.Ratio < kReadableContrast)
      text += PathOf(view).toStdString() + " item «" + index.data().toString().toStdString() + "»: text " +
              Hex(c.Text) + " on " + Hex(c.Background) + ", contrast " +
              QString::number(c.Ratio, 'f', 2).toStdString() + ":1\n";
  }
  return text;
}

// A control with a focus proxy hands its focus on, so it is not counted as a stop itself.
bool TakesFocus(const QWidget* c) { return c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy(); }

void LetItPaint() {
  QCoreApplication::processEvents();
  QTest::qWait(60);
  QCoreApplication::processEvents();
}

}  // namespace

std::string UnfitTexts() {
  std::string text;
  for (const QWidget* c : ShownControls()) {
    // A header holds many captions, so it is judged section by section instead of as one text.
    if (const auto* header = qobject_cast<const QHeaderView*>(c)) {
      text += UnfitHeaderSections(header);
      continue;
    }
    const std::optional<Room> room = RoomOf(c);
    if (!room || ElidedWithWholeTip(c, room->Text)) continue;
    const bool wide = room->Needed.width() > room->Given.width() + 1;
    const bool tall = room->Needed.height() > room->Given.height() + 1;
    if (wide || tall)
      text += PathOf(c).toStdString() + " «" + room->Text.toStdString() + "»: needs " + SizeText(room->Needed) +
              ", has " + SizeText(room->Given) + "\n";
  }
  return text;
}

std::string WindowsOffWorkArea() {
  std::string text;
  for (const QWidget* w : ShownWindows()) {
    // The frame includes the title bar and borders, and all of it must lie inside the area that
    // panels leave free.
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (!area.contains(frame))
      text += PathOf(w).toStdString() + ": " + SizeText(frame.size()) + " at " + std::to_string(frame.x()) + "," +
              std::to_string(frame.y()) + " reaches past the work area " + SizeText(area.size()) + " at " +
              std::to_string(area.x()) + "," + std::to_string(area.y()) + "\n";
  }
  return text;
}

std::string UnreadableSelections() {
  std::string text;
  for (const QWidget* c : ShownControls())
    if (const auto* view = qobject_cast<const QAbstractItemView*>(c)) text += UnreadableItems(view);
  return text;
}

std::string UnmarkedFocus() {
  QWidget* window = QApplication::activeWindow();
  if (!window || !window->isVisible()) return {};
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != window || !focused->isVisible()) {
    const auto controls = window->findChildren<QWidget*>();
    const bool focusable = std::any_of(controls.begin(), controls.end(), [&](const QWidget* c) {
      return c->isVisible() && c->window() == window && TakesFocus(c);
    });
    // A window where nothing can take the focus by Tab is in order without any.
    return focusable ? PathOf(window).toStdString() + ": no control has the keyboard focus\n" : std::string();
  }
  // As a keyboard user meets it: the platform's style marks a focus that Tab moved.
  focused->clearFocus();
  // The unfocused look has to reach the screen before it is grabbed, or both pictures could show
  // the mark.
  LetItPaint();
  const QImage without = ScreenPixels(focused, focused->rect());
  focused->setFocus(Qt::TabFocusReason);
  // A slow build (the sanitized one, at scale 2) paints the mark later: it is waited for.
  QElapsedTimer waited;
  waited.start();
  do {
    LetItPaint();
    // One changed pixel is enough to count as a mark, a text caret included. The control keeps the
    // focus afterwards.
    if (ScreenPixels(focused, focused->rect()) != without) return {};
  } while (!waited.hasExpired(1500));
  return PathOf(focused).toStdString() + ": looks the same with the keyboard focus as without\n";
}

}  // namespace remont::test
