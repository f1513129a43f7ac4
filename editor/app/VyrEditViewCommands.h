// The map view's level, edit, setup, resource and random-content commands,
// bound on the frame that owns the menus.
#pragma once

class wxEvtHandler;
class CVyrEditView;

void VyrEditBindViewCommands(wxEvtHandler& frame, CVyrEditView* view);
