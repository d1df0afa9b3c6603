// Tokenizer speed on two documents: the sample manual's pages glued together, and a large
// generated one of Russian text (code page 1251) with tables, links, pictures, entities,
// comments and a script. The memchr scan for '<' over the same bytes is the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"
#include "support/Text.h"

namespace {

using remont::HtmlTokenizer;
using remont::StringList;

// Kept in UTF-8 here and turned to code page 1251 by Ansi only when a page is built. The entities
// sit inside running text, so a text token is more than a plain run of letters.
constexpr std::array<std::string_view, 8> kSentences = {
    "Перед снятием головки блока цилиндров слейте охлаждающую жидкость и отсоедините "
    "провод от клеммы &laquo;минус&raquo; аккумуляторной батареи.",
    "Болты крепления затягивайте равномерно, в&nbsp;последовательности, указанной на рисунке, "
    "в два приёма: сначала моментом 20&nbsp;Н&middot;м, затем доверните на 90&deg;.",
    "Проверьте зазор в замке поршневого кольца щупом; допустимое значение — не более 1,0&nbsp;мм.",
    "Если стрелка указателя температуры находится в красной зоне, немедленно остановите двигатель "
    "и выясните причину перегрева.",
    "Замените масляный фильтр одновременно с заменой масла (см. раздел &quot;Смазочная система&quot;).",
    "Не допускайте попадания грязи в топливопровод: закройте открытые штуцеры заглушками.",
    "Давление в шинах проверяйте на холодных колёсах; значения приведены в таблице ниже.",
    "Люфт рулевого колеса, измеренный на ободе, не должен превышать 10&deg; &plusmn; 1&deg;.",
};

// The brackets around 14,5 В are written as entities, so this cell adds no '<' of its own and
// stays text to the parser.
constexpr std::array<std::string_view, 6> kCells = {
    "Момент затяжки болтов",     "Зазор в клапанах, впуск",         "Объём масла в картере",
    "Напряжение &lt;14,5 В&gt;", "Частота вращения холостого хода", "Тип свечи зажигания",
};

// A small linear congruential generator whose state wraps modulo 2^32. The same seed gives the
// same pages with any standard library, which std::uniform_int_distribution does not promise, so
// the figures stay comparable between builds.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are dropped
    // before the remainder is taken. The result lies in 0..n-1, and n must not be zero.
    return (state_ >> 8) % n;
  }

 private:
  std::uint32_t state_;
};

// Text that does not convert is passed on as its UTF-8 bytes instead of stopping the run.
std::string Ansi(std::string_view utf8) { return remont::Utf8ToAnsi(utf8).value_or(std::string(utf8)); }

void AddParagraphs(std::string& page, Random& random, int count) {
  for (int i = 0; i < count; ++i) {
    page += "<p class=\"text\">";
    // The sentence count is drawn once, in the loop's initializer, and is 2 to 4. Drawing it in
    // the condition would change it on each turn and shift every later draw.
    for (int s = 0, n = 2 + static_cast<int>(random.Below(3)); s < n; ++s) {
      page += Ansi(kSentences[random.Below(kSentences.size())]);
      page += s + 1 < n ? " " : "\r\n";
    }
    page += "</p>\r\n";
  }
}

void AddTable(std::string& page, Random& random, int page_no) {
  page += "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" class=\"data\">\r\n";
  page += Ansi("<tr bgcolor=\"#E0E0E0\"><th>Параметр</th><th>Значение</th><th>Примечание</th></tr>\r\n");
  for (int row = 0; row < 12; ++row) {
    // The cells vary their attributes on purpose of coverage: quoted, without a value as here,
    // unquoted in the next cell and in single quotes on the link.
    page += "<tr><td class=\"cell\" nowrap>" + Ansi(kCells[random.Below(kCells.size())]) + "</td>";
    page += "<td align=center>" + std::to_string(10 + random.Below(90)) + Ansi("&nbsp;Н&middot;м</td>");
    // The page number wraps at 500 while the anchor keeps the row: on page 495, row 7 links to
    // page2.htm#t7 and shows table number 8.
    page += "<td><a href=\"page" + std::to_string((page_no + row) % 500) + ".htm#t" + std::to_string(row) +
            "\" class='link'>" + Ansi("см. табл. ") + std::to_string(row + 1) + "</a></td></tr>\r\n";
  }
  page += "</table>\r\n";
}

