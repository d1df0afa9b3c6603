/*
 * Declares the functions that word the interpreter's messages, each returning a finished string
 * for the caller to report.
 */
#pragma once
// Every text the interpreter shows, in code page 1251.
#include <string>

namespace remont::messages {

std::string NoData(const std::string& structName);
std::string UnknownType(const std::string& name, const std::string& type);
// The text demands exactly one form, so it fits a count of 0 or of 2 and more.
std::string FormObjectCount(int count);
// Here levels is the nesting limit that was passed, not the object's own depth.
std::string NestedTooDeep(const std::string& name, int levels);
std::string InvalidComponentName(const std::string& name);
std::string DuplicateComponentName(const std::string& name);
std::string CannotOpenFile(const std::string& path);
std::string NotAPicture(const std::string& path);
std::string ThemeNotLoaded(const std::string& path);
std::string ControlNotFound(const std::string& name);
std::string ComponentNotFound(const std::string& name);
std::string CheckEnableControl(const std::string& checkBox);

}  // namespace remont::messages
