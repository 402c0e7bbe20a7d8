// The progress bar of a long analysis on a terminal: files done of the
// total, and the rate.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// Shown only when stream is a terminal and more than this many files are given.
constexpr int kProgressMinFiles = 20;

class AnalyseProgress {
public:
    // Draws on stream when it is a terminal and total > kProgressMinFiles;
    // otherwise every call does nothing.
    AnalyseProgress(std::FILE* stream, int total);

    // Redraws the bar for done files, at most ten times a second, and always
    // for the last file. The line is ended once done reaches the total.
    void Update(int done);

    // The bar's text (UTF-8) in the user interface's language:
    // "  340/1000 [#######-------------]  85.3 files/s".
    static std::string Line(int done, int total, double seconds);

private:
    std::FILE* m_stream;
    int m_total;
    bool m_shown;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastDrawn;
};
