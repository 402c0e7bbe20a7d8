// libFuzzer entry point: any bytes as a command line, NUL bytes between the
// arguments. The files are arguments in their order, and every argument
// after a "--" that ends the options is a file.
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments { "Vellumir" };
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());

    const std::vector<std::string> files = MeasurementFilesFrom(static_cast<int>(argv.size()), argv.data());

    // In order, each file is a later argument than the one before.
    auto next = arguments.begin() + 1;
    for (const std::string& file : files) {
        next = std::find(next, arguments.end(), file);
        if (next == arguments.end())
            std::abort();
        ++next;
    }
    // A "--" first or after an argument that is no option cannot be an
    // option's value: it ends the options.
    const auto optionsEnd = std::find(arguments.begin() + 1, arguments.end(), "--");
    if (optionsEnd != arguments.end()
        && (optionsEnd == arguments.begin() + 1 || (optionsEnd - 1)->rfind('-', 0) != 0)) {
        const std::vector<std::string> after(optionsEnd + 1, arguments.end());
        if (files.size() < after.size() || !std::equal(after.rbegin(), after.rend(), files.rbegin()))
            std::abort();
    }
    return 0;
}
