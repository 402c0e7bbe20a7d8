/*
 * Builds a table of empty cells as a child of the hidden frame's parent, since the geometry copied
 * from the frame is counted from that parent, and translates each header under context.
 */
#include "ui/TableOverFrame.h"

#include "platform/Translations.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* TableOverFrame(
    QWidget* frame, int rows, const char* context, const std::vector<const char*>& headers)
{
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), frame->parentWidget());
    table->setGeometry(frame->geometry());
    frame->hide();
    QStringList labels;
    for (const char* header : headers)
        labels << platform::Translate(context, header);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
