// Starts a program and reports how long it takes until one of its shown top-level windows
// carries a given title, as a person sees the title bar change. (Qt also makes a hidden window
// named after the application: hidden windows do not count.) Event driven (the X server reports every
// new window and every title change), so that watching costs the program no processor time.
//
//   tessaly_title_watch TITLE PROGRAM [ARGUMENT]...
//
// Prints the milliseconds from just before the program is started to the title, then ends
// the program. Needs a display (xvfb-run).

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string titleOf(Display* display, Window window)
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Atom property : {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False,
                               property == XA_WM_NAME ? AnyPropertyType : utf8, &type, &format,
                               &count, &remaining, &data) == Success && data) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            return title;
        }
    }
    return {};
}

bool shown(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may vanish while we look

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    bool found = false;
    while (!found) {
        XEvent event;
        XNextEvent(display, &event);
        Window window = None;
        if (event.type == CreateNotify) {
            window = event.xcreatewindow.window;
            XSelectInput(display, window, PropertyChangeMask);  // then look at once: no race
        } else if (event.type == PropertyNotify) {
            window = event.xproperty.window;
        } else if (event.type == MapNotify) {
            window = event.xmap.window;
        }
        if (window != None)
            found = titleOf(display, window) == wanted && shown(display, window);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", elapsed.count());
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
