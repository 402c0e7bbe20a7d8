// The main window with both slots loaded from the made-up measurements of
// tools/sample_measurements, showing what costs most: seven-channel
// smoothing, the difference spectra, the background curves and the markers.
// Timed: the update pipeline alone, the update followed by a repaint of the
// three graphs (at the template's size and at 1920 x 1080 logical pixels),
// loading one file, conversion included, and a load as the user sees it:
// from the click on the file button to the three graphs painted again. Run with QT_SCALE_FACTOR=2 for
// a screen scaled to 2: the graphs then paint at twice the resolution each
// way (3840 x 2160 device pixels for the window at 1920 x 1080). Also timed:
// one wheel step over the zoomed main graph with its repaint.
#include "BenchApplication.h"

#include "graph/CGraphView.h"
#include "platform/ModalSeam.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExplorer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Any message box during the benchmarks means a load failed; it is answered
// at once and remembered, so the run reports an error instead of hanging.
// The open-file dialog is answered with chosenFile.
class RememberingAnswerer : public platform::ModalAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest&) override
    {
        ++shown;
        return platform::IDOK;
    }
    bool AnswerOpenFile(const platform::OpenFileRequest&, std::string& path) override
    {
        path = chosenFile;
        return true;
    }
    int shown = 0;
    std::string chosenFile;
};

struct LoadedWindow {
    LoadedWindow();

    QTemporaryDir samples;
    std::string file1;
    std::string file2;
    CTesseloDlg* dialog = nullptr; // kept to the end: destroying it would save preferences
    RememberingAnswerer answerer;
    std::string error;
};

LoadedWindow::LoadedWindow()
{
    EnsureApplication();
    platform::SetModalAnswerer(&answerer);
    const QString folder = samples.path();
    QProcess maker;
    maker.setStandardOutputFile(QProcess::nullDevice());
    maker.start(QStringLiteral("python3"), { QStringLiteral(VELLUMIR_SAMPLE_MAKER), folder });
    if (!maker.waitForFinished() || maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0) {
        error = "the sample measurements could not be written";
        return;
    }
    file1 = QFile::encodeName(folder + QStringLiteral("/sample_rice_3600s.ats")).toStdString();
    file2 = QFile::encodeName(folder + QStringLiteral("/sample_mushroom_1800s.ats")).toStdString();

    dialog = new CTesseloDlg;
    if (!dialog->Create()) {
        error = "the main window could not be created";
        return;
    }
    if (dialog->LoadATSFile(file1.c_str(), dialog->m_slot1) != 0
        || dialog->LoadATSFile(file2.c_str(), dialog->m_slot2) != 0 || answerer.shown != 0) {
        error = "the sample measurements could not be loaded";
        return;
    }
    dialog->ShowMeasurementInfo();
    dialog->m_nFilterKind = 2;
    dialog->m_nSpectrumKind = 2;
    dialog->m_bAlwaysBg = 1;
    dialog->m_bMarkers = 1;
    dialog->UpdateData(false);
}

LoadedWindow& Window()
{
    static LoadedWindow window;
    return window;
}

// Sizes the window to width x height (0 x 0: the size its template gives)
// and lays the controls out for it. nullptr after reporting an error.
CTesseloDlg* SizedWindow(benchmark::State& state)
{
    LoadedWindow& window = Window();
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return nullptr;
    }
    CTesseloDlg& dialog = *window.dialog;
    const int width
        = state.range(0) != 0 ? static_cast<int>(state.range(0)) : dialog.m_rcInitialWindow.Width();
    const int height
        = state.range(1) != 0 ? static_cast<int>(state.range(1)) : dialog.m_rcInitialWindow.Height();
    dialog.MoveWindow(platform::Rect { 0, 0, width, height });
    dialog.UpdateGraphs();
    state.counters["main_graph_w"] = dialog.m_pMainGraph->width();
    state.counters["main_graph_h"] = dialog.m_pMainGraph->height();
    return &dialog;
}

void BM_MainWindowUpdate(benchmark::State& state)
{
    CTesseloDlg* dialog = SizedWindow(state);
    if (dialog == nullptr)
        return;
    for (auto _ : state)
        dialog->UpdateGraphs();
}

