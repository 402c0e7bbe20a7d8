// Three windows and the batch working on one work folder for a minute, as
// a lab's desktop may: every window load and every batch run gives what a
// direct parse of the file gives, and nothing fails.
#include "BatchTable.h"
#include "measurement/LoadMeasurement.h"
#include "spectrum/PeakCount.h"
#include "spectrum/WindowDefFile.h"
#include "ui/MeasurementFile.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// Used both as the running time given to the window processes and as the length of the batch loop,
// so the two loads overlap.
constexpr auto kDuration = std::chrono::seconds(60);

// The table's counting cells for path's lines are those of a direct parse
// with the default windows.
void ExpectDirectParse(const std::vector<QStringList>& rows, std::size_t first, const fs::path& path)
{
    // Parses the file in the test's own process, apart from the programs under load, to get the
    // expected values. The row given as first must be the first nuclide line of this file.
    const LoadResult read = LoadMeasurement(path.string());
    ASSERT_TRUE(read.measurement) << read.message;
    EnergyWindow windows[kNuclideLineCount];
    SetDefaultWindows(windows);
    for (int line = 0; line < kNuclideLineCount; ++line) {
        SCOPED_TRACE(path.string() + " line " + std::to_string(line));
        // Guards the index below. A failed ASSERT leaves only this function, and the calling test
        // goes on.
        ASSERT_LT(first + line, rows.size());
        const QStringList& row = rows[first + line];
        const PeakCount count = CountPeak(*read.measurement, 0, windows[line].low, windows[line].high);
        EXPECT_EQ(QString::fromStdString(path.string()), row[0]);
        // Doubles are compared without a tolerance, so the table must print enough digits for the
        // text to convert back to the same value.
        EXPECT_EQ(read.measurement->foreground.liveTime, row[Col("time_s")].toDouble());
        EXPECT_EQ(count.channels, row[Col("channels")].toInt());
        EXPECT_EQ(count.gross, row[Col("gross")].toDouble());
        EXPECT_EQ(count.continuum, row[Col("continuum")].toDouble());
        EXPECT_EQ(count.net, row[Col("net")].toDouble());
    }
}

