// The settings readers read their file from the work folder, so each fuzz
// input is written there as that file first. The folder lies in memory where
// it can and goes when the run ends.
#pragma once

#include "app/Folders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

class FuzzWorkFolder {
public:
    FuzzWorkFolder()
    {
        std::string pattern
            = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/vellumir-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern + "/";
        if (m_folder.size() >= sizeof workFolder)
            std::abort();
        std::strcpy(workFolder, m_folder.c_str());
    }
    ~FuzzWorkFolder() { std::filesystem::remove_all(m_folder); }
    FuzzWorkFolder(const FuzzWorkFolder&) = delete;
    FuzzWorkFolder& operator=(const FuzzWorkFolder&) = delete;

    // The file name in the work folder now holds exactly these bytes.
    void Put(const char* name, const std::uint8_t* data, std::size_t size) const
    {
        FILE* file = std::fopen((m_folder + name).c_str(), "wb");
        if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            std::abort();
    }

private:
    std::string m_folder;
};
