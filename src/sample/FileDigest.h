// SHA-256 digests of files, as lowercase hexadecimal: the key under which a
// measurement's details are kept, so that a copied or renamed file finds them.
#pragma once

#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

// The digest of the regular file at path (file-system bytes). false when it
// cannot be opened or read, or is no regular file.
bool Sha256OfFile(const std::string& path, std::string& hex);

// 64 lowercase hexadecimal digits.
bool IsSha256Hex(std::string_view text);
