// Opening the resource archive and reading resources, each against a plain read() of
// the same bytes. Run as "bench_archive --cold archive|plain FILE COUNT [cyrillic]" it
// is the child of the cold-start rows: one open in a process of its own.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveFormat.h"
#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "archive/ResourceBytes.h"
#include "archive/ResourceLoader.h"
#include "support/FileSystem.h"
#include "support/SilentPrompts.h"

extern char** environ;

namespace remont {
namespace {

std::string BenchFolder() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
}

// Page names as a large manual has them; the Cyrillic ones in code page 1251
// ("html\глава07\страница_000123.htm").
std::string PageName(int i, bool cyrillic) {
  char name[64];
  if (cyrillic)
    std::snprintf(name, sizeof name, "html\\\xE3\xEB\xE0\xE2\xE0%02d\\\xF1\xF2\xF0\xE0\xED\xE8\xF6\xE0_%06d.htm",
                  i % 40, i);
  else
    std::snprintf(name, sizeof name, "html\\chapter%02d\\page_%06d.htm", i % 40, i);
  return name;
}

// As a page link may write it: capitals, Latin and Cyrillic, which the look-up lowers.
std::string UpperCase(std::string name) {
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || b >= 0xE0) c = static_cast<char>(b - 0x20);
  }
  return name;
}

std::vector<std::string> PageNames(int count, bool cyrillic) {
  std::vector<std::string> names;
  names.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) names.push_back(PageName(i, cyrillic));
  return names;
}

std::int32_t DirOffsetOf(const std::string& native) {
  char header[archive::kHeaderSize];
  std::ifstream(native, std::ios::binary).read(header, sizeof header);
  return archive::DecodeHeader(std::string_view(header, sizeof header)).DirOffset;
}

// An archive of `count` pages, made once per size and alphabet.
struct PageArchive {
  PageArchive(int count, bool cyrillic) : Cyrillic(cyrillic), Names(PageNames(count, cyrillic)) {
    Native = BenchFolder() + "/bench_archive-" + std::to_string(getpid()) + "-" + std::to_string(count) +
             (cyrillic ? "-cyr" : "") + ".dat";
    std::ofstream out(Native, std::ios::binary | std::ios::trunc);
    DatWriter writer(out);
    for (std::size_t i = 0; i < Names.size(); ++i) writer.Add(Names[i], "<html>page</html>", i % 2 ? 1 : 0);
    writer.Finish();
    out.close();
    Logical = LogicalPath(Native).value();
    DirOffset = DirOffsetOf(Native);
    FileSize = std::int64_t(std::filesystem::file_size(Native));
  }
  ~PageArchive() { std::filesystem::remove(Native); }

  bool Cyrillic;
  std::string Native, Logical;
  std::vector<std::string> Names;
  std::int64_t DirOffset = 0, FileSize = 0;
};

PageArchive& Archive(int count, bool cyrillic = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<PageArchive>> archives;
  auto& slot = archives[{count, cyrillic}];
  if (!slot) slot = std::make_unique<PageArchive>(count, cyrillic);
  return *slot;
}

// Bytes [offset, offset + size) of the file with one read() into a new buffer.
void PlainRead(int fd, std::int64_t offset, std::size_t size) {
  std::unique_ptr<char[]> buffer(new char[size]);
  const ssize_t got = pread(fd, buffer.get(), size, offset);
  benchmark::DoNotOptimize(buffer.get());
  if (got != static_cast<ssize_t>(size)) std::abort();
}

void PlainReadOfDirectory(const PageArchive& archive) {
  const int fd = open(archive.Native.c_str(), O_RDONLY);
  PlainRead(fd, archive.DirOffset, static_cast<std::size_t>(archive.FileSize - archive.DirOffset));
  close(fd);
}

void OpenAndLookUp(const std::string& logical, const std::vector<std::string>& names) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(logical)) std::abort();
  for (const auto& name : names) benchmark::DoNotOptimize(pack.FindEntry(name));
}

// range(0): entries; range(1): 1 for Cyrillic names.
void BM_OpenAndLookUpEveryName(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)), state.range(1) != 0);
  for (auto _ : state) OpenAndLookUp(archive.Logical, archive.Names);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndLookUpEveryName)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Opening alone, to tell the directory read from the look-ups.
void BM_OpenArchive(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)), state.range(1) != 0);
  SilentPrompts prompts;
  for (auto _ : state) {
    ArchiveReader pack(prompts);
    if (!pack.OpenArchive(archive.Logical)) std::abort();
  }
}
BENCHMARK(BM_OpenArchive)->Args({1000, 0})->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

// The baseline: open the file, read the directory bytes with one read(), close.
void BM_PlainReadOfTheDirectory(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)), state.range(1) != 0);
  for (auto _ : state) PlainReadOfDirectory(archive);
  state.SetBytesProcessed(state.iterations() * (archive.FileSize - archive.DirOffset));
}
BENCHMARK(BM_PlainReadOfTheDirectory)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Queries laid out one after the other in the order they are asked, as a caller's
// freshly parsed links are, so that the row measures the look-up and not the queries.
struct Queries {
  explicit Queries(std::vector<std::string> names) {
    for (const auto& name : names) Starts.push_back(Bytes.size()), Bytes += name;
    Starts.push_back(Bytes.size());
  }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(Bytes).substr(Starts[i], Starts[i + 1] - Starts[i]);
  }
  std::size_t size() const { return Starts.size() - 1; }
  std::string Bytes;
  std::vector<std::size_t> Starts;
};

enum class Query { Hit, Miss, CyrillicCapitals };

