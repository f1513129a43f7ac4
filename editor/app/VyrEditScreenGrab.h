// The screen's pixels under a rectangle, as the X server shows them: every
// window on top included, menus and bars as the toolkit drew them. For the
// test hook's pictures.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// An empty image when there is no X display or the rectangle is off screen.
wxImage GrabScreen(const wxRect& area);
