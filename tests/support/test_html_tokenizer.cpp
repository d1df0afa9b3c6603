/*
 * Feeds short pages to HtmlTokenizer and compares the events its handlers receive, in order, with
 * written-out logs. Recorder turns each event into a line of text, Events runs one page through a
 * new tokenizer, and CheckCases does so for a table of pages. The HtmlTokenizerRun tests keep one
 * tokenizer over several runs to pin down what stopping, aborting or changing the content does to
 * the current run and the next. The last tests run the same page with different sets of handlers
 * and require the same texts from each.
 */
#include "support/HtmlTokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace remont {
namespace {

using Log = std::vector<std::string>;

// Logs every event as one line: "tag:a[href=x|name=y]", "text:...", "error:5@3".
struct Recorder {
  Log log;

  // The handlers keep a pointer to this Recorder, so it must stay where it is and live for as long
  // as the tokenizer may call them. OnBlock is set only on request, since raw blocks would double
  // the log; with errors off, an OnError set earlier stays in place.
  void Attach(HtmlTokenizer& p, bool blocks = false, bool errors = true) {
    auto token = [this](const char* kind) {
      // The text arrives as a view that owns nothing, so it is copied into a string for the log,
      // which is read after the parse.
      return [this, kind](HtmlTokenizer&, std::string_view t) { log.push_back(kind + std::string(t)); };
    };
    if (blocks) p.OnBlock = token("block:");
    p.OnText = token("text:");
    p.OnComment = token("comment:");
    p.OnScript = token("script:");
    p.OnDTDTag = token("dtd:");
    p.OnTag = [this](HtmlTokenizer&, std::string_view name, const StringList& attributes) {
      std::string line = "tag:" + std::string(name);
      for (std::size_t i = 0; i < attributes.size(); ++i) line += (i == 0 ? "[" : "|") + attributes[i];
      if (!attributes.empty()) line += "]";
      log.push_back(line);
    };
    if (errors)
      p.OnError = [this](HtmlTokenizer&, int error, int pos, bool&) {
        log.push_back("error:" + std::to_string(error) + "@" + std::to_string(pos));
      };
  }
};

// Lines are joined by "\r\n", and error positions count from 1 in the joined text: in {"<p>", "a >
// b<i>"} the first line and its break take 5 characters, so the ">" stands at 8.
Log Events(const StringList& content, bool blocks = false, bool translate = true) {
  HtmlTokenizer p;
  p.Translate = translate;
  p.SetContent(content);
  Recorder r;
  r.Attach(p, blocks);
  p.Parse();
  return r.log;
}

struct Case {
  const char* name;
  StringList content;
  Log expected;
};

// Rows are compared with EXPECT, so one that fails does not hide those after it; the trace adds
// its name to the failure.
void CheckCases(const std::vector<Case>& cases, bool blocks) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Events(c.content, blocks), c.expected);
  }
}

