// A benchmark's figure beside its goal, in the benchmark's label, with "met"
// or "missed". The machines are shared and noisy, so a missed goal is only
// reported: it never makes the benchmark an error.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <string>

// Whether the goal is a most or a least.
enum class BenchGoalIs { AtMost, AtLeast };

struct BenchGoal {
  const char* figure;
  double value;
  BenchGoalIs is;
  double goal;

  std::string Text() const {
    const bool met = is == BenchGoalIs::AtMost ? value <= goal : value >= goal;
    char text[200];
    snprintf(text, sizeof text, "%s %.3g, goal %s %g: %s", figure, value,
             is == BenchGoalIs::AtMost ? "<=" : ">=", goal, met ? "met" : "missed");
    return text;
  }
};

// The label: what it says first (may be empty), then each figure and goal.
inline void BenchGoalLabel(benchmark::State& state, const std::string& first,
                           std::initializer_list<BenchGoal> goals) {
  std::string label = first;
  for (const BenchGoal& goal : goals) label += (label.empty() ? "" : "; ") + goal.Text();
  state.SetLabel(label);
}
