// "RecentFiles.txt" in the work folder: the measurement files loaded last,
// newest first, one a line. A path is written as its file name's exact
// bytes where they are UTF-8; every other byte, and "%", CR and LF, as "%"
// and two hexadecimal digits.
#pragma once

#include <string>
#include <vector>

constexpr std::size_t kRecentFileCount = 10;

std::string EncodeRecentPath(const std::string& path);
// The bytes back; false for a "%" without two hexadecimal digits after it.
bool DecodeRecentPath(const std::string& line, std::string& path);

// The paths of a file's text: empty and undecodable lines skipped, repeats
// after the first dropped, at most kRecentFileCount.
std::vector<std::string> ParseRecentFiles(const std::string& text);
std::string FormatRecentFiles(const std::vector<std::string>& paths);

// path first, an earlier entry of it (and the entry replaced, when given)
// dropped, at most kRecentFileCount kept.
void PutFirst(std::vector<std::string>& paths, const std::string& path, const std::string& replaced = {});

// The list in the file at filePath (empty when it is missing), and written
// back; false when it could not be written.
std::vector<std::string> ReadRecentFiles(const std::string& filePath);
bool WriteRecentFiles(const std::string& filePath, const std::vector<std::string>& paths);

// Puts path first in the list kept at filePath: read, changed and written
// back under a lock (the file filePath + ".lock") that every program on the
// work folder takes, so that one window's addition never undoes another's.
// The list as it now stands; written tells whether it could be saved. A
// lock that stays taken or cannot be used delays the save a little, never
// stops it. replaced, when given, leaves the list in path's favour.
std::vector<std::string> AddRecentFile(
    const std::string& filePath, const std::string& path, bool& written, const std::string& replaced = {});

// The file's path in workFolder (ending with a separator);
// empty when there is no work folder.
std::string RecentFilesPath(const std::string& workFolder);
