/*
 * Writes an archive in one pass: the header with a zero offset, then the data of each entry, then
 * the directory. Add writes data at once and gathers the directory entries in memory; Finish
 * appends them and goes back to fill in the offset. Position counts the bytes written and supplies
 * the entry offsets, so data and directory must go through Write.
 */
#include "archive/DatWriter.h"

#include <limits>
#include <sstream>

#include "archive/ArchiveFormat.h"
#include "support/CodePage.h"

namespace remont {

DatWriter::DatWriter(std::ostream& out) : Out(out) {}

void DatWriter::Write(std::string_view bytes) {
  Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!Out) throw ArchiveWriteError("write failed");
  Position += static_cast<std::int64_t>(bytes.size());
}

void DatWriter::Add(std::string_view name, std::string_view data, std::uint8_t scrambled) {
  if (Finished) throw ArchiveWriteError("archive already finished");
  if (name.size() > archive::kMaxNameLen) throw ArchiveWriteError("name longer than 255 bytes");
  // The header goes first; an archive that never gets an entry stays empty.
  if (Position == 0) Write(archive::EncodeHeader(0));
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Position includes the header. Keeping the end of the data within 32 bits also makes the cast
  // of the directory offset in Finish exact.
  if (Position + static_cast<std::int64_t>(data.size()) > kMax) throw ArchiveWriteError("archive larger than 2 GB");
  // Position is taken before the data is written, so it is where the data starts: 15 for the first
  // entry.
  const archive::EntryView entry{name, static_cast<std::int32_t>(data.size()), static_cast<std::int32_t>(Position),
                                 scrambled};
  if (scrambled == archive::kScrambledFlag) {
    std::string stored(data);
    archive::Scramble(stored.data(), stored.size());
    Write(stored);
  } else {
    Write(data);
  }
  // Recorded after the data is out, so a failed write leaves no entry behind.
  archive::EncodeEntry(Directory, entry);
}

void DatWriter::Finish() {
  if (Finished) return;
  // Set before writing: after a failure a second call returns without trying again.
  Finished = true;
  if (Position == 0) return;
  const auto dirOffset = static_cast<std::int32_t>(Position);
  Write(Directory);
  std::string offset;
  archive::AppendInt32(offset, dirOffset);
  // Overwrites the four zero bytes that Add left in the header, bypassing Write because the
  // archive does not grow.
  Out.seekp(static_cast<std::streamoff>(archive::kDirOffsetPos));
  Out.write(offset.data(), static_cast<std::streamsize>(offset.size()));
  Out.seekp(0, std::ios::end);
  Out.flush();
  if (!Out) throw ArchiveWriteError("write failed");
}

std::string BuildArchive(const std::vector<ArchiveItem>& items) {
  std::ostringstream out(std::ios::binary);
  DatWriter writer(out);
  for (const auto& item : items) writer.Add(item.Name, item.Data, item.Scrambled);
  writer.Finish();
  return std::move(out).str();
}

std::string StoredEntryName(std::string_view relativeName) {
  std::string name = AnsiLowerCase(relativeName);
  for (char& c : name)
    if (c == '/') c = '\\';
  return name;
}

bool NameMatches(std::string_view pattern, std::string_view name) {
  const std::string p = StoredEntryName(pattern);
  const std::string n = AnsiLowerCase(name);
  // Greedy with one backtrack point: the last "*" seen.
  std::size_t pi = 0, ni = 0, star = std::string::npos, resume = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      // The star first matches nothing; resume remembers where its run would begin to grow.
      star = pi++;
      resume = ni;
    } else if (star != std::string::npos) {
      // Lets the last star take one more character and tries again. For "*ab" and "aab", "b" fails
      // on the second "a", the star takes the first "a", and "ab" then matches.
      pi = star + 1;
      ni = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // The name is used up, so the pattern must be too, apart from trailing stars.
  return pi == p.size();
}

}  // namespace remont
