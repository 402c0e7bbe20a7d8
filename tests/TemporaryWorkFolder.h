// A test fixture whose work folder is a fresh temporary folder; the
// process-wide one is restored and the folder removed afterwards.
#pragma once

#include "app/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

class TemporaryWorkFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vellumir-work-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = std::string(pattern) + "/";
        std::memcpy(saved, workFolder, sizeof workFolder);
        std::strcpy(workFolder, folder.c_str());
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        std::memcpy(workFolder, saved, sizeof workFolder);
    }

    std::string folder;
    char saved[kFolderPathSize];
};
