// Loads two measurement files into the main window's two slots by turns,
// as the file buttons do (load, info panels, graphs), offscreen, and reports
// the resident memory after the first loads and at the end, and the file
// descriptors, child processes and converters left behind.
//
//     load_soak FILE1 FILE2 [LOADS]     (LOADS: 1000 unless given)
//
// The figures go to standard error; standard output carries the parser's
// listing of every load. Exits with 1 when a load failed or something was
// left behind.
#include "ProcessCensus.h"

#include "platform/Fonts.h"
#include "platform/ModalSeam.h"
#include "ui/CTesseloDlg.h"

#include <QApplication>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Ten loads: the caches of Qt, the fonts and the allocator are warm.
constexpr int kFirstLoads = 10;

// A message box means a load failed; it is answered at once and counted.
class CountingAnswerer : public platform::ModalAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest&) override
    {
        ++shown;
        return platform::IDOK;
    }
    int shown = 0;
};

void Print(const char* when, int loads, const ProcessCensus& census)
{
    std::fprintf(stderr,
        "%-14s loads %5d  resident %7ld KiB  descriptors %3d  children %d  conversion processes %d\n", when,
        loads, census.residentKiB, census.openDescriptors, census.children, census.converters);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE1 FILE2 [LOADS]\n", argv[0]);
        return 2;
    }
    const int loads = argc > 3 ? std::atoi(argv[3]) : 1000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    platform::RegisterFontSubstitutes();
    CountingAnswerer answerer;
    platform::SetModalAnswerer(&answerer);

    // Kept to the end: destroying the window would save the preferences.
    auto* dialog = new CTesseloDlg;
    if (!dialog->Create()) {
        std::fprintf(stderr, "the main window could not be created\n");
        return 1;
    }
    const ProcessCensus before = TakeCensus();
    Print("before", 0, before);
    ProcessCensus warm;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= loads; ++i) {
        const bool first = i % 2 == 1;
        dialog->LoadATSFile(argv[first ? 1 : 2], first ? dialog->m_slot1 : dialog->m_slot2);
        dialog->ShowMeasurementInfo();
        dialog->UpdateGraphs();
        if (i == kFirstLoads) {
            warm = TakeCensus();
            Print("first loads", i, warm);
        }
    }
    const ProcessCensus after = TakeCensus();
    Print("end", loads, after);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr,
        "%.1f s, %.3f s a load; failed loads %d; resident growth after the first loads %+ld KiB\n",
        elapsed.count(), elapsed.count() / loads, answerer.shown, after.residentKiB - warm.residentKiB);

    const bool leftBehind = after.openDescriptors != before.openDescriptors || after.children != 0
        || after.converters != before.converters;
    return answerer.shown == 0 && !leftBehind ? 0 : 1;
}
