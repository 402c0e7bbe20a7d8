#include "ui/ChannelCountsCsv.h"

#include "platform/Text.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kChannelHeader[] = "ch";
constexpr char kSlotNames[2][8] = { "その1", "その2" };
constexpr const char* kColumnNames[] = { "Energy [keV]", "測定 [count]", "BG [count]" };

// "その1 (sample.ats) 測定 [count]"
QString Header(int slot, const std::string& file, const char* column)
{
    const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).fileName();
    return platform::FromCP932(kSlotNames[slot]) + QStringLiteral(" (") + name + QStringLiteral(") ")
        + platform::FromCP932(column);
}

} // namespace

CsvTable ChannelCountsTable(const ChannelSlot& slot1, const ChannelSlot& slot2)
{
    CsvTable table;
    table.header << QLatin1String(kChannelHeader);
    std::vector<const ATSInfo*> loaded;
    const ChannelSlot* sources[] = { &slot1, &slot2 };
    for (int slot = 0; slot < 2; ++slot) {
        if (sources[slot]->record == nullptr || !sources[slot]->record->loaded)
            continue;
        loaded.push_back(sources[slot]->record);
        for (const char* column : kColumnNames)
            table.header << Header(slot, sources[slot]->file, column);
    }
    for (int channel = 0; !loaded.empty() && channel < kATSChannels; ++channel) {
        QStringList row { QString::number(channel) };
        for (const ATSInfo* record : loaded)
            row << CsvNumber(record->eCalibration[channel]) << CsvNumber(record->spectr[channel])
                << CsvNumber(record->bgndSpectr[channel]);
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
