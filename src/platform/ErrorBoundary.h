#pragma once
// Where a Qt event enters the interpreter: an exception ends that one piece of work and
// is shown, and never reaches Qt's event loop.
#include <functional>

namespace remont {

class UserPrompts;

// Runs work as one operation of the user's (see UserPrompts::BeginOperation); an
// exception it throws is shown as an error box headed by the application title. False
// when it threw.
bool RunGuarded(UserPrompts& prompts, const std::function<void()>& work);

}  // namespace remont
