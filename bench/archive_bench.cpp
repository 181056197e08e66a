#include "platform/archive.h"

#include <benchmark/benchmark.h>

#include <string>

// Writing and reading back a stream of mixed numbers and strings, the shape of
// a template file.
static void BM_ArchiveRoundTrip(benchmark::State& state)
{
    const std::string name = "Tmx 21/35";
    for (auto _ : state) {
        CArchive out;
        for (int i = 0; i < 1000; ++i)
            out << static_cast<WORD>(i) << 1.5 * i << name;
        CArchive in(out.GetBuffer());
        WORD w;
        double d;
        std::string s;
        for (int i = 0; i < 1000; ++i)
            in >> w >> d >> s;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ArchiveRoundTrip);