// Attributes without a value, such as nowrap, are left out of the list. Text is trimmed first and
// decoded afterwards, which is why the blank from "&#32;" survives at its start. A comment closes
// at a "--" followed only by blanks or dashes and then ">": in "<!-- a -- b --->" the first "--"
// is followed by b and stays in the comment. A script body is reported as written, less the
// comment marks that may enclose it.
TEST(HtmlTokenizerTest, Tokens) {
  CheckCases(
      {
          {"text between tags decoded", {"<p>Hello &amp; goodbye</p>"}, {"tag:p", "text:Hello & goodbye", "tag:/p"}},
          {"only attributes with a value are listed",
           {"<a href=\"x.htm\" nowrap name=top selected>"},
           {"tag:a[href=x.htm|name=top]"}},
          {"case kept", {"<A HREF=x>"}, {"tag:A[HREF=x]"}},
          {"quotes and blanks around =",
           {"<img alt = 'a \"b\" > c' src=p.gif\tborder=\"\">"},
           {"tag:img[alt=a \"b\" > c|src=p.gif|border=]"}},
          {"attributes across lines", {"<td", "  width=3", "  align=left>"}, {"tag:td[width=3|align=left]"}},
          {"names and values decoded", {"<a t&amp;=\"&lt;&#65;&gt;\">"}, {"tag:a[t&=<A>]"}},
          {"blanks after <", {"< p >x"}, {"tag:p", "text:x"}},
          {"empty tag", {"<>"}, {"tag:"}},
          {"declaration", {"<!DOCTYPE html>"}, {"dtd:DOCTYPE html"}},
          {"declaration decoded", {"<!x &amp; y>"}, {"dtd:x & y"}},
          {"comment", {"<!-- note -->"}, {"comment: note "}},
          {"empty comment", {"<!---->x"}, {"comment:", "text:x"}},
          {"comment with blanks and dashes before >", {"<!-- a -- \r\n >"}, {"comment: a "}},
          {"comment with inner --", {"<!-- a -- b --->"}, {"comment: a -- b "}},
          {"script body", {"<script>var a=1;</script>"}, {"tag:script", "script:var a=1;", "tag:/script"}},
          {"script in a comment", {"<SCRIPT><!-- x --></SCRIPT>"}, {"tag:SCRIPT", "script: x ", "tag:/SCRIPT"}},
          {"script comment after blanks",
           {"<script>", "  <!-- y -->", "</script>"},
           {"tag:script", "script: y ", "tag:/script"}},
          {"script end any case, markup inside kept",
           {"<script language=js> if (a<b) x='</p>'; </ScRiPt>"},
           {"tag:script[language=js]", "script: if (a<b) x='</p>'; ", "tag:/ScRiPt"}},
          {"empty script", {"<script></script>"}, {"tag:script", "script:", "tag:/script"}},
          {"script start tag at the end", {"<script>"}, {"tag:script"}},
          {"blank text gives no OnText", {"<p> \t </p>", "", "<p>"}, {"tag:p", "tag:/p", "tag:p"}},
          {"text trimmed, blanks inside kept",
           {"<b>", "  two  words ", "</b>"},
           {"tag:b", "text:two  words", "tag:/b"}},
          {"text not decoded before trimming", {"<b>&#32;x&nbsp;</b>"}, {"tag:b", "text: x\xA0", "tag:/b"}},
          {"Cyrillic text", {"<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>"}, {"tag:p", "text:\xCF\xF0\xE8\xE2\xE5\xF2", "tag:/p"}},
      },
      false);
}

// Each entry is the error number and the position. A "<" inside a tag (4) drops the tag, and
// reading goes on as text after that "<": in "<b<i>" it is met at 3, the rest "i>" is text, and
// its ">" gives error 5 at 5. Text holding a stray ">" is not reported at all. Errors for
// something left open (1, 2, 6) point one past the last character: the unclosed quote in a page of
// 16 characters gives 17, and the "<" inside it goes unreported.
TEST(HtmlTokenizerTest, Errors) {
  CheckCases(
      {
          {"> in text", {"a > b"}, {"error:5@3"}},
          {"> in text, positions count line breaks", {"<p>", "a > b<i>"}, {"tag:p", "error:5@8", "tag:i"}},
          {"< in tag, then > in text", {"<b<i>"}, {"error:4@3", "error:5@5"}},
          {"< in a quoted value", {"<a title=\"1<2\">x"}, {"error:4@12", "error:5@15"}},
          {"< as the name after blanks", {"< <i>"}, {"error:4@3", "error:5@5"}},
          {"< in an attribute's name", {"<a b<c>"}, {"error:4@5", "error:5@7"}},
          {"< in an unquoted value", {"<a b=1<2>"}, {"error:4@7", "error:5@9"}},
          {"< in a second quoted value", {"<a b='x' c='y<z'>"}, {"error:4@14", "error:5@17"}},
          {"< in a declaration", {"<!x<y>"}, {"error:4@4", "error:5@6"}},
          {"unfinished tag", {"<p"}, {"error:1@3"}},
          {"only <", {"x<"}, {"text:x", "error:1@3"}},
          {"only blanks after <", {"< \t"}, {"error:1@4"}},
          {"attribute name unfinished", {"<a href"}, {"error:1@8"}},
          {"no value after =", {"<a href= "}, {"error:1@10"}},
          {"quote not closed", {"<a href=\"x>y</a>"}, {"error:1@17"}},
          {"> missing after a quoted value", {"<a href=\"x\""}, {"error:1@12"}},
          {"declaration unfinished", {"<!DOCTYPE"}, {"error:1@10"}},
          {"comment without --", {"<!-- x ->"}, {"error:2@10"}},
          {"comment open at the end", {"<!--"}, {"error:2@5"}},
          {"only blanks after the comment's --", {"<!-- x -- "}, {"error:1@11"}},
          {"script not closed", {"<script>var a;</scrip>"}, {"tag:script", "error:6@23"}},
          {"only blanks after script", {"<script>", " "}, {"tag:script", "error:6@12"}},
          {"parsing goes on after an error", {"a>b<i>c"}, {"error:5@2", "tag:i", "text:c"}},
          {"a silent error does not affect later tags", {"x>y<a href=1>"}, {"error:5@2", "tag:a[href=1]"}},
      },
      false);
}

