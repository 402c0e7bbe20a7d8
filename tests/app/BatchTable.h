// The batch's table as its tests read it: one list of cells a row, and the
// columns by name.
#pragma once

#include "fit/AnalyseTableRows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

inline std::vector<QStringList> CsvRows(const QByteArray& bytes)
{
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.push_back(line.split(QLatin1Char(',')));
    return rows;
}

// The index of a column of the table.
inline int Col(const char* name) { return static_cast<int>(AnalyseColumn(name)); }
