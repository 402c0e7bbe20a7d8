// Two windows of the program loading at once from one work folder.
#include "MeasurementFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Regression: the conversion's script, output and marker have fixed names in
// the work folder, and one window parsed the other's converted text as its
// own. Two programs copied into one program folder share its work folder;
// each loads its own file twenty times while the other does the same.
TEST(TwoWindowsLoading, EachAlwaysGetsItsOwnData)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path root = QFile::encodeName(folder.path()).toStdString();
    const fs::path program = root / "load_rounds";
    fs::copy_file(LOAD_ROUNDS_PROGRAM, program);
    fs::create_directory(root / "work");
    fs::create_symlink(NKF_EXECUTABLE, root / "work" / "nkf");

    // Files of different sizes and contents, ASCII throughout.
    AtsFile a;
    a.id = "WINDOW-A";
    a.remark = "first window";
    a.peak = 400.0;
    AtsFile b;
    b.id = "WINDOW-B-LONGER-ID";
    b.remark = "second window, another file";
    b.time = 1800;
    b.peak = 90000.0;
    const std::array<fs::path, 2> files = { root / "a.ats", root / "b.ats" };
    ASSERT_TRUE(WriteMeasurement(files[0], a));
    ASSERT_TRUE(WriteMeasurement(files[1], b));
    ASSERT_NE(fs::file_size(files[0]), fs::file_size(files[1]));

    std::array<std::unique_ptr<QProcess>, 2> windows;
    for (size_t i = 0; i < windows.size(); ++i) {
        windows[i] = std::make_unique<QProcess>();
        windows[i]->start(QString::fromStdString(program.string()),
            { QFile::decodeName(files[i].c_str()), QStringLiteral("20") });
    }
    // Both are ready before either loads, so that their loads overlap.
    for (const auto& window : windows) {
        ASSERT_TRUE(window->waitForStarted());
        // Standard output carries the parser's listing too.
        bool ready = false;
        while (!ready && (window->canReadLine() || window->waitForReadyRead()))
            while (!ready && window->canReadLine())
                ready = window->readLine() == "ready\n";
        ASSERT_TRUE(ready) << window->readAllStandardError().toStdString();
    }
    for (const auto& window : windows) {
        window->write("go\n");
        window->waitForBytesWritten();
    }

    for (size_t i = 0; i < windows.size(); ++i) {
        QProcess& window = *windows[i];
        // A guard against a hang, far beyond any load.
        if (!window.waitForFinished(120000))
            window.kill();
        window.waitForFinished();
        // Its own lines, without the parser's listing.
        std::string output;
        for (const QByteArray& line : window.readAllStandardOutput().split('\n'))
            if (line.startsWith("round") || line.startsWith("own") || line.startsWith("message"))
                output += line.toStdString() + "\n";
        EXPECT_EQ(QProcess::NormalExit, window.exitStatus()) << files[i] << "\n" << output;
        EXPECT_EQ(0, window.exitCode()) << files[i] << "\n" << output;
        EXPECT_NE(std::string::npos, output.find("own 20 of 20")) << files[i] << "\n" << output;
    }
}

} // namespace
