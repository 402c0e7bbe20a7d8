// Why a text measurement file (SPE, TKA, two-column text) is refused: one
// place for every phrase the text readers give (CP932, as every text of the
// program).
#pragma once

namespace text_reader_message {

inline constexpr const char kNotANumber[] = "数値ではありません";
inline constexpr const char kEmptyField[] = "空の欄があります";
inline constexpr const char kNegativeCount[] = "計数が負の値です";
inline constexpr const char kNoData[] = "計数がありません";
inline constexpr const char kTooManyChannels[] = "チャンネル数が多すぎます";
inline constexpr const char kChannelCountDisagrees[] = "チャンネル数がデータと合いません";
inline constexpr const char kBadChannelRange[] = "チャンネル範囲が正しくありません";
inline constexpr const char kNoLiveTime[] = "測定時間（ライブタイム）がありません";
inline constexpr const char kBadTime[] = "測定時間が正しくありません";
inline constexpr const char kBadDate[] = "測定日時が正しくありません";
inline constexpr const char kBadCalibration[] = "エネルギー校正が正しくありません";
inline constexpr const char kCalibrationOrder[] = "エネルギー校正の次数が合いません";
inline constexpr const char kBadEnergyTable[] = "エネルギー表が正しくありません";
inline constexpr const char kEnergiesNotRising[] = "エネルギーが増加していません";
inline constexpr const char kBadChannelNumber[] = "チャンネル番号が正しくありません";
inline constexpr const char kNoCsvHeader[] = "見出し行（channel,counts）がありません";
inline constexpr const char kWrongFieldCount[] = "欄の数が合いません";
inline constexpr const char kNoDataSection[] = "$DATA: がありません";

} // namespace text_reader_message
