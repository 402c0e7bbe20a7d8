/*
 * Asks for a path to write, through the answerer if one is installed and otherwise through Qt's
 * static save dialog, sharing the filter conversion with the open-file dialog.
 */
#include "platform/SaveFileDialog.h"

#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QFileDialog>

namespace platform {

bool ShowSaveFileDialog(
    QWidget* owner, const char* filter, const std::string& proposedPath, std::string& path)
{
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer())
        return answerer->AnswerSaveFile({ filter, proposedPath }, path);

    const QString chosen = QFileDialog::getSaveFileName(
        owner, QString(), QFile::decodeName(QByteArray::fromStdString(proposedPath)), QtNameFilters(filter));
    // Qt reports a cancel as an empty name; path is then left untouched.
    if (chosen.isEmpty())
        return false;
    path = QFile::encodeName(chosen).toStdString();
    return true;
}

} // namespace platform
