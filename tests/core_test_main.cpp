// The window-free tests run from a private program folder as the window
// tests do (PrivateProgramFolder.h), so that a test that finds its folders
// from the running executable never touches the build tree's work/.
#include "PrivateProgramFolder.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    const int privateRun = private_program_folder::RunFromPrivateProgramFolder(argv);
    if (privateRun != -1)
        return privateRun;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
