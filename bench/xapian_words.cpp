// The same word index made with Xapian, for the choice between it and words.idx: every
// page of a folder's "file.ind" read as the viewer reads it, each word's base forms posted
// with their positions into a Xapian database, the time and the database's size printed.
//   xapian_words FOLDER DATABASE
#include <xapian.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "search/WordSearch.h"
#include "support/CodePage.h"

namespace remont {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Run(const std::filesystem::path& folder, const std::string& database) {
  const auto start = std::chrono::steady_clock::now();
  Xapian::WritableDatabase db(database, Xapian::DB_CREATE_OR_OVERWRITE);
  WordForms forms;
  PageTextReader reader(false);
  int pages = 0;
  for (const auto& [caption, page] : IndexEntries(ReadFile(folder / "file.ind"))) {
    std::string native = page;
    for (char& c : native)
      if (c == '\\') c = '/';
    Xapian::Document doc;
    doc.set_data(page);
    ForEachPageWord(reader, ReadFile(folder / native),
                    [&](std::string_view, std::string_view word, std::size_t, int at) {
                      for (const std::string& form : forms.BaseForms(word))
                        doc.add_posting(AnsiToUtf8(form), Xapian::termpos(at + 1));
                    });
    db.add_document(doc);
    ++pages;
  }
  db.commit();
  db.close();
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(database))
    if (file.is_regular_file()) bytes += file.file_size();
  std::printf("xapian: %d pages in %.2f s, %.1f MB\n", pages,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), double(bytes) / 1e6);
  return 0;
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xapian_words FOLDER DATABASE\n");
    return 2;
  }
  return remont::Run(argv[1], argv[2]);
}
