#include "ui/CsvFile.h"

#include <QLocale>
#include <QSaveFile>

namespace {

QString Cell(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted)
        return text;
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

bool WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write that fails part-way (a full disk) is seen
    // here; a buffered one can fail at commit unnoticed and be put in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
