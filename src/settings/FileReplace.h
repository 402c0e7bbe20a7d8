// Replacing a small file's whole contents on a real account: only with this
// process's own right to write it, through a temporary file beside it so that
// a crash never leaves it half written, and through symbolic links to the
// file they name.
#pragma once

#include <cstddef>
#include <string>

// The file that path names once every symbolic link is followed; path itself
// when it is no link. A link to a missing file gives the missing file's name.
std::string FollowLinks(const std::string& path);

// Writes size bytes as the new contents of the file that path names (after
// following links), keeping its permissions. A file this process may not
// write, or one without any write bit (which root could otherwise write),
// is left alone. Where no temporary file can be made beside it, the file is
// rewritten in place, and put back as it was when that write fails. A target
// that exists but is no regular file gets nothing created or renamed beside
// it: /dev/null (saving switched off) takes the bytes and counts as saved,
// anything else (a FIFO, a folder, a socket, another device) fails. false
// when nothing or not everything was written.
bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size);

// Removes the temporary files that a save killed before its rename left
// beside the file that path names (after following links): exactly the
// names ReplaceFileContents makes, "." + the file's name + ".tmp-" and six
// letters or digits, and only regular files of this process's own user that
// no running save holds locked and that nothing has written to for a minute.
// A save locks its temporary before the name appears where the file system
// allows it, and within that minute everywhere else.
void RemoveLeftoverTemporaries(const std::string& path);
