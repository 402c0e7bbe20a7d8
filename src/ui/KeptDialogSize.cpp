#include "ui/KeptDialogSize.h"

#include "platform/Dialog.h"
#include "settings/DialogSizeFile.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// The free area of the screen the dialog's owner is on (or the primary one).
QRect AvailableArea(const platform::CDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

int TableWidthForContents(const QTableWidget& table)
{
    const QHeaderView& header = *table.horizontalHeader();
    // The columns as wide as the table sized them to their contents. A last
    // column that stretches is never made narrower than the header's default
    // section size, whatever its contents.
    int width = 0;
    const int last = table.columnCount() - 1;
    for (int column = 0; column < last; ++column)
        width += header.sectionSize(column);
    if (last >= 0) {
        const int contents = std::max(static_cast<const QAbstractItemView&>(table).sizeHintForColumn(last),
            header.sectionSizeHint(last));
        width += header.stretchLastSection() ? std::max(contents, header.defaultSectionSize()) : contents;
    }
    width += 2 * table.frameWidth();
    if (table.verticalHeader()->isVisibleTo(&table))
        width += table.verticalHeader()->width();
    if (table.verticalHeader()->length() > table.viewport()->height())
        width += table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    return width;
}

void OpenAtKeptSize(platform::CDialog& dialog, const QTableWidget& table, const std::string& file)
{
    const QRect designed = dialog.GetWindowRect().ToQRect();
    QSize size = designed.size();
    if (const std::optional<DialogSize> kept = file.empty() ? std::nullopt : ReadDialogSize(file))
        size = QSize(kept->width, kept->height).expandedTo(designed.size());
    // The table grows with the dialog; wider contents than it had then widen both.
    const int tableWidth = table.width() + size.width() - designed.width();
    size.rwidth() += std::max(0, TableWidthForContents(table) - tableWidth);

    const QRect area = AvailableArea(dialog);
    if (area.isEmpty() || size == designed.size())
        return;
    size = size.boundedTo(area.size());
    const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    dialog.MoveWindow(platform::Rect::FromQRect(placed));
}

void KeepDialogSize(const platform::CDialog& dialog, const std::string& file)
{
    if (file.empty())
        return;
    const platform::Rect outer = dialog.IsZoomed() ? dialog.GetRestoredRect() : dialog.GetWindowRect();
    WriteDialogSize(file, { outer.Width(), outer.Height() });
}