std::string Page(int page_no) {
  // The seed depends on the page number alone, so a page has the same content whatever was built
  // before it. Page 0 starts from 17, page 1 from 7936.
  Random random(static_cast<std::uint32_t>(page_no) * 7919u + 17u);
  const std::string n = std::to_string(page_no);
  std::string page;
  page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n";
  page += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n";
  page += Ansi("<title>Раздел " + n + ". Двигатель &mdash; головка блока</title>\r\n");
  page += "<link rel=\"stylesheet\" href=\"../css/manual.css\" type=\"text/css\">\r\n";
  // The script holds a bare '<' and '>' in its comparisons and a comment opener of its own, none
  // of which starts or ends a tag.
  page +=
      "<script language=\"JavaScript\" type=\"text/javascript\">\r\n<!--\r\n"
      "function showPic(name) { window.open(name, 'pic', 'width=640,height=480'); }\r\n"
      "for (var i = 0; i < 3; i++) { if (i > 1) break; }\r\n// -->\r\n</script>\r\n</head>\r\n";
  page += "<body bgcolor=\"#FFFFFF\" leftmargin=10 topmargin=10 onload=\"init()\">\r\n";
  page += Ansi("<!-- Заголовок раздела " + n + " -->\r\n");
  page += Ansi("<h1 class=\"title\">" + n + ". Снятие и установка головки блока цилиндров</h1>\r\n");
  AddParagraphs(page, random, 4);
  AddTable(page, random, page_no);
  page += "<p align=\"center\"><a href=\"javascript:showPic('pic/p" + n + ".jpg')\">";
  page +=
      "<img src=\"pic/p" + n + "s.jpg\" width=120 height=90 border=0 alt=\"" + Ansi("Рисунок ") + n + "\"></a><br>\r\n";
  page += Ansi("<b>Рис. " + n + ".</b> Последовательность затяжки болтов &copy; 2004</p>\r\n");
  page += "<ol>\r\n";
  for (int i = 0; i < 5; ++i) page += "<li>" + Ansi(kSentences[random.Below(kSentences.size())]) + "</li>\r\n";
  page += "</ol>\r\n";
  AddParagraphs(page, random, 3);
  page += "<hr size=1 noshade><p class=\"nav\"><a href=\"page" + std::to_string(page_no + 1) + ".htm\">" +
          Ansi("Далее &raquo;") + "</a></p>\r\n</body>\r\n</html>\r\n";
  return page;
}

std::string Generated() {
  std::string text;
  // The size is checked between pages, so the text ends with a whole page and runs slightly past 8
  // MB.
  for (int i = 0; text.size() < 8u * 1024 * 1024; ++i) text += Page(i);
  return text;
}

