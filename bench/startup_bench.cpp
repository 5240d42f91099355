// Start-up of programs on an X display, watched from outside:
//   startup_bench [--pairs=N] NAME=COMMAND NAME=COMMAND...
// The first program is set against each of the others.  For every program
// a first run finds its picture: the biggest black area of its window, as
// it is once settled, with whatever is drawn in it.  Then, in N rounds
// (programs taking turns to go first), each program is started again and
// the screen watched (X damage events, a shared-memory grab after each)
// until that area shows exactly that picture:
//   time     from fork/exec until the picture is on the screen
//   cpu      the program's main thread until then (/proc schedstat)
//   memory   resident memory 2 s after start (VmRSS)
// and the first program's figures are divided by each other's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// This one span is both the wait before a settled picture is grabbed and the length of a measured
// start, so a picture that takes longer than it to appear leaves the run without a time.
constexpr auto kSettle = std::chrono::seconds(2);

struct Program {
    std::string name;
    // Split at white space with no regard for quotes. The first word goes to execv, which does not
    // search PATH, so it has to be a path to the program.
    std::vector<std::string> argv;
    // Found by the first run.
    int x = 0, y = 0, w = 0, h = 0;  // the picture, in root coordinates
    // w * h pixels, row after row, each with its top byte masked off as Grab leaves them; Measure
    // compares the screen with these.
    std::vector<std::uint32_t> picture;
};

// NAN stands for "not measured": ms and cpuMs are set only once the picture is seen, and main
// leaves such runs out of their figures.
struct Run {
    double ms = NAN, cpuMs = NAN, rssMb = NAN;
};

Display* dpy = nullptr;
Window root;
// The number the server gave the extension's first event; a damage event arrives as this plus
// XDamageNotify.
int damageEvent = 0;

pid_t Start(const Program& p) {
    std::vector<char*> args;
    // The pointers borrow the strings of p. The list is built before the fork, and execv needs the
    // null at its end.
    for (const std::string& a : p.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only the child loses the variable, so a Qt program chooses its platform as it would
        // without that setting.
        unsetenv("QT_QPA_PLATFORM");
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which could otherwise print its pending output twice.
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    // Blocks until the process has ended and reaps it, so one program is gone before the next
    // starts. The program must therefore end on SIGTERM.
    waitpid(pid, &status, 0);
}

double MainThreadCpuMs(pid_t pid) {
    // On Linux the main thread's id is the process id. The first field of schedstat is its time on
    // the CPU in nanoseconds; if the file cannot be opened, ns stays NAN.
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    double ns = NAN;
    in >> ns;
    return ns / 1e6;
}

double ResidentMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        // The kernel gives the figure in kB: 51200 becomes 50.
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return NAN;
}

// The client window of a process, from the window manager's list.
Window WindowOf(pid_t pid) {
    const Atom clients = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
    // The match is on the pid that fork returned, so the command must become the program itself: a
    // script that starts it as a child would not be found. The window manager has to keep the
    // client list, and the program has to set its pid on the window.
    const Atom wmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(dpy, root, clients, 0, 1024, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Xlib hands back 32-bit properties as an array of C longs, even where a long has 64 bits,
        // hence the casts to Window and unsigned long rather than to a 32-bit type.
        auto* windows = reinterpret_cast<Window*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            unsigned char* p = nullptr;
            unsigned long n;
            if (XGetWindowProperty(dpy, windows[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &p) ==
                    Success &&
                p) {
                if (n == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(p)) == pid) found = windows[i];
                XFree(p);
            }
        }
        XFree(data);
    }
    return found;
}

