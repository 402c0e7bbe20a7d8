/*
 * Checks the file type with stat; a failed stat counts as no.
 */
#include "ats/RegularFile.h"

#include <sys/stat.h>

bool IsRegularFile(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}
