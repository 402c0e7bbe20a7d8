/*
 * Keeps a short list of paths in a text file, one escaped path a line. Reading takes the file's
 * bytes through ParseRecentFiles, which undoes the escapes; writing goes through FormatRecentFiles
 * and replaces the file's contents. AddRecentFile joins the two under a lock, with PutFirst
 * changing the list in between. The functions share no state in memory: what lasts between calls
 * is the file.
 */
#include "settings/RecentFiles.h"

#include "ats/ConversionLock.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "settings/Utf8Bytes.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace {

// Other windows hold the list's lock only while they read and write it.
constexpr std::chrono::seconds kListLockWait { 2 };

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// An escape covers one byte and the scan goes on at the next, so an invalid byte does not swallow
// a valid sequence after it. A lone byte 0x83 becomes "%83", and "a%b" becomes "a%25b".
std::string EncodeRecentPath(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string line;
    for (std::size_t i = 0; i < path.size();) {
        const char c = path[i];
        const std::size_t length = Utf8SequenceLength(path, i);
        // "%" would be read back as the start of an escape; LF would split the line, and
        // ParseRecentFiles drops a CR at its end.
        if (length == 0 || c == '%' || c == '\r' || c == '\n') {
            // Unsigned, since a negative char would give a negative index into kHex.
            const auto byte = static_cast<unsigned char>(c);
            line += '%';
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
            ++i;
        } else {
            line.append(path, i, length);
            i += length;
        }
    }
    return line;
}

bool DecodeRecentPath(const std::string& line, std::string& path)
{
    path.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            path += line[i];
            continue;
        }
        // Both digits must lie within the line: "%4" fails, while "%41" gives 4 * 16 + 1 = 65, an
        // "A". After a failure path holds what was decoded up to there.
        const int high = i + 2 < line.size() ? HexValue(line[i + 1]) : -1;
        const int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
        if (high < 0 || low < 0)
            return false;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

std::vector<std::string> ParseRecentFiles(const std::string& text)
{
    std::vector<std::string> paths;
    std::istringstream lines(text);
    std::string line;
    std::string path;
    // The limit counts paths kept, not lines read, so skipped lines take no place.
    while (paths.size() < kRecentFileCount && std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || !DecodeRecentPath(line, path))
            continue;
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

std::string FormatRecentFiles(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += EncodeRecentPath(path) + '\n';
    return text;
}

void PutFirst(std::vector<std::string>& paths, const std::string& path, const std::string& replaced)
{
    // path must not refer to an element of paths, because erasing shifts the elements.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    if (!replaced.empty())
        paths.erase(std::remove(paths.begin(), paths.end(), replaced), paths.end());
    // Inserted after both removals, so path stays in the list even when replaced equals it.
    paths.insert(paths.begin(), path);
    if (paths.size() > kRecentFileCount)
        paths.resize(kRecentFileCount);
}

std::vector<std::string> ReadRecentFiles(const std::string& filePath)
{
    // Read like every settings file, so that nothing put in its place hangs the menu.
    return ParseRecentFiles(ReadSettingsFile(filePath).bytes);
}

bool WriteRecentFiles(const std::string& filePath, const std::vector<std::string>& paths)
{
    const std::string text = FormatRecentFiles(paths);
    return ReplaceFileContents(filePath, text.data(), text.size());
}

std::vector<std::string> AddRecentFile(
    const std::string& filePath, const std::string& path, bool& written, const std::string& replaced)
{
    // Taken before the read and held in scope until after the write; a list read earlier could
    // lack another window's addition.
    ConversionLock lock;
    lock.Acquire(filePath + ".lock", std::chrono::steady_clock::now() + kListLockWait);
    std::vector<std::string> paths = ReadRecentFiles(filePath);
    PutFirst(paths, path, replaced);
    written = WriteRecentFiles(filePath, paths);
    return paths;
}

std::string RecentFilesPath(const std::string& workFolder)
{
    // Without this case the bare file name would point into the current directory.
    return workFolder.empty() ? std::string() : workFolder + "RecentFiles.txt";
}