// A block is the raw token and comes just before its decoded event. Line breaks at the edges are
// taken off first: {"<b>", "x", "", "</b>"} has one "\r\n" after the tag, which is skipped, and
// two after x, of which one is removed, leaving "x\r\n". A lone "\n" after a tag is not skipped,
// though one at the end of a text is removed. In "<a = x>" the tag ends at the "=", and " x>" is
// read as text.
TEST(HtmlTokenizerTest, Blocks) {
  CheckCases(
      {
          {"raw tokens",
           {"<p class=c>a &amp; b</p>"},
           {"block:<p class=c>", "tag:p[class=c]", "block:a &amp; b", "text:a & b", "block:</p>", "tag:/p"}},
          {"one line break after a tag skipped, one at the end of a text removed",
           {"<b>", "x", "", "</b>"},
           {"block:<b>", "tag:b", "block:x\r\n", "text:x", "block:</b>", "tag:/b"}},
          {"a lone line feed after a tag is text",
           {"<b>\nx\n</b>"},
           {"block:<b>", "tag:b", "block:\nx", "text:x", "block:</b>", "tag:/b"}},
          {"text that is one line break gives no block",
           {"<b>", "", "</b>"},
           {"block:<b>", "tag:b", "block:</b>", "tag:/b"}},
          {"tag ended at an empty attribute name", {"<a = x>"}, {"block:<a =", "tag:a", "error:5@7"}},
          {"whole comment", {"<!-- c -->"}, {"block:<!-- c -->", "comment: c "}},
          {"declaration", {"<!DOCTYPE html>"}, {"block:<!DOCTYPE html>", "dtd:DOCTYPE html"}},
          {"script body raw",
           {"<script>&amp;</script>"},
           {"block:<script>", "tag:script", "block:&amp;", "script:&amp;", "block:</script>", "tag:/script"}},
      },
      true);
}

// One page covers the three places where decoding applies: an attribute value, a text and a
// declaration.
TEST(HtmlTokenizerTest, TranslateOffReportsTextsAsWritten) {
  EXPECT_EQ(Events({"<a t=&lt;>&amp;<!&gt;>"}, false, false), (Log{"tag:a[t=&lt;]", "text:&amp;", "dtd:&gt;"}));
}

// The list is read after the block handler ran, but as Translate stood when the tag was met.
TEST(HtmlTokenizerTest, TranslateTurnedOffByABlockHandlerLeavesTheTagsListDecoded) {
  HtmlTokenizer p;
  Recorder r;
  r.Attach(p);
  // The handler runs before the first tag's name is decoded, so the name stays "a&amp;" while the
  // value of t still becomes "<". At the second tag Translate is already off, and u keeps "&gt;".
  p.OnBlock = [](HtmlTokenizer& sender, std::string_view) { sender.Translate = false; };
  p.SetContent({"<a&amp; t=&lt;><b u=&gt;>"});
  p.Parse();
  EXPECT_EQ(r.log, (Log{"tag:a&amp;[t=<]", "tag:b[u=&gt;]"}));
}