std::vector<std::uint32_t> Grab(int x, int y, int w, int h) {
    // Read from the root window, so it holds what the screen shows there, other windows on top
    // included.
    XImage* image = XGetImage(dpy, root, x, y, w, h, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out[static_cast<std::size_t>(j) * w + i] = XGetPixel(image, i, j) & 0xFFFFFF;
    XDestroyImage(image);
    return out;
}

// The longest run of indices whose value passes.
template <typename F>
std::pair<int, int> LongestRun(int n, F passes) {
    int best = 0, bestStart = 0, start = -1;
    // Goes one step past the last index so that a run reaching the end is closed too. The result
    // is half open, and the first of equally long runs wins: if 2, 3, 4 and 8, 9 pass out of 10,
    // it is {2, 5}; if none passes, {0, 0}.
    for (int i = 0; i <= n; ++i) {
        if (i < n && passes(i)) {
            if (start < 0) start = i;
        } else if (start >= 0) {
            if (i - start > best) {
                best = i - start;
                bestStart = start;
            }
            start = -1;
        }
    }
    return {bestStart, bestStart + best};
}

// First run: where the program's picture is, and what it shows once settled.
bool FindPicture(Program& p) {
    // The first start of a program can be slow (caches filled): wait for
    // its window, then let it settle.
    const pid_t pid = Start(p);
    Window w = 0;
    // Up to 300 waits of 50 ms, about 15 s in all.
    for (int i = 0; i < 300 && !w; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        w = WindowOf(pid);
    }
    std::this_thread::sleep_for(kSettle);
    bool ok = false;
    if (w) {
        XWindowAttributes a;
        XGetWindowAttributes(dpy, w, &a);
        int wx, wy;
        Window child;
        // The window's own x and y are relative to its parent, which may be the window manager's
        // frame, so its corner is translated to root coordinates.
        XTranslateCoordinates(dpy, w, root, 0, 0, &wx, &wy, &child);
        const std::vector<std::uint32_t> all = Grab(wx, wy, a.width, a.height);
        auto black = [&](int i, int j) { return all[static_cast<std::size_t>(j) * a.width + i] == 0; };
        // A row counts when at least three tenths of it is black, so lines drawn in the picture do
        // not break the run: in a window 600 wide, 180 black pixels are enough.
        const auto rows = LongestRun(a.height, [&](int j) {
            int n = 0;
            for (int i = 0; i < a.width; ++i) n += black(i, j);
            return n >= a.width * 3 / 10;
        });
        // Counted only within the rows just found, so black elsewhere in the window has no say.
        // With no such rows every column passes, and the height of 0 then fails the size test
        // below.
        const auto cols = LongestRun(a.width, [&](int i) {
            int n = 0;
            for (int j = rows.first; j < rows.second; ++j) n += black(i, j);
            return n >= (rows.second - rows.first) * 3 / 10;
        });
        p.x = wx + cols.first;
        p.y = wy + rows.first;
        p.w = cols.second - cols.first;
        p.h = rows.second - rows.first;
        ok = p.w >= 100 && p.h >= 100;
        if (ok) p.picture = Grab(p.x, p.y, p.w, p.h);
        int lit = 0;
        for (std::uint32_t px : p.picture) lit += px != 0;
        std::printf("  %-10s window %dx%d at (%d,%d); picture %dx%d at (%d,%d), %d lit pixels\n", p.name.c_str(),
                    a.width, a.height, wx, wy, p.w, p.h, p.x, p.y, lit);
    } else {
        std::printf("  %-10s no window found\n", p.name.c_str());
    }
    Stop(pid);
    return ok;
}

// One measured start.
Run Measure(const Program& p) {
    XShmSegmentInfo shm{};
    XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, DefaultScreen(dpy)), DefaultDepth(dpy, DefaultScreen(dpy)),
                                    ZPixmap, nullptr, &shm, p.w, p.h);
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(dpy, &shm);
    // The server must have attached before the segment is marked for removal. Once marked, it
    // lives until the last side detaches, so it is not left behind if this process dies.
    XSync(dpy, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);
    // Drops damage still queued from earlier, which would otherwise count as a sign of the new
    // program's drawing.
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
    }

    Run run;
    const auto t0 = Clock::now();
    const pid_t pid = Start(p);
    const auto deadline = t0 + kSettle;
    bool found = false;
    // Runs on to the deadline even after the picture is found, so that memory is read at the same
    // age in every run.
    while (Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        // Events Xlib has already read would not wake poll, so its queue is asked first. The extra
        // millisecond makes up for the rounding down of what is left, which would otherwise make
        // the last wait a busy loop.
        if (!XPending(dpy)) poll(&fd, 1, static_cast<int>(std::max<long long>(left, 0)) + 1);
        bool touched = false;
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == damageEvent + XDamageNotify) {
                const XRectangle& r = reinterpret_cast<XDamageNotifyEvent*>(&e)->area;
                // Both areas are in root coordinates, and touching edges do not overlap: for a
                // picture at x 100 and 50 wide, damage starting at 150 is ignored.
                touched |= r.x < p.x + p.w && r.x + r.width > p.x && r.y < p.y + p.h && r.y + r.height > p.y;
            }
        }
        if (!touched || found) continue;
        // Taken before the grab, so that copying and comparing the pixels do not count towards the
        // time.
        const auto seen = Clock::now();
        XShmGetImage(dpy, root, image, p.x, p.y, AllPlanes);
        bool same = true;
        for (int j = 0; j < p.h && same; ++j) {
            // Rows are stepped by bytes_per_line, as they may be padded, and read as 32-bit pixels
            // with the same mask as in Grab.
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::size_t>(j) *
                                                                                       image->bytes_per_line);
            for (int i = 0; i < p.w && same; ++i)
                same = (row[i] & 0xFFFFFF) == p.picture[static_cast<std::size_t>(j) * p.w + i];
        }
        if (same) {
            found = true;
            run.ms = std::chrono::duration<double, std::milli>(seen - t0).count();
            run.cpuMs = MainThreadCpuMs(pid);
        }
    }
    // Must come before Stop, since the /proc entry goes with the process.
    run.rssMb = ResidentMb(pid);
    Stop(pid);
    XShmDetach(dpy, &shm);
    XDestroyImage(image);
    shmdt(shm.shmaddr);
    // Gives damage from the closing window time to arrive, so that the next run can drop it before
    // its clock starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return run;
}