// One look-up per iteration, in a shuffled order so that the cache does not help.
// range(0): entries; range(1): a Query.
void BM_FindEntry(benchmark::State& state) {
  const auto kind = static_cast<Query>(state.range(1));
  const int count = int(state.range(0));
  PageArchive& archive = Archive(count, kind == Query::CyrillicCapitals);
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(archive.Logical)) std::abort();
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    if (kind == Query::Miss) names.push_back(PageName(count + i, false));  // same shape, absent
    if (kind == Query::Hit) names.push_back(archive.Names[std::size_t(i)]);
    if (kind == Query::CyrillicCapitals) names.push_back(UpperCase(archive.Names[std::size_t(i)]));
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(1));
  const Queries queries(std::move(names));
  std::size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    found += pack.FindEntry(queries[i]) >= 0;
    if (++i == queries.size()) i = 0;
  }
  benchmark::DoNotOptimize(found);
  if ((found > 0) != (kind != Query::Miss)) state.SkipWithError("look-ups gave the wrong answers");
}
BENCHMARK(BM_FindEntry)
    ->ArgNames({"entries", "query"})
    ->ArgsProduct({{1000, 10000, 100000}, {int(Query::Hit), int(Query::Miss), int(Query::CyrillicCapitals)}});

// The cold start: one open and every name looked up once, or one plain read of the
// directory, each in a new process (page faults, an empty cache of the allocator). The
// child's own time is the row's; the whole process's time is a counter.
int ColdChild(int argc, char** argv) {
  if (argc < 5) return 2;
  const std::string_view kind = argv[2];
  const std::string native = argv[3];
  const std::vector<std::string> names = PageNames(std::atoi(argv[4]), argc > 5);
  const std::string logical = LogicalPath(native).value();
  const std::int32_t dirOffset = DirOffsetOf(native);
  const auto fileSize = std::int64_t(std::filesystem::file_size(native));
  const auto start = std::chrono::steady_clock::now();
  if (kind == "archive") {
    OpenAndLookUp(logical, names);
  } else {
    const int fd = open(native.c_str(), O_RDONLY);
    PlainRead(fd, dirOffset, static_cast<std::size_t>(fileSize - dirOffset));
    close(fd);
  }
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
  std::printf("%lld\n", static_cast<long long>(ns.count()));
  return 0;
}

// The child's time in seconds, or a negative number when it failed.
double RunChild(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::atof(text.c_str()) * 1e-9;
}

// range(0): 1 for the archive, 0 for the plain read; range(1): 1 for Cyrillic names.
void BM_ColdStart(benchmark::State& state) {
  constexpr int kCount = 100000;
  const bool cyrillic = state.range(1) != 0;
  PageArchive& archive = Archive(kCount, cyrillic);
  std::vector<std::string> args = {"bench_archive", "--cold", state.range(0) ? "archive" : "plain", archive.Native,
                                   std::to_string(kCount)};
  if (cyrillic) args.emplace_back("cyrillic");
  double process = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double inner = RunChild(args);
    process += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (inner < 0) {
      state.SkipWithError("the child failed");
      break;
    }
    state.SetIterationTime(inner);
  }
  state.counters["process_ms"] = benchmark::Counter(process * 1e3 / double(state.iterations()));
}
BENCHMARK(BM_ColdStart)
    ->ArgNames({"archive", "cyrillic"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One 1 MB resource, read through the loader.
struct BigResource {
  BigResource() {
    Native = BenchFolder() + "/bench_resource-" + std::to_string(getpid()) + ".dat";
    std::string data(kSize, '\0');
    std::mt19937 random(3);
    for (char& c : data) c = static_cast<char>(random());
    std::ofstream out(Native, std::ios::binary | std::ios::trunc);
    DatWriter writer(out);
    writer.Add("plain.bin", data, 0);
    writer.Add("scrambled.bin", data, 1);
    writer.Finish();
    out.close();
    Logical = LogicalPath(Native).value();
  }
  ~BigResource() { std::filesystem::remove(Native); }
  static constexpr std::size_t kSize = 1 << 20;
  std::string Native, Logical;
};

BigResource& Resource() {
  static BigResource resource;
  return resource;
}

void BM_LoadResource(benchmark::State& state, const char* name) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(Resource().Logical)) std::abort();
  ResourceLoader loader(pack, prompts);
  for (auto _ : state) {
    std::string target;
    loader.LoadResource(target, name);
    if (target.size() != BigResource::kSize) std::abort();
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigResource::kSize));
}
BENCHMARK_CAPTURE(BM_LoadResource, plain, "plain.bin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadResource, scrambled, "scrambled.bin")->Unit(benchmark::kMicrosecond);

// The same into storage that is not cleared first, as pictures are read.
void BM_LoadResourceBytes(benchmark::State& state, const char* name) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(Resource().Logical)) std::abort();
  ResourceLoader loader(pack, prompts);
  for (auto _ : state) {
    ResourceBytes target;
    if (!loader.TryLoadResource(target, name) || target.size() != BigResource::kSize) std::abort();
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigResource::kSize));
}
BENCHMARK_CAPTURE(BM_LoadResourceBytes, plain, "plain.bin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadResourceBytes, scrambled, "scrambled.bin")->Unit(benchmark::kMicrosecond);

// The baseline: one read() of the same bytes from the open file into a new buffer.
void BM_PlainReadOf1MB(benchmark::State& state) {
  const int fd = open(Resource().Native.c_str(), O_RDONLY);
  for (auto _ : state) PlainRead(fd, 15, BigResource::kSize);
  close(fd);
  state.SetBytesProcessed(state.iterations() * std::int64_t(BigResource::kSize));
}
BENCHMARK(BM_PlainReadOf1MB)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--cold") return remont::ColdChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
