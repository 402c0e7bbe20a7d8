// One of several programs loading at once from the same work folder: loads
// a measurement file into slot 1 again and again, as the file button does,
// and checks each time that the slot holds that file's own data, as a
// direct parse of the file gives it.
//
//     load_rounds FILE ROUNDS      (ROUNDS loads)
//     load_rounds FILE SECONDSs    (as many loads as fit in SECONDS, e.g. "60s")
//
// Prints "ready" and waits for a line on standard input before the first
// load, so that a test can start several of them together. Then prints
// "own N of M" and exits with 0 when every load gave the file's own data
// and no message box was shown.
#include "measurement/LoadMeasurement.h"
#include "platform/ModalSeam.h"
#include "ui/CTesseloDlg.h"

#include <QApplication>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

class CountingAnswerer : public platform::ModalAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        std::cout << "message: " << request.text << std::endl;
        ++shown;
        return platform::IDOK;
    }
    int shown = 0;
};

bool SameMeasurement(const Measurement& a, const Measurement& b)
{
    return a.ats->identifier == b.ats->identifier && a.sample == b.sample && a.ats->date == b.ats->date
        && a.foreground.liveTime == b.foreground.liveTime
        && a.background.has_value() == b.background.has_value()
        && (!a.background || a.background->counts == b.background->counts)
        && a.foreground.calibration.table == b.foreground.calibration.table
        && a.foreground.counts == b.foreground.counts;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " FILE ROUNDS|SECONDSs\n";
        return 2;
    }
    const char* path = argv[1];
    const std::string amount = argv[2];
    const bool timed = !amount.empty() && amount.back() == 's';
    const int count = std::atoi(amount.c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CountingAnswerer answerer;
    platform::SetModalAnswerer(&answerer);

    // The file read in-process, without the conversion.
    const LoadResult expected = LoadMeasurement(path);
    if (!expected.measurement || !expected.measurement->ats) {
        std::cerr << "cannot read " << path << "\n";
        return 2;
    }
    const auto dialog = std::make_unique<CTesseloDlg>();
    if (!dialog->Create()) {
        std::cerr << "the main window could not be created\n";
        return 2;
    }

    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    int own = 0;
    int rounds = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(count);
    for (int round = 0; timed ? std::chrono::steady_clock::now() < end : round < count; ++round) {
        ++rounds;
        dialog->m_slot1.reset();
        if (dialog->LoadATSFile(path, dialog->m_slot1) == 0
            && SameMeasurement(*dialog->m_slot1, *expected.measurement))
            ++own;
        else
            std::cout << "round " << round + 1 << ": not its own data" << std::endl;
    }
    std::cout << "own " << own << " of " << rounds << std::endl;
    return own == rounds && answerer.shown == 0 ? 0 : 1;
}
