#pragma once
// The selection screen's default entries as a duty, for the tests and benchmarks
// that search the way the screen does when nothing is typed.
#include <cstdint>

#include "selection/selection_search.h"

// The screen's default entries of a type, in imperial units.
inline SelectionDuty ScreenDefaultDuty(std::uint8_t type, bool metric = false) {
  SelectionDuty d;
  d.Type = type;
  d.Metric = metric;
  d.AirDrive = 90;
  d.AirAvailable = 250;
  d.Inlet = 100;
  d.SupplyStart = 1000;
  d.SupplyMin = 100;
  d.SupplyCapacity = 5.0;
  d.Outlet = 200;
  d.FlowRequired = 10;
  d.ReceiverStart = 100;
  d.ReceiverFinal = 1000;
  d.ReceiverCapacity = 1.0;
  return d;
}

// A continuous-flow duty: air drive (psig), air available (scfm), inlet and outlet (psig), flow wanted (scfm).
inline SelectionDuty FlowDutyOf(double air, double available, double inlet, double outlet, double flow) {
  SelectionDuty d = ScreenDefaultDuty(kAppFlow);
  d.AirDrive = air;
  d.AirAvailable = available;
  d.Inlet = inlet;
  d.Outlet = outlet;
  d.FlowRequired = flow;
  return d;
}
