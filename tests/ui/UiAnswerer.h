// The scripted answerer with the answers the preferences dialog and the about
// box need: colours picked in the chooser and the answer to message boxes.
#pragma once

#include "ScriptedAnswerer.h"

#include "platform/Color.h"

#include <deque>
#include <optional>
#include <vector>

class UiAnswerer : public ScriptedAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        const int closed = ScriptedAnswerer::AnswerMessageBox(request);
        return messageAnswer.value_or(closed);
    }

    bool AnswerColor(std::uint32_t& colour) override
    {
        startColours.push_back(colour);
        if (pickedColours.empty())
            return false;
        colour = pickedColours.front();
        pickedColours.pop_front();
        return true;
    }

    std::optional<int> messageAnswer; // unset: as if the box were closed
    std::deque<platform::Color> pickedColours; // answers of the chooser; empty: cancel
    std::vector<platform::Color> startColours; // what each chooser started from
};
