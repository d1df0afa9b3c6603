#include "ini/IniReader.h"

#include <utility>

#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One pair of matching quotes around a value is dropped, as the profile functions do.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The profile functions hand a list over as names, each followed by a NUL, in a buffer
// of 16384 bytes whose last two hold the closing NULs: a name that crosses that mark is
// cut there and the names after it are lost. False once the buffer is full.
bool AddListed(StringList& list, std::size_t& used, std::string_view name) {
  if (name.empty()) return true;  // an empty name would end the list early
  const std::size_t room = IniReader::kListRoom - used;
  if (name.size() >= room) {
    list.emplace_back(name.substr(0, room));
    used = IniReader::kListRoom;
    return false;
  }
  list.emplace_back(name);
  used += name.size() + 1;
  return used < IniReader::kListRoom;
}

}  // namespace

IniReader::IniReader(const std::string& fileName) : Name(fileName) {
  std::string bytes;
  if (ReadFileBytes(fileName, bytes)) Parse(bytes);
}

IniReader::IniReader(std::string name, std::string_view text) : Name(std::move(name)) { Parse(text); }

void IniReader::Parse(std::string_view text) {
  Section* current = nullptr;
  for (const std::string& raw : SplitLines(text)) {
    std::string_view line = TrimBlanks(raw);
    if (line.empty()) continue;
    if (line.front() == '[') {
      std::size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        Sections.push_back({std::string(TrimBlanks(line.substr(1, close - 1))), {}});
        current = &Sections.back();
        continue;
      }
      // Without "]" the line is read as a key line, as the profile functions do.
    }
    if (!current || line.front() == ';') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = TrimBlanks(line.substr(0, eq));
    if (key.empty()) continue;
    std::string_view value = Unquoted(TrimBlanks(line.substr(eq + 1)));
    current->Keys.push_back({std::string(key), std::string(value.substr(0, kMaxValueLength))});
  }
  for (std::size_t i = 0; i < Sections.size(); ++i)
    if (!Sections[i].Name.empty()) FirstSection.emplace(AnsiLowerCase(Sections[i].Name), i);
}

const IniReader::Section* IniReader::FindSection(const std::string& name) const {
  auto it = FirstSection.find(AnsiLowerCase(TrimBlanks(name)));
  return it == FirstSection.end() ? nullptr : &Sections[it->second];
}

const IniReader::Key* IniReader::FindKey(const std::string& section, const std::string& key) const {
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  std::string_view wanted = TrimBlanks(key);
  for (const Key& k : s->Keys)
    if (SameText(k.Name, wanted)) return &k;
  return nullptr;
}

StringList IniReader::ReadSections() const {
  StringList list;
  std::size_t used = 0;
  for (const Section& s : Sections)
    if (!AddListed(list, used, s.Name)) break;
  return list;
}

StringList IniReader::ReadWholeSections() const {
  StringList list = ReadSections();
  std::size_t listed = 0;
  for (const Section& s : Sections) {
    if (s.Name.empty() || ++listed < list.size()) continue;
    if (s.Name.size() != list.back().size()) list.pop_back();
    break;
  }
  return list;
}

StringList IniReader::ReadSection(const std::string& section) const {
  StringList list;
  const Section* s = FindSection(section);
  if (!s) return list;
  std::size_t used = 0;
  for (const Key& k : s->Keys)
    if (!AddListed(list, used, k.Name)) break;
  return list;
}

std::string IniReader::ReadString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const {
  const Key* k = FindKey(section, key);
  return k ? k->Value : defaultValue;
}

bool IniReader::SectionExists(const std::string& section) const { return FindSection(section) != nullptr; }

bool IniReader::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(section, key) != nullptr;
}

}  // namespace remont
