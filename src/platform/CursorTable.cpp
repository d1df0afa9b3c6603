#include "platform/CursorTable.h"

#include <QPixmap>
#include <array>

#include "support/CodePage.h"
#include "support/Text.h"

// Resources of a static library are registered by name, outside any namespace.
static void InitCursorResources() { Q_INIT_RESOURCE(cursors); }

namespace remont {
namespace {

// Names must be lower case, because CursorFromText lowers its input before comparing. Two names
// may share a number, as with -22, where a search by number stops at the first row.
struct StockCursor {
  const char* Name;
  int Id;
  Qt::CursorShape Shape;
};

// The platform's identifiers and numbers, with the nearest Qt shape.
constexpr std::array<StockCursor, 23> kStockCursors{{
    {"crdefault", 0, Qt::ArrowCursor},
    {"crnone", -1, Qt::BlankCursor},
    {"crarrow", -2, Qt::ArrowCursor},
    {"crcross", -3, Qt::CrossCursor},
    {"cribeam", -4, Qt::IBeamCursor},
    {"crsizenesw", -6, Qt::SizeBDiagCursor},
    {"crsizens", -7, Qt::SizeVerCursor},
    {"crsizenwse", -8, Qt::SizeFDiagCursor},
    {"crsizewe", -9, Qt::SizeHorCursor},
    {"cruparrow", -10, Qt::UpArrowCursor},
    {"crhourglass", -11, Qt::WaitCursor},
    {"crdrag", -12, Qt::DragCopyCursor},
    {"crnodrop", -13, Qt::ForbiddenCursor},
    {"crhsplit", -14, Qt::SplitHCursor},
    {"crvsplit", -15, Qt::SplitVCursor},
    {"crmultidrag", -16, Qt::DragCopyCursor},
    {"crsqlwait", -17, Qt::BusyCursor},
    {"crno", -18, Qt::ForbiddenCursor},
    {"crappstart", -19, Qt::BusyCursor},
    {"crhelp", -20, Qt::WhatsThisCursor},
    {"crhandpoint", -21, Qt::PointingHandCursor},
    {"crsizeall", -22, Qt::SizeAllCursor},
    {"crsize", -22, Qt::SizeAllCursor},
}};

struct ProgramCursor {
  int Id;
  const char* Resource;
  int HotX, HotY;
};

// Registration order as the loader does it.
constexpr std::array<ProgramCursor, 5> kProgramCursors{{
    {141, "ZOOM_IN", 12, 12},
    {142, "ZOOM_OUT", 12, 12},
    {140, "ZOOM", 12, 12},
    {143, "HAND_OPENED", 15, 15},
    {144, "HAND_CLOSED", 15, 18},
}};

const ProgramCursor* ProgramCursorOf(int id) {
  for (const ProgramCursor& c : kProgramCursors)
    if (c.Id == id) return &c;
  return nullptr;
}

}  // namespace

void CursorTable::RegisterProgramCursors() {
  if (ProgramCursorsIn) return;
  ProgramCursorsIn = true;
  InitCursorResources();
  for (const ProgramCursor& c : kProgramCursors) Registered.erase(c.Id);
}

void CursorTable::Register(int id, const QCursor& cursor) { Registered[id] = cursor; }

bool CursorTable::Has(int id) const {
  if (Registered.count(id) || (ProgramCursorsIn && ProgramCursorOf(id))) return true;
  for (const StockCursor& s : kStockCursors)
    if (s.Id == id) return true;
  return false;
}

QCursor CursorTable::Cursor(int id) const {
  if (auto it = Registered.find(id); it != Registered.end()) return it->second;
  if (const ProgramCursor* c = ProgramCursorsIn ? ProgramCursorOf(id) : nullptr) {
    auto [it, decode] = ProgramDecoded.try_emplace(id);
    if (decode) it->second = QCursor(QPixmap(QString(":/remont/cursors/") + c->Resource), c->HotX, c->HotY);
    return it->second;
  }
  for (const StockCursor& s : kStockCursors)
    if (s.Id == id) return QCursor(s.Shape);
  return QCursor(Qt::ArrowCursor);
}

int CursorFromText(std::string_view text) {
  std::string name = LatinLowerCase(Trim(text));
  for (const StockCursor& s : kStockCursors)
    if (name == s.Name) return s.Id;
  return StrToInt(text);
}

}  // namespace remont
