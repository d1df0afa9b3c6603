#pragma once
#include <functional>

namespace remont {

// Starts the program's own executable anew and ends this process at once with exit
// code 0, skipping the ordinary closing steps. releaseLock runs before the new copy is
// started, so that the copy finds the single-instance lock free; without it the lock
// this process holds is given up.
[[noreturn]] void RestartProgram(const std::function<void()>& releaseLock);

}  // namespace remont
