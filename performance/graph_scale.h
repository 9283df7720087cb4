#pragma once
// Axis ticks and the spacing of the inlet pressure curves of the performance graph.

// Tick step and number of steps for an axis whose extent is `extent` units;
// the axis then spans count x step units over its full pixel length.
void AxisScale(int extent, int& step, int& count);

// Spacing of the inlet pressure curves (psig) for an inlet of `inlet` psig,
// chosen from whole psig steps.
double InletStepPsi(double inlet);
// The same chosen from whole or round bar steps; the result is in psig.
double InletStepBar(double inlet);

// The five inlet pressures (psig) whose flow curves the graph draws: the
// inlet itself first, then four lower ones spaced by the inlet step.
struct InletCurvePressures {
  double Step = 0;
  double Pressures[5] = {};
};
InletCurvePressures InletCurves(double inlet, bool metric);
