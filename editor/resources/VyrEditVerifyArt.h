// The verify dialog's two 16 by 16 images: 0 an error (a red disc with a
// white cross), 1 a warning (a yellow triangle with a black mark), on white.
#pragma once

#include <wx/imaglist.h>

// A new list of the two, white as their mask; the caller's to delete.
wxImageList* VyrEditVerifyImages();