TEST(HtmlTokenizerTest, DecodesReferences) {
  struct DecodeCase {
    std::string in, out;
  };
  // Numeric references keep only their low byte: 1040 is 0x410 and gives 0x10, 321 is 0x141 and
  // gives "A". A number too large to read, one with a sign or a blank, an unknown name and a
  // reference without ";" stay as written. Names are case-sensitive, so "&AMP;" stays too. The
  // zero byte is built with std::string(1, '\0'), because a literal would end at it and compare as
  // empty.
  const std::vector<DecodeCase> cases = {
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#1040;", "\x10"},
      {"&#321;", "A"},
      {"&#256;", std::string(1, '\0')},
      {"&lt;&gt;&quot;&amp;", "<>\"&"},
      {"&copy;", "\xA9"},
      {"&Agrave;&yuml;", "\xC0\xFF"},
      {"&#zz;", "&#zz;"},
      {"&#x;", "&#x;"},
      {"&#;", "&#;"},
      {"&#-65;", "&#-65;"},
      {"&# 65;", "&# 65;"},
      {"&#99999999999;", "&#99999999999;"},
      {"&foo;", "&foo;"},
      {"&AMP;", "&AMP;"},
      {"&;", "&;"},
      {"AT&T;", "AT&T;"},
      {"a & b", "a & b"},
      {"&lt", "&lt"},
      {"&amp &lt;", "&amp <"},
      {"&&&lt;;", "&&<;"},
      {"x&lt;y&gt;z", "x<y>z"},
      // With eight bytes or more after the "&", which are searched at once.
      {"&nbsp;then more text", "\xA0then more text"},
      {"&#65;&#x42; padded text", "AB padded text"},
      {"&lt&gt; padded text", "&lt> padded text"},
      {"&amp&lt; padded text", "&amp< padded text"},
      {"&;&amp; padded text", "&;& padded text"},
      {"&abcdefg; padded", "&abcdefg; padded"},
      {"&frac14;&frac12 padded",
       "\xBC"
       "&frac12 padded"},
      {"&nbsp12345678;", "&nbsp12345678;"},
      {"&#x0000041;&#0000066; padded", "AB padded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(HtmlTokenizer::Decode(c.in), c.out);
  }
}

TEST(HtmlTokenizerTest, EntityTableHasTheHundredNames) {
  int named = 0;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int code = 0; code < 256; ++code) {
    const std::string name(HtmlTokenizer::EntityName(static_cast<unsigned char>(code)));
    // Codes without a name give an empty string and are passed over, so the loop alone would not
    // notice a lost name; the count after it does.
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(HtmlTokenizer::Decode("&" + name + ";"), std::string(1, static_cast<char>(code))) << name;
    // Followed by more text, as in a page.
    EXPECT_EQ(HtmlTokenizer::Decode("&" + name + "; and so on"), static_cast<char>(code) + std::string(" and so on"))
        << name;
  }
  EXPECT_EQ(named, 100);
  EXPECT_EQ(HtmlTokenizer::EntityName(160), "nbsp");
  EXPECT_EQ(HtmlTokenizer::EntityName(215), "times");
  EXPECT_EQ(HtmlTokenizer::EntityName(255), "yuml");
}

// The two lines give six events: start tag, text and end tag, twice. The line break between them
// is blank text and gives none. Tests replace single handlers after SetUp, and those they leave
// alone go on logging.
class HtmlTokenizerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    parser.SetContent({"<p>a</p>", "<p>b</p>"});
    recorder.Attach(parser);
  }
  HtmlTokenizer parser;
  Recorder recorder;
};

TEST_F(HtmlTokenizerRun, StopParseInOnTextEndsAfterThatEvent) {
  // Assigning OnText replaces the recording handler, so a copy is kept and called from the new
  // one.
  auto record = parser.OnText;
  parser.OnText = [&](HtmlTokenizer& sender, std::string_view t) {
    record(sender, t);
    sender.StopParse();
  };
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:p", "text:a"}));
}

