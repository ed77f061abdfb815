// Tells when a window is first shown, as the X server sees it: watches the root window for
// top-level windows being mapped, and prints the monotonic time (CLOCK_MONOTONIC, in
// milliseconds) of the first one whose title starts with TITLE. No polling, so the program
// being timed shares the X server and the processors with nothing else.
//   benchmark-shown TITLE    prints "ready" once watching, then "shown MS", then exits
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool TitleStartsWith(Display* display, Window window, const char* title)
{
    XTextProperty name{};
    if (!XGetWMName(display, window, &name) || !name.value)
        return false;
    const bool match = std::strncmp(reinterpret_cast<const char*>(name.value), title, std::strlen(title)) == 0;
    XFree(name.value);
    return match;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchmark-shown TITLE\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "benchmark-shown: no X display\n");
        return 69;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const double at = NowMs();
        if (TitleStartsWith(display, event.xmap.window, argv[1])) {
            std::printf("shown %.3f\n", at);
            std::fflush(stdout);
            return 0;
        }
    }
}
