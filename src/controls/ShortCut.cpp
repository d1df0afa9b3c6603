/*
 * Turns a Qt key and its modifiers into one shortcut code in two steps: VirtualKey translates the
 * key, then ShortCutOf adds a flag for each modifier. Zero means "no key" in both, so an unknown
 * key passes through as no shortcut.
 */
#include "controls/ShortCut.h"

#include <array>

namespace remont {
namespace {

struct QtKey {
  int Qt;
  int Vk;
};
constexpr std::array<QtKey, 28> kQtKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},    {Qt::Key_Shift, 0x10},    {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Print, 0x2C},   {Qt::Key_Plus, 0xBB},
    {Qt::Key_Minus, 0xBD},     {Qt::Key_Comma, 0xBC},    {Qt::Key_Period, 0xBE},  {Qt::Key_Slash, 0xBF},
}};

}  // namespace

int VirtualKey(int qtKey) {
  // Qt's codes for digits and capital letters equal the virtual keys, so they need no table.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  // F1 to F24 run without gaps in both sets: F5 gives 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  for (const QtKey& k : kQtKeys)
    if (k.Qt == qtKey) return k.Vk;
  return 0;
}

ShortCutCode ShortCutOf(int virtualKey, Qt::KeyboardModifiers modifiers) {
  // A key outside one byte could run into the modifier flags.
  if (virtualKey <= 0 || virtualKey > 0xFF) return 0;
  ShortCutCode code = ShortCutCode(virtualKey);
  if (modifiers & Qt::ShiftModifier) code |= kShortCutShift;
  if (modifiers & Qt::ControlModifier) code |= kShortCutCtrl;
  if (modifiers & Qt::AltModifier) code |= kShortCutAlt;
  return code;
}

}  // namespace remont