TEST_F(HtmlTokenizerRun, StopParseInOnBlockStillDeliversTheTag) {
  // The block is announced before its tag. A stop asked for there takes effect only after that
  // tag's OnTag, so "tag:p" is logged and the text is not.
  parser.OnBlock = [](HtmlTokenizer& sender, std::string_view) { sender.StopParse(); };
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:p"}));
}

// A stop belongs to the run it was made in: the next one neither starts stopped nor goes on from
// where the last ended.
TEST_F(HtmlTokenizerRun, NextParseAfterStopReadsTheWholeText) {
  parser.OnBlock = [](HtmlTokenizer& sender, std::string_view) { sender.StopParse(); };
  parser.Parse();
  parser.OnBlock = nullptr;
  recorder.log.clear();
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:p", "text:a", "tag:/p", "tag:p", "text:b", "tag:/p"}));
}

TEST_F(HtmlTokenizerRun, AbortInOnErrorEndsParse) {
  parser.SetContent({"a>b<p>c>d<p>"});
  // One parser serves both rounds, first going on after errors, then aborting at the first. The
  // handler is set anew in each round because it refers to that round's abort variable.
  for (bool abort : {false, true}) {
    SCOPED_TRACE(abort);
    recorder.log.clear();
    parser.OnError = [&](HtmlTokenizer&, int error, int pos, bool& stop) {
      // The flag must arrive as false on every call, so a handler that leaves it alone lets the
      // parse go on.
      EXPECT_FALSE(stop);
      recorder.log.push_back("error:" + std::to_string(error) + "@" + std::to_string(pos));
      stop = abort;
    };
    parser.Parse();
    const Log expected = abort ? Log{"error:5@2"} : Log{"error:5@2", "tag:p", "error:5@8", "tag:p"};
    EXPECT_EQ(recorder.log, expected);
  }
}

// The unfinished tag still ends the page, and the text before it has already been reported.
TEST_F(HtmlTokenizerRun, WithoutOnErrorAnUnfinishedTagIsSilent) {
  parser.OnError = nullptr;
  parser.SetContent({"x", "<p"});
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"text:x"}));
}

TEST_F(HtmlTokenizerRun, EndParserParsesOnlyTheStoredText) {
  // With EndParser set, Parse does not take up Content. SetUp has filled it, yet the first run has
  // nothing to read.
  parser.EndParser = true;
  parser.Parse();
  EXPECT_TRUE(recorder.log.empty()) << "nothing stored yet";

  // An ordinary run stores the joined text, which the next run with EndParser set reads again: six
  // events, as before.
  parser.EndParser = false;
  parser.Parse();
  parser.EndParser = true;
  recorder.log.clear();
  parser.Parse();
  EXPECT_EQ(recorder.log.size(), 6u) << "the stored text again";

  // EndParser is still set here, so the new content is not read either, and the old text must not
  // come back in its place.
  parser.SetContent({"<i>"});
  recorder.log.clear();
  parser.Parse();
  EXPECT_TRUE(recorder.log.empty()) << "a change of Content discards the stored text";
}

TEST_F(HtmlTokenizerRun, ContentChangeIsReadByTheNextParse) {
  parser.Parse();
  parser.SetContent({"<i>"});
  recorder.log.clear();
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:i"}));
  EXPECT_EQ(parser.Content(), (StringList{"<i>"}));
}

TEST_F(HtmlTokenizerRun, ContentChangedInAHandlerTakesEffectOnTheNextRun) {
  parser.OnTag = [&](HtmlTokenizer& sender, std::string_view name, const StringList&) {
    // The name is logged before SetContent, so the test does not depend on the view outliving the
    // change of content.
    recorder.log.push_back("tag:" + std::string(name));
    sender.SetContent({"<i>"});
  };
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:p", "text:a", "tag:/p", "tag:p", "text:b", "tag:/p"}));
  recorder.log.clear();
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:i"}));
}

