#include "ats/NkfConversion.h"

#include <cstdio>

int DeleteIfExists(const char* path)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return 0;
    std::fclose(file);
    return std::remove(path) == 0 ? 0 : -1;
}
