#pragma once
// The screen's cursor table: the platform's own shapes under their numbers (0 and below)
// and the program's cursors from its resources under the numbers structure files use.
#include <QCursor>
#include <map>
#include <string_view>

namespace remont {

class CursorTable {
 public:
  // 141 "ZOOM_IN", 142 "ZOOM_OUT", 140 "ZOOM", 143 "HAND_OPENED", 144 "HAND_CLOSED",
  // in place of any registered before. Every screen asks; each picture is decoded when
  // its cursor is first asked for, not at start-up, where no screen shows one.
  void RegisterProgramCursors();
  void Register(int id, const QCursor& cursor);
  bool Has(int id) const;
  // A number that names nothing gives the default arrow.
  QCursor Cursor(int id) const;

 private:
  std::map<int, QCursor> Registered;
  mutable std::map<int, QCursor> ProgramDecoded;
  bool ProgramCursorsIn = false;
};

// A cursor identifier ("crHandPoint", any case) or a number; anything else throws
// ConversionError.
int CursorFromText(std::string_view text);

}  // namespace remont
