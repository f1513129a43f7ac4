// The editor's words for a crash: the diagnostics report's heading and the
// message box that names the report, given to the support library's report
// through its host. The message goes through EditPrompt.
#pragma once

struct tm;

constexpr const char* EditCrashCaption = "Vyrhold Editor - Terminal Error";

// The report's lines before its stack dump.
const char* EditCrashReportHeading(const char* faultPhrase, const struct tm& local);
// The message shown after a crash; reportName is the report's file name.
const char* EditCrashMessage(const char* faultPhrase, const char* reportName);

// Hands the editor's words and its message box to the support library, and
// turns fatal signals into the report.
void EditInstallCrashReport();
