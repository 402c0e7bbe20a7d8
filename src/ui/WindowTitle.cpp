/*
 * Builds the window's title from the loaded slots' file names, without their folders, and sets it
 * again on each GraphsUpdated signal.
 */
#include "ui/WindowTitle.h"

#include "ui/CTesseloDlg.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

QString MainWindowTitle(
    const QString& designTitle, const std::string& slot1File, const std::string& slot2File)
{
    QStringList names;
    for (const std::string* file : { &slot1File, &slot2File }) {
        if (!file->empty())
            names << QFileInfo(QFile::decodeName(QByteArray::fromStdString(*file))).fileName();
    }
    if (names.isEmpty())
        return designTitle;
    return QStringLiteral(u"Vellumir \u2013 ") + names.join(QStringLiteral(" / "));
}

void ShowFileNamesInTitle(CTesseloDlg& window)
{
    // Read before the first refresh overwrites it and copied into the lambda; read later, it would
    // already hold file names and could not be restored when both slots are empty.
    const QString designTitle = window.windowTitle();
    const auto refresh = [&window, designTitle] {
        window.setWindowTitle(
            MainWindowTitle(designTitle, window.m_slot1 ? window.m_slot1FileName : std::string(),
                window.m_slot2 ? window.m_slot2FileName : std::string()));
    };
    refresh();
    QObject::connect(&window, &CTesseloDlg::GraphsUpdated, &window, refresh);
}
