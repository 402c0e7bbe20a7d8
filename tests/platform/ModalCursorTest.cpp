// Every modal interaction shows the normal cursor, and the busy cursors that
// were up come back in their order once it is over.
#include "CursorWatchingAnswerer.h"
#include "ProbeDialog.h"

#include "platform/ColorChooser.h"
#include "platform/OpenFileDialog.h"
#include "platform/SaveFileDialog.h"
#include "platform/WaitCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// An empty override stack gives a null pointer, reported here as BlankCursor. The test never sets
// that shape, so a stack popped too far fails a comparison instead of dereferencing null.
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
                platform::ShowOpenFileDialog(nullptr, "a|*.a||", "", path);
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
    // Declared after the answerer, so it is destroyed first and the answerer outlives the scope
    // that refers to it.
    const platform::ScopedModalAnswerer scope(answerer);
    for (const auto& c : cases) {
        answerer.busyWhileShown.clear();
        // Two different shapes are stacked, the cross below and the wait cursor above; with one
        // shape alone, a swapped order on the way back would go unseen.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            const platform::ScopedWaitCursor busy;
            c.show();
            EXPECT_EQ(TopOverrideShape(), Qt::WaitCursor) << c.name;
        }
        EXPECT_EQ(TopOverrideShape(), Qt::CrossCursor) << c.name;
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
        // The braces make a one-element list holding false. An interaction that was not shown, was
        // shown twice or saw a busy cursor gives a different list, which is also why the list is
        // cleared for each case.
        EXPECT_EQ(answerer.busyWhileShown, std::vector<bool> { false }) << c.name << ": shown once, not busy";
    }
}

} // namespace
