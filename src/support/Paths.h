#pragma once
// Logical paths follow the Windows rules the manuals are written with: "\" between
// folders, a drive letter marks an absolute name. The file system's root is drive Z:.
// Every folder routine returns its folder with a trailing backslash.
#include <string>
#include <string_view>

namespace remont {

std::string AppDir();
// Files are looked for beside another folder from now on (a tool that checks a manual
// kept elsewhere than beside itself).
void SetAppDir(const std::string& logicalFolder);
std::string TempDir();
// The application's data folder (stands in for the Windows folder).
std::string WindowsDir();

std::string AddSlash(std::string_view s);
std::string DropSlash(std::string_view s);
std::string FullPath(std::string_view name);
std::string JoinPath(std::string_view name, std::string_view base);
// The logical name of the file a manual's name stands for inside folder, or empty when
// the name leaves it: ".." above the folder, or a drive's name outside it. "/" and "\"
// both separate folders; a leading one is the folder itself, as FullPath takes it.
std::string PathInside(std::string_view name, std::string_view folder);
// PathInside the program's folder, where a manual's loose files lie.
std::string ManualPath(std::string_view name);
std::string StripAppDir(std::string_view path);
std::string DiskName(std::string_view path);
std::string DiskPath(std::string_view path);
// Creates a new empty file in folder named prefix (first three characters) + a unique
// part + ".tmp"; returns its logical name, empty when the file cannot be made.
std::string TempFileName(std::string_view folder, std::string_view prefix);

}  // namespace remont
