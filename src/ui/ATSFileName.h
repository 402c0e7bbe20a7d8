// Which files the loader accepts by their name.
#pragma once

// true when the extension of path's file name (from its last dot) begins
// with the letters "ats" in any case: ".ats", ".ATS", ".atsx" pass; ".at",
// no extension, or a dot only in a folder name do not.
bool HasATSExtension(const char* path);
