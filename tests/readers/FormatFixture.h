// The small measurement files of tests/fixtures/formats, and test names
// made from their file names.
#pragma once

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

inline std::string FormatFixturePath(const std::string& name) { return VELLUMIR_FIXTURES "/formats/" + name; }

inline std::string FormatFixture(const std::string& name)
{
    std::ifstream in(FormatFixturePath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "spe_good.spe" becomes "spe_good_spe", a name GoogleTest accepts.
inline std::string FixtureTestName(std::string name)
{
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c))))
            c = '_';
    return name;
}
