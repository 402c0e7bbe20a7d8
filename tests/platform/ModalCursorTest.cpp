// Every modal interaction shows the normal cursor, and the busy cursors that
// were up come back in their order once it is over.
#include "ProbeDialog.h"
#include "ScriptedAnswerer.h"

#include "platform/ColorChooser.h"
#include "platform/OpenFileDialog.h"
#include "platform/SaveFileDialog.h"
#include "platform/WaitCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Notes the override cursor that each modal interaction found.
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

    int shown = 0;
    int shownBusy = 0;

private:
    void Note()
    {
        ++shown;
        if (QGuiApplication::overrideCursor() != nullptr)
            ++shownBusy;
    }
};

Qt::CursorShape TopOverrideShape()
{
    const QCursor* top = QGuiApplication::overrideCursor();
    return top != nullptr ? top->shape() : Qt::BlankCursor;
}

TEST(ModalCursorTest, ModalInteractionsShowTheNormalCursorAndTheBusyOnesComeBack)
{
    const struct {
        const char* name;
        std::function<void()> show;
    } cases[] = {
        { "MessageBox",
            [] {
                platform::ShowMessageBox(
                    nullptr, "x", platform::MessageButtons::Ok, platform::MessageIcon::Stop);
            } },
        { "OpenFile",
            [] {
                std::string path;
                platform::ShowOpenFileDialog(nullptr, "a|*.a||", path);
            } },
        { "SaveFile",
            [] {
                std::string path;
                platform::ShowSaveFileDialog(nullptr, "a|*.a||", "x.a", path);
            } },
        { "Dialog",
            [] {
                ProbeDialog probe;
                probe.DoModal();
            } },
        { "Colour",
            [] {
                platform::Color colour = 0;
                platform::PickColor(nullptr, colour);
            } },
    };
    CursorWatchingAnswerer answerer;
    const platform::ScopedModalAnswerer scope(answerer);
    for (const auto& c : cases) {
        answerer.shown = answerer.shownBusy = 0;
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            const platform::ScopedWaitCursor busy;
            c.show();
            EXPECT_EQ(TopOverrideShape(), Qt::WaitCursor) << c.name;
        }
        EXPECT_EQ(TopOverrideShape(), Qt::CrossCursor) << c.name;
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
        EXPECT_EQ(answerer.shown, 1) << c.name;
        EXPECT_EQ(answerer.shownBusy, 0) << c.name;
    }
}

} // namespace
