// The open-file dialog's filter for measurement files, every kind the
// loading path reads first.
#pragma once

#include <QtGlobal>

inline constexpr char kMeasurementFilter[] = QT_TRANSLATE_NOOP("MeasurementFileFilter",
    "すべての対応ファイル(*.ats;*.spe;*.n42;*.xml;*.cnf;*.tka;*.csv;*.txt)|*.ats;*.spe;*.n42;*.xml;*.cnf;*."
      "tka;*.csv;*.txt|"
      "atsファイル(*.ats)|*.ats|IAEA SPEファイル(*.spe)|*.spe|N42ファイル(*.n42;*.xml)|*.n42;*.xml|"
      "RadiaCode/BecqMoni XMLファイル(*.xml)|*.xml|Canberra "
      "CNFファイル(*.cnf)|*.cnf|TKAファイル(*.tka)|*.tka|"
      "テキスト/CSVファイル(*.csv;*.txt)|*.csv;*.txt||");
