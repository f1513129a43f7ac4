// How a trial dungeon's lines go into the dungeon text it is made from:
// the items after the [Items] header (a new section at the end when the
// text has none), the types after the [New - Objects] header (a new
// section before the items when the text has none), as a type must come
// before the section that uses it.
#pragma once

#include <string>

std::string WorldTrialSplicedText(std::string text, const std::string& types,
                                  const std::string& items);
