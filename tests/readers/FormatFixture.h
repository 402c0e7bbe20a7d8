// The small measurement files of tests/fixtures/formats, as bytes.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string FormatFixturePath(const std::string& name) { return VELLUMIR_FIXTURES "/formats/" + name; }

inline std::string FormatFixture(const std::string& name)
{
    std::ifstream in(FormatFixturePath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
