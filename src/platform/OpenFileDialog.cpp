/*
 * Builds, widens and runs the open-file dialog, unless an installed answerer gives the path
 * instead. The filter string is first turned into Qt's form, and an event filter on the dialog
 * adjusts the name column at the moment of showing. Paths cross between Qt strings and file-system
 * bytes through QFile's encodeName and decodeName, not through CP932.
 */
#include "platform/OpenFileDialog.h"

#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {

// Names of measurement files this long show whole.
constexpr int kShownNameCharacters = 30;

void FitNames(QFileDialog& dialog, int characters)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr)
        return; // the desktop's own dialog
    // A wide letter throughout, and room for the file's icon.
    const int nameWidth = list->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M')))
        + list->iconSize().width() + 3 * list->fontMetrics().averageCharWidth();
    QHeaderView* header = list->header();
    // Taken before resizeSection changes the width it is measured against. A column of 250 that
    // needs 400 gives 150; one already wide enough gives 0, so showing the dialog again does not
    // add to it.
    const int extra = std::max(0, nameWidth - header->sectionSize(0));
    header->resizeSection(0, std::max(nameWidth, header->sectionSize(0)));
    // The other columns keep their widths; the dialog grows by what the
    // name column gained, within the screen.
    QSize size = dialog.sizeHint().expandedTo(dialog.size());
    size.rwidth() += extra;
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
}

// Qt's dialog makes its widgets only when it first shows.
class NameFitter : public QObject {
public:
    // Being a child of the dialog, the filter is deleted with it.
    NameFitter(QFileDialog& dialog, int characters)
        : QObject(&dialog)
        , m_characters(characters)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            FitNames(*static_cast<QFileDialog*>(watched), m_characters);
        // False lets the event go on to the dialog, which still has to handle it.
        return false;
    }

private:
    int m_characters;
};

} // namespace

namespace platform {

QString QtNameFilters(const char* filter)
{
    const QStringList parts = FromCP932(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Steps through pairs: "Text|*.txt||" splits into "Text", "*.txt", "" and "". The first pair
    // gives "Text (*.txt)" and the empty pair ends the list. A last part without a partner is
    // ignored.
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

void FitNamesWhenShown(QFileDialog& dialog, int characters) { new NameFitter(dialog, characters); }

bool ShowOpenFileDialog(QWidget* owner, const char* filter, const std::string& startFolder, std::string& path)
{
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer())
        return answerer->AnswerOpenFile({ filter, startFolder }, path);

    QFileDialog dialog(owner, QString(), QFile::decodeName(startFolder.c_str()), QtNameFilters(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    FitNamesWhenShown(dialog, kShownNameCharacters);
    // On cancel path keeps whatever the caller had in it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    return true;
}

} // namespace platform
