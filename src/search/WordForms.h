#pragma once
// Words of code page 1251 text and their base forms. A Russian word stands for the base
// forms the Russian Hunspell dictionary gives it («ремня» for «ремень»); a word with a
// Latin letter or a digit («M10», «СБ24»), or one the dictionary lacks, stands for itself.
// Case is ignored and «ё» is «е».
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "support/Text.h"

class Hunspell;

namespace remont {

// Hashes a std::string key looked up by a std::string_view, with no copy of it.
struct TextHash {
  using is_transparent = void;  // NOLINT(readability-identifier-naming): the standard's name
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Calls onWord for each run of letters and digits, with its byte offset in text.
void ForEachWord(std::string_view text, const std::function<void(std::string_view word, std::size_t at)>& onWord);

// Lower case, «ё» as «е».
std::string FoldWord(std::string_view word);

class WordForms {
 public:
  // The system's Russian dictionary; without one every word stands for itself.
  WordForms();
  WordForms(const std::string& affFile, const std::string& dicFile);
  ~WordForms();
  WordForms(const WordForms&) = delete;
  WordForms& operator=(const WordForms&) = delete;

  bool HasDictionary() const { return Speller != nullptr; }
  // The base forms of a word, folded, each once; never empty. Kept for the next ask.
  const StringList& BaseForms(std::string_view word);

 private:
  StringList Look(const std::string& lower) const;

  std::unique_ptr<Hunspell> Speller;
  TextMap<StringList> Known;
  std::string Lower;
};

}  // namespace remont
