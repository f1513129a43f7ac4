/*
 * Makes the pictures in code, from tables of characters and from drawn shapes, without loading
 * image files. Toolbar buttons pass through FromRows, which turns characters into pixels with
 * transparency. The icon and the splash are painted through a graphics context on a memory DC,
 * later shapes covering earlier ones, so the order of drawing matters. Each call builds a new
 * bitmap and nothing is cached.
 */
#include "editor/resources/VyrEditArt.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstring>
#include <memory>

#include "data/VyrDataColourKey.h"
#include "editor/core/app/VyrEditCommands.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrEditArt")

namespace {

// Button pictures, one character a pixel: '.' transparent, and the colours
// of the table below.
struct InkColour {
  char key;
  unsigned char red, green, blue;
};
// The dot is left out on purpose: a character without an entry here stays transparent in FromRows.
const InkColour inks[] = {
    {'k', 0, 0, 0},       {'w', 255, 255, 255}, {'y', 248, 208, 64},  {'o', 200, 140, 32},
    {'b', 48, 88, 200},   {'g', 192, 192, 192}, {'d', 96, 96, 96},    {'n', 40, 160, 56},
    {'r', 200, 40, 40},
};

// Give all 15 rows. A shorter list would leave null pointers at its end, and FromRows calls strlen
// on each row.
struct ToolPicture {
  int32_t command;
  const char* rows[VyrEditToolHeight];
};

const ToolPicture toolPictures[] = {
    {EditCmdFileOpen,  // an open folder
     {"................", "................", "................", ".kkkk...........", "kyyyyk..........",
      "kyyyykkkkkkk....", "kyyyyyyyyyyyk...", "kyyyykkkkkkkkkk.", "kyyykoooooooook.", "kyykoooooooook..",
      "kykoooooooook...", "kkoooooooook....", "kkkkkkkkkkk.....", "................", "................"}},
    {EditCmdFileSave,  // a floppy disk
     {".kkkkkkkkkkkkkk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbkwddddddwkbk.", ".kbkwwwwwwwwkbk.",
      ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbggggggggbbk.", ".kbbgddgggggbbk.",
      ".kbbgddgggggbbk.", ".kbbgddgggggbbk.", ".kbbggggggggbbk.", ".kkkkkkkkkkkkkk.", "................"}},
    {EditCmdLevelsUp,  // an arrow rising from a level
     {".......kk.......", "......knnk......", ".....knnnnk.....", "....knnnnnnk....", "...knnnnnnnnk...",
      "..kkkknnnnkkkk..", ".....knnnnk.....", ".....knnnnk.....", ".....knnnnk.....", ".....kkkkkk.....",
      "................", ".kkkkkkkkkkkkkk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "................"}},
    {EditCmdLevelsSelect,  // a pointer at one level of three
     {"................", "...kkkkkkkkkkkk.", "...kggggggggggk.", "...kkkkkkkkkkkk.", "................",
      "k..kkkkkkkkkkkk.", "kk.kyyyyyyyyyyk.", "kkkkyyyyyyyyyyk.", "kk.kyyyyyyyyyyk.", "k..kkkkkkkkkkkk.",
      "................", "...kkkkkkkkkkkk.", "...kggggggggggk.", "...kkkkkkkkkkkk.", "................"}},
    {EditCmdLevelsDown,  // an arrow sinking to a level
     {"................", ".....kkkkkk.....", ".....knnnnk.....", ".....knnnnk.....", ".....knnnnk.....",
      "..kkkknnnnkkkk..", "...knnnnnnnnk...", "....knnnnnnk....", ".....knnnnk.....", "......knnk......",
      ".......kk.......", ".kkkkkkkkkkkkkk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "................"}},
    {EditCmdAppAbout,  // a question mark in a blue disc
     {".....kkkkk......", "...kkbbbbbkk....", "..kbbwwwwwbbk...", ".kbbwwbbbwwbbk..", ".kbbbbbbbwwbbk..",
      "kbbbbbbbwwbbbbk.", "kbbbbbbwwbbbbbk.", "kbbbbbwwbbbbbbk.", "kbbbbbwwbbbbbbk.", ".kbbbbbbbbbbbk..",
      ".kbbbbwwbbbbbk..", "..kbbbwwbbbbk...", "...kkbbbbbkk....", ".....kkkkk......", "................"}},
};

// Reads exactly height rows from the table, so the caller must pass a height no greater than the
// number of rows.
wxBitmap FromRows(const char* const* rows, int width, int height) {
  wxImage image(width, height);
  // The image needs its alpha channel before single pixels can be given an alpha value.
  image.InitAlpha();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A row may be shorter than the width: 12 characters in a picture 16 wide leave columns 12
      // to 15 transparent.
      const char key = static_cast<int>(strlen(rows[y])) > x ? rows[y][x] : '.';
      // Each pixel starts as the transparent colour key, and a matching ink then overwrites both
      // colour and alpha. Clear pixels therefore still carry the key colour underneath.
      image.SetRGB(x, y, DataColourKeyRed, DataColourKeyGreen, DataColourKeyBlue);
      image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
      for (const InkColour& ink : inks) {
        if (ink.key != key) continue;
        image.SetRGB(x, y, ink.red, ink.green, ink.blue);
        image.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
      }
    }
  }
  return wxBitmap(image);
}

// A small level: '#' solid, '.' open, other letters open with an item of
// that colour ('d' door, 'm' monster, 's' stairs, 'p' the party).
const char* const splashLevel[] = {
    "##########################", "#......###.......##......#", "#.p....###.......d...m...#",
    "#......d...####..##......#", "#......###.#..#..###d#####", "###d#####..#..#....#.....#",
    "#...#.....m#..#....#..s..#", "#...#......####....d.....#", "#...d...............######",
    "#####....######....#.....#", "#.......##....##...#..m..#", "#..m....d......d...d.....#",
    "#.......##....##...#.....#", "###d######....#######d####", "#.........m..............#",
    "##########################",
};

wxColour Grey(unsigned char level) { return wxColour(level, level, level); }

// The level of the splash picture, cells of the size from (left, top).
void DrawLevel(wxGraphicsContext& gc, double left, double top, double cell) {
  // Counted by the compiler, so rows can be added to the level without a change here; the splash's
  // size would have to follow, though.
  const int rows = static_cast<int>(sizeof(splashLevel) / sizeof(splashLevel[0]));
  for (int y = 0; y < rows; ++y) {
    // Each row ends at its terminator, so the rows need not be equally long.
    for (int x = 0; splashLevel[y][x] != '\0'; ++x) {
      const char c = splashLevel[y][x];
      gc.SetPen(wxPen(Grey(30), 1));
      gc.SetBrush(wxBrush(c == '#' ? Grey(64) : Grey(180)));
      gc.DrawRectangle(left + x * cell, top + y * cell, cell, cell);
      wxColour item;
      switch (c) {
        case 'd':
          item = wxColour(192, 96, 0);
          break;
        case 'm':
          item = wxColour(200, 40, 40);
          break;
        case 's':
          item = wxColour(64, 64, 64);
          break;
        case 'p':
          item = wxColour(48, 88, 200);
          break;
        default:
          // Inside the switch this continues the loop over x, so walls and open cells get no item
          // drawn on them.
          continue;
      }
      gc.SetBrush(wxBrush(item));
      gc.SetPen(wxPen(Grey(20), 1));
      // A circle centred in the cell: at a cell of 16 it starts 3.2 in and is 9.6 across, which
      // leaves 3.2 on the far side too.
      gc.DrawEllipse(left + x * cell + cell * 0.2, top + y * cell + cell * 0.2, cell * 0.6, cell * 0.6);
    }
  }
}

}  // namespace

// A command without a picture gets a bitmap of the same size, so the caller need not check the
// result.
wxBitmap VyrEditToolBitmap(int32_t command) {
  for (const ToolPicture& picture : toolPictures) {
    if (picture.command == command) return FromRows(picture.rows, VyrEditToolWidth, VyrEditToolHeight);
  }
  return wxBitmap(VyrEditToolWidth, VyrEditToolHeight);
}

wxBitmap VyrEditIconBitmap() {
  VYR_TRACE();
  constexpr int side = 32;
  // At 24 bits there is no alpha channel, so the dark fill below remains as the icon's background.
  wxBitmap bitmap(side, side, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(Grey(20)));
  dc.Clear();
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  // Without a graphics context the function still returns a bitmap, showing the plain fill alone.
  if (gc != nullptr) {
    // Four by four tiles of a level under a pencil.
    static const char* const tiles[] = {"#..#", "#.##", "...#", "#.##"};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        gc->SetPen(wxPen(Grey(20), 1));
        gc->SetBrush(wxBrush(tiles[y][x] == '#' ? Grey(64) : Grey(180)));
        // Four tiles of 7 from 2 end at 30, so a margin of 2 is left on each side of the 32
        // pixels.
        gc->DrawRectangle(2 + x * 7, 2 + y * 7, 7, 7);
      }
    }
    // The whole pencil is laid down first in yellow. The wood then covers its tip, using the same
    // three corners, the lead goes over the point, and the last shape joins the far edge from (25,
    // 6) to (30, 11). Move a shared corner in both paths, or a gap opens.
    wxGraphicsPath pencil = gc->CreatePath();
    pencil.MoveToPoint(9, 27);   // the point
    pencil.AddLineToPoint(11, 20);
    pencil.AddLineToPoint(25, 6);
    pencil.AddLineToPoint(30, 11);
    pencil.AddLineToPoint(16, 25);
    pencil.CloseSubpath();
    gc->SetPen(wxPen(*wxBLACK, 1));
    gc->SetBrush(wxBrush(wxColour(248, 208, 64)));
    gc->DrawPath(pencil);
    wxGraphicsPath wood = gc->CreatePath();
    wood.MoveToPoint(9, 27);
    wood.AddLineToPoint(11, 20);
    wood.AddLineToPoint(16, 25);
    wood.CloseSubpath();
    gc->SetBrush(wxBrush(wxColour(236, 200, 150)));
    gc->DrawPath(wood);
    gc->SetBrush(wxBrush(*wxBLACK));
    gc->DrawEllipse(8.5, 24.5, 3, 3);
    wxGraphicsPath end = gc->CreatePath();
    end.MoveToPoint(25, 6);
    end.AddLineToPoint(27, 4);
    end.AddLineToPoint(32, 9);
    end.AddLineToPoint(30, 11);
    end.CloseSubpath();
    gc->SetBrush(wxBrush(wxColour(220, 110, 130)));
    gc->DrawPath(end);
  }
  // A bitmap should leave its memory DC before it is used elsewhere, so this precedes the return.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxIcon VyrEditIcon() {
  wxIcon icon;
  icon.CopyFromBitmap(VyrEditIconBitmap());
  return icon;
}

