/*
 * Checks the archive writer, the name rules and the reader against bytes built in the tests. Sound
 * archives come from BuildArchive; Header and Entry put together files whose offsets and sizes are
 * chosen freely, such as negative ones. The fixture writes the bytes to a file in a fresh folder
 * and opens it with Pack, whose messages land in Prompts. Lookups are checked by comparing
 * FindEntry's index with the position at which the test placed the entry.
 */
#include <gtest/gtest.h>

#include <malloc.h>

#include <filesystem>
#include <map>
#include <random>

#include "ArchiveFixture.h"
#include "archive/ArchiveFormat.h"
#include "archive/ArchiveMessages.h"
#include "archive/ResourceBytes.h"
#include "common/Ansi.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

using test::A;
using test::ArchiveFixture;

// A header followed by raw bytes: the directory offset counts from the file start.
std::string Header(std::int32_t dirOffset) { return archive::EncodeHeader(dirOffset); }

// Encodes one directory record: a length byte, the name, four bytes each for size and offset, and
// the flag, so 10 bytes plus the name. The numbers go in as given, which lets a test write a
// negative size or an offset past the end.
std::string Entry(std::string_view name, std::int32_t size, std::int32_t offset, std::uint8_t flag = 0) {
  std::string out;
  archive::EncodeEntry(out, {name, size, offset, flag});
  return out;
}

TEST(DatWriter, WritesTheOneEntryExampleByteForByte) {
  // The 15-byte header gives 17 (0x11) as the directory's offset: 15 plus two bytes of data. The
  // entry takes 1 + 5 + 4 + 4 + 1 = 15 bytes, 32 in all. The length is passed because the text
  // holds zero bytes, and the literal is split because \x05a would be read as one escape.
  const std::string expected(
      "BMA\0\0\0\0\x11\0\0\0\0\0\0\0hi\x05"
      "a.txt\x02\0\0\0\x0F\0\0\0\0",
      32);
  EXPECT_EQ(BuildArchive({{"a.txt", "hi", 0}}), expected);
}

TEST(DatWriter, RefusesWhatTheFormatCannotHold) {
  EXPECT_EQ(BuildArchive({}), "");  // an empty file is the archive without entries
  // A name's length is stored in one byte, so 255 is the longest name that fits.
  EXPECT_THROW(BuildArchive({{std::string(256, 'a'), "x", 0}}), ArchiveWriteError);
  EXPECT_NO_THROW(BuildArchive({{std::string(255, 'a'), "x", 0}}));
}

TEST(DatWriter, StoredNamesAndScramblePatterns) {
  EXPECT_EQ(StoredEntryName(A("Html/Страница.HTM")), A("html\\страница.htm"));
  // Case and the kind of slash in the pattern do not count, but the pattern must cover the whole
  // name: *a*b fails on xaybz because nothing takes the final z. A star may stand for no
  // characters, so it matches the empty name.
  struct Case {
    const char* pattern;
    std::string name;
    bool matches;
  } cases[] = {
      {"*.htm", "html\\a.htm", true},  // "*" runs across folders
      {"*.HTM", "a.htm", true},
      {"*.htm", "a.html", false},
      {"html\\*", "html\\pics\\a.bmp", true},
      {"html/*", "html\\a.htm", true},
      {"html\\*", "htmlx\\a.htm", false},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"*a*b*", "xaybz", true},
      {"*a*b", "xaybz", false},
      {"", "", true},
      {"*", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    EXPECT_EQ(NameMatches(c.pattern, c.name), c.matches);
  }
  EXPECT_TRUE(NameMatches(A("СТР*"), A("стр.htm")));
}

