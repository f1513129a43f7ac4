// Attributes of information screens: their bitmaps, the timeout and buttons
// with the actions they start, and the fade and pointer options.
#include <cstring>
#include <iterator>

#include "data/convert/ConvertInfoScreenTimes.h"
#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/convert/VyrConvertText.h"
#include "support/utilTrace.h"

// Turns the text attributes of info screens into the stored fields the caller points at. Each
// converter first splits its token into the shared values array and checks how many strings came
// out, then converts them by place or, for OPTIONS, by keyword. A wrong count leaves the caller's
// fields as they were, while a timeout or fade time out of range is reported and still stored. The
// values array is overwritten by the next split, so its strings have to be used before another
// token is parsed.
VYR_TRACE_MODULE("VyrConvertTextInfoScreens")

namespace {

constexpr const char* messageScreenBitmaps =
    "Info screen bitmap parameters \"%s\" not supported.  Expecting 5 parameters, for example "
    "BITMAPS=(xxx,xxx,xxx,xxx,xxx).";
constexpr const char* messageTimeout =
    "Info screen timeout parameters \"%s\" not supported.  Expecting 5 parameters, for example "
    "TIMEOUT=(xxx,xxx,xxx,xxx,xxx).";
constexpr const char* messageButton =
    "Info screen timeout parameters \"%s\" not supported.  Expecting 5 parameters, for example "
    "BUTTON=(xxx,xxx,xxx,xxx,xxx).";
constexpr const char* messageOption =
    "Info screen option \"%s\" not supported. Expecting one or more of FADE_IN:ttt, FADE_OUT:ttt "
    "and SHOW_MOUSE:bbb.";
constexpr const char* messageTimeoutRange =
    "Info screen timeout duration \"%s\" not supported. Expecting a duration in the range %i to %i.";
constexpr const char* messageFadeRange =
    "Info screen option \"%s%s\" not supported. Expecting a fade time in the range %i to %i.";
constexpr const char* messageOptions =
    "Info screen timeout parameters \"%s\" not supported.  Expecting 3 parameters, for example "
    "OPTIONS=(FADE_IN:xxx,FADE_OUT:xxx,SHOW_MOUSE:xxx).";

// TIMEOUT and BUTTON share one layout: a first value of their own, then action, two objects and
// strength.
constexpr int screenParameters = 5;
// Used both as the count the token must split into and as the number of strings handed to
// ApplyOptions, so the two steps agree.
constexpr int screenOptions = 3;

}  // namespace

// Accepts either a full list of bitmaps or a single one.
void VyrConvertText::CTInfoScreenBitmaps(const char* token,
                                         int16_t bitmaps[ConvertInfoScreenBitmapCount]) {
  VYR_TRACE(token);
  // The parser needs the key the token was written with; a token that does not begin with the
  // Bitmaps key is parsed under Bitmap.
  const char* name = strncmp(token, OptionKey::Bitmaps, strlen(OptionKey::Bitmaps)) == 0 ? OptionKey::Bitmaps : OptionKey::Bitmap;
  int count = CTOptionParseStrings(name, token);
  if (count == ConvertInfoScreenBitmapCount) {
    BitmapValues(0, ConvertInfoScreenBitmapCount, bitmaps);
  } else if (count == 1) {
    // A lone bitmap goes into the first slot, and the others get -1 so that none keeps an earlier
    // bitmap.
    bitmaps[0] = GetBitmapFromUniqueID(values[0]);
    for (int i = 1; i < ConvertInfoScreenBitmapCount; ++i) bitmaps[i] = -1;
  } else {
    // Any other count, none included, leaves the array unchanged.
    ReportCritical(messageScreenBitmaps, token);
  }
}

void VyrConvertText::CTInfoScreenTimeout(const char* token, int16_t* timeout, int16_t* action,
                                         int16_t* object1, int16_t* object2, int32_t* strength) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Timeout, token, screenParameters, messageTimeout)) return;
  // A duration the 16 bits cannot hold would be stored as another without a
  // word: refused as the info screen dialog refuses it, the field keeping
  // the low 16 bits, as a short's converter leaves them.
  const int32_t duration = CTInteger(values[0]);
  // Without this check 40000 would silently become -25536 in the field. The report does not end
  // the conversion: the action, objects and strength are still filled in.
  if (!InfoScreenTimeoutRange.Holds(duration)) {
    ReportCritical(messageTimeoutRange, values[0], InfoScreenTimeoutRange.least,
                   InfoScreenTimeoutRange.most);
  }
  *timeout = static_cast<int16_t>(duration);
  *action = GetActionFromUniqueID(values[1]);
  *object1 = GetObjectFromUniqueID(values[2]);
  *object2 = GetObjectFromUniqueID(values[3]);
  *strength = CTInteger(values[4]);
}

// Follows CTInfoScreenTimeout place by place, except that the first string is a bitmap's
// identifier and so needs no range check.
void VyrConvertText::CTInfoScreenButton(const char* token, int16_t* bitmap, int16_t* action,
                                        int16_t* object1, int16_t* object2, int32_t* strength) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Button, token, screenParameters, messageButton)) return;
  *bitmap = GetBitmapFromUniqueID(values[0]);
  *action = GetActionFromUniqueID(values[1]);
  *object1 = GetObjectFromUniqueID(values[2]);
  *object2 = GetObjectFromUniqueID(values[3]);
  *strength = CTInteger(values[4]);
}

void VyrConvertText::CTInfoScreenOptions(const char* token, uint8_t* showMouse, int16_t* fadeIn,
                                         int16_t* fadeOut) {
  VYR_TRACE(token);
  // The zeros are written only after this check, so a token with the wrong count keeps the earlier
  // options.
  if (!SplitExactly(OptionKey::Options, token, screenOptions, messageOptions)) return;
  *showMouse = 0;
  *fadeIn = 0;
  *fadeOut = 0;
  // A time the 16 bits cannot hold is refused as the info screen dialog
  // refuses it, the field keeping its low 16 bits; CTIntegerPositive has
  // told a negative one already.
  const auto fade = [this](const char* key, const char* text, int16_t* time) {
    const int32_t value = CTIntegerPositive(text);
    if (value >= 0 && !InfoScreenFadeRange.Holds(value)) {
      ReportCritical(messageFadeRange, key, text, InfoScreenFadeRange.least, InfoScreenFadeRange.most);
    }
    *time = static_cast<int16_t>(value);
  };
  // Keys ending in a colon pass the text after it to their function; the SHOW_MOUSE entries are
  // whole words and ignore it.
  const ConvertOption options[] = {
      {"FADE_IN:", [&](const char* t) { fade("FADE_IN:", t, fadeIn); }},
      {"FADE_OUT:", [&](const char* t) { fade("FADE_OUT:", t, fadeOut); }},
      {"SHOW_MOUSE:TRUE", [&](const char*) { *showMouse = 1; }},
      {"SHOW_MOUSE:FALSE", [&](const char*) { *showMouse = 0; }},
  };
  // Three strings need not be three different options: with FADE_IN given twice and no FADE_OUT,
  // fadeOut stays at the 0 set above.
  ApplyOptions(screenOptions, options, std::size(options), messageOption);
}
