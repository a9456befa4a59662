// Showing the results of a check in the analyzer's results window (offscreen)
// when the memo holds the longest texts a puzzle may give: the phrase of a
// 255 x 255 grid with as many letters as the grid has cells ("Ch" and a blank
// each) and the letters left over, one "CH" a cell, on lines of their own; and
// the same without the phrase's blanks, so that both lines are one run. Prints
// the median time from filling the window to its first paint.
// Target on the development machine: under 300 ms.

#include "analyzer/core/analysis.h"
#include "analyzer/ui/results_form.h"
#include "bench/bench_support.h"
#include "bench/bench_ui_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace bench;

void showLongestTexts(benchmark::State& state) {
    const int cells = analyzer::kMaxPuzzleSize * analyzer::kMaxPuzzleSize;
    const std::string letter = state.range(0) != 0 ? "Ch " : "Ch";
    std::string phrase;
    for (int i = 1; i < cells; ++i) phrase += letter;
    phrase += "A";
    analyzer::AnalysisResult result;
    for (int i = 0; i < cells; ++i) result.remainingLetters += "CH";

    analyzer::TForm3 results;
    results.resize(1280, 900);
    std::vector<double> shown;
    for (auto _ : state) {
        results.hide();
        QApplication::processEvents();
        const auto start = Clock::now();
        results.fillResults(result, phrase);
        results.show();
        QApplication::processEvents();
        results.repaint();
        shown.push_back(millisecondsSince(start));
    }
    state.counters["phrase_bytes"] = static_cast<double>(phrase.size());
    state.counters["shown_ms"] = median(shown);
}

BENCHMARK(showLongestTexts)->ArgName("blanks")->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
