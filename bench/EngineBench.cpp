// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "engine/FormatFixed.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace vellorin;

namespace {

// Times the fixed-point formatter and whole conversions in both directions, with snprintf and, on
// x86, a long double implementation as yardsticks. The two formatting benchmarks walk the same
// table of samples, so their times can be compared directly. The conversion benchmarks are
// templates that take the function to call, which lets one loop drive either implementation. A
// custom reporter collects the CPU time of each benchmark as it finishes and prints ratios at the
// end, finding them by registered name.
struct Sample {
    double value;
    int decimals;
};

// Result-line numbers: moduli and parts of everyday size, angles, with 1..6 decimals.
const std::vector<Sample>& Samples() {
    // Built once, on the first call, so generating the numbers stays outside the timed loops. The
    // fixed seed gives both benchmarks the same work on every run of a build.
    static const std::vector<Sample> samples = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> mantissa(-1000, 1000);
        std::vector<Sample> s(4096);
        // The power of ten runs from -4 to 4 and the decimals from 1 to 6; a mantissa of 500 with
        // power -4 gives 0.05.
        for (auto& x : s)
            x = {mantissa(rng) * std::pow(10.0, int(rng() % 9) - 4), int(rng() % 6) + 1};
        return s;
    }();
    return samples;
}

void BM_FormatFixed(benchmark::State& st) {
    const auto& s = Samples();
    std::size_t i = 0;
    for (auto _ : st) {
        // The mask wraps the index at the table's 4096 entries; it works only while that size is a
        // power of two and must change with it.
        const Sample& x = s[i++ & 4095];
        benchmark::DoNotOptimize(vellorin::FormatFixed(x.value, x.decimals, ","));
    }
}
BENCHMARK(BM_FormatFixed);

void BM_Snprintf(benchmark::State& st) {
    const auto& s = Samples();
    std::size_t i = 0;
    // Samples stay within ten million in magnitude, so with a sign and six decimals the text takes
    // about 16 characters.
    char buf[512];
    for (auto _ : st) {
        const Sample& x = s[i++ & 4095];
        const int n = std::snprintf(buf, sizeof buf, "%.*f", x.decimals, x.value);
        benchmark::DoNotOptimize(std::string(buf, n));
    }
}
BENCHMARK(BM_Snprintf);

#if defined(__x86_64__) || defined(__i386__)
// The baseline: the conversion as it was computed before the extended type, in the x87's
// hardware long double with glibc's sincosl, atanl and sqrtl (correct only on x86, and with
// glibc's last bits in the transcendentals). Same steps, same line.
constexpr long double X87Pi = 0xC90FDAA22168C235p-62L;

std::string X87AlgToExp(ConversionState& s, float re, float im) {
    s.Re = re;
    s.Im = im;
    const long double x = s.Re, y = s.Im;
    s.Modulus = static_cast<double>(std::sqrt(x * x + y * y));
    const long double t = std::atan(y / x) * 180.0L / X87Pi;
    // atan alone gives an angle between -90 and 90, so a negative real part needs half a turn
    // more. For -3 and 4, t is -53.13 and the angle 126.87; for -3 and -4, t is 53.13 and the
    // angle -126.87.
    s.AngleDeg = static_cast<double>(s.Re > 0 ? t : s.Im > 0 ? t + 180.0L : t - 180.0L);
    std::string line = vellorin::FormatFixed(s.Modulus, s.Decimals, ",");
    // The sign goes into the text between the numbers, which is why the angle itself is printed as
    // a magnitude.
    line += s.AngleDeg >= 0 ? " e^ j " : " e^-j ";
    return line + vellorin::FormatFixed(std::fabs(s.AngleDeg), s.Decimals, ",");
}

std::string X87ExpToAlg(ConversionState& s, float modulus, float angle) {
    s.Modulus = modulus;
    s.AngleDeg = angle;
    const long double r = X87Pi * static_cast<long double>(s.AngleDeg) / 180.0L;
    long double sine = 0, cosine = 0;
    // The x87 sine and cosine instructions take only arguments below 2^63 in magnitude; beyond
    // that both values stay 0, and so do both parts.
    if (std::fabs(r) < 0x1p63L) ::sincosl(r, &sine, &cosine);
    s.Re = static_cast<double>(cosine * s.Modulus);
    s.Im = static_cast<double>(sine * s.Modulus);
    std::string line = vellorin::FormatFixed(s.Re, s.Decimals, ",");
    line += s.Im >= 0 ? " +j " : " -j ";
    return line + vellorin::FormatFixed(std::fabs(s.Im), s.Decimals, ",");
}

std::string X87Convert(ConversionState& s, int direction, float first, float second) {
    return direction == AlgToExp ? X87AlgToExp(s, first, second) : X87ExpToAlg(s, first, second);
}

#endif

std::string Portable(ConversionState& s, int direction, float first, float second) {
    // Unwraps the optional, giving this function the same signature as X87Convert.
    return *Convert(s, direction, first, second, ",");
}

// A whole conversion, in each direction, over everyday inputs.
template <class Conversion> void BM_AlgToExp(benchmark::State& st, Conversion convert) {
    ConversionState state;
    state.Decimals = 4;
    float a = 3, b = 4;
    for (auto _ : st) {
        benchmark::DoNotOptimize(convert(state, AlgToExp, a, b));
        // The inputs change on each pass, so the loop does not time one repeated value, and
        // wrapping keeps them within about 10000 of zero on both sides.
        a += 0.25f;
        b -= 0.5f;
        if (a > 1e4f) a = -1e4f;
        if (b < -1e4f) b = 1e4f;
    }
}

template <class Conversion> void BM_ExpToAlg(benchmark::State& st, Conversion convert) {
    ConversionState state;
    state.Decimals = 4;
    float a = 5, b = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(convert(state, ExpToAlg, a, b));
        b += 1.75f;
        if (b > 720) b = -720;
    }
}

// The second argument becomes part of the name, as in "BM_AlgToExp/Convert"; Finalize looks up
// these exact strings, so rename both together.
BENCHMARK_CAPTURE(BM_AlgToExp, Convert, &Portable);
BENCHMARK_CAPTURE(BM_ExpToAlg, Convert, &Portable);
#if defined(__x86_64__) || defined(__i386__)
BENCHMARK_CAPTURE(BM_AlgToExp, X87, &X87Convert);
BENCHMARK_CAPTURE(BM_ExpToAlg, X87, &X87Convert);
#endif

// Prints the usual table, then the ratios that the README quotes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, later entries overwrite earlier ones under the same name. The library
        // passes the aggregates after the single runs, so the median is what remains; mean and
        // deviation are skipped.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ratio = [this](const char* a, const char* b) {
            // A benchmark that was filtered out or not built for this platform has no entry, and
            // its ratio is left out.
            if (times_.count(a) && times_.count(b))
                std::printf("%s / %s = %.2f\n", a, b, times_[a] / times_[b]);
        };
        ratio("BM_FormatFixed", "BM_Snprintf");
        ratio("BM_AlgToExp/Convert", "BM_Snprintf");
        ratio("BM_ExpToAlg/Convert", "BM_Snprintf");
        ratio("BM_AlgToExp/Convert", "BM_AlgToExp/X87");
        ratio("BM_ExpToAlg/Convert", "BM_ExpToAlg/X87");
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
