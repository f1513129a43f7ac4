// The one value of pi the generators draw and sound with: fourteen places,
// as the installation's pictures were first made with, so that they stay
// byte for byte the same.
#pragma once

constexpr double StarterPi = 3.14159265358979;
