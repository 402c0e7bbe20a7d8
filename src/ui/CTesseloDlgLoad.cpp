// Loading a measurement file into a slot, and the two file buttons.
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "ats/ConversionLock.h"
#include "ats/LoadMessages.h"
#include "ats/NkfConversion.h"
#include "ats/RegularFile.h"
#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "settings/LastFolder.h"
#include "spectrum/ChannelCount.h"
#include "ui/ATSFileName.h"
#include "ui/ExploreMenus.h"
#include "ui/UnknownVariantNotice.h"

#include <QFile>

#include <cstdio>
#include <string>

namespace {

constexpr char kMarkerKeptBefore[] = "作業ファイル「";
constexpr char kMarkerKeptAfter[] = "」を削除できなかったため、読み込みを中止しました。[LaunchNKF]";
constexpr char kATSFilter[] = "atsファイル(*.ats)|*.ats||";

// The conversion's output, in the work folder.
constexpr char kConvertedName[] = "_do_nkf.txt";

// Names the marker file that stands in the way, in the user's own terms.
std::string MarkerKeptMessage()
{
    const std::string marker = platform::ToCP932(QFile::decodeName(NkfMarkerPath().c_str()));
    return kMarkerKeptBefore + marker + kMarkerKeptAfter;
}

} // namespace

int CTesseloDlg::LoadATSFile(const char* path, ATSInfo& destination)
{
    const platform::ScopedWaitCursor wait;
    const auto fail = [this](const char* message) {
        platform::ShowMessageBox(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        return -1;
    };

    if (!HasATSExtension(path))
        return fail(kOnlyATSMessage);

    // A FIFO, a device, a folder or a missing file never reaches the
    // converter, which would wait on it or read it without end.
    if (!IsRegularFile(path))
        return fail(kOpenFailedMessage);

    // Other windows on the same work folder convert into the same files: the
    // lock keeps them out from before the conversion until its output is parsed.
    ConversionLock lock;
    if (!LockNkfFiles(lock))
        return fail(LockFailedMessage(lock).c_str());
    const std::string output = std::string(workFolder) + kConvertedName;
    const int converted = LaunchNKF(path, output.c_str());
    if (converted == kLaunchNKFMarkerKept)
        return fail(MarkerKeptMessage().c_str());
    if (converted != 0)
        return fail(kLaunchFailedMessage);

    FILE* stream = std::fopen(output.c_str(), "r");
    if (stream == nullptr)
        return fail(kOpenFailedMessage);
    ATSInfo working;
    const int parsed = GetATSInfo(stream, &working);
    std::fclose(stream);
    if (parsed != 0)
        return fail(kParseFailedMessage);

    WarnUnknownVariant(working);
    m_nChannels = ChannelCountFromCalibration(working.eCalibration);
    working.loaded = 1;
    destination = working;
    if (&destination == &m_slot1)
        m_slot1FileName = path;
    else if (&destination == &m_slot2)
        m_slot2FileName = path;
    AfterFileLoaded(*this, path);
    RememberFolderOf(workFolder, path);
    return 0;
}

void CTesseloDlg::WarnUnknownVariant(const ATSInfo& record)
{
    const bool familiar
        = record.eCalibrationHeader == 512 && record.effCalibrationSum == 0 && record.rCalibrationSum == 0;
    if (familiar)
        return;
    const UnknownVariantNotice notice = UnknownVariantNoticeFor(VELLUMIR_CONTACT_ADDRESS);
    platform::ShowMessageBox(this, notice.text.c_str(), platform::MessageButtons::Ok, notice.icon);
}

void CTesseloDlg::OnChooseFile1()
{
    ChooseFileInto(m_slot1);
}

void CTesseloDlg::OnChooseFile2()
{
    ChooseFileInto(m_slot2);
}

// A failed load has told the user and left the slot as it was; the panels
// and graphs are refreshed all the same. Cancelling changes nothing.
void CTesseloDlg::ChooseFileInto(ATSInfo& slot)
{
    std::string path;
    if (!platform::ShowOpenFileDialog(this, kATSFilter, LastFolder(workFolder), path))
        return;
    LoadATSFile(path.c_str(), slot);
    ShowMeasurementInfo();
    UpdateGraphs();
}
