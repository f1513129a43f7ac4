// What the soak's programs do with files and commands: whole files read and
// written, and commands run by the shell in a folder.
#pragma once

#include <filesystem>
#include <string>

std::string SoakReadFile(const std::filesystem::path& path);
// False when the file cannot be written whole.
bool SoakWriteFile(const std::filesystem::path& path, const std::string& text);
// The text in single quotes, for the shell.
std::string SoakQuoted(const std::string& text);
// Runs the command in the folder; true when it ended with exit code 0.
bool SoakRunIn(const std::filesystem::path& folder, const std::string& command);
