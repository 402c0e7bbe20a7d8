// Japanese locales for tests of texts the system words: the system's own
// when it has them, otherwise compiled with localedef (from the "locales"
// package's sources) into a private folder named by LOCPATH.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// Compiles the ja_JP sources with charmap into folder/name, for processes
// that name folder in LOCPATH.
inline void CompileJapaneseLocale(
    const std::string& folder, const std::string& name, const std::string& charmap)
{
    // -c: the EUC-JP charmap lacks a few characters the sources name.
    const std::string command
        = "localedef -c -i ja_JP -f " + charmap + " " + folder + "/" + name + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
}

class JapaneseLocale : public ::testing::Test {
protected:
    void TearDown() override
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        unsetenv("LOCPATH");
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }

    // Switches every category to name ("ja_JP.UTF-8"), made from the ja_JP
    // sources and charmap when the system lacks it. false when it cannot be
    // had, so that the caller can skip with that reason.
    bool Use(const std::string& name, const std::string& charmap)
    {
        if (std::setlocale(LC_ALL, name.c_str()) != nullptr)
            return true;
        if (m_folder.empty()) {
            char pattern[] = "/tmp/vellumir-locales-XXXXXX";
            if (mkdtemp(pattern) == nullptr)
                return false;
            m_folder = pattern;
        }
        CompileJapaneseLocale(m_folder, name, charmap);
        setenv("LOCPATH", m_folder.c_str(), 1);
        return std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }

private:
    std::string m_previous = std::setlocale(LC_ALL, nullptr);
    std::string m_folder;
};
