// One hole of four computer golfers played by the real program in the headless backend, on
// the quick course (holes 3 and 8, built once into the build folder): wall time per hole. The
// program runs in machine time, so waits cost nothing; what is left is decisions, flights and
// drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

static std::string courseDir() {
    return std::string(BENCH_COURSE_DIR);
}

static bool courseBuilt() {
    static int built = -1;
    if (built < 0) {
        const std::string cmd = std::string(DISCBUILD_PATH) + " " + courseDir() +
                                " --quick --course " + COURSE_SOURCE_DIR + " >/dev/null 2>&1";
        built = std::system(cmd.c_str()) == 0;
    }
    return built == 1;
}

static void holeOfFour(benchmark::State& state, int hole) {
    if (!courseBuilt()) {
        state.SkipWithError("discbuild failed");
        return;
    }
    const std::string cmd = "cd " + courseDir() + "/game && " + TARNEK_PATH +
                            " --headless --max-ms 3600000 --hole " + std::to_string(hole) +
                            " --golfers 11,12,13,14 >/dev/null 2>&1";
    for (auto _ : state) benchmark::DoNotOptimize(std::system(cmd.c_str()));
}

static void BM_HoleOfFourComputers(benchmark::State& state) {
    holeOfFour(state, int(state.range(0)));
}
BENCHMARK(BM_HoleOfFourComputers)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
