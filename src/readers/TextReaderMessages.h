// Why a text measurement file (SPE, TKA, two-column text) is refused: one
// place for every phrase the text readers give (CP932, as every text of the
// program), and the refusal in the user interface's language.
#pragma once

#include "readers/ReadResult.h"
#include "translation/TextLookup.h"

namespace text_reader_message {

inline constexpr const char kNotANumber[] = QT_TRANSLATE_NOOP("TextReaderMessages", "数値ではありません");
inline constexpr const char kEmptyField[] = QT_TRANSLATE_NOOP("TextReaderMessages", "空の欄があります");
inline constexpr const char kNegativeCount[] = QT_TRANSLATE_NOOP("TextReaderMessages", "計数が負の値です");
inline constexpr const char kNoData[] = QT_TRANSLATE_NOOP("TextReaderMessages", "計数がありません");
inline constexpr const char kTooManyChannels[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "チャンネル数が多すぎます");
inline constexpr const char kChannelCountDisagrees[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "チャンネル数がデータと合いません");
inline constexpr const char kBadChannelRange[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "チャンネル範囲が正しくありません");
inline constexpr const char kNoLiveTime[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "測定時間（ライブタイム）がありません");
inline constexpr const char kBadTime[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "測定時間が正しくありません");
inline constexpr const char kBadDate[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "測定日時が正しくありません");
inline constexpr const char kBadCalibration[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "エネルギー校正が正しくありません");
inline constexpr const char kCalibrationOrder[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "エネルギー校正の次数が合いません");
inline constexpr const char kBadEnergyTable[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "エネルギー表が正しくありません");
inline constexpr const char kEnergiesNotRising[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "エネルギーが増加していません");
inline constexpr const char kBadChannelNumber[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "チャンネル番号が正しくありません");
inline constexpr const char kNoCsvHeader[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "見出し行（channel,counts）がありません");
inline constexpr const char kWrongFieldCount[]
    = QT_TRANSLATE_NOOP("TextReaderMessages", "欄の数が合いません");
inline constexpr const char kNoDataSection[] = QT_TRANSLATE_NOOP("TextReaderMessages", "$DATA: がありません");

} // namespace text_reader_message

// A refusal for reason, one of the phrases above, found at line (0: none).
inline ReadResult TextReadFailure(const char* reason, int line = 0)
{
    return ReadResult::Fail(Translated("TextReaderMessages", reason), line);
}
