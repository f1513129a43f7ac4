// Captions and texts that several dialogs show alike.
#pragma once

// The caption of the editor's own message boxes.
constexpr const char* EditCaptionEditor = "Vyr Editor";
constexpr const char* EditCaptionAction = "Edit Action";

// The buttons and groups of the resource managers.
constexpr const char* EditButtonClone = "Clone";
constexpr const char* EditButtonDelete = "Delete";
constexpr const char* EditButtonEdit = "Edit";
constexpr const char* EditButtonPlay = "Play";
constexpr const char* EditButtonStop = "Stop";
constexpr const char* EditGroupAdd = "Add New...";
constexpr const char* EditGroupModify = "Modify Current Selection";
constexpr const char* EditGroupReplace = "Replace Current Selection With...";

// A property that the selected entry does not have.
constexpr const char* EditTextNotApplicable = "n/a";
