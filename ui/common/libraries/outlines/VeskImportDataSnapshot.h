#pragma once
// One snapshot of an outline's imported CAD shape, put back by the CAD
// dialogs when they close without OK.
#include "VeskStream.h"

class VeskImportFromCADDataClass;

class VeskImportDataSnapshot {
 public:
  void Take(VeskImportFromCADDataClass* data);
  // Back to the taken state; the current node goes, as the nodes are new.
  void Restore();

 private:
  VeskImportFromCADDataClass* p_Data = nullptr;
  VeskMemoryStream p_Stream;
};