// If the inner Parse started a run, its events would appear among the outer ones and its tags
// would call Parse again without end. The log must be that of a single run.
TEST_F(HtmlTokenizerRun, ParseFromAHandlerIsIgnored) {
  auto record = parser.OnTag;
  parser.OnTag = [&](HtmlTokenizer& sender, std::string_view name, const HtmlAttributes& attributes) {
    record(sender, name, attributes);
    sender.Parse();
  };
  parser.Parse();
  EXPECT_EQ(recorder.log, (Log{"tag:p", "text:a", "tag:/p", "tag:p", "text:b", "tag:/p"}));
}

// The middle tag has no attributes and must report 0, not the two left over from the tag before
// it.
TEST_F(HtmlTokenizerRun, AttributeListIsClearedForEveryTag) {
  std::vector<std::size_t> sizes;
  parser.SetContent({"<a x=1 y=2><b><c z=3>"});
  parser.OnTag = [&](HtmlTokenizer&, std::string_view, const StringList& a) { sizes.push_back(a.size()); };
  parser.Parse();
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 0, 1}));
}

// A whole text gives the events its lines would give, whatever its line breaks.
TEST(HtmlTokenizerText, AWholeTextParsesAsItsLines) {
  // The texts mix "\n", "\r\n" and a lone "\r", with and without a break at the end, because
  // SetText has to treat them as SplitLines does.
  const char* texts[] = {"", "a<b>c", "a\nb<br>\r\nc\r", "a\r\rb\n\n<p>x</p>\n", "<script>\nx\n</script>\r\nz"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    HtmlTokenizer p;
    Recorder r;
    r.Attach(p, true);
    p.SetText(text);
    p.Parse();
    // The expected log comes from the other route, splitting into lines and then SetContent.
    // Blocks are included, so raw line breaks are compared as well as trimmed texts.
    EXPECT_EQ(r.log, Events(SplitLines(text), true));
    EXPECT_TRUE(p.Content().empty());
    // Lines set later replace the text.
    r.log.clear();
    p.SetContent({"q"});
    p.Parse();
    EXPECT_EQ(r.log, Events({"q"}, true));
  }
}

// The pass that reads every tag's attributes and the pass for a text-only handler, which
// skips tags without reading them, must agree on what is text and where the errors are.
struct PathRun {
  // Results of one run. Errors are kept as "number@position", and tags as the name followed by "|"
  // and each attribute that was read.
  Log texts;
  Log errors;
  Log tags;
};

// The handlers a run sets, which decide how much of a tag has to be read. OnText is set in all
// four; TextOnly has nothing else, TextAndErrors has no OnTag, and LazyTags has an OnTag that
// reads only some of the lists.
enum class Handlers { All, TextAndErrors, TextOnly, LazyTags };

PathRun RunWith(Handlers handlers, const std::string& page, bool translate) {
  HtmlTokenizer p;
  p.Translate = translate;
  PathRun run;
  Recorder all;
  p.OnText = [&](HtmlTokenizer&, std::string_view t) { run.texts.emplace_back(t); };
  if (handlers != Handlers::TextOnly)
    p.OnError = [&](HtmlTokenizer&, int error, int pos, bool&) {
      run.errors.push_back(std::to_string(error) + "@" + std::to_string(pos));
    };
  if (handlers == Handlers::All) {
    // Attach supplies the block, comment, script and declaration handlers, whose log is thrown
    // away. It also takes over OnText and OnTag, so both are set again below; errors is false so
    // that the OnError above stays.
    all.Attach(p, true, false);
    p.OnText = [&](HtmlTokenizer&, std::string_view t) { run.texts.emplace_back(t); };
    p.OnTag = [&](HtmlTokenizer&, std::string_view name, const StringList& attributes) {
      std::string line(name);
      for (const auto& a : attributes) line += "|" + a;
      run.tags.push_back(line);
    };
  }
  // Every other tag's list is read, and only after its name: the rest are never read.
  if (handlers == Handlers::LazyTags)
    p.OnTag = [&](HtmlTokenizer&, std::string_view name, const HtmlAttributes& attributes) {
      std::string line(name);
      // The size is the number of tags logged so far, so the first, third and fifth lists are read
      // and those between are not. An unread list must not disturb the tags and texts after it.
      if (run.tags.size() % 2 == 0)
        for (const auto& a : attributes) line += "|" + a;
      run.tags.push_back(line);
    };
  p.SetText(page);
  p.Parse();
  return run;
}

