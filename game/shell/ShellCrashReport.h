// The game's words for a crash: the diagnostics report's heading and the
// message that names the report (and, after a dungeon text, its log), given
// to the support library's report through its host. Nothing here may
// allocate while the report is written, so the room for the message is
// made whenever the dungeon file name changes.
#pragma once

#include <string>

struct tm;

// The dungeon file named at start-up or chosen in the module list, used
// only by the crash message; changed only through SetDungeonFileName.
const std::string& DungeonFileName();
void SetDungeonFileName(const char* name);

// The report's lines before its stack dump.
const char* CrashReportHeading(const char* faultPhrase, const struct tm& local);
// The message shown after a crash; reportName is the report's file name.
const char* CrashMessage(const char* faultPhrase, const char* reportName);
// How that message begins, the game's leak check's too; the soak takes a
// line that holds it for a finding.
constexpr const char* CrashMessageOpening = "VYR has detected ";

// Hands the game's words, and how to hide the window and show the message,
// to the support library, and turns fatal signals into the report.
void InstallCrashReport();
