// A dialog's kept size: written and read back the same, and read strictly,
// so that a damaged or foreign file gives no size (the dialog's own then).
#include "settings/DialogSizeFile.h"

#include "TemporaryWorkFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Path adds the name straight to folder, so it relies on folder bringing its own trailing
// separator.
class DialogSizeFile : public TemporaryWorkFolder {
protected:
    std::string Path() const { return folder + "size.txt"; }
    // The unnamed stream is destroyed at the end of the statement, so the bytes are on file before
    // the next read; binary mode keeps CR LF as given.
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
};

TEST_F(DialogSizeFile, WrittenSizeReadsBack)
{
    EXPECT_FALSE(ReadDialogSize(Path()).has_value()) << "missing";
    ASSERT_TRUE(WriteDialogSize(Path(), { 1246, 531 }));
    const std::optional<DialogSize> read = ReadDialogSize(Path());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(1246, read->width);
    EXPECT_EQ(531, read->height);
    // Different numbers from the first write, so a height of 600 can only come from this text.
    Write("width=800\r\nheight=600\r\n");
    ASSERT_TRUE(ReadDialogSize(Path()).has_value()) << "CR LF line ends";
    EXPECT_EQ(600, ReadDialogSize(Path())->height);
}

TEST_F(DialogSizeFile, AnythingButTheTwoLinesGivesNoSize)
{
    // Each text breaks the accepted form in its own way. The twenty-digit width is too large even
    // for 64 bits, so it must be refused, not wrapped into some usable number.
    const char* texts[] = {
        "",
        "width=800\n",
        "width=800\nheight=600", // cut before its line end
        "height=600\nwidth=800\n",
        "width=800\nheight=600\nwidth=900\n",
        "width= 800\nheight=600\n",
        "width=+800\nheight=600\n",
        "width=-800\nheight=600\n",
        "width=0\nheight=600\n",
        "width=800.5\nheight=600\n",
        "width=100001\nheight=600\n",
        "width=99999999999999999999\nheight=600\n",
        "Width=800\nheight=600\n",
    };
    for (const char* text : texts) {
        Write(text);
        EXPECT_FALSE(ReadDialogSize(Path()).has_value()) << text;
    }
    // The loop's last file still holds the name. On Linux a folder can be opened for reading and
    // only the read fails, so a successful open proves nothing.
    std::filesystem::remove(Path());
    std::filesystem::create_directory(Path());
    EXPECT_FALSE(ReadDialogSize(Path()).has_value()) << "a folder in its place";
}

} // namespace