// Every page of the sample manual, in path order so the figure does not depend on the disk.
std::string Samples() {
  std::vector<std::filesystem::path> pages;
  // REMONT_MANUAL_DIR has to be a string literal, since it is joined to "/html" at compile time. A
  // missing folder makes the iterator throw.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(REMONT_MANUAL_DIR "/html"))
    if (entry.path().extension() == ".htm") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  std::string text;
  for (const auto& page : pages) {
    // Binary mode keeps the bytes, line ends included, as they are on disk.
    std::ifstream in(page, std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
}

enum class Doc { Samples, Generated };

// The lines as the search loads a page, and the text the parser stores for them.
struct Document {
  StringList lines;
  // The lines joined by CR LF with none after the last; its size is the byte count behind the
  // reported speeds.
  std::string text;
};

const Document& Get(Doc doc) {
  // Both documents are built on the first call, whichever one is asked for; later calls only
  // choose between them.
  static const auto make = [](const std::string& raw) {
    Document d{remont::SplitLines(raw), {}};
    for (const auto& line : d.lines) {
      // Comparing addresses finds the first line even when others have the same content: "a", "",
      // "b" becomes "a\r\n\r\nb".
      if (&line != &d.lines.front()) d.text += "\r\n";
      d.text += line;
    }
    return d;
  };
  static const Document samples = make(Samples());
  static const Document generated = make(Generated());
  return doc == Doc::Samples ? samples : generated;
}

void RunParse(benchmark::State& state, HtmlTokenizer& parser, Doc doc = Doc::Generated) {
  parser.SetContent(Get(doc).lines);
  parser.Parse();  // stores the text; the runs below time the pass alone
  for (auto _ : state) parser.Parse();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Get(doc).text.size()));
}

// The least any tokenizer must do: find every '<'.
void BM_MemchrScan(benchmark::State& state, Doc doc) {
  const std::string& text = Get(doc).text;
  std::size_t seen = 0;
  for (auto _ : state) {
    const char* p = text.data();
    const char* end = p + text.size();
    // After a '<' in the last byte, p equals end and the length is zero, so memchr returns null
    // and the scan stops.
    while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)))) != nullptr) {
      ++seen;
      ++p;
    }
    benchmark::DoNotOptimize(seen);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_MemchrScan, samples, Doc::Samples)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemchrScan, generated, Doc::Generated)->Unit(benchmark::kMillisecond);

// What the search attaches: only OnText.
void BM_ParseWithOnText(benchmark::State& state, Doc doc) {
  HtmlTokenizer parser;
  std::size_t seen = 0;
  parser.OnText = [&](HtmlTokenizer&, std::string_view text) { seen += text.size(); };
  RunParse(state, parser, doc);
  benchmark::DoNotOptimize(seen);
}
BENCHMARK_CAPTURE(BM_ParseWithOnText, samples, Doc::Samples)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseWithOnText, generated, Doc::Generated)->Unit(benchmark::kMillisecond);

void BM_ParseNoHandlers(benchmark::State& state) {
  HtmlTokenizer parser;
  RunParse(state, parser);
}
BENCHMARK(BM_ParseNoHandlers)->Unit(benchmark::kMillisecond);

void BM_ParseAllHandlers(benchmark::State& state) {
  HtmlTokenizer parser;
  std::size_t seen = 0;
  auto token = [&](HtmlTokenizer&, std::string_view t) { seen += t.size(); };
  parser.OnBlock = parser.OnText = parser.OnComment = parser.OnScript = parser.OnDTDTag = token;
  parser.OnTag = [&](HtmlTokenizer&, std::string_view name, const StringList& attributes) {
    seen += name.size() + attributes.size();
  };
  std::int64_t errors = 0;
  parser.OnError = [&](HtmlTokenizer&, int, int, bool&) { ++errors; };
  RunParse(state, parser);
  benchmark::DoNotOptimize(seen);
  // The generated pages are well formed; a count above zero means the benchmark is off.
  state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_ParseAllHandlers)->Unit(benchmark::kMillisecond);

// Assigning Content and the first run, which joins the lines into the stored text.
void BM_LoadAndParse(benchmark::State& state) {
  HtmlTokenizer parser;
  std::size_t seen = 0;
  parser.OnText = [&](HtmlTokenizer&, std::string_view text) { seen += text.size(); };
  for (auto _ : state) {
    parser.SetContent(Get(Doc::Generated).lines);
    parser.Parse();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Get(Doc::Generated).text.size()));
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_LoadAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the benchmarks that the macros above registered during static
// initialization.
BENCHMARK_MAIN();
