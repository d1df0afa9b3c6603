#pragma once
// The boundary between logical paths (code page 1251, Windows rules) and the
// operating system's names (UTF-8). Only code here touches native paths.
#include <optional>
#include <string>
#include <string_view>

namespace remont {

// "Z:\opt\x.dat" -> "/opt/x.dat". Empty when the logical path names no native place
// (another drive, a relative name, or text UTF-8 cannot carry).
std::string NativePath(std::string_view logical);
// The name a message shows for a logical path: on drive Z: the native form, still in
// code page 1251 ("Z:\opt\x.dat" -> "/opt/x.dat"); archive names and anything else
// as written.
std::string ShownName(std::string_view logical);
// "/opt/x.dat" -> "Z:\opt\x.dat"; empty optional when a name is not code page 1251.
std::optional<std::string> LogicalPath(std::string_view native);
// The native name of an existing file or folder; when the exact name does not exist,
// each part is matched ignoring case. Empty when nothing matches.
std::string ResolveNative(std::string_view logical);

bool FileExists(std::string_view logical);
bool DirectoryExists(std::string_view logical);
// Whole file into out; false when it cannot be read.
bool ReadFileBytes(std::string_view logical, std::string& out);
bool WriteFileBytes(std::string_view logical, std::string_view bytes);
bool RemoveFile(std::string_view logical);

// While one lives on a thread, each folder that thread's look-ups pass through is found
// once: a page's pictures asked for together cost nothing on the disk for a name whose
// folder is not there, and a look in the folder's names otherwise. What changes on the
// disk meanwhile may go unseen until it ends; our own writes and removals are seen.
class DiskLookUpBatch {
 public:
  DiskLookUpBatch();
  ~DiskLookUpBatch();
  DiskLookUpBatch(const DiskLookUpBatch&) = delete;
  DiskLookUpBatch& operator=(const DiskLookUpBatch&) = delete;
};

}  // namespace remont
