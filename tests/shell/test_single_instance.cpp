#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>

#include "platform/QtText.h"
#include "platform/SingleInstance.h"

namespace remont {
namespace {

std::string UniqueName() { return ToAnsi("remont-test-" + QUuid::createUuid().toString(QUuid::Id128)); }

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const std::string name = UniqueName();
  SingleInstanceLock first(name), second(name);
  ASSERT_TRUE(first.TryAcquire());
  EXPECT_TRUE(first.TryAcquire());  // asking again keeps it
  EXPECT_FALSE(second.TryAcquire());
  ReleaseProcessLock();  // what a restart does before it starts the new copy
  EXPECT_TRUE(second.TryAcquire());
  EXPECT_FALSE(first.TryAcquire());
}

TEST(SingleInstance, ALockLeftByAProcessThatIsGoneDoesNotBlock) {
  const std::string name = UniqueName();
  SingleInstanceLock lock(name);
  QFile stale(lock.FileName());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("2147483000\nremont\n" + QSysInfo::machineHostName().toUtf8() + "\n");  // no such process
  stale.close();
  EXPECT_TRUE(lock.TryAcquire());
  lock.Release();
  EXPECT_FALSE(QFile::exists(lock.FileName()));
}

}  // namespace
}  // namespace remont
