// Hunspell's Russian dictionary against the Snowball Russian stemmer on the pairs of
// tests/search/word_pairs.txt: how many pairs each joins, and the time a look-up takes.
//   word_forms tests/search/word_pairs.txt
#include <libstemmer.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "search/WordForms.h"
#include "support/CodePage.h"

namespace remont {
namespace {

std::string Stem(sb_stemmer* stemmer, const std::string& ansi) {
  // The word is folded as ANSI text and only then converted, because the stemmer was made for
  // UTF-8.
  const std::string utf8 = AnsiToUtf8(FoldWord(ansi));
  // The stemmer keeps its result in a buffer of its own and overwrites it at the next call.
  // Returning a std::string copies it, which lets Run compare two stems in one expression.
  return reinterpret_cast<const char*>(
      sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(utf8.data()), static_cast<int>(utf8.size())));
}

// One shared base form is enough: the lists {a, b} and {b, c} join through b. x is a copy, so the
// second look-up cannot disturb it.
bool Joined(WordForms& forms, const std::string& a, const std::string& b) {
  const StringList x = forms.BaseForms(a), &y = forms.BaseForms(b);
  for (const std::string& form : x)
    for (const std::string& other : y)
      if (form == other) return true;
  return false;
}

int Run(const char* pairsFile) {
  std::ifstream in(pairsFile);
  if (!in) return 1;
  WordForms forms;
  sb_stemmer* stemmer = sb_stemmer_new("russian", "UTF_8");
  int total = 0, hunspell = 0, snowball = 0;
  StringList words;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The first space parts the pair. Each line needs one: without it npos + 1 wraps to 0 and both
    // words are the whole line. A word with no ANSI form becomes empty, and its pair still counts
    // in the total.
    const std::size_t space = line.find(' ');
    const std::string a = Utf8ToAnsi(line.substr(0, space)).value_or(""),
                      b = Utf8ToAnsi(line.substr(space + 1)).value_or("");
    ++total;
    words.push_back(a);
    words.push_back(b);
    hunspell += Joined(forms, a, b) ? 1 : 0;
    const bool stems = Stem(stemmer, a) == Stem(stemmer, b);
    snowball += stems ? 1 : 0;
    if (!stems)
      std::printf("snowball: %s -> %s, %s -> %s\n", line.substr(0, space).c_str(), Stem(stemmer, a).c_str(),
                  line.substr(space + 1).c_str(), Stem(stemmer, b).c_str());
  }
  // First look-ups, not yet kept: the words of the pairs in a fresh dictionary.
  WordForms fresh;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& word : words) fresh.BaseForms(word);
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  // The list holds two words for each pair, so 100 pairs taking 3000 us print 15.0 us a look-up.
  std::printf("pairs %d: hunspell joins %d, snowball %d; a dictionary look-up %.1f us\n", total, hunspell, snowball,
              us / static_cast<double>(words.size()));
  sb_stemmer_delete(stemmer);
  return 0;
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: word_forms PAIRS_FILE\n");
    return 2;
  }
  return remont::Run(argv[1]);
}
