/*
 * Tests the layer between the program and Qt or the system: text conversion, settings files,
 * cursors, the guard around a piece of work, message boxes and passing notes. The settings tests
 * work on real files in a temporary folder and look at the disk itself, with a forked child to
 * leave a stale lock and inode numbers to tell a replaced file from a rewritten one. The box tests
 * start a timer-driven answerer first, because the call under test blocks until its modal box is
 * closed. Failures to save are told through prompts, which a recording double collects.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/TestFolder.h"
#include "platform/CursorTable.h"
#include "platform/ErrorBoundary.h"
#include "platform/PassingNote.h"
#include "platform/PlatformTexts.h"
#include "platform/QtPrompts.h"
#include "platform/QtText.h"
#include "platform/SettingsStore.h"
#include "support/CodePage.h"
#include "support/Errors.h"
#include "support/RecordingPrompts.h"

namespace remont {
namespace {

// value() throws when the text has no ANSI form, so a mistyped literal fails its test instead of
// passing on as empty text.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value(); }

TEST(QtText, CyrillicCrossesTheWidgetBoundaryBothWays) {
  std::string ansi = Ansi("Электросхема №1");
  QString wide = ToWide(ansi);
  EXPECT_EQ(wide, QString::fromUtf8("Электросхема №1"));
  EXPECT_EQ(ToAnsi(wide), ansi);
  // Characters outside the ANSI code page become one question mark each, so the length in
  // characters stays.
  EXPECT_EQ(ToAnsi(QString::fromUtf8("日本")), "??");
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
};

// A lock file as a program killed while saving leaves it: its process has ended.
void LeaveLockOfAnEndedProcess(const QString& file) {
  // QLockFile writes the process id into the file, so only a real process that has ended gives a
  // stale lock. A lock taken here would name this running test.
  const pid_t child = fork();
  if (child == 0) {
    QLockFile lock(file);
    // The exit code carries the result of lock() to the parent, and leaving at once keeps the
    // child from running on into the remaining tests.
    _exit(lock.lock() ? 0 : 1);  // no destructor: the lock file stays
  }
  int status = 0;
  // Waiting also reaps the child; until then its process id still exists and the lock would look
  // held.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(file));
}

TEST_F(SettingsStoreTest, TheSweepRemovesOnlyOurLeftoversOfEndedRuns) {
  const std::string key = "Software\\Maker\\Manual";
  QtSettingsStore store(Dir.path());
  // The two writes also create the folder and the .ini files that the leftovers are planted
  // beside.
  ASSERT_TRUE(store.Write(key, "favorite_0", "page1.htm"));
  ASSERT_TRUE(store.Write("Software\\Maker\\Live", "x", "1"));
  const QString folder = Dir.path() + "/Software/Maker/";
  auto plant = [&](const QString& name) {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nfavorite_0=old\n");
  };
  LeaveLockOfAnEndedProcess(folder + "Manual.ini.lock");
  plant("Manual.ini.Ab12Cd");
  // Held by a running program (this one): its lock and copy stay.
  QLockFile live(folder + "Live.ini.lock");
  // Live.ini gets the same kind of leftovers as Manual.ini; the only difference is that the
  // process named in its lock is still running.
  ASSERT_TRUE(live.tryLock(0));
  plant("Live.ini.Qq11Qq");
  // Not ours by their names, or not files.
  const QStringList others = {"Manual.ini.bak", "Manual.ini.Ab12Cd7", "notes.txt.Ab12Cd", "Manual.ini.a-b_cd"};
  // A leftover is name.ini. plus exactly six letters or digits. These miss by one point each: bak
  // has three characters, Ab12Cd7 has seven, notes.txt is no .ini, and a-b_cd has six but with
  // signs among them.
  for (const QString& name : others) plant(name);
  // The folder here and the link below do have matching names, so only their type can save them.
  // The link points to an existing file, so the check has to look at the link itself and not at
  // its target.
  ASSERT_TRUE(QDir(folder).mkdir("Folder.ini.Zz99Zz"));
  ASSERT_TRUE(QFile::link(folder + "Manual.ini.bak", folder + "Linked.ini.Yy88Yy"));

  store.SweepLeftovers();
  EXPECT_FALSE(QFile::exists(folder + "Manual.ini.lock"));
  EXPECT_FALSE(QFile::exists(folder + "Manual.ini.Ab12Cd"));
  EXPECT_TRUE(QFile::exists(folder + "Live.ini.lock"));
  EXPECT_TRUE(QFile::exists(folder + "Live.ini.Qq11Qq"));
  for (const QString& name : others) EXPECT_TRUE(QFile::exists(folder + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo(folder + "Folder.ini.Zz99Zz").isDir());
  EXPECT_TRUE(QFileInfo(folder + "Linked.ini.Yy88Yy").isSymLink());
  EXPECT_EQ(store.Read(key, "favorite_0"), "page1.htm");
  // A write takes the lock again, which shows that the sweep left the key usable.
  EXPECT_TRUE(store.Write(key, "favorite_1", "page2.htm"));
}

TEST_F(SettingsStoreTest, ValuesLiveInAFileNamedAfterTheKeyAndSurviveANewStore) {
  const std::string key = "Software\\Maker\\Manual";
  {
    // This store ends with the block, so the values read below come through a new one.
    QtSettingsStore store(Dir.path());
    store.Write(key, "pos_frmMain", "10;20;300;400;0");
    store.Write(key, "favorite_0", Ansi("Двигатель=page1.htm"));
    // QSettings takes a slash in a name for a group separator, so such names have to be escaped on
    // writing and on reading alike.
    store.Write(key, "odd/name\\x", "v");
  }
  QtSettingsStore again(Dir.path());
  EXPECT_TRUE(QFile::exists(Dir.path() + "/Software/Maker/Manual.ini"));
  EXPECT_EQ(again.Read(key, "pos_frmMain"), "10;20;300;400;0");
  EXPECT_EQ(again.Read(key, "favorite_0"), Ansi("Двигатель=page1.htm"));
  EXPECT_EQ(again.Read(key, "odd/name\\x"), "v");
  EXPECT_FALSE(again.Read(key, "favorite_1").has_value());
  EXPECT_FALSE(again.Read("Software\\Other", "pos_frmMain").has_value());
  again.Remove(key, "favorite_0");
  // Asks a third store and not the one that did the removing.
  EXPECT_FALSE(QtSettingsStore(Dir.path()).Exists(key, "favorite_0"));
}

TEST_F(SettingsStoreTest, KeysCannotClimbOutOfTheSettingsFolder) {
  QtSettingsStore store(Dir.path());
  // The parts that climb are dropped and the rest is kept below the settings folder, so
  // ..\..\etc\x ends as etc/x.ini inside it.
  EXPECT_EQ(store.FileFor("..\\..\\etc\\x"), Dir.path() + "/etc/x.ini");
  // An empty key still needs a usable file name.
  EXPECT_EQ(store.FileFor(""), Dir.path() + "/default.ini");
}

ino_t Inode(const QString& file) {
  struct stat st {};
  // 0 stands for a file that cannot be examined.
  return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

// A program killed while it saves finds the file before or after the change, never half
// of it: every change of the values is a new file put in place of the old one.
TEST_F(SettingsStoreTest, AChangeOfManyValuesReplacesTheFileOnce) {
  const std::string key = "Software\\Maker\\Manual";
  QtSettingsStore store(Dir.path());
  ASSERT_TRUE(store.Write(key, "favorite_0", "A=a.htm"));
  const QString file = store.FileFor(key);
  // Rewriting a file in place keeps its inode; putting a new file over it changes the number.
  const ino_t before = Inode(file);
  // A value of nullopt means removal. pos_frmMain was never written, so removing an absent value
  // has to count as success.
  ASSERT_TRUE(store.Apply(key, {{"favorite_0", "B=b.htm"}, {"favorite_1", "A=a.htm"}, {"pos_frmMain", std::nullopt}}));
  EXPECT_NE(Inode(file), before);
  EXPECT_EQ(store.Read(key, "favorite_0"), "B=b.htm");
  EXPECT_EQ(store.Read(key, "favorite_1"), "A=a.htm");
  // Neither a temporary copy nor a lock may stay beside the file after a successful save.
  EXPECT_EQ(QDir(Dir.path() + "/Software/Maker").entryList(QDir::Files), QStringList{"Manual.ini"});
}

// What stands in the way of the file; the file's old values, where it had any, stay.
TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsToldOnceAndKeepsWhatItHad) {
  struct Case {
    const char* Name;
    // Puts the obstacle in place. It runs after the first write when HadValues is set; otherwise
    // neither the folder nor the file exists yet.
    std::function<void(const QString& folder, const QString& file)> Block;
    bool HadValues;
    bool EvenForRoot;  // the superuser writes through modes
  };
  const Case cases[] = {
      {"a folder in place of the file", [](const QString&, const QString& file) { QDir().mkpath(file); }, false, true},
      {"a file in place of the folder",
       [](const QString& folder, const QString&) {
         // mkpath creates the parents as well, and rmdir then takes away just the last folder,
         // which frees its name for a plain file.
         QDir().mkpath(folder);
         QDir().rmdir(folder);
         QFile f(folder);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       false, true},
      {"a read-only file", [](const QString&, const QString& file) { QFile::setPermissions(file, QFile::ReadOwner); },
       true, false},
      {"a read-only folder",
       [](const QString& folder, const QString&) { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
       true, false},
  };
  const std::string key = "Software\\Maker\\Manual";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // File modes do not stop the superuser, so the saves below would succeed and the case would
    // prove nothing.
    if (!c.EvenForRoot && ::geteuid() == 0) continue;
    QTemporaryDir dir;
    RecordingPrompts prompts;
    QtSettingsStore store(dir.path(), &prompts);
    const QString file = store.FileFor(key);
    const QString folder = QFileInfo(file).absolutePath();
    if (c.HadValues) {
      ASSERT_TRUE(store.Write(key, "favorite_0", "A=a.htm"));
    }
    c.Block(folder, file);
    EXPECT_FALSE(store.Apply(key, {{"favorite_0", "B=b.htm"}, {"favorite_1", "A=a.htm"}}));
    EXPECT_FALSE(store.Write(key, "pos_frmMain", "1;2;3;4;0"));
    // Two saves failed, but the second adds no message: a program that saves often must not bury
    // the user in boxes.
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_EQ(prompts.Log[0].Text, platform::SettingsNotSaved(ToAnsi(file)));
    // On the disk, as the next run reads it (this process keeps the changes it could not write).
    if (c.HadValues) {
      // Read as raw bytes and not through a store, which could answer from memory. The quotes are
      // those QSettings puts around a value containing an equals sign.
      QFile kept(file);
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), "[General]\nfavorite_0=\"A=a.htm\"\n");
    }
    // Without write permission on the folder, QTemporaryDir could not delete the files in it when
    // dir goes out of scope.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(CursorTable, ProgramCursorsComeFromTheResourcesUnderTheirNumbers) {
  CursorTable table;
  EXPECT_FALSE(table.Has(140));
  table.RegisterProgramCursors();
  for (int id = 140; id <= 144; ++id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(table.Has(id));
    EXPECT_FALSE(table.Cursor(id).pixmap().isNull());
  }
  // Standard cursors have negative numbers and need no registration; a number nobody registered
  // falls back to the arrow.
  EXPECT_EQ(table.Cursor(-21).shape(), Qt::PointingHandCursor);
  EXPECT_EQ(table.Cursor(777).shape(), Qt::ArrowCursor);
}

// The program's own replace any registered before them; one registered after stays.
TEST(CursorTable, ProgramCursorsReplaceEarlierOnesAndYieldToLaterOnes) {
  CursorTable table;
  table.Register(140, QCursor(Qt::CrossCursor));
  table.Register(141, QCursor(Qt::CrossCursor));
  table.RegisterProgramCursors();
  table.Register(143, QCursor(Qt::WaitCursor));
  // A cursor made from a picture reports BitmapCursor, so this shape proves that the cross
  // registered earlier is gone.
  EXPECT_EQ(table.Cursor(140).shape(), Qt::BitmapCursor);
  EXPECT_FALSE(table.Cursor(141).pixmap().isNull());
  EXPECT_EQ(table.Cursor(143).shape(), Qt::WaitCursor);
  EXPECT_EQ(table.Cursor(144).shape(), Qt::BitmapCursor);
}

TEST(CursorTable, CursorTextIsAnIdentifierOrANumber) {
  // The same number that the table above answers with the pointing hand. Names are matched without
  // regard to case, as the next line shows.
  EXPECT_EQ(CursorFromText("crHandPoint"), -21);
  EXPECT_EQ(CursorFromText("CRHOURGLASS"), -11);
  EXPECT_EQ(CursorFromText("143"), 143);
  EXPECT_EQ(CursorFromText("-4"), -4);
  EXPECT_THROW(CursorFromText("crPointer"), ConversionError);
  // Empty text is an error and not cursor 0.
  EXPECT_THROW(CursorFromText(""), ConversionError);
}

TEST(ErrorBoundary, AnExceptionEndsTheWorkAsAnErrorBox) {
  RecordingPrompts prompts;
  EXPECT_TRUE(RunGuarded(prompts, [] {}));
  EXPECT_FALSE(RunGuarded(prompts, [] { throw ConversionError("12a"); }));
  // One entry for two runs: work that ends normally leaves no message.
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Kind, "error");
  EXPECT_EQ(prompts.Log[0].Text, "'12a' is not a valid integer value");
}

// Answers every box QtPrompts opens, ticking its check box when it has one, and notes
// which boxes had it.
class BoxAnswerer : public QObject {
 public:
  // Has to exist before the box opens. The call that opens the box does not return until it is
  // closed, but the event loop of the box still serves this timer.
  BoxAnswerer() {
    connect(&Timer, &QTimer::timeout, this, &BoxAnswerer::Answer);
    Timer.start(10);
  }
  // One letter for each box in order: M with the check box, m without.
  std::string Seen;
  QStringList Texts;
  std::vector<int> Widths;

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing modal is up, or it is not shown yet; the next tick tries again. The width would mean
    // nothing before the box is visible.
    if (!box || !box->isVisible()) return;
    QCheckBox* skip = box->checkBox();
    Seen += skip ? 'M' : 'm';
    Texts.push_back(box->text());
    Widths.push_back(box->width());
    if (skip) {
      EXPECT_EQ(skip->text(), QString::fromUtf8("Больше не показывать это сообщение"));
      skip->setChecked(true);
    }
    // Comes last, since the click ends the box: its text and width have to be noted and the check
    // box ticked by then.
    box->buttons().first()->click();
  }
  QTimer Timer;
};

TEST(QtPrompts, ReadableTextShortensLongWordsAndLinesInTheMiddle) {
  const QString word = QString(60, 'a') + QString(60, 'b');
  // A word over 80 keeps equal ends around one ellipsis: (80 - 1) / 2 = 39 on each side, so 39 + 1
  // + 39 = 79 characters are shown.
  const QString shortWord = QString(39, 'a') + QChar(0x2026) + QString(39, 'b');
  struct Case {
    const char* name;
    QString text, shown;
  } cases[] = {
      {"a short text stays", "Не найден файл \r\nhtml\\a.htm", "Не найден файл \r\nhtml\\a.htm"},
      {"a word of 80 stays", QString(80, 'x'), QString(80, 'x')},
      {"a longer word keeps its ends", "file " + word + " here", "file " + shortWord + " here"},
      {"each line on its own", word + "\n" + word, shortWord + "\n" + shortWord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadableText(c.text), c.shown);
  }
  // Many short words make a line past its length: its ends stay.
  const QString line = QString("ab ").repeated(1000);
  const QString shown = ReadableText(line);
  // One short of the limit for the same reason as the 79 of a long word: two equal ends and one
  // ellipsis make an odd length.
  EXPECT_EQ(shown.size(), kLongestShownLine - 1);
  EXPECT_TRUE(shown.startsWith("ab ab")) << shown.toStdString();
}

// A 60 KB name from outside gives a box narrower than the screen; the whole text goes to
// standard error.
TEST(QtPrompts, ALongNameIsShortenedInTheBoxAndWrittenWholeToStandardError) {
  QtPrompts prompts;
  BoxAnswerer answerer;
  const std::string name(60000, 'A');
  testing::internal::CaptureStderr();
  RunGuarded(prompts, [&] { prompts.ShowMessage(Ansi("Не найден файл \r\n") + name); });
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(answerer.Texts.size(), 1u);
  // The words before the name are short and the name itself shrinks to 79 characters, so 200
  // leaves ample room.
  EXPECT_LT(answerer.Texts[0].size(), 200);
  EXPECT_TRUE(answerer.Texts[0].startsWith(QString::fromUtf8("Не найден файл")));
  EXPECT_LT(answerer.Widths[0], QApplication::primaryScreen()->availableGeometry().width());
  EXPECT_NE(err.find(name), std::string::npos);
}

TEST(QtPrompts, TheRepeatedBoxOffersToShowNoMoreOfItsKind) {
  QtPrompts prompts;
  BoxAnswerer answerer;
  RunGuarded(prompts, [&] {
    // The texts differ in their second line, so a kind is wider than one exact text.
    for (int i = 0; i < 4; ++i) prompts.ShowMessage("missing\r\nfile" + std::to_string(i));
  });
  // The first box is plain and the second has the check box, which the answerer ticks; the third
  // and fourth messages then open nothing.
  EXPECT_EQ(answerer.Seen, "mM");
}

// A note lies over the bottom of the window the user works in, takes no click, opens no
// box and passes by itself; a newer one takes its place.
TEST(QtPrompts, ANoteShowsOverTheActiveWindowAndPassesByItself) {
  QWidget parent;
  parent.resize(400, 300);
  QWidget active;
  active.resize(300, 200);
  QtPrompts prompts(&parent);
  prompts.ShowNote("nobody sees this");  // no window is up: nothing to show it on
  EXPECT_EQ(PassingNoteOf(parent), nullptr);
  parent.show();
  active.show();
  active.activateWindow();
  // The window system activates a window asynchronously, and until it has done so the note would
  // not find this one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
  prompts.ShowNote("first");
  prompts.ShowNote(Ansi("В избранном: Двигатель"));
  // The window given to the constructor gets no note while another one is active.
  EXPECT_EQ(PassingNoteOf(parent), nullptr);
  QLabel* note = PassingNoteOf(active);
  ASSERT_NE(note, nullptr);
  // A single label is left after two notes, so the newer one did not pile up on the first.
  EXPECT_EQ(active.findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(note->text(), QString::fromUtf8("В избранном: Двигатель"));
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(active.rect().contains(note->geometry()));
  EXPECT_GT(note->geometry().top(), active.height() / 2);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Keeps the event loop running while it waits, which the note needs in order to pass; the 2000
  // ms are slack for a slow machine.
  QTRY_COMPARE_WITH_TIMEOUT(PassingNoteOf(active), nullptr, kNoteMilliseconds + 2000);
}

}  // namespace
}  // namespace remont
