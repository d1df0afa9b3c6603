// The search over all pages of an archive as the search window runs it: every page of
// "file.ind" read through the resource loader and scanned. Prints one line of figures.
//   bench_search ARCHIVE PHRASE
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "search/PageSearch.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/SilentPrompts.h"

namespace remont {
namespace {

int Run(const char* archive, const char* phraseUtf8) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  const auto logical = LogicalPath(archive);
  if (!logical || !pack.OpenArchive(*logical)) {
    std::fprintf(stderr, "cannot open %s\n", archive);
    return 1;
  }
  ResourceLoader loader(pack, prompts);
  const std::string phrase = Utf8ToAnsi(phraseUtf8).value_or(phraseUtf8);
  std::size_t bytes = 0;
  int pages = 0;
  PageScan scan;
  scan.LoadPage = [&](const std::string& page) {
    std::string data = LoadedResource(loader, page).Bytes();
    bytes += data.size();
    ++pages;
    return data;
  };
  const auto start = std::chrono::steady_clock::now();
  const LoadedResource index(loader, "file.ind");
  const StringList results = SearchAllPages(index.Bytes(), phrase, scan);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("pages %d, %.1f MB, %zu results, %d messages: %.3f s, %.0f pages/s, %.0f MB/s, peak %ld MB\n", pages,
              double(bytes) / 1e6, results.size(), prompts.Messages, seconds, pages / seconds,
              double(bytes) / 1e6 / seconds, usage.ru_maxrss / 1024);
  return 0;
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_search ARCHIVE PHRASE\n");
    return 2;
  }
  return remont::Run(argv[1], argv[2]);
}
