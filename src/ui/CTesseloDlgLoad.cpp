// Loading a measurement file into a slot, and the two file buttons.
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "ats/ConversionLock.h"
#include "ats/LoadMessages.h"
#include "ats/NkfConversion.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "platform/ModalSeam.h"
#include "platform/OpenFileDialog.h"
#include "platform/WaitCursor.h"
#include "readers/AtsReader.h"
#include "sample/FileDigest.h"
#include "settings/LastFolder.h"
#include "translation/TextLookup.h"
#include "ui/ExploreMenus.h"
#include "ui/MeasurementFileFilter.h"
#include "ui/UnknownVariantNotice.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The conversion's output, in the work folder.
constexpr char kConvertedName[] = "_do_nkf.txt";

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// An .ats file as the window has always read it: converted to Shift-JIS by
// nkf in the work folder, then read. Other windows on the same work folder
// convert into the same files: the lock keeps them out from before the
// conversion until its output is read, and is released on return, before
// anything is shown. A failure is told from the file's own bytes.
LoadResult ConvertAndReadAts(const std::string& path, std::string_view bytes)
{
    LoadResult result;
    result.recognised = MeasurementFormat::Ats;
    if (workFolder[0] == '\0') {
        result.message = ConversionFailureMessage(path, ConversionFailure::NoWorkFolder);
        return result;
    }
    ConversionLock lock;
    if (!LockNkfFiles(lock)) {
        result.message = LockFailedMessage(path, NkfLockPath(), lock.Error());
        return result;
    }
    const std::string output = std::string(workFolder) + kConvertedName;
    ConversionFailure failure = ConversionFailure::None;
    const int converted = LaunchNKF(path.c_str(), output.c_str(), &failure);
    if (converted != 0) {
        result.message = converted == kLaunchNKFMarkerKept ? MarkerKeptMessage(path, NkfMarkerPath())
                                                           : ConversionFailureMessage(path, failure);
        return result;
    }
    const std::string text = FileText(output);
    ReadResult read = ReadAtsText(CP932ToUtf8(text));
    if (read.measurement)
        result.measurement = std::move(read.measurement);
    else if (text.empty() && !bytes.empty())
        result.message = EmptyConversionMessage(path);
    else
        result.message = ReadFailureMessage(path, MeasurementFormat::Ats, read, bytes);
    return result;
}

// The file read as the window reads it: .ats through the conversion, every
// other kind in-process.
LoadResult LoadInWindow(const std::string& path)
{
    LoadResult result;
    const std::optional<std::string> bytes = ReadMeasurementFile(path, result.message);
    if (!bytes)
        return result;
    if (RecogniseFormat(*bytes, path) == MeasurementFormat::Ats)
        return ConvertAndReadAts(path, *bytes);
    return ReadMeasurement(path, *bytes);
}

} // namespace

int CTesseloDlg::LoadATSFile(const char* path, std::optional<Measurement>& destination)
{
    const platform::ScopedWaitCursor wait;
    const auto fail = [this](const std::string& message) {
        platform::ShowMessageBox(
            this, message.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
        return -1;
    };

    // No dialog is shown before this returns: it may hold the conversion lock.
    LoadResult loaded = LoadInWindow(path);
    if (!loaded.measurement)
        return fail(loaded.message);
    if (!loaded.measurement->foreground.calibration.Present())
        return fail(NoCalibrationMessage(path));

    std::string sha256;
    if (!Sha256OfFile(path, sha256))
        sha256.clear();
    WarnUnknownVariant(*loaded.measurement, path);
    destination = std::move(loaded.measurement);
    if (&destination == &m_slot1) {
        m_slot1FileName = path;
        m_slot1Sha256 = sha256;
    } else if (&destination == &m_slot2) {
        m_slot2FileName = path;
        m_slot2Sha256 = sha256;
    }
    AfterFileLoaded(*this, path);
    RememberFolderOf(workFolder, path);
    return 0;
}

void CTesseloDlg::WarnUnknownVariant(const Measurement& measurement, const char* path)
{
    if (!IsUnfamiliarAtsVariant(measurement))
        return;
    const UnknownVariantNotice notice = UnknownVariantNoticeFor(path, VELLUMIR_CONTACT_ADDRESS);
    platform::ShowMessageBox(this, notice.text.c_str(), platform::MessageButtons::Ok, notice.icon);
}

void CTesseloDlg::OnChooseFile1() { ChooseFileInto(m_slot1); }

void CTesseloDlg::OnChooseFile2() { ChooseFileInto(m_slot2); }

// A failed load has told the user and left the slot as it was; the panels
// and graphs are refreshed all the same. Cancelling changes nothing.
void CTesseloDlg::ChooseFileInto(std::optional<Measurement>& slot)
{
    std::string path;
    if (!platform::ShowOpenFileDialog(this, Translated("MeasurementFileFilter", kMeasurementFilter).c_str(), LastFolder(workFolder), path))
        return;
    LoadATSFile(path.c_str(), slot);
    ShowMeasurementInfo();
    UpdateGraphs();
}
