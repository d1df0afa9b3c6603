#pragma once
// What every structure interpreter is given by the program: no interpreter reaches for
// a service on its own.
namespace remont {

class CursorTable;
class ObjectTypeTable;
class ResourceLoader;
class SettingsStore;
class UserPrompts;

struct InterpreterContext {
  ResourceLoader& Loader;
  UserPrompts& Prompts;
  SettingsStore& Settings;
  // The screen cursor table: cursors registered by one screen serve every later one.
  CursorTable& Cursors;
  // The object types the factory can make.
  const ObjectTypeTable& Types;
};

}  // namespace remont
