// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumericText.h"
#include "ui/DecimalSeparator.h"
#include "ui/NumEdit.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace vellorin;

// Reading long pasted texts: the time should grow linearly with the length.
namespace {

std::string Digits(std::size_t n) {
    return std::string(n, '7');
}

std::string Fraction(std::size_t n) {
    return "0," + std::string(n, '3');
}

// Random bytes fail at once; digits with one stray byte at the very end fail only after a
// whole scan.
std::string RandomBytes(std::size_t n) {
    std::mt19937 rng(1);
    std::string s(n, ' ');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

std::string LateLeftover(std::size_t n) {
    return std::string(n - 1, '7') + "x";
}

template <std::string (*Make)(std::size_t)> void BM_ParseNumber(benchmark::State& st) {
    const std::string text = Make(static_cast<std::size_t>(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(ParseNumber(text, ","));
    st.SetComplexityN(st.range(0));
    st.SetBytesProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_ParseNumber<Digits>)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK(BM_ParseNumber<Fraction>)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK(BM_ParseNumber<RandomBytes>)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK(BM_ParseNumber<LateLeftover>)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

// The whole read of a number field: its text, then the conversion.
void BM_NumEditRead(benchmark::State& st) {
    TNumEdit edit;
    const QString text = QString::fromStdString(Fraction(static_cast<std::size_t>(st.range(0))));
    edit.setText(text);
    for (auto _ : st)
        benchmark::DoNotOptimize(edit.Numb());
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_NumEditRead)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DecimalSeparator::Set(QStringLiteral(","));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
