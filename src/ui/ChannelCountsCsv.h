// The counts of the loaded measurements channel by channel, as their files
// hold them: no smoothing, shift, scaling or resampling.
#pragma once

#include "measurement/Measurement.h"
#include "ui/CsvFile.h"

#include <optional>
#include <string>

class CTesseloDlg;

// A slot as the table shows it.
struct ChannelSlot {
    const std::optional<Measurement>* measurement; // left out while empty
    std::string file; // the measurement's path (file-system bytes); its name heads the columns
};

// One row per channel: its number, then for each loaded slot the channel's
// energy from that slot's calibration and its measured and background
// counts (empty where a slot has no such channel). Every header names the
// slot and its file.
CsvTable ChannelCountsTable(const ChannelSlot& slot1, const ChannelSlot& slot2);

// The "チャンネルごとの計数をCSVで保存(&H)..." command.
void SaveChannelCounts(CTesseloDlg& window);
