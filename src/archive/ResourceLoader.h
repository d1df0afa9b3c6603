#pragma once
// Every read of a named resource: the archive first, then the disk beside it.
#include <string>

namespace remont {

class ArchiveReader;
class ResourceBytes;
class UserPrompts;

std::string StripBaseDir(const std::string& name, const std::string& base);

class ResourceLoader {
 public:
  ResourceLoader(ArchiveReader& pack, UserPrompts& prompts);

  // Fills target with the resource's bytes. An empty name does nothing; a missing
  // resource shows "Не найден файл " and leaves target as it was.
  void LoadResource(std::string& target, const std::string& name);
  // The same look-up without a message: true and target filled when the resource is
  // there, false and target untouched when not. For callers that must stay quiet.
  bool TryLoadResource(std::string& target, const std::string& name);
  // The same into storage not cleared before the read: for pictures and other large ones.
  bool TryLoadResource(ResourceBytes& target, const std::string& name);
  bool ResourceExists(const std::string& name) const;
  // Copies the resource into a new file whose name begins with "BMA" in the process's
  // own folder (TempCopyDir) and returns its logical name; the caller deletes it, and
  // what is left goes with the folder at exit. Empty when no safe folder can be had.
  std::string ExtractToTemp(const std::string& name);

  ArchiveReader& Pack() { return DatPack; }
  UserPrompts& Prompts() { return UserPrompt; }

 private:
  // The logical file beside the archive a key stands for; empty when it leaves the folder.
  std::string DiskFile(const std::string& key) const;
  // fromDisk takes the bytes of a resource found on the disk instead.
  template <class Target, class FromDisk>
  bool LoadInto(Target& target, const std::string& name, FromDisk fromDisk);

  ArchiveReader& DatPack;
  UserPrompts& UserPrompt;
};

// One resource read whole into memory; empty when it was not found.
class LoadedResource {
 public:
  LoadedResource(ResourceLoader& loader, const std::string& name);
  const std::string& Bytes() const { return Data; }
  bool Empty() const { return Data.empty(); }

 private:
  std::string Data;
};

}  // namespace remont
