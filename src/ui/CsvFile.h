// Tables written as CSV for spreadsheet programs, and files written whole or
// not at all.
#pragma once

#include "settings/OutputFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows;
};

enum class CsvForm {
    // UTF-8 with a byte-order mark and CRLF line ends, so that Japanese
    // spreadsheet programs open it as it is.
    Spreadsheet,
    // UTF-8 with LF line ends, for pipes and scripts.
    Plain,
};

// The table in that form; a cell holding a comma, a quote or a line end is
// quoted.
QByteArray CsvBytes(const CsvTable& table, CsvForm form = CsvForm::Spreadsheet);

// The shortest text that reads back as value, with a decimal point whatever
// the locale.
QString CsvNumber(double value);

// Writes bytes to path as WriteOutputFile does: a new or ordinary file only
// once they are complete, through a temporary beside it (on failure path is
// as it was and nothing is left behind); a device or FIFO directly. One of
// inputs or an existing measurement file is refused and left alone.
OutputResult WriteFileWhole(
    const QString& path, const QByteArray& bytes, const std::vector<FileIdentity>& inputs = {});
