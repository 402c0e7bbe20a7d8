// Where the main window opens: centred at its template size on the first
// start, and on a screen whatever rectangle a damaged preference file holds.
#include "../spectrum/CaseName.h"
#include "MainWindowTestBase.h"

#include "platform/DialogUnits.h"

#include <climits>

namespace {

class MainWindowPlacementTest : public MainWindowTestBase {
protected:
    // A preference file holding only a restored rectangle besides the defaults.
    void SaveRectangle(const platform::Rect& rect)
    {
        SetPrefDefaults();
        prefRecord.normalLeft = rect.left;
        prefRecord.normalTop = rect.top;
        prefRecord.normalRight = rect.right;
        prefRecord.normalBottom = rect.bottom;
        ASSERT_EQ(0, WritePrefFile(workFolder));
    }
};

TEST_F(MainWindowPlacementTest, FirstStartIsCentredAtTemplateSize)
{
    CTesseloDlg& dlg = Start();
    const platform::DialogBaseUnits units = dlg.GetBaseUnits();
    EXPECT_EQ(dlg.GetClientRect().ToQRect().size(),
        QSize(platform::HorizontalUnitsToPixels(502, units), platform::VerticalUnitsToPixels(456, units)));
    // Centred to the pixel: the two margins differ by at most one.
    const platform::Rect window = dlg.GetWindowRect();
    const QSize screen = CTesseloDlg::PrimaryScreenSize();
    EXPECT_LE(std::abs((screen.width() - window.right) - window.left), 1)
        << window.left << "," << window.right;
    EXPECT_LE(std::abs((screen.height() - window.bottom) - window.top), 1)
        << window.top << "," << window.bottom;
    EXPECT_FALSE(dlg.IsZoomed());
}

struct DamagedCase {
    const char* name;
    platform::Rect saved;
    bool centred; // opens as on a first start
    platform::Rect placed; // otherwise, on the 1920 x 1080 test screen
};

class DamagedRectangleTest : public MainWindowPlacementTest,
                             public ::testing::WithParamInterface<DamagedCase> { };

TEST_P(DamagedRectangleTest, OpensOnTheScreen)
{
    ASSERT_EQ(CTesseloDlg::PrimaryScreenSize(), QSize(1920, 1080));
    const platform::Rect firstStart = Start().GetWindowRect();
    Close();
    std::remove(PrefPath().c_str());

    SaveRectangle(GetParam().saved);
    const platform::Rect placed = Start().GetWindowRect();
    EXPECT_TRUE(placed.ToQRect().intersects(QRect(0, 0, 1920, 1080)));
    EXPECT_EQ(placed.ToQRect(), (GetParam().centred ? firstStart : GetParam().placed).ToQRect());
}

INSTANTIATE_TEST_SUITE_P(Rectangles, DamagedRectangleTest,
    ::testing::Values(DamagedCase { "FarOffTopLeft", { -5000, -3000, -4000, -2200 }, true, {} },
        DamagedCase { "FarOffLeftOnly", { -3000, 0, -2000, 800 }, true, {} },
        DamagedCase { "RightAndBottomAtIntMin", { 100, 100, INT_MIN, INT_MIN }, true, {} },
        DamagedCase { "RightAtIntMin", { 0, 0, INT_MIN, 800 }, true, {} },
        DamagedCase { "SizeBeyondInt", { INT_MIN, INT_MIN, INT_MAX, INT_MAX }, true, {} },
        DamagedCase { "WidthBeyondInt", { -200, -100, INT_MAX, INT_MAX }, true, {} },
        DamagedCase { "NoSize", { 0, 0, 0, 0 }, true, {} },
        // Partly visible: pulled back past the right and bottom edges only.
        DamagedCase { "FarOffBottomRight", { INT_MAX - 1000, INT_MAX - 800, INT_MAX, INT_MAX }, false,
            { 920, 280, 1920, 1080 } },
        DamagedCase { "PartlyOffTopLeft", { -300, -150, 700, 650 }, false, { -300, -150, 700, 650 } }),
    CaseName());

} // namespace
