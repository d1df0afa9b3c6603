/*
 * Loads one named resource and splits its bytes into separate text lines.
 */
#include "controls/ListResource.h"

#include "archive/ResourceLoader.h"

namespace remont {

StringList ReadResourceLines(ResourceLoader& loader, const std::string& name) {
  LoadedResource pack(loader, name);
  return SplitLines(pack.Bytes());
}

}  // namespace remont
