// One of two programs loading at once from the same work folder: loads a
// measurement file into slot 1 again and again, as the file button does, and
// checks each time that the slot holds that file's own data.
//
//     load_rounds FILE ROUNDS
//
// Prints "ready" and waits for a line on standard input before the first
// load, so that a test can start two of them together. Then prints
// "own N of ROUNDS" and exits with 0 when every load gave the file's own data
// and no message box was shown.
#include "ats/ATSInfo.h"
#include "platform/ModalSeam.h"
#include "ui/CTesseloDlg.h"

#include <QApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The file parsed as it is: the test's files are plain ASCII, which the
// conversion leaves as it is.
bool ParseDirectly(const char* path, ATSInfo& record)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return false;
    const bool parsed = GetATSInfo(file, &record) == 0;
    std::fclose(file);
    return parsed;
}

bool SameArray(const double (&a)[kATSChannels], const double (&b)[kATSChannels])
{
    return std::equal(std::begin(a), std::end(a), std::begin(b));
}

bool SameMeasurement(const ATSInfo& a, const ATSInfo& b)
{
    return std::strcmp(a.atomtexSpectrum, b.atomtexSpectrum) == 0 && std::strcmp(a.remark, b.remark) == 0
        && std::strcmp(a.date, b.date) == 0 && a.time == b.time && a.bgndTime == b.bgndTime
        && SameArray(a.eCalibration, b.eCalibration) && SameArray(a.bgndSpectr, b.bgndSpectr)
        && SameArray(a.spectr, b.spectr);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " FILE ROUNDS\n";
        return 2;
    }
    const char* path = argv[1];
    const int rounds = std::atoi(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CountingAnswerer answerer;
    platform::SetModalAnswerer(&answerer);

    static ATSInfo expected; // large: kept off the stack
    if (!ParseDirectly(path, expected)) {
        std::cerr << "cannot parse " << path << "\n";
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
    for (int round = 0; round < rounds; ++round) {
        std::memset(&dialog->m_slot1, 0, sizeof dialog->m_slot1);
        if (dialog->LoadATSFile(path, dialog->m_slot1) == 0 && SameMeasurement(dialog->m_slot1, expected))
            ++own;
        else
            std::cout << "round " << round + 1 << ": not its own data" << std::endl;
    }
    std::cout << "own " << own << " of " << rounds << std::endl;
    return own == rounds && answerer.shown == 0 ? 0 : 1;
}
