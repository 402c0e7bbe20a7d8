/*
 * Keeps a short list of paths as a text file, one escaped path a line. ReadRecentFiles hands the
 * file's bytes to ParseRecentFiles, PutFirst changes the list in memory, and WriteRecentFiles
 * formats it and replaces the file. Escaping is what makes the line format hold: a path with a
 * line break or stray bytes still takes one line and decodes to the same bytes.
 */
#include "settings/RecentFiles.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <sstream>

namespace {

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char secondLo = 0x80;
    unsigned char secondHi = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms, no surrogates.
        if (lead == 0xE0)
            secondLo = 0xA0;
        if (lead == 0xED)
            secondHi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLo = 0x90;
        if (lead == 0xF4)
            secondHi = 0x8F;
    } else {
        // Leads 0x80 to 0xC1 are continuation bytes or could only begin overlong forms; those from
        // 0xF5 would pass U+10FFFF.
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are looked at.
    if (i + length > text.size() || byte(i + 1) < secondLo || byte(i + 1) > secondHi)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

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

std::string EncodeRecentPath(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string line;
    for (std::size_t i = 0; i < path.size();) {
        const char c = path[i];
        const std::size_t length = Utf8SequenceLength(path, i);
        // "%" is escaped as well, or decoding could not tell it from an escape: "a%b" becomes
        // "a%25b". A byte that begins no valid sequence, such as a lone 0x83, becomes "%83", and
        // the scan moves on by that one byte so that valid text after it is kept.
        if (length == 0 || c == '%' || c == '\r' || c == '\n') {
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
        // Both digits must lie within the line: "%41" gives 4 * 16 + 1 = 65, "A", while "%4" at
        // the end fails. On failure path keeps what was decoded up to there.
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
    // The count is tested before a line is taken, and skipped lines and repeats don't use up a
    // place.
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

void PutFirst(std::vector<std::string>& paths, const std::string& path)
{
    // Erasing before inserting leaves one entry for path. A new path on a full list of ten makes
    // eleven, and the resize drops the last, oldest one.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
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

std::string RecentFilesPath(const std::string& workFolder)
{
    return workFolder.empty() ? std::string() : workFolder + "RecentFiles.txt";
}