// The update and the paint handlers of the three graphs, each into an image
// of its own size at the screen's pixel ratio.
void BM_MainWindowUpdateAndRepaint(benchmark::State& state)
{
    CTesseloDlg* dialog = SizedWindow(state);
    if (dialog == nullptr)
        return;
    const std::array<CGraphView*, 3> graphs
        = { dialog->m_pMainGraph, dialog->m_pLowZoom, dialog->m_pPotassiumZoom };
    std::array<QImage, 3> targets;
    const qreal ratio = graphs[0]->devicePixelRatioF();
    state.counters["pixel_ratio"] = ratio;
    for (size_t i = 0; i < graphs.size(); ++i) {
        targets[i] = QImage(graphs[i]->size() * ratio, QImage::Format_RGB32);
        targets[i].setDevicePixelRatio(ratio);
    }
    for (auto _ : state) {
        dialog->UpdateGraphs();
        for (size_t i = 0; i < graphs.size(); ++i) {
            graphs[i]->render(&targets[i]);
            benchmark::DoNotOptimize(targets[i].constBits());
        }
    }
}

// One notch of the wheel over the main graph and the main graph's repaint:
// notches in and out by turns about 1764 keV, so the window stays zoomed.
void BM_MainGraphWheelStep(benchmark::State& state)
{
    CTesseloDlg* dialog = SizedWindow(state);
    if (dialog == nullptr)
        return;
    CGraphView& graph = *dialog->m_pMainGraph;
    GraphExplorer* explorer = dialog->findChild<GraphExplorer*>();
    explorer->ShowRange({ 1500, 2100 });
    const qreal ratio = graph.devicePixelRatioF();
    QImage target(graph.size() * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    graph.render(&target);
    const QPoint at(graph.DataToPoint(1764, 0).x(), graph.height() / 2);
    int angle = 120;
    for (auto _ : state) {
        QWheelEvent wheel(at, graph.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&graph, &wheel);
        graph.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        angle = -angle;
    }
    state.counters["window_keV"] = explorer->Range().Width();
    explorer->ShowWhole();
}

// Most of a load is the conversion step's fixed wait for the converter.
void BM_LoadATSFile(benchmark::State& state)
{
    LoadedWindow& window = Window();
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (window.dialog->LoadATSFile(window.file1.c_str(), window.dialog->m_slot1) != 0) {
            state.SkipWithError("loading failed");
            return;
        }
    }
}

// The file button of slot 1 clicked and its dialog answered with a sample
// file of about 16 KB; the load refreshes the panels and the graphs, which
// are then painted, each into an image of its own size.
void BM_LoadByButtonAndRepaint(benchmark::State& state)
{
    CTesseloDlg* dialog = SizedWindow(state);
    if (dialog == nullptr)
        return;
    LoadedWindow& window = Window();
    window.answerer.chosenFile = window.file1;
    state.counters["file_bytes"]
        = static_cast<double>(QFileInfo(QFile::decodeName(window.file1.c_str())).size());
    auto* button = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1009));
    const std::array<CGraphView*, 3> graphs
        = { dialog->m_pMainGraph, dialog->m_pLowZoom, dialog->m_pPotassiumZoom };
    std::array<QImage, 3> targets;
    for (size_t i = 0; i < graphs.size(); ++i)
        targets[i] = QImage(graphs[i]->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        button->click();
        for (size_t i = 0; i < graphs.size(); ++i) {
            graphs[i]->render(&targets[i]);
            benchmark::DoNotOptimize(targets[i].constBits());
        }
        if (window.answerer.shown != 0) {
            state.SkipWithError("loading failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_MainWindowUpdate)
    ->ArgNames({ "w", "h" })
    ->Args({ 0, 0 })
    ->Args({ 1920, 1080 })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainWindowUpdateAndRepaint)
    ->ArgNames({ "w", "h" })
    ->Args({ 0, 0 })
    ->Args({ 1920, 1080 })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainGraphWheelStep)
    ->ArgNames({ "w", "h" })
    ->Args({ 0, 0 })
    ->Args({ 1920, 1080 })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadATSFile)->Iterations(3)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadByButtonAndRepaint)
    ->ArgNames({ "w", "h" })
    ->Args({ 0, 0 })
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
