// Opening the resource archive and reading resources, each against a plain read() of
// the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "archive/DatWriter.h"
#include "archive/Resources.h"
#include "archive/TDatPack.h"
#include "support/FileSystem.h"
#include "support/SilentPrompts.h"

namespace remont {
namespace {

std::string BenchFolder() {
  return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
}

// An archive of `count` pages with names as a large manual has them, made once per size.
struct PageArchive {
  explicit PageArchive(int count) {
    Native = BenchFolder() + "/bench_archive-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".dat";
    std::ofstream out(Native, std::ios::binary | std::ios::trunc);
    DatWriter writer(out);
    char name[64];
    for (int i = 0; i < count; ++i) {
      std::snprintf(name, sizeof name, "html\\chapter%02d\\page_%06d.htm", i % 40, i);
      Names.emplace_back(name);
      writer.Add(name, "<html>page</html>", i % 2 ? 1 : 0);
    }
    writer.Finish();
    out.close();
    Logical = LogicalPath(Native).value();
    SilentPrompts prompts;
    TDatPack pack(prompts);
    pack.OpenArchive(Logical);
    DirOffset = pack.DirOffset;
    FileSize = pack.FileLength();
  }
  ~PageArchive() { std::filesystem::remove(Native); }

  std::string Native, Logical;
  std::vector<std::string> Names;
  std::int64_t DirOffset = 0, FileSize = 0;
};

PageArchive& Archive(int count) {
  static std::map<int, std::unique_ptr<PageArchive>> archives;
  auto& slot = archives[count];
  if (!slot) slot = std::make_unique<PageArchive>(count);
  return *slot;
}

// Bytes [offset, offset + size) of the file with one read() into a new buffer.
void PlainRead(int fd, std::int64_t offset, std::size_t size) {
  std::unique_ptr<char[]> buffer(new char[size]);
  const ssize_t got = pread(fd, buffer.get(), size, offset);
  benchmark::DoNotOptimize(buffer.get());
  if (got != static_cast<ssize_t>(size)) std::abort();
}

void BM_OpenAndLookUpEveryName(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)));
  SilentPrompts prompts;
  for (auto _ : state) {
    TDatPack pack(prompts);
    if (!pack.OpenArchive(archive.Logical)) std::abort();
    for (const auto& name : archive.Names) benchmark::DoNotOptimize(pack.FindEntry(name));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndLookUpEveryName)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening alone, to tell the directory read from the look-ups.
void BM_OpenArchive(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)));
  SilentPrompts prompts;
  for (auto _ : state) {
    TDatPack pack(prompts);
    if (!pack.OpenArchive(archive.Logical)) std::abort();
  }
}
BENCHMARK(BM_OpenArchive)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The baseline: open the file, read the directory bytes with one read(), close.
void BM_PlainReadOfTheDirectory(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)));
  const auto size = static_cast<std::size_t>(archive.FileSize - archive.DirOffset);
  for (auto _ : state) {
    const int fd = open(archive.Native.c_str(), O_RDONLY);
    PlainRead(fd, archive.DirOffset, size);
    close(fd);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}
BENCHMARK(BM_PlainReadOfTheDirectory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One look-up per iteration, in a shuffled order so that the cache does not help.
void BM_FindEntry(benchmark::State& state) {
  PageArchive& archive = Archive(int(state.range(0)));
  SilentPrompts prompts;
  TDatPack pack(prompts);
  if (!pack.OpenArchive(archive.Logical)) std::abort();
  std::vector<std::string> names = archive.Names;
  std::shuffle(names.begin(), names.end(), std::mt19937(1));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pack.FindEntry(names[i]));
    if (++i == names.size()) i = 0;
  }
}
BENCHMARK(BM_FindEntry)->Arg(1000)->Arg(10000)->Arg(100000);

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
  TDatPack pack(prompts);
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

BENCHMARK_MAIN();