struct Spread {
    double min, median, max;
};
// Sorts its own copy. An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    if (n == 0) return {NAN, NAN, NAN};
    return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 15;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--pairs=", 0) == 0) {
            pairs = std::atoi(a.c_str() + 8);
            continue;
        }
        // Only the first equals sign splits, so "a=./prog --x=1" is named a and keeps --x=1 as an
        // argument.
        const auto eq = a.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "usage: startup_bench [--pairs=N] NAME=COMMAND...\n");
            return 2;
        }
        Program p;
        p.name = a.substr(0, eq);
        std::istringstream words(a.substr(eq + 1));
        for (std::string w; words >> w;) p.argv.push_back(w);
        programs.push_back(p);
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: startup_bench [--pairs=N] NAME=COMMAND NAME=COMMAND...\n");
        return 2;
    }
    dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    root = DefaultRootWindow(dpy);
    int damageError, major, minor;
    Bool pixmaps;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) || !XShmQueryVersion(dpy, &major, &minor, &pixmaps)) {
        std::fprintf(stderr, "startup_bench: the display has no DAMAGE or MIT-SHM\n");
        return 1;
    }
    // Raw rectangles are reported as each change happens, so the damage never has to be subtracted
    // to get further events.
    XDamageCreate(dpy, root, XDamageReportRawRectangles);

    std::printf("Pictures, once settled:\n");
    for (Program& p : programs)
        if (!FindPicture(p)) return 1;

    const std::size_t n = programs.size();
    std::vector<std::vector<Run>> runs(n);
    for (int round = 0; round < pairs; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            // The order rotates by one each round: with three programs, round 1 runs 1, 2, 0. Each
            // program still gets one run a round, so runs[i][r] belongs to round r.
            const std::size_t i = (k + round) % n;
            runs[i].push_back(Measure(programs[i]));
        }
    }

    std::printf("\nStart-up over %d rounds (min / median / max):\n", pairs);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<double> ms, cpu, rss;
        int missed = 0;
        for (const Run& r : runs[i]) {
            if (std::isnan(r.ms)) ++missed;
            ms.push_back(r.ms);
            cpu.push_back(r.cpuMs);
            rss.push_back(r.rssMb);
        }
        // NAN has no place in the ordering std::sort relies on; if no run is left, SpreadOf
        // answers with NAN.
        std::erase_if(ms, [](double v) { return std::isnan(v); });
        std::erase_if(cpu, [](double v) { return std::isnan(v); });
        const Spread t = SpreadOf(ms), c = SpreadOf(cpu), m = SpreadOf(rss);
        std::printf(
            "  %-10s painted %6.1f / %6.1f / %6.1f ms   cpu %6.1f / %6.1f / %6.1f ms   rss %5.1f / %5.1f / %5.1f "
            "MB%s\n",
            programs[i].name.c_str(), t.min, t.median, t.max, c.min, c.median, c.max, m.min, m.median, m.max,
            missed ? "   (picture not seen in some runs)" : "");
    }
    std::printf("\nRatios, %s against each, round by round (min / median / max):\n", programs[0].name.c_str());
    for (std::size_t i = 1; i < n; ++i) {
        std::vector<double> ms, cpu, rss;
        for (int r = 0; r < pairs; ++r) {
            const Run& a = runs[0][r];
            const Run& b = runs[i][r];
            // Both runs of a round must have shown the picture for it to give a time and a CPU
            // ratio. Below 1 the first program did better: 150 ms against 200 ms gives 0.75.
            if (!std::isnan(a.ms) && !std::isnan(b.ms)) {
                ms.push_back(a.ms / b.ms);
                cpu.push_back(a.cpuMs / b.cpuMs);
            }
            rss.push_back(a.rssMb / b.rssMb);
        }
        const Spread t = SpreadOf(ms), c = SpreadOf(cpu), m = SpreadOf(rss);
        std::printf("  / %-10s painted %5.2f / %5.2f / %5.2f   cpu %5.2f / %5.2f / %5.2f   rss %5.2f / %5.2f / %5.2f\n",
                    programs[i].name.c_str(), t.min, t.median, t.max, c.min, c.median, c.max, m.min, m.median, m.max);
    }
    XCloseDisplay(dpy);
    return 0;
}
