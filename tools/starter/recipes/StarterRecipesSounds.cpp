// Synthesised sound effects of the starter installation.
#include <cstring>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterRecipe.h"

VYR_TRACE_MODULE("StarterRecipesSounds")

namespace {

// Gathers the three envelope figures into one argument. All are plain doubles, so a call with two
// of them swapped still compiles: keep the order attack, decay, release.
StarterEnvelope Env(double attack, double decay, double release) {
  StarterEnvelope envelope;
  envelope.attack = attack;
  envelope.decay = decay;
  envelope.release = release;
  return envelope;
}

// Expects a variant of 1 to 4, which its caller has checked. The sound is made 0.05 longer than
// the voice, then two tones and a noise are laid over the same stretch. Variant 1 has pitch 172
// and length 0.25, variant 4 pitch 238 and length 0.34, so a higher grunt is also a longer one.
bool Voice(StarterSoundRecipe& recipe, StarterSound* sound, int variant) {
  VYR_TRACE();
  // A short grunt: a falling buzzy tone with breath noise; each variant
  // has its own pitch and length.
  double pitch = 150.0 + 22.0 * variant;
  double length = 0.22 + 0.03 * variant;
  *sound = StarterSound(length + 0.05);
  sound->Tone(0.0, length, pitch * 1.3, pitch * 0.75, 0.45, StarterWave::Saw, Env(0.01, 6.0, 0.05));
  // Both factors are twice those of the tone above, so this one stays an octave over it all the
  // way down, at a third of its level.
  sound->Tone(0.0, length, pitch * 2.6, pitch * 1.5, 0.15, StarterWave::Sine, Env(0.01, 8.0, 0.05));
  sound->Noise(0.0, length, 0.2, 0.6, Env(0.005, 9.0, 0.05), recipe.random);
  return true;
}

}  // namespace

