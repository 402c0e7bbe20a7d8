/*
 * Puts a date and time editor where a dialog's placeholder frame stands, and turns the editor's
 * local time back into plain year-to-minute fields. Placing goes through ShowSamplingDate, so a
 * new editor and one refreshed later follow the same rules.
 */
#include "ui/SamplingDateEdit.h"

#include "fit/MeasurementTime.h"

#include <QDateTime>
#include <QDateTimeEdit>

QDateTimeEdit* PlaceSamplingDateEdit(
    QWidget* frame, const Measurement* measurement, const std::optional<SamplingDate>& sampled)
{
    auto* edit = new QDateTimeEdit(frame->parentWidget());
    edit->setGeometry(frame->geometry());
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
    edit->setCalendarPopup(true);
    frame->hide();
    ShowSamplingDate(edit, measurement, sampled);
    edit->show();
    return edit;
}

void ShowSamplingDate(
    QDateTimeEdit* edit, const Measurement* measurement, const std::optional<SamplingDate>& sampled)
{
    const std::optional<std::time_t> start = measurement ? MeasurementStart(*measurement) : std::nullopt;
    // An editor shown again for a measurement whose start cannot be read would otherwise keep the
    // previous measurement's limit.
    edit->clearMaximumDateTime();
    edit->setDateTime(QDateTime::currentDateTime());
    if (start) {
        const QDateTime startTime = QDateTime::fromSecsSinceEpoch(*start);
        edit->setMaximumDateTime(startTime);
        edit->setDateTime(startTime);
    }
    // Comes last, so that a known sampling date replaces the default set above.
    if (sampled)
        edit->setDateTime(QDateTime(
            QDate(sampled->year, sampled->month, sampled->day), QTime(sampled->hour, sampled->minute)));
}

SamplingDate SamplingDateOf(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    return { date.year(), date.month(), date.day(), time.hour(), time.minute() };
}