// The run with every handler is the yardstick. A text-only run records no errors, so just its
// texts are compared.
void ExpectPathsAgree(const std::string& page) {
  for (bool translate : {true, false}) {
    SCOPED_TRACE(translate ? "translated" : "as written");
    const PathRun all = RunWith(Handlers::All, page, translate);
    EXPECT_EQ(RunWith(Handlers::TextOnly, page, translate).texts, all.texts);
    const PathRun errors = RunWith(Handlers::TextAndErrors, page, translate);
    EXPECT_EQ(errors.texts, all.texts);
    EXPECT_EQ(errors.errors, all.errors);
    const PathRun lazy = RunWith(Handlers::LazyTags, page, translate);
    EXPECT_EQ(lazy.texts, all.texts);
    // Asserted because the loop below indexes both lists. It steps by two, since the tags between
    // carry no attributes in the lazy run.
    ASSERT_EQ(lazy.tags.size(), all.tags.size());
    for (std::size_t i = 0; i < all.tags.size(); i += 2) EXPECT_EQ(lazy.tags[i], all.tags[i]);
  }
}

// The pages are chosen where skipping a tag is easy to get wrong. In the first, a pass that
// stopped at the nearest ">" would leave the tag inside class="a>b" and report the rest of it as
// text. Others end inside a tag, a quote, a comment or a script.
TEST(HtmlTokenizerPaths, TextOnlyAndLazyPassesAgreeWithTheFullOne) {
  const char* pages[] = {
      "<p class=\"a>b\" title='x>y'>after quotes &amp; &lt;here&gt;</p>",
      "<a href=x =y>stopped at =</a> tail",
      "<a b=\"1\"=2>after a quote</a>",
      "<img alt = 'a \"b\" > c' src=p.gif\tborder=\"\">text",
      "<td\r\n  width=3\r\n  align=left>cell&nbsp;1</td>",
      "<!-- <p>not text</p> -- > -->shown<!-- x -- y --->too",
      "<script>if (a<b) c='<p>x</p>';</SCRIPT>after script",
      "<SCRIPT>\r\n  <!-- hidden <b>x</b> -->\r\n</script>seen",
      "<!DOCTYPE html>doc<![CDATA[ a > b ]]>z",
      "a > b<i>c</i>",
      "<b<i>x</i>",
      "<a title=\"1<2\">x</a>",
      "<a href=\"x>y</a>never closed",
      "<p",
      "x<",
      "< \t",
      "<a href",
      "<a href= ",
      "<!DOCTYPE",
      "<!-- x ->",
      "<!-- x -- ",
      "<script>var a;</scrip>",
      "<script>\r\n ",
      "<>empty<  >tags</>",
      "<p>&#65;&#x42;&AMP;&;AT&T;&amp&lt;</p>",
  };
  for (const char* page : pages) {
    SCOPED_TRACE(page);
    ExpectPathsAgree(page);
  }
}

TEST(HtmlTokenizerPaths, SamplePagesGiveTheSameTextOnEveryPass) {
  std::vector<std::filesystem::path> files;
  // REMONT_MANUAL_DIR has to be a string literal, as it is joined to "/html" at compile time. A
  // directory that does not exist makes the iterator throw, which fails the test.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(REMONT_MANUAL_DIR "/html"))
    if (entry.path().extension() == ".htm") files.push_back(entry.path());
  // Without a single page the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(files.empty());
  // Directory order is unspecified; sorting gives the same order of failures on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    // Binary mode hands over the line breaks as they are on disk, where text mode may change them
    // on some platforms.
    std::ifstream in(file, std::ios::binary);
    ExpectPathsAgree(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
}

}  // namespace
}  // namespace remont
