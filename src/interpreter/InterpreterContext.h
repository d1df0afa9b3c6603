#pragma once
// What every structure interpreter is given by the program: no interpreter reaches for
// a service on its own.
#include <functional>

namespace remont {

class CursorTable;
class MediaService;
class ObjectTypeTable;
class PictureService;
class PrintService;
class ResourceLoader;
class SettingsStore;
class ShellServices;
class UserPrompts;

struct InterpreterContext {
  ResourceLoader& Loader;
  UserPrompts& Prompts;
  SettingsStore& Settings;
  // The screen cursor table: cursors registered by one screen serve every later one.
  CursorTable& Cursors;
  // The object types the factory can make.
  const ObjectTypeTable& Types;
  // Files and addresses handed to the desktop ("run", "help"); without it nothing opens.
  ShellServices* Shell = nullptr;
  // Filled in by the program entry from the printing, picture and media layers; a null
  // service is not there (tests, tools).
  PrintService* Printing = nullptr;
  PictureService* Pictures = nullptr;
  MediaService* Media = nullptr;
  // "form_close" without a result ends the program through this. Unset: every event
  // loop ends and the program closes the ordinary way, saving what it saves.
  std::function<void(int exitCode)> EndProgram = {};
};

}  // namespace remont
