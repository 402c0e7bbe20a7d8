#include "ProcessCensus.h"

#include "app/Folders.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

int Count(const fs::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

// The parent's id from /proc/<pid>/stat; the name in brackets may hold blanks.
long ParentOf(const fs::path& processFolder)
{
    std::ifstream stat(processFolder / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    char state = 0;
    long parent = -1;
    return std::sscanf(line.c_str() + nameEnd + 1, " %c %ld", &state, &parent) == 2 ? parent : -1;
}

} // namespace

ProcessCensus TakeCensus()
{
    ProcessCensus census;
    census.residentKiB = ResidentKiB();
    // The directory_iterator's own descriptor is counted too: one more than
    // the program holds, the same at every census.
    census.openDescriptors = Count("/proc/self/fd");
    const long self = getpid();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (ParentOf(entry.path()) == self)
            ++census.children;
        // The script and the converter both name the work folder on their
        // command line ("/bin/sh <work>_do_nkf.sh", "<work>nkf -s ...").
        std::ifstream cmdline(entry.path() / "cmdline");
        const std::string command(
            (std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
        if (workFolder[0] != '\0' && command.find(workFolder) != std::string::npos)
            ++census.converters;
    }
    return census;
}
