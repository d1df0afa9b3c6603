#pragma once
// The theme files one screen has loaded, each once, found by file name.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/ThemeLink.h"

namespace remont {

class LoadedThemes {
 public:
  explicit LoadedThemes(QWidget* window, ThemeReader reader = ReadThemeFromDisk);
  ~LoadedThemes();
  LoadedThemes(const LoadedThemes&) = delete;
  LoadedThemes& operator=(const LoadedThemes&) = delete;

  // True only when a new entry was made: an empty path, or a file name (ignoring Latin
  // case) loaded before from any folder, gives false.
  bool LoadSkin(const std::string& path);
  // The link of the first entry whose file name equals the file-name part of name,
  // ignoring Latin case; none when there is no such entry.
  ThemeLink* FindSkin(const std::string& name) const;
  int Count() const { return static_cast<int>(Entries.size()); }

 private:
  struct AExEngine {
    std::string name;
    QPointer<ThemeLink> link;
  };

  QPointer<QWidget> Window;
  ThemeReader Reader;
  std::vector<AExEngine> Entries;
};

// The file-name part of a logical path ("\" or "/" before it, or a drive's ":").
std::string ThemeFileName(const std::string& path);

}  // namespace remont
