#include "ui/TableOverFrame.h"

#include "platform/Text.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* TableOverFrame(QWidget* frame, int rows, const std::vector<const char*>& headers)
{
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), frame->parentWidget());
    table->setGeometry(frame->geometry());
    frame->hide();
    QStringList labels;
    for (const char* header : headers)
        labels << platform::FromCP932(header);
    table->setHorizontalHeaderLabels(labels);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
