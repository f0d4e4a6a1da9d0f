/*
 * Starts the program: it refuses to run without a display, creates the Qt application, adds a CJK
 * font as a fallback, measures the primary screen in twips and hands over to runProgram, whose
 * result becomes the exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>

#include "platform/services.h"
#include "shell/run_program.h"
#include "shell/twips.h"

namespace {

bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // An explicit platform (offscreen, vnc, ...) needs no display server.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "kestra: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "start it from a desktop session, or without one: xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // Chinese captions need a CJK font; prefer the one the scripts install.
    for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC"}) {
        if (QFontDatabase::hasFamily(family)) {
            QFont f = QApplication::font();
            // The application's own family stays first, so the CJK family is used only for
            // characters it lacks.
            f.setFamilies({QApplication::font().family(), family});
            QApplication::setFont(f);
            break;
        }
    }
    platform::ScreenInfo screen;
    if (QScreen* s = QApplication::primaryScreen()) {
        // The density is set before fromPixels runs, so the screen size is converted at this
        // screen's scale; without a screen, the info keeps its defaults.
        shell::Twips::setDotsPerInch(s->logicalDotsPerInch());
        screen.widthTwips = shell::Twips::fromPixels(s->geometry().width());
        screen.heightTwips = shell::Twips::fromPixels(s->geometry().height());
    }

    return shell::runProgram(screen);
}
