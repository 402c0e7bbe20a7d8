// A modal answerer for tests: records every message box and open-file request
// and answers from a script; dialogs are handed to a function of the test.
#pragma once

#include "platform/Dialog.h"
#include "platform/ModalSeam.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedAnswerer : public platform::ModalAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        messages.push_back(request);
        return platform::ModalAnswerer::AnswerMessageBox(request);
    }

    bool AnswerOpenFile(const platform::OpenFileRequest& request, std::string& path) override
    {
        fileRequests.push_back(request);
        if (chosenFiles.empty())
            return false;
        path = chosenFiles.front();
        chosenFiles.pop_front();
        return true;
    }

    bool AnswerSaveFile(const platform::SaveFileRequest& request, std::string& path) override
    {
        saveRequests.push_back(request);
        if (savePaths.empty())
            return false;
        path = savePaths.front();
        savePaths.pop_front();
        return true;
    }

    int AnswerDialog(platform::CDialog& dialog) override
    {
        ++dialogsShown;
        return onDialog ? onDialog(dialog) : platform::ModalAnswerer::AnswerDialog(dialog);
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& message : messages)
            texts.push_back(message.text);
        return texts;
    }

    std::vector<platform::MessageBoxRequest> messages;
    std::vector<platform::OpenFileRequest> fileRequests;
    std::deque<std::string> chosenFiles; // answers of the open-file dialog; empty: cancel
    std::vector<platform::SaveFileRequest> saveRequests;
    std::deque<std::string> savePaths; // answers of the save-file dialog; empty: cancel
    std::function<int(platform::CDialog&)> onDialog;
    int dialogsShown = 0;
};
