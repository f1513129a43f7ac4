// The editor's own pictures, drawn here: the toolbar's buttons, the
// application's icon and the splash picture.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include <cstdint>

constexpr int VyrEditToolWidth = 16;
constexpr int VyrEditToolHeight = 15;

// The button of a toolbar command (Open, Save, Up, Select, Down, About),
// with a transparent background; an empty picture for any other.
wxBitmap VyrEditToolBitmap(int32_t command);
// 32 x 32: a level map and a pencil.
wxBitmap VyrEditIconBitmap();
wxIcon VyrEditIcon();
// The splash picture: a level map under the product's name and version.
wxBitmap VyrEditSplashBitmap();
