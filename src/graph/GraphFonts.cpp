#include "graph/GraphFonts.h"

namespace graph {

namespace {

    constexpr int kFontHeight = 12;
    const char* const kGothicFace = "ＭＳ ゴシック";

    std::shared_ptr<const platform::Font> Shared(std::weak_ptr<const platform::Font>& slot, int weight)
    {
        std::shared_ptr<const platform::Font> font = slot.lock();
        if (!font) {
            font = std::make_shared<const platform::Font>(kFontHeight, weight, true, kGothicFace);
            slot = font;
        }
        return font;
    }

} // namespace

std::shared_ptr<const platform::Font> SharedTitleFont()
{
    static std::weak_ptr<const platform::Font> slot;
    return Shared(slot, platform::FontBlack);
}

std::shared_ptr<const platform::Font> SharedTickLabelFont()
{
    // The toolkit has no nameless "fixed-pitch Japanese" face to fall back
    // on. The gothic face in normal weight serves rather than the system's
    // monospace face: its digits are 6 pixels wide, so the widest y label
    // ("2416.50") fits the 50-pixel margin, where a 7-pixel face would not.
    static std::weak_ptr<const platform::Font> slot;
    return Shared(slot, platform::FontNormal);
}

} // namespace graph
