#pragma once
// Check boxes and spin edits of the option pages bound to fields of the
// settings record: shown from it and stored back into it.
#include <QCheckBox>
#include <QSpinBox>

#include <cstdint>
#include <vector>

struct VeskSystemDataSaveDataType;

struct VeskOptionCheck {
  QCheckBox* box;
  bool VeskSystemDataSaveDataType::*field;
};
struct VeskOptionSpin {
  QSpinBox* edit;
  std::int32_t VeskSystemDataSaveDataType::*field;
};

struct VeskOptionBindings {
  std::vector<VeskOptionCheck> checks;
  std::vector<VeskOptionSpin> spins;
  void Show(const VeskSystemDataSaveDataType& data) const;
  // True when any value changed.
  bool Store(VeskSystemDataSaveDataType& data) const;
};
