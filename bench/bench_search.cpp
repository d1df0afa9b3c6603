// The search over all pages of an archive as the search window runs it: every page of
// "file.ind" read through the resource loader and scanned. Prints one line of figures.
//   bench_search ARCHIVE PHRASE
// With --words, the word search: the index "words.idx" read and asked (its reading and
// the query timed apart), then the scan of every page without it.
//   bench_search --words ARCHIVE QUERY
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "search/PageSearch.h"
#include "search/WordIndex.h"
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

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int RunWords(const char* archive, const char* queryUtf8) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  const auto logical = LogicalPath(archive);
  if (!logical || !pack.OpenArchive(*logical)) {
    std::fprintf(stderr, "cannot open %s\n", archive);
    return 1;
  }
  ResourceLoader loader(pack, prompts);
  WordForms forms;
  const std::string query = Utf8ToAnsi(queryUtf8).value_or(queryUtf8);
  auto start = std::chrono::steady_clock::now();
  const std::string bytes = LoadedResource(loader, "words.idx").Bytes();
  const auto index = WordIndex::Read(bytes);
  const double read = Since(start);
  if (!index) {
    std::fprintf(stderr, "no words.idx in %s\n", archive);
    return 1;
  }
  start = std::chrono::steady_clock::now();
  const auto results = index->Search(ParseQuery(query, forms));
  const double asked = Since(start);
  std::printf("index %.1f MB: read %.3f s, query %.4f s, %zu results\n", double(bytes.size()) / 1e6, read, asked,
              results.size());
  // What the search window does after Enter: the first screen of rows ranked, their
  // snippets made from their pages.
  constexpr std::size_t kScreenRows = 30;
  start = std::chrono::steady_clock::now();
  const auto parsed = ParseQuery(query, forms);
  WordMatches matches = index->Match(parsed);
  QueryMatcher matcher(parsed, forms);
  std::size_t marks = 0;
  for (const WordResult& r : matches.First(kScreenRows))
    marks += MakeSnippet(LoadedResource(loader, r.Page).Bytes(), r.Best, matcher).Marks.size();
  std::printf("first screen (%zu rows with snippets, %zu marks) of %zu results: %.4f s\n",
              std::min(kScreenRows, matches.Size()), marks, matches.Size(), Since(start));
  PageScan scan;
  scan.LoadPage = [&](const std::string& page) { return LoadedResource(loader, page).Bytes(); };
  start = std::chrono::steady_clock::now();
  const auto scanned = ScanWordPages(LoadedResource(loader, "file.ind").Bytes(), ParseQuery(query, forms), forms, scan);
  std::printf("scan without the index: %.3f s, %zu results\n", Since(start), scanned.size());
  return 0;
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--words") return remont::RunWords(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_search [--words] ARCHIVE PHRASE\n");
    return 2;
  }
  return remont::Run(argv[1], argv[2]);
}