TEST(SharedWorkFolder, ThreeWindowsAndTheBatchForAMinuteGetWhatADirectParseGives)
{
    // Removes the folder with its contents when the test ends, also when an ASSERT ends it early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // One program folder, so one work folder, for the windows and the batch.
    const fs::path root = QFile::encodeName(folder.path()).toStdString();
    fs::copy_file(LOAD_ROUNDS_PROGRAM, root / "load_rounds");
    fs::copy_file(VELLUMIR_PROGRAM, root / "Vellumir");
    fs::create_directory(root / "work");
    fs::create_symlink(NKF_EXECUTABLE, root / "work" / "nkf");
    fs::create_directory(root / "data");

    std::array<fs::path, 3> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Makes the files differ, so that a result mixed up between processes shows. The first is
        // STRESS-W with time 600 and peak 400, the third STRESS-WWW with 1800 and 1200.
        const std::string id = "STRESS-" + std::string(i + 1, 'W');
        AtsFile measurement;
        measurement.id = id.c_str();
        measurement.time = 600 * static_cast<int>(i + 1);
        measurement.peak = 400.0 * static_cast<double>(i + 1);
        measurement.bgndTime = i == 2 ? 0 : 3600; // one without a background
        files[i] = root / "data" / ("w" + std::to_string(i + 1) + ".ats");
        ASSERT_TRUE(WriteMeasurement(files[i], measurement));
    }

    // QProcess can be neither copied nor moved, hence the pointers. Its destructor kills a process
    // that is still running, so an ASSERT that leaves the test early does not leave windows
    // behind.
    std::array<std::unique_ptr<QProcess>, files.size()> windows;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i] = std::make_unique<QProcess>();
        windows[i]->start(QString::fromStdString((root / "load_rounds").string()),
            { QString::fromStdString(files[i].string()),
                QString::number(std::chrono::seconds(kDuration).count()) + QLatin1Char('s') });
    }
    // Waits until each window has reported "ready" before any gets "go", so that slow starting
    // does not eat into the shared minute.
    for (const auto& window : windows) {
        ASSERT_TRUE(window->waitForStarted());
        bool ready = false;
        // Buffered lines are used up before waiting again, because one read may bring several
        // lines and waitForReadyRead only reports new data. Lines other than "ready" are skipped.
        // The loop gives up when the process ends or stays silent for 60 seconds.
        while (!ready && (window->canReadLine() || window->waitForReadyRead(60000)))
            while (!ready && window->canReadLine())
                ready = window->readLine() == "ready\n";
        ASSERT_TRUE(ready) << window->readAllStandardError().toStdString();
    }
    const Clock::time_point end = Clock::now() + kDuration;
    for (const auto& window : windows) {
        window->write("go\n");
        // No event loop runs here, so the write has to be pushed out explicitly.
        window->waitForBytesWritten();
    }

    // Meanwhile the batch on the same files, run after run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The batch has to work without a display, so the variables that would point it to one are
    // taken out.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(name));
    QByteArray first;
    int runs = 0;
    do {
        QProcess batch;
        batch.setProcessEnvironment(environment);
        batch.start(QString::fromStdString((root / "Vellumir").string()),
            { QStringLiteral("--analyse"), QStringLiteral("--jobs=3"),
                QString::fromStdString((root / "data").string()) });
        ASSERT_TRUE(batch.waitForFinished(120000)) << "run " << runs + 1;
        ASSERT_EQ(QProcess::NormalExit, batch.exitStatus());
        ASSERT_EQ(0, batch.exitCode())
            << "run " << runs + 1 << ": " << batch.readAllStandardError().toStdString();
        const QByteArray table = batch.readAllStandardOutput();
        // Only the first table is checked against a direct parse. Later runs are compared with it
        // byte for byte, which covers them as well and costs far less.
        if (runs++ == 0) {
            first = table;
            const std::vector<QStringList> rows = CsvRows(table);
            // One header row, then for each file its nuclide lines and one more row. With n
            // nuclide lines, the first file starts at row 1 and the second at row n + 2.
            ASSERT_EQ(1 + files.size() * (kNuclideLineCount + 1), rows.size());
            for (std::size_t f = 0; f < files.size(); ++f)
                ExpectDirectParse(rows, 1 + f * (kNuclideLineCount + 1), files[f]);
        }
        ASSERT_EQ(first, table) << "run " << runs;
    } while (Clock::now() < end);
    // With a single run the comparison between tables would have compared the first one with
    // itself.
    EXPECT_GT(runs, 1);

    for (std::size_t i = 0; i < windows.size(); ++i) {
        QProcess& window = *windows[i];
        // A guard against a hang, far beyond the minute.
        if (!window.waitForFinished(180000))
            window.kill();
        // After a kill this waits for the process to end, so the exit status is settled. A killed
        // window then fails the NormalExit check.
        window.waitForFinished();
        const QString output = QString::fromUtf8(window.readAllStandardOutput());
        EXPECT_EQ(QProcess::NormalExit, window.exitStatus()) << files[i];
        EXPECT_EQ(0, window.exitCode()) << files[i] << "\n" << output.toStdString();
        // "own N of N", N > 0.
        const QStringList words = output.trimmed().split(QLatin1Char('\n')).last().split(QLatin1Char(' '));
        // Only the last output line counts. "own 12 of 12" splits into four words, and the numbers
        // are words 1 and 3; the count is asserted first because the next lines index into the
        // list.
        ASSERT_EQ(4, words.size()) << output.toStdString();
        EXPECT_EQ(words[1], words[3]) << output.toStdString();
        EXPECT_GT(words[1].toInt(), 0);
    }
}

} // namespace
