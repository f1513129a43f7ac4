// The sweep's folders: a run's own made from the folder it starts from, and
// what a folder holds, each file by a digest of its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct OomFile {
  uint64_t size;
  int64_t changed;  // its modification time, in nanoseconds
  uint64_t inode;
  uint64_t digest;  // a compile log's without its times (OomLogText)
};
// A folder's regular files by their paths under it ("Modules/Sample.VYR").
using OomFolderFiles = std::map<std::string, OomFile>;

// What is in a folder; a file known with the same size, time and inode
// takes the digest known unread (a file linked from a starting folder,
// which no run changed). False, with why, when it cannot be read.
bool OomReadFolder(const std::filesystem::path& folder, const OomFolderFiles* known,
                   OomFolderFiles* files, std::string* error);

// Whether two folders hold the same files with the same bytes.
bool OomSameFiles(const OomFolderFiles& a, const OomFolderFiles& b);

// A compile log's text without its "Starts: " and "Ends: " lines, which
// hold the time it was written.
std::string OomLogText(const std::filesystem::path& log);
bool OomIsLog(const std::string& path);

// A new folder to holding what from holds: its Data folder's files linked
// (the programs only read them, and a change shows in a file's size, time
// or inode), the rest copied, as the programs write there in place. False,
// with why, when it cannot be made.
bool OomCopyFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);

// Writes the file whole; false, with why, when it cannot.
bool OomWriteFile(const std::filesystem::path& path, const std::string& text, std::string* error);
