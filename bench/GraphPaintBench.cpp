// A full repaint of the graphs as the main window fills them: four curves,
// legend, notes, warning, titles and markers; at the template's size and in a
// large window.
#include "BenchApplication.h"
#include "SampleGraphs.h"

#include "graph/CGraphView.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void RepaintGraph(benchmark::State& state, samples::GraphKind kind)
{
    EnsureApplication();
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CGraphView view;
    view.resize(size);
    samples::FillSampleGraph(view, kind);
    // At the screen's pixel ratio, as the paint handler composes it.
    const qreal ratio = view.devicePixelRatioF();
    QImage target(size * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        // The paint handler: off-screen picture, then one copy to the target.
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_RepaintMainGraph(benchmark::State& state) { RepaintGraph(state, samples::GraphKind::Main); }

void BM_RepaintLowEnergyZoom(benchmark::State& state) { RepaintGraph(state, samples::GraphKind::LowZoom); }

} // namespace

BENCHMARK(BM_RepaintMainGraph)->Args({ 567, 312 })->Args({ 1600, 700 })->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintLowEnergyZoom)->Args({ 378, 401 })->Args({ 1600, 700 })->Unit(benchmark::kMicrosecond);
