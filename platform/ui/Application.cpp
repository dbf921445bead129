#include "platform/ui/Application.h"

#include <QApplication>
#include <cstdlib>

namespace ui {

bool EnsureApplication() {
    if (QCoreApplication::instance()) return qobject_cast<QApplication*>(qApp) != nullptr;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps a reference to argc and argv for the application's life.
    static int argc = 1;
    static char name[] = "curat";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    return true;
}

}  // namespace ui
