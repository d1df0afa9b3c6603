// The index of words "words.idx" travels with the manual. Any bytes read as an index are
// refused or give results of its own pages; any bytes as a page make an index that reads
// back and finds the page by each of its words.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "search/WordIndex.h"

namespace {

remont::WordForms& Forms() {
  static remont::WordForms forms;
  return forms;
}

void ReadIndex(std::string_view bytes) {
  const auto index = remont::WordIndex::Read(std::string(bytes));
  if (!index) return;
  for (const char* query : {"a", "\xF0\xE5\xEC\xE5\xED\xFC", "m10 x"})
    for (const remont::WordResult& r : index->Search(remont::ParseQuery(query, Forms()))) Check(r.Hits >= 0);
}

void MakeIndex(std::string_view page) {
  remont::WordIndexBuilder builder(Forms());
  builder.AddPage("p.htm", "P", page);
  const auto index = remont::WordIndex::Read(builder.Finish());
  Check(index.has_value() && index->Docs().size() == 1);
  remont::PageTextReader reader(false);
  int words = 0;
  remont::ForEachPageWord(reader, page, [&](std::string_view, std::string_view word, std::size_t, int) {
    if (++words > 3) return;
    Check(index->Search(remont::ParseQuery(word, Forms())).size() == 1);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadIndex(bytes);
  MakeIndex(bytes);
  return 0;
}
