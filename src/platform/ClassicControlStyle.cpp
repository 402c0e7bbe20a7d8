#include "platform/ClassicControlStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

    constexpr int kIndicatorSize = 13;
    constexpr int kIndicatorTextGap = 3;

    class ClassicProxyStyle : public QProxyStyle {
    public:
        // Over its own instance of the application's style (nullptr: the default).
        explicit ClassicProxyStyle(QStyle* base)
            : QProxyStyle(base)
        {
        }

        int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return kIndicatorSize;
            case PM_CheckBoxLabelSpacing:
                // Qt puts a check box's text this far from the indicator's last
                // column, a radio button's text this far from the column after it.
                return kIndicatorTextGap + 1;
            case PM_RadioButtonLabelSpacing:
                return kIndicatorTextGap;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
            }
        }

        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
            QStyleHintReturn* returnData) const override
        {
            // A list dropped below the box, not a menu over the current entry
            // (which ignores the number of visible rows).
            if (hint == SH_ComboBox_Popup)
                return 0;
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };

} // namespace

QStyle* ClassicControlStyle()
{
    static QStyle* const style = [] {
        auto* proxy = new ClassicProxyStyle(QStyleFactory::create(QApplication::style()->name()));
        proxy->setParent(qApp); // widgets do not own the style they are given
        return proxy;
    }();
    return style;
}

} // namespace platform
