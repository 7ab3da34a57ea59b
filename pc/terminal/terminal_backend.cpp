// The terminal backend: raw /dev/tty, the alternate screen while a program has the whole
// screen, keys and SGR mouse reports in, changed cells out, and the terminal restored on
// every way out.
#include "pc/terminal/terminal_backend.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/terminal/term_keys.h"
#include "pc/terminal/term_render.h"
#include "pc/textscreen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A click's release is held back this long after its press, so that a program polling the
// buttons sees them down.
constexpr uint64_t MinButtonHoldMicros = 80000;

// Alternate screen, no line wrap, mouse presses and drags in SGR form, then a clear. Without wrap,
// writing the bottom right cell can't scroll the picture.
const char EnterScreen[] = "\x1b[?1049h\x1b[?7l\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[0m\x1b[2J";
const char LeaveScreenXterm[] =
    "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
const char LeaveScreenLinux[] =
    "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[?0c\x1b[?25h\x1b[?1049l";

// One global object, as signal handlers get no argument but the number and have to reach the
// descriptor, the saved settings and the flags.
struct Terminal {
    int fd = -1;
    termios saved{};
    termios raw{};
    const char* leave = LeaveScreenXterm;
    volatile sig_atomic_t inAlt = 0;
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t rawOn = 0;
    bool repaint = false;
    TermDecoder decoder{};
    TermScreen screen;
    int buttons = 0;        // as the mouse driver has them
    int releasePending = 0; // buttons up on the terminal, still down for the driver
    uint64_t pressedAt = 0;
};
Terminal Tty;
bool AtExitSet = false;

uint64_t nowMicros() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000 + uint64_t(ts.tv_nsec) / 1000;
}

void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A full terminal buffer is waited on up to 50 ms at a time; any other error gives up
            // the rest of the data.
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                poll(&p, 1, 50);
                continue;
            }
            return;
        }
        data += n;
        size -= size_t(n);
    }
}

// Mouse reports already on their way are read and thrown away, so that none reach the shell.
void drainInput(int fd) {
    char buf[256];
    // At most ten rounds of 20 ms waits, so a terminal that keeps sending can't hold up the exit.
    for (int i = 0; i < 10; i++) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) break;
        if (read(fd, buf, sizeof buf) <= 0) break;
    }
    tcflush(fd, TCIFLUSH);
}

// Only async-signal-safe calls from here on.
void leaveScreen() {
    if (Tty.fd < 0 || !Tty.inAlt) return;
    writeAll(Tty.fd, Tty.leave, std::strlen(Tty.leave));
    Tty.inAlt = 0;
    // Comes after Tty.leave has turned the mouse off, so that no new reports follow the ones
    // thrown away.
    drainInput(Tty.fd);
}

void restoreTerminal() {
    if (Tty.fd < 0) return;
    leaveScreen();
    if (Tty.rawOn) tcsetattr(Tty.fd, TCSANOW, &Tty.saved);
    Tty.rawOn = 0;
}

void setRaw() {
    if (tcsetattr(Tty.fd, TCSANOW, &Tty.raw) == 0) Tty.rawOn = 1;
}

void onFatalSignal(int sig) {
    int saved = errno;
    restoreTerminal();
    // With the default action back, raise ends the process by the same signal, so its parent sees
    // the true cause.
    std::signal(sig, SIG_DFL);
    errno = saved;
    raise(sig);
}

void onStop(int) {
    int saved = errno;
    bool wasAlt = Tty.inAlt;
    restoreTerminal();
    std::signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    // continued
    std::signal(SIGTSTP, onStop);
    setRaw();
    if (wasAlt) Tty.resized = 1; // drawn anew at the next picture
    errno = saved;
}

void onResize(int) {
    // Sets a flag and no more; the ioctl and the vector's allocation have to wait for followSize,
    // outside the handler.
    Tty.resized = 1;
}

void restoreAtExit() {
    restoreTerminal();
}

void setHandler(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

void installSignals() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) setHandler(sig, onFatalSignal, 0);
    // The same fault inside the handler gets the default action instead of running it again.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        setHandler(sig, onFatalSignal, SA_RESETHAND | SA_NODEFER);
    setHandler(SIGTSTP, onStop, SA_RESTART);
    setHandler(SIGWINCH, onResize, SA_RESTART);
}

void uninstallSignals() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGSEGV, SIGBUS, SIGFPE, SIGILL,
                    SIGABRT, SIGTSTP, SIGWINCH})
        std::signal(sig, SIG_DFL);
}

