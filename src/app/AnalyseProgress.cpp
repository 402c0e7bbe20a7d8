/*
 * Draws a one-line progress bar that overwrites itself. The constructor decides once whether
 * anything is shown; Update then limits how often it draws and hands the counts and the time since
 * construction to Line, which only builds text and touches no state.
 */
#include "app/AnalyseProgress.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "translation/TextLookup.h"

#include <unistd.h>

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

// %1/%2: files done of the total, %3: the bar, %4: files per second.
constexpr char kProgressLine[] = QT_TRANSLATE_NOOP("AnalyseProgress", "%1/%2 [%3] %4 ファイル/秒");

} // namespace

// Setting m_lastDrawn one interval back lets the first Update draw at once; this relies on m_start
// being declared, and so initialised, before it.
AnalyseProgress::AnalyseProgress(std::FILE* stream, int total)
    : m_stream(stream)
    , m_total(total)
    , m_shown(total > kProgressMinFiles && isatty(fileno(stream)))
    , m_start(std::chrono::steady_clock::now())
    , m_lastDrawn(m_start - kRedrawInterval)
{
}

void AnalyseProgress::Update(int done)
{
    if (!m_shown)
        return;
    const auto now = std::chrono::steady_clock::now();
    const bool last = done >= m_total;
    if (!last && now - m_lastDrawn < kRedrawInterval)
        return;
    m_lastDrawn = now;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // "\r" and a clear to the line's end redraw in place.
    std::fprintf(
        m_stream, "\r%s\x1b[K%s", Utf8ToLocaleText(Line(done, m_total, seconds)).c_str(), last ? "\n" : "");
    std::fflush(m_stream);
}

std::string AnalyseProgress::Line(int done, int total, double seconds)
{
    // done must lie between 0 and total, or a string length below goes negative. 340 of 1000 fills
    // 30 * 340 / 1000 = 10 places; long long keeps the product from overflowing.
    const int filled = total > 0 ? static_cast<int>(static_cast<long long>(kBarWidth) * done / total) : 0;
    const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '-');
    const double rate = seconds > 0 ? done / seconds : 0;
    const std::string totalText = std::to_string(total);
    char doneText[16];
    // Padded to the total's width so that the bar stays in place: 7 of 1000 becomes "   7".
    std::snprintf(doneText, sizeof doneText, "%*d", static_cast<int>(totalText.size()), done);
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "%6.1f", rate);
    return MessageText("AnalyseProgress", kProgressLine, { doneText, totalText, bar, rateText });
}
