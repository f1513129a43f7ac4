#pragma once

#include <string>
#include <vector>

// Each path made absolute in place, for a program whose runs work in
// folders of their own; false, having said which path and why on standard
// error after the program's name, when one cannot be.
bool utilMakePathsAbsolute(const std::vector<std::string*>& paths, const char* program);
