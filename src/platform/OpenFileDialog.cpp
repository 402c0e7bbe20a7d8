#include "platform/OpenFileDialog.h"

#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace platform {

QString QtNameFilters(const char* filter)
{
    const QStringList parts = FromCP932(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        if (description.isEmpty() && pattern.isEmpty())
            break; // the closing "||"
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        entries << (description.endsWith(bracketed) ? description : description + QLatin1Char(' ') + bracketed);
    }
    return entries.join(QLatin1String(";;"));
}

bool ShowOpenFileDialog(QWidget* owner, const char* filter, std::string& path)
{
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer())
        return answerer->AnswerOpenFile({filter}, path);

    const QString chosen = QFileDialog::getOpenFileName(owner, QString(), QString(), QtNameFilters(filter));
    if (chosen.isEmpty())
        return false;
    path = QFile::encodeName(chosen).toStdString();
    return true;
}

} // namespace platform
