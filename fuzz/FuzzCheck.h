#pragma once
// A property a target checks: a failure stops the run where the fuzzer sees it.
inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}