// Each branch first assigns a fresh sound of its full length and then adds tones and noises to it;
// the assignment must come first, as it replaces whatever the sound held. An unknown name, or an
// "oof" variant out of range, returns false before that assignment and leaves the caller's sound
// as it was.
bool StarterRecipeSound(StarterSoundRecipe& recipe, StarterSound* sound) {
  VYR_TRACE(recipe.Arg(0));
  const std::string& name = recipe.Arg(0);
  if (name == "swoosh") {
    *sound = StarterSound(0.35);
    sound->Noise(0.0, 0.35, 0.5, 0.85, Env(0.12, 4.0, 0.15), recipe.random);
  } else if (name == "click") {
    *sound = StarterSound(0.05);
    sound->Tone(0.0, 0.03, 2200.0, 1400.0, 0.5, StarterWave::Square, Env(0.0005, 120.0, 0.005));
    sound->Noise(0.0, 0.01, 0.3, 0.1, Env(0.0005, 300.0, 0.003), recipe.random);
  } else if (name == "scream") {
    *sound = StarterSound(1.1);
    sound->Tone(0.0, 1.1, 900.0, 300.0, 0.4, StarterWave::Saw, Env(0.05, 1.5, 0.2));
    sound->Tone(0.0, 1.1, 1800.0, 600.0, 0.15, StarterWave::Sine, Env(0.05, 1.5, 0.2));
    // Tremolo takes no start or length and follows the tones and noises in each branch that uses
    // it; keep it last when adding a layer.
    sound->Tremolo(9.0, 0.4);
  } else if (name == "thud") {
    *sound = StarterSound(0.25);
    sound->Tone(0.0, 0.25, 110.0, 50.0, 0.8, StarterWave::Sine, Env(0.002, 18.0, 0.05));
    sound->Noise(0.0, 0.06, 0.3, 0.9, Env(0.001, 40.0, 0.02), recipe.random);
  } else if (name == "bump") {
    *sound = StarterSound(0.2);
    sound->Tone(0.0, 0.2, 80.0, 60.0, 0.7, StarterWave::Sine, Env(0.002, 20.0, 0.04));
  } else if (name == "oof") {
    // A missing variant counts as 1. Otherwise the first character alone decides: "3" gives 3,
    // while "0" gives 0 and "a" gives 49, both refused by the range check below.
    int variant = recipe.Arg(1).empty() ? 1 : recipe.Arg(1)[0] - '0';
    if (variant < 1 || variant > 4) return false;
    return Voice(recipe, sound, variant);
  } else if (name == "clank") {
    *sound = StarterSound(1.2);
    // Six strokes start at 0, 0.18 and so on up to 0.9. Each lasts 0.17, so a gap of 0.01 parts
    // them, and the last ends at 1.07, inside the 1.2 of the sound. The starting pitch cycles
    // through 520, 560 and 600.
    for (int i = 0; i < 6; ++i) {
      double at = i * 0.18;
      sound->Tone(at, 0.17, 520.0 + 40.0 * (i % 3), 480.0, 0.25, StarterWave::Square, Env(0.001, 25.0, 0.02));
      sound->Noise(at, 0.05, 0.2, 0.3, Env(0.001, 60.0, 0.01), recipe.random);
    }
    sound->Noise(0.0, 1.2, 0.12, 0.95, Env(0.1, 0.5, 0.2), recipe.random);
  } else if (name == "zap") {
    *sound = StarterSound(0.3);
    sound->Tone(0.0, 0.3, 1800.0, 200.0, 0.4, StarterWave::Square, Env(0.002, 8.0, 0.04));
  } else if (name == "swing") {
    *sound = StarterSound(0.25);
    sound->Noise(0.0, 0.25, 0.6, 0.7, Env(0.08, 10.0, 0.08), recipe.random);
  } else if (name == "explode") {
    *sound = StarterSound(1.2);
    sound->Noise(0.0, 1.2, 0.9, 0.92, Env(0.003, 3.5, 0.3), recipe.random);
    sound->Tone(0.0, 0.8, 90.0, 35.0, 0.5, StarterWave::Sine, Env(0.003, 4.0, 0.2));
  } else if (name == "buzz") {
    *sound = StarterSound(0.8);
    sound->Tone(0.0, 0.8, 120.0, 118.0, 0.35, StarterWave::Saw, Env(0.02, 0.5, 0.1));
    sound->Tone(0.0, 0.8, 240.0, 236.0, 0.15, StarterWave::Square, Env(0.02, 0.5, 0.1));
    sound->Tremolo(30.0, 0.5);
  } else if (name == "footstep") {
    *sound = StarterSound(0.18);
    sound->Noise(0.0, 0.12, 0.6, 0.8, Env(0.002, 30.0, 0.03), recipe.random);
    sound->Tone(0.0, 0.08, 140.0, 90.0, 0.3, StarterWave::Sine, Env(0.002, 40.0, 0.02));
  } else if (name == "door") {
    *sound = StarterSound(1.0);
    sound->Noise(0.0, 1.0, 0.35, 0.97, Env(0.05, 0.8, 0.2), recipe.random);
    sound->Tone(0.0, 1.0, 70.0, 55.0, 0.3, StarterWave::Saw, Env(0.05, 0.8, 0.2));
    sound->Tremolo(14.0, 0.6);
  } else if (name == "switch") {
    *sound = StarterSound(0.15);
    sound->Tone(0.0, 0.05, 900.0, 700.0, 0.4, StarterWave::Square, Env(0.001, 60.0, 0.01));
    // Starts 0.01 after the first tone ends, so the two are heard as separate clicks, the second
    // lower.
    sound->Tone(0.06, 0.06, 600.0, 500.0, 0.4, StarterWave::Square, Env(0.001, 60.0, 0.01));
  } else if (name == "gulp") {
    *sound = StarterSound(0.5);
    // Three gulps at 0, 0.15 and 0.3, each rising an octave; the last ends at 0.42, within the 0.5
    // of the sound.
    for (int i = 0; i < 3; ++i) {
      sound->Tone(i * 0.15, 0.12, 260.0, 520.0, 0.4, StarterWave::Sine, Env(0.01, 15.0, 0.03));
    }
  } else if (name == "shuffle") {
    *sound = StarterSound(0.5);
    sound->Noise(0.0, 0.2, 0.4, 0.85, Env(0.02, 10.0, 0.05), recipe.random);
    sound->Noise(0.25, 0.2, 0.4, 0.85, Env(0.02, 10.0, 0.05), recipe.random);
  } else if (name == "growl") {
    *sound = StarterSound(0.7);
    sound->Tone(0.0, 0.7, 95.0, 70.0, 0.5, StarterWave::Saw, Env(0.05, 2.0, 0.15));
    sound->Noise(0.0, 0.7, 0.25, 0.8, Env(0.05, 2.0, 0.15), recipe.random);
    sound->Tremolo(22.0, 0.5);
  } else if (name == "squeal") {
    *sound = StarterSound(0.35);
    sound->Tone(0.0, 0.35, 700.0, 1300.0, 0.4, StarterWave::Triangle, Env(0.01, 5.0, 0.08));
  } else if (name == "hit") {
    *sound = StarterSound(0.2);
    sound->Noise(0.0, 0.15, 0.7, 0.4, Env(0.001, 25.0, 0.03), recipe.random);
    sound->Tone(0.0, 0.12, 300.0, 120.0, 0.4, StarterWave::Sine, Env(0.001, 25.0, 0.03));
  } else if (name == "spell") {
    *sound = StarterSound(0.6);
    sound->Tone(0.0, 0.6, 300.0, 1200.0, 0.3, StarterWave::Sine, Env(0.05, 2.0, 0.15));
    // One and a half times the tone above at both ends, so the interval holds while both climb two
    // octaves.
    sound->Tone(0.0, 0.6, 450.0, 1800.0, 0.2, StarterWave::Triangle, Env(0.05, 2.0, 0.15));
    sound->Tremolo(12.0, 0.3);
  } else if (name == "teleport") {
    *sound = StarterSound(0.9);
    // Six steady notes, as start and end pitch are equal: 400, 500 and so on up to 900. One starts
    // every 0.12 but lasts 0.2, so neighbours overlap by 0.08; the last ends at 0.8 of 0.9.
    for (int i = 0; i < 6; ++i) {
      sound->Tone(i * 0.12, 0.2, 400.0 * (1 + i * 0.25), 400.0 * (1 + i * 0.25), 0.22, StarterWave::Sine, Env(0.01, 6.0, 0.05));
    }
  } else {
    return false;
  }
  return true;
}
