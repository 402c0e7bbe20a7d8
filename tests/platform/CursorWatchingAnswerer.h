// A scripted answerer that notes, for each modal interaction in turn,
// whether a busy cursor was up while it showed.
#pragma once

#include "ScriptedAnswerer.h"

#include <QGuiApplication>

#include <cstdint>
#include <string>
#include <vector>

// Each override notes the cursor before it hands over to the scripted answer, so nothing the
// script does to the cursor can alter the entry for that interaction.
class CursorWatchingAnswerer : public ScriptedAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        Note();
        return ScriptedAnswerer::AnswerMessageBox(request);
    }
    bool AnswerOpenFile(const platform::OpenFileRequest& request, std::string& path) override
    {
        Note();
        return ScriptedAnswerer::AnswerOpenFile(request, path);
    }
    bool AnswerSaveFile(const platform::SaveFileRequest& request, std::string& path) override
    {
        Note();
        return ScriptedAnswerer::AnswerSaveFile(request, path);
    }
    int AnswerDialog(platform::CDialog& dialog) override
    {
        Note();
        return ScriptedAnswerer::AnswerDialog(dialog);
    }
    bool AnswerColor(std::uint32_t& colour) override
    {
        Note();
        return ScriptedAnswerer::AnswerColor(colour);
    }

    // Holds one entry for each interaction of the five kinds, in the order they began. Nothing
    // here clears it, so a test that reuses the object must allow for earlier entries.
    std::vector<bool> busyWhileShown;

private:
    // Qt returns null when no override cursor is set; an override of whatever shape counts as
    // busy.
    void Note() { busyWhileShown.push_back(QGuiApplication::overrideCursor() != nullptr); }
};
