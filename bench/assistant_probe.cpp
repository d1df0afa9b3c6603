// Loaded into Qt Assistant with LD_PRELOAD by bench/startup_assistant.sh: the probe the
// viewer has, set up as Assistant's application object is made, on its first window.
#include <QCoreApplication>

#include "platform/StartupProbe.h"

namespace {

void SetUpProbe() { remont::QuitAfterAnyWindowPainted(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUpProbe)
