/*
 * Turns a table into CSV bytes and passes bytes on to be written to a file. CsvBytes runs the
 * header and each row through AppendLine, which quotes the cells one by one before joining them,
 * so a comma inside a cell cannot pass for a separator.
 */
#include "ui/CsvFile.h"

#include <QFile>
#include <QLocale>

namespace {

QString Cell(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted)
        return text;
    // Quotes inside are doubled before the outer pair is added: a"b becomes "a""b".
    QString escaped = text;
    escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void AppendLine(QByteArray& bytes, const QStringList& cells, const char* lineEnd)
{
    QStringList line;
    for (const QString& cell : cells)
        line << Cell(cell);
    bytes += line.join(QLatin1Char(',')).toUtf8();
    bytes += lineEnd;
}

} // namespace

QByteArray CsvBytes(const CsvTable& table, CsvForm form)
{
    const bool spreadsheet = form == CsvForm::Spreadsheet;
    const char* lineEnd = spreadsheet ? "\r\n" : "\n";
    // The byte-order mark comes once, before the header.
    QByteArray bytes(spreadsheet ? "\xEF\xBB\xBF" : "");
    AppendLine(bytes, table.header, lineEnd);
    for (const QStringList& row : table.rows)
        AppendLine(bytes, row, lineEnd);
    return bytes;
}

QString CsvNumber(double value)
{
    // QString::number ignores the locale.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

OutputResult WriteFileWhole(
    const QString& path, const QByteArray& bytes, const std::vector<FileIdentity>& inputs)
{
    return WriteOutputFile(QFile::encodeName(path).toStdString(), bytes.constData(),
        static_cast<std::size_t>(bytes.size()), inputs);
}
