#pragma once
// The program's pictures, drawn in code: the toolbar's buttons, the
// program's icon and the splash picture.

#include <wx/bitmap.h>

// The button image of a toolbar command, `size` pixels square.
wxBitmap ToolbarImage(int command, int size);
wxBitmap ProgramIcon(int size);
wxBitmap SplashPicture(const wxSize& size);
