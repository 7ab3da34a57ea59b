// A headless demo against the flights it simulates: the program's own start-up and demo round
// (N holes of four computer golfers) run in a child process in the built game folder (the
// play folder's, or TARNEK_BENCH_GAME=DIR/game), with every flight timed. Reports the child's
// CPU time per demo, the time in its flights, and the one over the other: what drawing,
// loading and deciding cost on top of the flights.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/flight/flight.h"
#include "game/startup/demo_entry.h"
#include "game/startup/startup.h"
#include "pc/machine.h"

// The linker sends the game's calls of flyBall here (-Wl,--wrap), so each flight is timed.
extern "C" FlightOutcome __real__Z7flyBallP8FixedVeciPK10ViewCameraP10WorldPointS5_PibPFvvE(
    FixedVec* v, int maxSteps, const ViewCamera* cam, WorldPoint* ball, WorldPoint* safe,
    int* steps, bool record, void (*onStep)());

namespace {

struct FlightClock {
    double seconds;
    int64_t flights;
    int64_t steps;
};
FlightClock Flights;
int ReportFd = -1;

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void reportFlights() {
    if (ReportFd >= 0 && write(ReportFd, &Flights, sizeof Flights) != sizeof Flights) _exit(3);
}

std::string gameDir() {
    const char* env = std::getenv("TARNEK_BENCH_GAME");
    return env ? env : BENCH_PLAY_GAME;
}

// The program's main, as game/tarnek.cpp runs it headless for `--demo`.
[[noreturn]] void runDemo(int holes) {
    if (chdir(gameDir().c_str()) != 0) _exit(4);
    std::string h = std::to_string(holes);
    char* argv[] = {const_cast<char*>("tarnek"),
                    const_cast<char*>("--headless"),
                    const_cast<char*>("--demo"),
                    const_cast<char*>("--holes"),
                    h.data(),
                    const_cast<char*>("--seed"),
                    const_cast<char*>("7"),
                    const_cast<char*>("--max-ms"),
                    const_cast<char*>("30000000"),
                    nullptr};
    int argc = 9;
    if (freopen("/dev/null", "w", stdout) == nullptr) _exit(5);
    if (!takeDemoArguments(&argc, argv) || pcStart(argc, argv, nullptr) != PC_OK) _exit(2);
    startDemoClock();
    gameMain(argc, argv, false);
}

void BM_DemoAgainstFlights(benchmark::State& state) {
    const int holes = int(state.range(0));
    double cpu = 0, flight = 0;
    int64_t flights = 0, steps = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) return state.SkipWithError("pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            ReportFd = fds[1];
            std::atexit(reportFlights);
            runDemo(holes);
        }
        close(fds[1]);
        FlightClock got = {};
        const bool read_ok = read(fds[0], &got, sizeof got) == sizeof got;
        close(fds[0]);
        int status = 0;
        rusage use = {};
        wait4(pid, &status, 0, &use);
        if (!read_ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the demo failed (is the course built?)");
        cpu += double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
               1e-6 * double(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
        flight += got.seconds, flights += got.flights, steps += got.steps;
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = 1000 * cpu / n;
    state.counters["flight_ms"] = 1000 * flight / n;
    state.counters["flights"] = double(flights) / n;
    state.counters["steps"] = double(steps) / n;
    state.counters["demo/flights"] = flight > 0 ? cpu / flight : 0;
}
BENCHMARK(BM_DemoAgainstFlights)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

extern "C" FlightOutcome __wrap__Z7flyBallP8FixedVeciPK10ViewCameraP10WorldPointS5_PibPFvvE(
    FixedVec* v, int maxSteps, const ViewCamera* cam, WorldPoint* ball, WorldPoint* safe,
    int* steps, bool record, void (*onStep)()) {
    const double t0 = threadSeconds();
    FlightOutcome o = __real__Z7flyBallP8FixedVeciPK10ViewCameraP10WorldPointS5_PibPFvvE(
        v, maxSteps, cam, ball, safe, steps, record, onStep);
    Flights.seconds += threadSeconds() - t0;
    Flights.flights++;
    Flights.steps += *steps;
    return o;
}

BENCHMARK_MAIN();
