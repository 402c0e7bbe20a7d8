/*
 * Turns the raw counts of up to two measurement slots into one CSV table and passes it to
 * SaveCsvAs. The table is built in two passes. The first copies the columns of each loaded slot,
 * extends the header and finds the longest channel count. The second writes the rows up to that
 * count. Header cells and data cells are appended in the same slot order, energy, measured,
 * background, so a change to one order needs the same change in the other.
 */
#include "ui/ChannelCountsCsv.h"

#include "platform/Translations.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char kChannelHeader[] = "ch";
// Translated under "ChannelCountsCsv".
constexpr const char* kSlotNames[2]
    = { QT_TRANSLATE_NOOP("ChannelCountsCsv", "その1"), QT_TRANSLATE_NOOP("ChannelCountsCsv", "その2") };
constexpr const char* kColumnNames[] = { "Energy [keV]", QT_TRANSLATE_NOOP("ChannelCountsCsv", "測定 [count]"),
    QT_TRANSLATE_NOOP("ChannelCountsCsv", "BG [count]") };

QString Text(const char* cp932) { return platform::Translate("ChannelCountsCsv", cp932); }

// "その1 (sample.ats) 測定 [count]"
QString Header(int slot, const std::string& file, const char* column)
{
    const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).fileName();
    return Text(kSlotNames[slot]) + QStringLiteral(" (") + name + QStringLiteral(") ") + Text(column);
}

} // namespace

CsvTable ChannelCountsTable(const ChannelSlot& slot1, const ChannelSlot& slot2)
{
    CsvTable table;
    table.header << QLatin1String(kChannelHeader);
    struct Columns {
        std::vector<double> energies, measured, background;
    };
    std::vector<Columns> loaded;
    std::size_t rows = 0;
    const ChannelSlot* sources[] = { &slot1, &slot2 };
    for (int slot = 0; slot < 2; ++slot) {
        // A null pointer and an empty optional are both passed over, and such a slot adds neither
        // header cells nor data. With only the second slot loaded, its three columns directly
        // follow the channel number.
        if (sources[slot]->measurement == nullptr || !*sources[slot]->measurement)
            continue;
        const Measurement& m = **sources[slot]->measurement;
        Columns columns { {}, m.foreground.counts,
            m.background ? m.background->counts : std::vector<double>() };
        // The longest of the three sets the count, so no data is cut off. With 1000 measured
        // counts, 1024 background counts and a calibration table of 1024 entries, the slot gets
        // 1024 energies and its measured cells are empty from channel 1000 on.
        const std::size_t channels = std::max(
            { columns.measured.size(), columns.background.size(), m.foreground.calibration.table.size() });
        columns.energies = m.foreground.calibration.Energies(channels);
        rows = std::max(rows, channels);
        loaded.push_back(std::move(columns));
        for (const char* column : kColumnNames)
            table.header << Header(slot, sources[slot]->file, column);
    }
    // The columns can differ in length, so an index past the end gives an empty cell and not a
    // zero, which would read as a real count.
    const auto cell = [](const std::vector<double>& values, std::size_t k) {
        return k < values.size() ? CsvNumber(values[k]) : QString();
    };
    for (std::size_t channel = 0; channel < rows; ++channel) {
        QStringList row { QString::number(channel) };
        for (const Columns& columns : loaded)
            row << cell(columns.energies, channel) << cell(columns.measured, channel)
                << cell(columns.background, channel);
        table.rows.push_back(row);
    }
    return table;
}

void SaveChannelCounts(CTesseloDlg& window)
{
    SaveCsvAs(&window, ProposedExportPath(window.m_slot1FileName, "channels.csv"),
        ChannelCountsTable(
            { &window.m_slot1, window.m_slot1FileName }, { &window.m_slot2, window.m_slot2FileName }));
}