wxBitmap VyrEditSplashBitmap() {
  VYR_TRACE();
  constexpr int width = 420;
  constexpr int height = 260;
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(*wxBLACK));
  dc.Clear();
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (gc != nullptr) {
    // The level is 26 cells by 16, at 16 pixels each 416 by 256. From (2, 2) it ends at (418,
    // 258), which leaves the same margin of 2 at the right and bottom of the 420 by 260 picture.
    DrawLevel(*gc, 2, 2, 16);
    // A dark band across the middle for the name.
    gc->SetPen(*wxTRANSPARENT_PEN);
    // An alpha of 190 out of 255 is about three quarters opaque, so the level still shows faintly
    // through the band.
    gc->SetBrush(wxBrush(wxColour(0, 0, 0, 190)));
    gc->DrawRectangle(0, 70, width, 110);
    gc->SetPen(wxPen(wxColour(248, 208, 64), 2));
    gc->StrokeLine(0, 71, width, 71);
    gc->StrokeLine(0, 179, width, 179);
    wxFont title(wxFontInfo(34).Family(wxFONTFAMILY_ROMAN).Bold());
    gc->SetFont(title, wxColour(248, 208, 64));
    double textWidth = 0;
    double textHeight = 0;
    // Measures with the font set last, so SetFont has to come first. A text 300 wide then starts
    // at (420 - 300) / 2 = 60.
    gc->GetTextExtent("Vyrhold Editor", &textWidth, &textHeight);
    gc->DrawText("Vyrhold Editor", (width - textWidth) / 2, 82);
    wxFont version(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN));
    gc->SetFont(version, *wxWHITE);
    gc->GetTextExtent("Version " VYR_VERSION, &textWidth, &textHeight);
    gc->DrawText("Version " VYR_VERSION, (width - textWidth) / 2, 140);
    gc->SetPen(wxPen(wxColour(248, 208, 64), 3));
    // Without the empty brush the frame's rectangle would fill and hide the picture.
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    // A pen 3 wide is centred on the outline, so starting at 1.5 it covers 0 to 3, and at the
    // right, centred on 418.5, it covers 417 to 420. The frame thus fits without being cut off.
    gc->DrawRectangle(1.5, 1.5, width - 3, height - 3);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}
