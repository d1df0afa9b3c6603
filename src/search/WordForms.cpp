#include "search/WordForms.h"

#include <hunspell.hxx>

#include <algorithm>
#include <filesystem>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr const char* kAffFile = "/usr/share/hunspell/ru_RU.aff";
constexpr const char* kDicFile = "/usr/share/hunspell/ru_RU.dic";

constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYe = 0xE5;

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0 || c == kSmallYo ||
         c == kCapitalYo;
}

// Only words of Cyrillic letters alone go to the dictionary.
bool IsCyrillic(std::string_view folded) {
  return std::all_of(folded.begin(), folded.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
}

}  // namespace

void ForEachWord(std::string_view text, const std::function<void(std::string_view word, std::size_t at)>& onWord) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && !IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) onWord(text.substr(start, i - start), start);
  }
}

std::string FoldWord(std::string_view word) {
  std::string folded = AnsiLowerCase(word);
  for (char& c : folded)
    if (static_cast<unsigned char>(c) == kSmallYo) c = static_cast<char>(kSmallYe);
  return folded;
}

WordForms::WordForms() : WordForms(kAffFile, kDicFile) {}

WordForms::WordForms(const std::string& affFile, const std::string& dicFile) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(affFile, ec) && std::filesystem::is_regular_file(dicFile, ec))
    Speller = std::make_unique<Hunspell>(affFile.c_str(), dicFile.c_str());
}

WordForms::~WordForms() = default;

// Asked for every word of every page scanned: lower-cased into one buffer, no copy.
const StringList& WordForms::BaseForms(std::string_view word) {
  const char* map = AnsiLowerMap();
  Lower.resize(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) Lower[i] = map[static_cast<unsigned char>(word[i])];
  auto it = Known.find(std::string_view(Lower));
  if (it == Known.end()) it = Known.emplace(Lower, Look(Lower)).first;
  return it->second;
}

// The dictionary writes some forms with «ё» («колёс») and others of the same word without
// («ремнем»): a word is looked up both ways. Its entries are UTF-8 (its SET line).
StringList WordForms::Look(const std::string& lower) const {
  const std::string folded = FoldWord(lower);
  StringList forms;
  if (Speller && IsCyrillic(folded)) {
    for (const std::string& spelling : {lower, folded}) {
      for (const std::string& stem : Speller->stem(AnsiToUtf8(spelling))) {
        const auto ansi = Utf8ToAnsi(stem);
        if (!ansi) continue;
        std::string form = FoldWord(*ansi);
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
      }
      if (spelling == folded) break;
    }
  }
  if (forms.empty()) forms.push_back(folded);
  return forms;
}

}  // namespace remont
