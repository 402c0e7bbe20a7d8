/*
 * Chooses between a centred default and the saved rectangle. The default is worked out first and
 * gives way just when the saved box passes two checks: its numbers fit an int, and it overlaps a
 * screen. Sums and differences stay in 64 bits until the result is narrowed to int edges at the
 * end.
 */
#include "ui/WindowPlacement.h"

#include "settings/PrefRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Nothing saved yet in the restored rectangle.
constexpr std::int32_t kNoPlacement = -32000;

// In 64 bits, where no sum or difference of saved edges can overflow.
struct Box {
    std::int64_t left, top, width, height;
};

bool FitsInInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Edges, width and height all held by an int.
bool Representable(const Box& box)
{
    return FitsInInt(box.left) && FitsInInt(box.top) && FitsInInt(box.width) && FitsInInt(box.height)
        && FitsInInt(box.left + box.width) && FitsInInt(box.top + box.height);
}

bool ShowsOnAScreen(const Box& box, const std::vector<platform::Rect>& screens)
{
    if (box.width <= 0 || box.height <= 0)
        return false;
    // Strict comparisons, so touching is not showing: a box that starts at 1920 shares no pixel
    // with a screen that ends there.
    return std::any_of(screens.begin(), screens.end(), [&box](const platform::Rect& s) {
        return box.left < s.right && s.left < box.left + box.width && box.top < s.bottom
            && s.top < box.top + box.height;
    });
}

Box Centred(QSize windowSize, QSize screen)
{
    // The right edge comes first: 801 wide on a screen of 1920 gives 2721 / 2 = 1360, hence a left
    // edge of 559.
    const std::int64_t right = (std::int64_t { windowSize.width() } + screen.width()) / 2;
    const std::int64_t bottom = (std::int64_t { windowSize.height() } + screen.height()) / 2;
    return Box { right - windowSize.width(), bottom - windowSize.height(), windowSize.width(),
        windowSize.height() };
}

} // namespace

platform::Rect PlaceMainWindow(
    const PrefRecord& prefs, QSize windowSize, QSize screen, const std::vector<platform::Rect>& screens)
{
    Box placed = Centred(windowSize, screen);
    if (prefs.normalLeft != kNoPlacement) {
        const std::int64_t width = std::int64_t { prefs.normalRight } - prefs.normalLeft;
        const std::int64_t height = std::int64_t { prefs.normalBottom } - prefs.normalTop;
        // Moves the box without resizing it: left 1500 and width 800 on a screen of 1920 become
        // left 1120.
        const Box saved { std::min<std::int64_t>(prefs.normalLeft, screen.width() - width),
            std::min<std::int64_t>(prefs.normalTop, screen.height() - height), width, height };
        if (Representable(saved) && ShowsOnAScreen(saved, screens))
            placed = saved;
    }
    return platform::Rect { static_cast<int>(placed.left), static_cast<int>(placed.top),
        static_cast<int>(placed.left + placed.width), static_cast<int>(placed.top + placed.height) };
}
