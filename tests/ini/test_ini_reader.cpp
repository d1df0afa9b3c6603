/*
 * Writes small texts to a file in a test folder and reads them back through IniReader, to fix how
 * names match, how values are trimmed and which lines count. Reading by name stops at the first
 * section and first key of that name, while the lists show duplicates as written. The later tests
 * build very long texts to pin the places where values and lists are cut; a reader made from text
 * in memory must agree with one made from a file.
 */
#include <gtest/gtest.h>

#include "common/TestFolder.h"
#include "ini/IniReader.h"
#include "support/CodePage.h"

namespace remont {
namespace {

class IniReaderTest : public ::testing::Test {
 protected:
  // The file has the same name at each call, so a second Read in one test writes over the text of
  // the first.
  IniReader Read(std::string_view text) { return IniReader(Folder.Write("struct.txt", text)); }

  test::TestFolder Folder;
};

// The text must be convertible to the code page, as the value is taken without a check.
std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8).value(); }

TEST_F(IniReaderTest, NamesMatchIgnoringCaseOfTheCodePage) {
  IniReader ini = Read(Ansi("[Form1]\nType=form\n[Окно]\nЦвет=$FF\n"));
  EXPECT_EQ(ini.ReadString("FORM1", "TYPE", "?"), "form");
  // Blanks and tabs around an asked name are dropped before it is compared.
  EXPECT_EQ(ini.ReadString(" form1\t", " type ", "?"), "form");
  EXPECT_EQ(ini.ReadString(Ansi("оКНО"), Ansi("цВЕТ"), "?"), "$FF");
  // A missing key and a missing section look the same to the caller: both give the default.
  EXPECT_EQ(ini.ReadString("form1", "color", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("nothing", "type", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadSections(), (StringList{"Form1", Ansi("Окно")}));
}

TEST_F(IniReaderTest, FirstOfDuplicatesCounts) {
  // "[btn]" and "[BTN]" are one name to the lookup, so "top" in the second section is out of its
  // reach.
  IniReader ini = Read(
      "[btn]\ntype=button\nTYPE=label\nleft=1\n"
      "[other]\nx=1\n"
      "[BTN]\ntype=panel\ntop=5\n");
  EXPECT_EQ(ini.ReadString("btn", "type", ""), "button");
  // Only the first section of a name is read, as the profile functions do ...
  EXPECT_EQ(ini.ReadString("btn", "top", "none"), "none");
  EXPECT_FALSE(ini.ValueExists("btn", "top"));
  // ... while both lists show every entry as written.
  EXPECT_EQ(ini.ReadSection("Btn"), (StringList{"type", "TYPE", "left"}));
  EXPECT_EQ(ini.ReadSections(), (StringList{"btn", "other", "BTN"}));
}

TEST_F(IniReaderTest, ValuesAreTrimmedAndLoseOnePairOfQuotes) {
  // Outer blanks go first, then one pair of equal quotes: k = " padded " becomes " padded " in
  // quotes, then loses them and keeps its inner blanks. A lone quote is no pair and stays, as do
  // two quotes of different kinds.
  struct Case {
    std::string line, value;
  } cases[] = {
      {"k=plain", "plain"},
      {"  k \t=\t  two  words \t ", "two  words"},
      {"k=", ""},
      {"k=a=b", "a=b"},
      {"k=\"x y\"", "x y"},
      {"k='x y'", "x y"},
      {"k = \" padded \" ", " padded "},
      {"k=\"\"", ""},
      {"k=\"", "\""},
      {"k=\"x'", "\"x'"},
      {"k=\"a\"b\"", "a\"b"},
      {"k=\"'x'\"", "'x'"},
      {"k=x\"", "x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    IniReader ini = Read("[s]\n" + c.line + "\n");
    // The default differs from each expected value, so "k=" is shown to hold an empty value and
    // not to count as missing.
    EXPECT_EQ(ini.ReadString("s", "k", "dflt"), c.value);
    EXPECT_EQ(ini.ReadSection("s"), StringList{"k"});
  }
}

TEST_F(IniReaderTest, LongValuesAreCutTo2047Characters) {
  const std::string long3000(3000, 'v');
  const std::string inner2047(2047, 'q');
  // The quoted text is 2049 characters with its quotes, yet all 2047 inside come back: the quotes
  // are taken off before the cut.
  IniReader ini = Read("[s]\nlong=" + long3000 + "\nquoted=\"" + inner2047 + "\"\nexact=" + inner2047 + "\n");
  EXPECT_EQ(ini.ReadString("s", "long", ""), std::string(2047, 'v'));
  EXPECT_EQ(ini.ReadString("s", "quoted", ""), inner2047);
  EXPECT_EQ(ini.ReadString("s", "exact", ""), inner2047);
}

TEST_F(IniReaderTest, LinesThatAreNoKeys) {
  // A key before the first section belongs to none. "[half=open" has no closing bracket, so it is
  // read as a key named "[half". "[]" ends section s without opening one that can be asked for,
  // which leaves "lost" unreachable.
  IniReader ini = Read(
      "before=ignored\n"
      "[s] trailing text\n"
      "; comment=1\n"
      "  ;indented=2\n"
      "no equals sign\n"
      "=no name\n"
      "[half=open\n"
      "\n"
      "k=v\n"
      "[]\n"
      "lost=1\n"
      "[t]\n"
      "[ spaced ]\n"
      "x=1\n");
  EXPECT_EQ(ini.ReadSections(), (StringList{"s", "t", "spaced"}));
  EXPECT_EQ(ini.ReadSection("s"), (StringList{"[half", "k"}));
  EXPECT_EQ(ini.ReadString("s", "[half", ""), "open");
  EXPECT_EQ(ini.ReadString("s", "; comment", "none"), "none");
  EXPECT_EQ(ini.ReadString("s", "no equals sign", "none"), "none");
  // Were "[]" skipped as a bad line, "lost" would be found in s.
  EXPECT_EQ(ini.ReadString("s", "lost", "none"), "none");
  EXPECT_EQ(ini.ReadString("", "lost", "none"), "none");
  EXPECT_EQ(ini.ReadString("spaced", "x", ""), "1");
  EXPECT_TRUE(ini.SectionExists("T"));
  // An empty section lists no keys, just as a missing one does; only SectionExists tells the two
  // apart.
  EXPECT_TRUE(ini.ReadSection("t").empty());
  EXPECT_FALSE(ini.SectionExists(""));
  EXPECT_TRUE(ini.ValueExists("S", "K"));
  EXPECT_FALSE(ini.ValueExists("s", "no equals sign"));
}

TEST_F(IniReaderTest, AllThreeLineEnds) {
  // The lines end in CR LF, CR alone and LF alone, and the last has no end at all.
  IniReader ini = Read("[a]\r\nx=1\r\n[b]\ry=2\r[c]\nz=3");
  EXPECT_EQ(ini.ReadSections(), (StringList{"a", "b", "c"}));
  EXPECT_EQ(ini.ReadString("a", "x", "") + ini.ReadString("b", "y", "") + ini.ReadString("c", "z", ""), "123");
}

TEST_F(IniReaderTest, MissingFileReadsAsEmpty) {
  IniReader ini(Folder.Logical() + "absent.txt");
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_TRUE(ini.ReadSection("s").empty());
  EXPECT_EQ(ini.ReadString("s", "k", "dflt"), "dflt");
  EXPECT_FALSE(ini.SectionExists("s"));
  EXPECT_EQ(ini.FileName(), Folder.Logical() + "absent.txt");
}

TEST_F(IniReaderTest, TextInMemoryReadsAsTheSameBytesInAFile) {
  // The length is given because the text holds a NUL, at which a string made from the bare literal
  // would stop.
  const std::string text("[a]\r\nx=1\0tail\n[b]\ry= 2 \n[A]\nz=3\n", 32);
  const IniReader file = Read(text);
  const IniReader memory("struct.txt", text);
  for (const IniReader* ini : {&file, &memory}) {
    EXPECT_EQ(ini->ReadSections(), (StringList{"a", "b", "A"}));
    EXPECT_EQ(ini->ReadSection("a"), (StringList{"x"}));
    // The value before the NUL is compared with what the file reader gives, not with a fixed text;
    // only "2" is fixed.
    EXPECT_EQ(ini->ReadString("a", "x", "") + "|" + ini->ReadString("b", "y", ""),
              file.ReadString("a", "x", "") + "|2");
  }
  EXPECT_EQ(memory.FileName(), "struct.txt");
}

// Both lists come out of a 16384-byte buffer: names each followed by a NUL, the last
// two bytes kept for the closing NULs. A name crossing byte 16382 is cut there.
struct ListCase {
  const char* name;
  std::vector<size_t> lengths;   // names written, by length
  std::vector<size_t> expected;  // names listed, by length
};

std::vector<size_t> Filled(size_t count, size_t length, std::vector<size_t> tail) {
  std::vector<size_t> v(count, length);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

// Every name costs its length and one NUL. After 16300 bytes a name of 82 reaches byte 16382
// exactly, and one of 81 reaches it with its NUL, so the 5 that follows has no room. In the last
// case 16001 and 381 make 16382, which just fits.
const ListCase kListCases[] = {
    // 163 names of 99 bytes take 16300; 82 bytes are left.
    {"the crossing name is cut", Filled(163, 99, {99, 5}), Filled(163, 99, {82})},
    {"a name that ends on the mark stays whole", Filled(163, 99, {82, 5}), Filled(163, 99, {82})},
    {"a name one short of the mark leaves no room for more", Filled(163, 99, {81, 5}), Filled(163, 99, {81})},
    {"one name longer than the buffer", {20000, 3}, {16382}},
    {"everything fits", {16000, 380}, {16000, 380}},
};

// Names of the given lengths, distinct in their first characters.
std::vector<std::string> NamesOf(const std::vector<size_t>& lengths) {
  std::vector<std::string> names;
  for (size_t i = 0; i < lengths.size(); ++i) {
    // The number keeps names apart, so the prefix must fit the length. The shortest cases just do:
    // "n1_" for 3 and "n164_" for 5.
    std::string n = "n" + std::to_string(i) + "_";
    n.resize(lengths[i], 'x');
    names.push_back(n);
  }
  return names;
}

std::vector<size_t> LengthsOf(const StringList& names) {
  std::vector<size_t> v;
  for (const auto& n : names) v.push_back(n.size());
  return v;
}

TEST_F(IniReaderTest, SectionListIsCutAt16384Bytes) {
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (const auto& n : NamesOf(c.lengths)) text += "[" + n + "]\nk=1\n";
    StringList listed = Read(text).ReadSections();
    EXPECT_EQ(LengthsOf(listed), c.expected);
    // back() below needs a list that is not empty.
    ASSERT_FALSE(listed.empty());
    // The last name must be the start of the name written at that place, cut to the expected
    // length.
    EXPECT_EQ(listed.back(), NamesOf(c.lengths)[listed.size() - 1].substr(0, c.expected.back()));
  }
}

TEST_F(IniReaderTest, WholeSectionsLeaveOutOnlyACutName) {
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.name);
    std::string text = "[]\nk=0\n";
    const std::vector<std::string> names = NamesOf(c.lengths);
    for (const auto& n : names) text += "[" + n + "]\nk=1\n";
    const IniReader ini = Read(text);
    StringList whole = ini.ReadSections();
    // Only the last name can be cut. The nameless section is not listed, so positions in the list
    // and in names agree. With 99 cut to 82 the last name is dropped and 163 stay; with 20000 cut
    // to 16382 nothing stays.
    if (whole.back() != names[whole.size() - 1]) whole.pop_back();
    EXPECT_EQ(ini.ReadWholeSections(), whole);
  }
}

TEST_F(IniReaderTest, KeyListIsCutAt16384Bytes) {
  for (const auto& c : kListCases) {
    SCOPED_TRACE(c.name);
    std::string text = "[s]\n";
    for (const auto& n : NamesOf(c.lengths)) text += n + "=1\n";
    IniReader ini = Read(text);
    StringList listed = ini.ReadSection("s");
    EXPECT_EQ(LengthsOf(listed), c.expected);
    // Reading a key by name is not limited by the list.
    EXPECT_EQ(ini.ReadString("s", NamesOf(c.lengths).back(), ""), "1");
  }
}

}  // namespace
}  // namespace remont
