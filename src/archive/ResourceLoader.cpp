#include "archive/ResourceLoader.h"

#include "archive/ArchiveMessages.h"
#include "archive/ArchiveReader.h"
#include "archive/ResourceBytes.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/TempCopyFolder.h"
#include "support/UserPrompts.h"

namespace remont {

std::string StripBaseDir(const std::string& name, const std::string& base) {
  // Cuts by length only: a name on another drive loses as many characters too.
  if (!name.empty() && !base.empty() && name.size() >= 2 && name[1] == ':' && base.size() <= name.size())
    return name.substr(base.size());
  return name;
}

ResourceLoader::ResourceLoader(ArchiveReader& pack, UserPrompts& prompts) : DatPack(pack), UserPrompt(prompts) {}

void ResourceLoader::LoadResource(std::string& target, const std::string& name) {
  if (!name.empty() && !TryLoadResource(target, name)) UserPrompt.ShowMessage(NotFoundText(name));
}

template <class Target, class FromDisk>
bool ResourceLoader::LoadInto(Target& target, const std::string& name, FromDisk fromDisk) {
  if (name.empty()) return false;
  const std::string key = AnsiLowerCase(StripBaseDir(name, DatPack.BaseDir));
  // The archive wins over the disk.
  const int index = DatPack.FindEntry(key);
  if (index >= 0) {
    DatPack.ReadEntryData(target, index);
    return true;
  }
  std::string bytes;
  if (!ReadFileBytes(DiskFile(key), bytes)) return false;
  fromDisk(bytes);
  return true;
}

bool ResourceLoader::TryLoadResource(std::string& target, const std::string& name) {
  return LoadInto(target, name, [&](std::string& bytes) { target.swap(bytes); });
}

bool ResourceLoader::TryLoadResource(ResourceBytes& target, const std::string& name) {
  return LoadInto(target, name, [&](const std::string& bytes) { target.Assign(bytes); });
}

// Only the manual's own folder: a name that climbs out of it, or names another folder
// or drive, is not there, whoever sent it.
std::string ResourceLoader::DiskFile(const std::string& key) const { return PathInside(key, DatPack.BaseDir); }

bool ResourceLoader::ResourceExists(const std::string& name) const {
  // FindEntry lower-cases; the disk look-up is inside the application's folder.
  if (DatPack.FindEntry(StripBaseDir(name, DatPack.BaseDir)) >= 0) return true;
  return FileExists(ManualPath(name));
}

std::string ResourceLoader::ExtractToTemp(const std::string& name) {
  // Not the shared temporary folder: the copy is plain text that others must not read.
  const std::string folder = TempCopyDir();
  if (folder.empty()) return {};
  std::string file = TempFileName(folder, "BMA");
  if (file.empty()) return file;
  LoadedResource pack(*this, name);
  if (!WriteFileBytes(file, pack.Bytes())) {
    RemoveFile(file);
    return {};
  }
  return file;
}

LoadedResource::LoadedResource(ResourceLoader& loader, const std::string& name) { loader.LoadResource(Data, name); }

}  // namespace remont
