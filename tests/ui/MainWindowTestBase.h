// The main window as the program runs it, created offscreen; modal boxes are
// answered by a script.
//
// Program folder: every window test runs with the test binary in a private
// temporary program folder whose work/ is made fresh before each test
// (PrivateProgramFolder.h, set up by the window tests' main). The window
// finds it as the program finds its own folder, so a test may write, replace
// or delete the preference file, the filter file, the converter or anything
// else in workFolder (PrefPath(), FilterPath()) and needs to put nothing
// back. No test builds a path into the build tree's work/.
#pragma once

#include "MeasurementFile.h"
#include "PrivateProgramFolder.h"
#include "ScriptedAnswerer.h"

#include "app/Folders.h"
#include "graph/CGraphView.h"
#include "platform/ControlWrappers.h"
#include "settings/PrefRecord.h"
#include "spectrum/ChannelCount.h"
#include "ui/CTesseloDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

class MainWindowTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, PrepareFolders());
        m_work = workFolder;
        ASSERT_EQ(private_program_folder::WorkFolder(), m_work) << "the window tests run from a private folder";
        ASSERT_TRUE(m_files.isValid());
    }

    void TearDown() override { m_dialog.reset(); }

    // A newly constructed and initialised main window, as at a start.
    CTesseloDlg& Start()
    {
        m_dialog.reset();
        m_dialog = std::make_unique<CTesseloDlg>();
        EXPECT_TRUE(m_dialog->Create());
        return *m_dialog;
    }

    // Ends the window as Escape does; it saves on the way.
    void Close() { m_dialog->EndDialog(platform::IDCANCEL); }

    std::string PrefPath() const { return m_work + kPrefName; }
    std::string FilterPath() const { return m_work + kFilterName; }

    // A made-up measurement file in the test's own folder.
    std::string MakeFile(const char* name, const AtsFile& measurement = AtsFile())
    {
        const std::string path = m_files.filePath(QString::fromLatin1(name)).toStdString();
        EXPECT_TRUE(WriteMeasurement(path, measurement));
        return path;
    }

    // Loads path into a slot through its file button, the dialog answered
    // with path.
    void ChooseFile(int slot, const std::string& path)
    {
        answerer.chosenFiles.push_back(path);
        Click(slot == 1 ? 1009 : 1010);
    }

    CTesseloDlg& Window() const { return *m_dialog; }
    QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(id)); }
    QComboBox* Combo() const { return qobject_cast<QComboBox*>(m_dialog->GetDlgItem(1033)); }
    void Click(int id) const { Button(id)->click(); }
    std::string Text(int id) const { return platform::GetWindowTextOf(m_dialog->GetDlgItem(id)); }
    CGraphView& Main() const { return *m_dialog->m_pMainGraph; }

    ScriptedAnswerer answerer;
    platform::ScopedModalAnswerer scopedAnswerer{answerer};

private:
    static constexpr const char* kPrefName = "Vellumir.pref";
    static constexpr const char* kFilterName = "ATSFilterDef.txt";

    std::string m_work;
    QTemporaryDir m_files;
    std::unique_ptr<CTesseloDlg> m_dialog;
};