TEST_F(ArchiveFixture, ReadsTheExampleArchive) {
  ASSERT_TRUE(OpenItems({{"a.txt", "hi", 0}}));
  ASSERT_EQ(Pack.EntryCount, 1);
  const ArchiveEntry& e = Pack.Entries()[0];
  EXPECT_EQ(e.NameLen, 5);
  EXPECT_EQ(e.EntryName, "a.txt");
  EXPECT_EQ(e.Offset, 15);
  EXPECT_EQ(e.Size, 2);
  EXPECT_EQ(e.Scrambled, 0);
  EXPECT_EQ(Pack.DirOffset, 17);
  std::string data = "old content";
  EXPECT_TRUE(Pack.ReadEntryData(data, 0));
  EXPECT_EQ(data, "hi");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ArchiveFixture, HostileFilesFailCleanly) {
  enum Shown { None, Signature, InitFailed };
  const std::string good = BuildArchive({{"a.txt", "hi", 0}});
  // In a file that is not empty, a short or wrong signature gives the signature message; after a
  // good one, a fault in the header or directory gives the other message. An offset equal to the
  // file size fails too: Header(17) plus two bytes ends where the directory should begin. The last
  // case opens because its one entry fits exactly: B is 66, and 1 + 66 + 9 is 76, the 15 bytes of
  // the header plus 61 zeros.
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
    Shown shown;
  } cases[] = {
      {"empty file", "", true, None},
      {"lower-case signature", "bma" + good.substr(3), false, Signature},
      {"one byte", "B", false, Signature},
      {"two signature bytes", "BM", false, Signature},
      {"short header after a good signature", good.substr(0, 10), false, InitFailed},
      {"short header after a bad signature", "XYZ\1", false, Signature},
      {"header only", Header(15), false, InitFailed},  // the directory holds at least one entry
      {"directory offset at the file size", Header(17) + "hi", false, InitFailed},
      {"directory offset past the end", Header(1000) + "hi" + Entry("a.txt", 2, 15), false, InitFailed},
      {"negative directory offset", Header(-5) + "hi" + Entry("a.txt", 2, 15), false, InitFailed},
      {"name length past the end", Header(17) + "hi" + "\xC8" + "abc", false, InitFailed},
      {"entry cut in its fields", Header(17) + "hi" + Entry("a.txt", 2, 15).substr(0, 12), false, InitFailed},
      {"second entry cut short", good + std::string(1, '\0'), false, InitFailed},
      // Read as one entry whose name length is the "B" of the signature.
      {"directory inside the header", Header(0) + std::string(61, '\0'), true, None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Prompts.Log.clear();
    EXPECT_EQ(OpenBytes(c.bytes), c.opens);
    EXPECT_EQ(Pack.IsOpen(), c.opens);
    std::vector<std::string> expected;
    if (c.shown == Signature) expected.push_back(BadSignatureText());
    if (c.shown == InitFailed) expected.push_back(ArchiveInitFailedText());
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(Pack.FindEntry("a.txt"), -1);
    if (!c.opens) {
      EXPECT_EQ(Pack.EntryCount, 0);
      EXPECT_EQ(Pack.ArchiveName, "");
    }
  }
}

TEST_F(ArchiveFixture, FindEntryLowerCasesAndTheLastOfEqualNamesWins) {
  // The query is lowered before the search, the stored names are not. Positions count from 0:
  // dup.htm is at 2 and 4, and the search gives 4. Entries 7 and 8 guard against lowering by
  // setting one bit in every byte: that would turn the @@[[ of the query into the start of entry
  // 8's name, and 8 would be found instead of 7.
  ASSERT_TRUE(OpenItems({{"struct_main.txt", "0", 0},
                         {"Struct_Upper.txt", "1", 0},
                         {"dup.htm", "first", 0},
                         {A("html\\страница.htm"), "3", 0},
                         {"dup.htm", "second", 0},
                         {"pics/y.bmp", "5", 0},
                         {"", "6", 0},
                         {"@@[[``{{azaz", "7", 0},
                         {"``{{``{{azaz", "8", 0}}));
  struct Case {
    std::string name;
    int index;
  } cases[] = {
      {"Struct_Main.TXT", 0},       {"struct_main.txt", 0},
      {"Struct_Upper.txt", -1},  // stored with capitals: never found
      {"struct_upper.txt", -1},     {"DUP.HTM", 4},
      {A("HTML\\СТРАНИЦА.HTM"), 3}, {"pics/y.bmp", 5},
      {"pics\\y.bmp", -1},          {"", 6},
      {"@@[[``{{AZAZ", 7},  // only A..Z change among the ASCII bytes
      {"missing.htm", -1},          {std::string(300, 'a'), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pack.FindEntry(c.name), c.index);
  }
}