void querySize(int* columns, int* rows) {
    winsize ws{};
    *columns = 80;
    *rows = 25;
    if (ioctl(Tty.fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        *columns = ws.ws_col;
        *rows = ws.ws_row;
    }
}

void followSize() {
    if (!Tty.resized) return;
    // Cleared before the size is read: a resize arriving in between sets it again and is handled
    // next time.
    Tty.resized = 0;
    int columns, rows;
    querySize(&columns, &rows);
    pcTextSetHostSize(columns, rows);
    termScreenReset(Tty.screen, columns, rows);
    Tty.repaint = true;
}

bool terminalOpen() {
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (!isatty(fd) || tcgetattr(fd, &Tty.saved) != 0) {
        close(fd);
        return false;
    }
    Tty.fd = fd;
    Tty.raw = Tty.saved;
    // With ICRNL off Enter arrives as 0Dh, the byte the decoder takes for it, and with ISIG off
    // Ctrl-C is a key, not a signal.
    Tty.raw.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    Tty.raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    Tty.raw.c_cflag = (Tty.raw.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    // VMIN and VTIME of 0 make read return at once when no input waits, which ends the loop in
    // terminalPump.
    Tty.raw.c_cc[VMIN] = 0;
    Tty.raw.c_cc[VTIME] = 0;
    const char* term = std::getenv("TERM");
    Tty.screen.linuxConsole = term && std::strncmp(term, "linux", 5) == 0;
    Tty.leave = Tty.screen.linuxConsole ? LeaveScreenLinux : LeaveScreenXterm;
    termDecoderReset(Tty.decoder);
    Tty.buttons = Tty.releasePending = 0;
    // Handlers and the exit hook go in before raw mode, so an early end still restores the
    // terminal.
    installSignals();
    if (!AtExitSet) {
        std::atexit(restoreAtExit);
        AtExitSet = true;
    }
    setRaw();
    int columns, rows;
    querySize(&columns, &rows);
    pcTextSetHostSize(columns, rows);
    termScreenReset(Tty.screen, columns, rows);
    return true;
}

void terminalClose() {
    if (Tty.fd < 0) return;
    // Restoring needs the descriptor still open; fd at -1 afterwards turns the exit hook into a
    // no-op.
    restoreTerminal();
    uninstallSignals();
    close(Tty.fd);
    Tty.fd = -1;
}

void terminalPresent() {
    if (Tty.fd < 0) return;
    PcTextView v = pcTextView();
    if (!v.taken) {
        leaveScreen();
        return;
    }
    std::string out;
    followSize();
    if (!Tty.inAlt) {
        out += EnterScreen;
        // Set before the bytes go out, so a signal in the middle of the write still leaves the
        // alternate screen.
        Tty.inAlt = 1;
        termScreenReset(Tty.screen, Tty.screen.columns, Tty.screen.rows);
        Tty.repaint = false;
    } else if (Tty.repaint) {
        out += "\x1b[0m\x1b[2J";
        Tty.repaint = false;
    }
    termRender(Tty.screen, v, out);
    if (!out.empty()) writeAll(Tty.fd, out.data(), out.size());
}

void mouseReport(const TermEvent& e, uint64_t now) {
    PcTextView v = pcTextView();
    // Column 10 is x 160 on a 40-column screen and 80 otherwise, so both widths span the same
    // mouse range.
    pcMouseMoveTo(e.column * (v.columns == 40 ? 16 : 8), e.row * 8);
    int down = e.buttons & ~Tty.buttons;
    int up = (Tty.buttons & ~e.buttons) & ~Tty.releasePending;
    // A press that comes while the release is held back cancels it; down is then 0 and the driver
    // sees one long hold.
    Tty.releasePending &= ~e.buttons;
    if (down) {
        Tty.buttons |= down;
        Tty.pressedAt = now;
        pcMouseButtons(Tty.buttons);
    }
    Tty.releasePending |= up;
}

void handle(const TermEvent* events, int n, uint64_t now) {
    for (int i = 0; i < n; i++) {
        if (events[i].kind == TERM_KEY)
            pcBiosKeyPush(events[i].key);
        else if (events[i].kind == TERM_MOUSE)
            mouseReport(events[i], now);
    }
}

void terminalPump() {
    if (Tty.fd < 0) return;
    // In the alternate screen a resize waits for terminalPresent, which redraws right after it.
    if (!Tty.inAlt) followSize();
    uint8_t buf[512];
    TermEvent events[512];
    for (;;) {
        ssize_t n = read(Tty.fd, buf, sizeof buf);
        if (n <= 0) break;
        uint64_t now = nowMicros();
        handle(events, termDecode(Tty.decoder, buf, int(n), now, events, 512), now);
    }
    uint64_t now = nowMicros();
    handle(events, termDecodeIdle(Tty.decoder, now, events, 512), now);
    // Counted from the latest press, so a click of 5 ms is still held down for the driver for at
    // least 80.
    if (Tty.releasePending && now >= Tty.pressedAt + MinButtonHoldMicros) {
        Tty.buttons &= ~Tty.releasePending;
        Tty.releasePending = 0;
        pcMouseButtons(Tty.buttons);
    }
}

void terminalSleepUntil(uint64_t micros) {
    uint64_t now = pcMicros();
    if (micros <= now) return;
    uint64_t wait = micros - now;
    if (uint64_t deadline = termDecoderDeadline(Tty.decoder)) {
        // The deadline is on the monotonic clock, not on pcMicros, so it is turned into time left
        // before being compared.
        uint64_t real = nowMicros();
        uint64_t left = deadline > real ? deadline - real : 0;
        if (left < wait) wait = left;
    }
    // Rounded up: 200 microseconds become 1 ms, as 0 would make poll return at once without
    // sleeping.
    int ms = int((wait + 999) / 1000);
    if (Tty.fd >= 0) {
        pollfd p{Tty.fd, POLLIN, 0};
        poll(&p, 1, ms);
    } else {
        timespec ts{time_t(wait / 1000000), long(wait % 1000000) * 1000};
        nanosleep(&ts, nullptr);
    }
}

const PcBackend TerminalBackend = {"terminal",      true,         terminalOpen,      terminalClose,
                                   terminalPresent, terminalPump, terminalSleepUntil};

} // namespace

const PcBackend* pcTerminalBackend() {
    return &TerminalBackend;
}
