// Weighted moving averages over 5 and 7 channels, and the file
// "ATSFilterDef.txt" in the work folder that supplies their weights.
#pragma once

#include "translation/TextLookup.h"

#include <string>

constexpr int kFilterDefValueCount = 12; // 5 weights of the 5-channel filter, then 7 of the 7-channel one

// Weights in force when the file is missing or wrong.
inline constexpr double kDefaultWeights5[5] = { 1, 3, 9, 3, 1 };
inline constexpr double kDefaultWeights7[7] = { 1, 2, 4, 12, 4, 2, 1 };

// Shown when ReadFilterDef returns -1.
inline constexpr char kFilterDefErrorMessage[]
    = QT_TRANSLATE_NOOP(
        "Smoothing", "ATSFilterDef.txt ファイルの記述に間違いがあります。\n\n初期設定値を適用します。");

// Reads the first twelve accepted values of the filter file in workFolder
// (ending with a separator; empty: there is no work folder) into values, in file order; only the file's first 64 KiB are looked at.
// 0 when all twelve were read; -1 when the file ended first (the values
// stored so far are not to be used) or is damaged: no regular file, or a
// read error; 1 when there is no file to read (nothing stored).
int ReadFilterDef(const std::string& workFolder, int values[kFilterDefValueCount]);

// Smooth in place the n channels of spectrum; weight k multiplies the channel
// k - 2 (k - 3) channels away. The two (three) channels at each end, a
// spectrum shorter than the window and weights whose sum is not positive
// leave the values unchanged.
void Smooth5ch(const double weights[5], double* spectrum, int n);
void Smooth7ch(const double weights[7], double* spectrum, int n);