TEST_F(ArchiveFixture, ReadEntryDataUnscramblesOnlyFlagOne) {
  std::string binary, large;
  // Steps of 7 run through every byte value, as 7 and 256 share no factor. Neither this length nor
  // the next is a multiple of eight, so both end in an odd tail.
  for (int i = 0; i < 1003; ++i) binary += static_cast<char>(i * 7);
  for (int i = 0; i < 600001; ++i) large += static_cast<char>(i % 251);  // read in several blocks
  const std::vector<ArchiveItem> items = {
      {"plain", "abc", 0}, {"scrambled", binary, 1}, {"flag2", "as stored", 2}, {"empty", "", 0},
      {"empty1", "", 1},   {"short1", "xyz", 1},     {"large", large, 1},
  };
  ASSERT_TRUE(OpenItems(items));
  std::string file;
  ASSERT_TRUE(ReadFileBytes(ArchivePath(), file));
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i].Name);
    std::string data = "previous";
    EXPECT_TRUE(Pack.ReadEntryData(data, Pack.FindEntry(items[i].Name)));
    EXPECT_EQ(data, items[i].Data);
    ResourceBytes bytes;
    bytes.Assign("previous");
    EXPECT_TRUE(Pack.ReadEntryData(bytes, Pack.FindEntry(items[i].Name)));
    EXPECT_EQ(bytes.View(), items[i].Data);
    // On disk a flag-1 entry holds every byte combined with the key.
    const ArchiveEntry& e = Pack.Entries()[i];
    // XOR with the same key twice gives the byte back, so undoing it on the raw file bytes must
    // yield the item's data; flags 0 and 2 are compared as they lie. Using i for both lists relies
    // on the directory keeping the order of the items.
    std::string stored = file.substr(static_cast<std::size_t>(e.Offset), static_cast<std::size_t>(e.Size));
    for (std::size_t k = 0; k < stored.size(); ++k)
      if (items[i].Scrambled == 1) stored[k] = static_cast<char>(stored[k] ^ static_cast<char>(REMONT_SCRAMBLE_KEY));
    EXPECT_EQ(stored, items[i].Data);
  }
}

