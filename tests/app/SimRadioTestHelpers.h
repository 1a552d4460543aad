// The simulated radio in widget tests: started on its own pseudo-terminal,
// and COM1 standing for it.
#pragma once
#include <QtGlobal>
#include <memory>
#include <string>

#include "base/Globals.h"
#include "link/SimRadio.h"

// A started simulated radio (a warning when it cannot start).
inline std::unique_ptr<vl614::link::SimRadio> StartSimRadio(vl614::link::SimOptions options) {
  auto sim = std::make_unique<vl614::link::SimRadio>(std::move(options));
  std::string error;
  if (!sim->Start(error)) qWarning("%s", error.c_str());
  return sim;
}

// COM1 stands for `device`.
inline void UseSimPort(const std::string& device) {
  app::TheSession().iniFile.SetString("Ports", "COM1", device);
  app::TheSession().portPath = "COM1";
}