TEST_F(ArchiveFixture, EntriesReachingPastTheEndGiveWhatTheFileHolds) {
  // The ten digits lie at 15 to 24 and the directory starts at 25. The entry "past" begins at 20,
  // so it yields 56789 and then the whole directory up to the end of the file, and the read
  // reports false.
  const std::string data = "0123456789";
  const std::string dir = Entry("inside", 10, 15) + Entry("past", 1000, 20) + Entry("beyond", 5, 100000) +
                          Entry("negoffset", 3, -5) + Entry("negsize", -1, 15) + Entry("scrambled", 1000, 20, 1) +
                          Entry("negoffsetempty", 0, -5);
  const std::string file = Header(25) + data + dir;
  ASSERT_TRUE(OpenBytes(file));
  std::string tail = file.substr(20);
  // The key is applied to the bytes the reader did get, even when the read falls short, so the
  // expected text is the whole tail scrambled once.
  std::string scrambledTail = tail;
  archive::Scramble(scrambledTail.data(), scrambledTail.size());
  // A negative offset counts as a failure even for a size of 0. In these cases the old content of
  // the output is gone, replaced by what could be read.
  struct Case {
    const char* name;
    bool complete;
    std::string bytes;
  } cases[] = {
      {"inside", true, data},        {"past", false, tail},  {"beyond", false, ""},
      {"negoffset", false, ""},      {"negsize", false, ""}, {"scrambled", false, scrambledTail},
      {"negoffsetempty", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = "previous";
    EXPECT_EQ(Pack.ReadEntryData(out, Pack.FindEntry(c.name)), c.complete);
    EXPECT_EQ(out, c.bytes);
    ResourceBytes bytes;
    bytes.Assign("previous");
    EXPECT_EQ(Pack.ReadEntryData(bytes, Pack.FindEntry(c.name)), c.complete);
    EXPECT_EQ(bytes.View(), c.bytes);
  }
  // The seven entries have indexes 0 to 6. An index outside them fails without touching the
  // output, unlike the short reads above.
  for (int index : {-1, 7, 1000}) {
    std::string out = "untouched";
    EXPECT_FALSE(Pack.ReadEntryData(out, index));
    EXPECT_EQ(out, "untouched");
    ResourceBytes bytes;
    bytes.Assign("untouched");
    EXPECT_FALSE(Pack.ReadEntryData(bytes, index));
    EXPECT_EQ(bytes.View(), "untouched");
  }
}

TEST_F(ArchiveFixture, OpenAndCloseKeepTheStateTheCallerExpects) {
  EXPECT_EQ(Pack.BaseDir, "");
  ASSERT_TRUE(OpenItems({{"a.txt", "one", 0}}));
  EXPECT_EQ(Pack.ArchiveName, ArchivePath());
  EXPECT_EQ(Pack.BaseDir, Folder.Logical());

  // A missing file leaves the open archive as it was; only BaseDir goes back.
  EXPECT_FALSE(Pack.OpenArchive(Folder.Logical() + "missing.dat"));
  EXPECT_EQ(Pack.BaseDir, AppDir());
  EXPECT_EQ(Pack.FindEntry("a.txt"), 0);
  EXPECT_TRUE(Messages().empty());

  // The same name again reads the file afresh, without doubling the directory.
  Folder.Write("interface.dat", BuildArchive({{"a.txt", "two", 0}, {"b.txt", "b", 0}}));
  // Opened twice on purpose: if a directory were added to the one before it, the count would
  // exceed 2.
  ASSERT_TRUE(Pack.OpenArchive(ArchivePath()));
  ASSERT_TRUE(Pack.OpenArchive(ArchivePath()));
  EXPECT_EQ(Pack.EntryCount, 2);
  EXPECT_EQ(Pack.Entries().size(), 2u);
  std::string out;
  EXPECT_TRUE(Pack.ReadEntryData(out, Pack.FindEntry("A.TXT")));
  EXPECT_EQ(out, "two");

  // The logical name may differ in case from the file on disk.
  Folder.Write("Other.DAT", BuildArchive({{"c.txt", "c", 0}}));
  ASSERT_TRUE(Pack.OpenArchive(Folder.Logical() + "other.dat"));
  EXPECT_EQ(Pack.FindEntry("a.txt"), -1);
  EXPECT_EQ(Pack.FindEntry("c.txt"), 0);

  // A damaged archive closes what was open.
  Folder.Write("bad.dat", "BMA");
  EXPECT_FALSE(Pack.OpenArchive(Folder.Logical() + "bad.dat"));
  EXPECT_FALSE(Pack.IsOpen());
  EXPECT_EQ(Pack.FindEntry("c.txt"), -1);
  EXPECT_EQ(Pack.ArchiveName, "");
  EXPECT_EQ(Pack.BaseDir, Folder.Logical());

  Pack.CloseArchive();
  Pack.CloseArchive();
  EXPECT_EQ(Pack.BaseDir, Folder.Logical());
  EXPECT_EQ(Pack.EntryCount, 0);
}

TEST_F(ArchiveFixture, IndexAgreesWithAScanFromTheEnd) {
  // Many copies of few names; and short names all distinct, more than a table sized by
  // the directory's bytes first holds.
  struct Case {
    const char* what;
    int names, entries;
  } cases[] = {{"few names", 300, 3000}, {"short distinct names", 5000, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 random(7);
    std::vector<std::string> pool;
    for (int i = 0; i < c.names; ++i) pool.push_back("p" + std::to_string(i) + (i % 3 ? ".htm" : ""));
    std::vector<ArchiveItem> items;
    // In the first case names are drawn with repeats, the same on each run thanks to the fixed
    // seed; in the second, where both counts are equal, each name is used once, in order. The data
    // is the position as text, so copies of one name can be told apart.
    for (int i = 0; i < c.entries; ++i)
      items.push_back(
          {c.names == c.entries ? pool[std::size_t(i)] : pool[random() % pool.size()], std::to_string(i), 0});
    ASSERT_TRUE(OpenItems(items));
    pool.push_back("absent");
    for (const auto& name : pool) {
      // A plain scan from the last entry down gives the answer to compare with: if entries 4 and 9
      // share a name, it finds 9. The name "absent" joins the pool after the items are built, so
      // it stays at -1.
      int expected = -1;
      for (int i = static_cast<int>(items.size()) - 1; i >= 0 && expected < 0; --i)
        if (items[static_cast<std::size_t>(i)].Name == name) expected = i;
      ASSERT_EQ(Pack.FindEntry(name), expected) << name;
    }
    // Every entry by its index, as the records list it.
    for (int i = 0; i < Pack.EntryCount; ++i) {
      const ArchiveEntry& record = Pack.Entries()[std::size_t(i)];
      const archive::EntryView view = Pack.Entry(i);
      ASSERT_EQ(view.Name, record.EntryName) << i;
      ASSERT_EQ(view.Offset, record.Offset) << i;
      std::string data;
      ASSERT_TRUE(Pack.ReadEntryData(data, i));
      ASSERT_EQ(data, items[std::size_t(i)].Data);
    }
  }
}

// Names are hashed and compared a word at a time: every length around the word
// boundaries, names that differ only in their last byte or are a byte longer or shorter,
// Latin and Cyrillic capitals in the query.
TEST_F(ArchiveFixture, NamesOfEveryLengthAreTold) {
  std::vector<ArchiveItem> items;
  const std::string ya = A("я"), bigYa = A("Я");
  // Each length adds three entries, so those for len start at 3 * (len - 1): for len 5 they are
  // 12, 13 and 14.
  for (std::size_t len = 1; len <= 40; ++len) {
    items.push_back({std::string(len, 'a'), "a" + std::to_string(len), 0});
    items.push_back({std::string(len - 1, 'a') + 'b', "b" + std::to_string(len), 0});
    std::string cyrillic;
    for (std::size_t k = 0; k < len; ++k) cyrillic += ya;
    items.push_back({cyrillic.substr(0, len), "c" + std::to_string(len), 0});
  }
  ASSERT_TRUE(OpenItems(items));
  for (std::size_t len = 1; len <= 40; ++len) {
    SCOPED_TRACE(len);
    const int first = static_cast<int>(3 * (len - 1));
    std::string capitals;
    for (std::size_t k = 0; k < len; ++k) capitals += bigYa;
    EXPECT_EQ(Pack.FindEntry(std::string(len, 'A')), first);
    EXPECT_EQ(Pack.FindEntry(std::string(len - 1, 'A') + 'B'), first + 1);
    EXPECT_EQ(Pack.FindEntry(capitals.substr(0, len)), first + 2);
    EXPECT_EQ(Pack.FindEntry(std::string(len - 1, 'a') + 'c'), -1);
    EXPECT_EQ(Pack.FindEntry(std::string(len + 40, 'a')), -1);
  }
  EXPECT_EQ(Pack.FindEntry(""), -1);
}

// Names are lowered a word at a time, by arithmetic where the bytes allow it: every byte,
// at every place in a word and in a short tail, among Latin and Cyrillic capitals, is
// lowered as the code page lowers it.
TEST_F(ArchiveFixture, FindEntryLowersEveryByteAsTheCodePage) {
  const std::string cyrillic = A("ЖЁЛТЫЙ");
  std::vector<std::string> queries;
  // Places 7 and 8 lie on either side of an eight-byte boundary, 0 puts the byte first, and 12
  // falls in the tail.
  for (int byte = 1; byte < 256; ++byte)
    for (std::size_t place : {0u, 3u, 7u, 8u, 12u})
      for (const std::string& around : {std::string("QUERY_NAME_QQ"), cyrillic + cyrillic}) {
        std::string query = around.substr(0, place) + static_cast<char>(byte) + around.substr(place);
        queries.push_back(query);
      }
  std::vector<ArchiveItem> items;
  // Two queries may lower to one name, such as those with A and a at place 0, and the last entry
  // wins; the map therefore keeps the highest index for each name.
  std::map<std::string, int> last;
  for (const std::string& query : queries) {
    last[AnsiLowerCase(query)] = static_cast<int>(items.size());
    items.push_back({AnsiLowerCase(query), "", 0});
  }
  ASSERT_TRUE(OpenItems(items));
  for (const std::string& query : queries) ASSERT_EQ(Pack.FindEntry(query), last[AnsiLowerCase(query)]) << query;
}

// Bytes the process holds from the allocator now.
std::size_t HeapInUse() {
  // Blocks from the heap proper are counted in uordblks and large ones, which the allocator maps
  // on their own, in hblkhd; without the second a big directory could be missed.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The directory held in memory is a small multiple of the directory in the file, however
// many entries it packs: zero bytes (a sparse file) are 10-byte entries without a name.
TEST_F(ArchiveFixture, DirectoryMemoryFollowsTheBytesOfTheFile) {
  struct Case {
    const char* name;
    int count;
    std::string (*nameOf)(int);  // none: the directory is zero bytes
    double factor;
  } cases[] = {
      {"zero bytes", 1'000'000, nullptr, 2.0},
      {"one name", 1'000'000, [](int) { return std::string("a"); }, 2.0},
      {"distinct names", 200'000, [](int i) { return "n" + std::to_string(i); }, 4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = Header(15);
    for (int i = 0; c.nameOf && i < c.count; ++i) file += Entry(c.nameOf(i), 0, 0);
    Folder.Write("interface.dat", file);
    // In the nameless case only the header was written, and growing the file fills the rest with
    // zeros: 15 + 10 * 1,000,000 bytes. In the others size is the length already written, so the
    // resize changes nothing.
    const std::uintmax_t size = c.nameOf ? file.size() : 15 + 10 * std::uintmax_t(c.count);
    std::filesystem::resize_file(Folder.Native() + "/interface.dat", size);
    // Assigning a new string lets go of the buffer, which clear() need not do, so the test's own
    // copy is out of the count.
    file = std::string();

    const std::size_t before = HeapInUse();
    ASSERT_TRUE(Pack.OpenArchive(ArchivePath()));
    const std::size_t held = HeapInUse() - before;
    EXPECT_LE(double(held), c.factor * double(size)) << held << " bytes for a file of " << size;
    EXPECT_EQ(Pack.EntryCount, c.count);
    const auto nameOf = [&](int i) { return c.nameOf ? c.nameOf(i) : std::string(); };
    EXPECT_EQ(Pack.FindEntry(nameOf(c.count - 1)), c.count - 1);
    // Where all names are the same the last entry wins, so count - 1 is expected; distinct names
    // give 12345 itself.
    EXPECT_EQ(Pack.FindEntry(nameOf(12345)), nameOf(12345) == nameOf(0) ? c.count - 1 : 12345);
    EXPECT_EQ(Pack.Entries().back().EntryName, nameOf(c.count - 1));
    // Closing gives all of it back.
    Pack.CloseArchive();
    EXPECT_LE(HeapInUse(), before + 64 * 1024);
  }
}

}  // namespace
}  // namespace remont
