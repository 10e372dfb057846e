#pragma once
// The types of the result lines the joint checks write, and of the result
// rows of the connection report; stored as one byte.
#include <cstdint>

enum ConnectResultTypeSet : std::uint8_t {
  crt_FlangeWeld = 0,
  crt_WebWeld = 1,
  crt_CapPlateTension = 2,
  crt_CapPlateColumnWeldShear = 3,
  crt_CapPlateColumnBoltShear = 4,
  crt_CapPlateRafterWeldShear = 5,
  crt_CapPlateRafterBoltShear = 6,
  crt_CleatWeldColumn = 7,
  crt_CleatWeldRafter = 8,
  crt_BoltShear = 9,
  crt_BoltBearing = 10,
  crt_BoltTension = 11,
  crt_EndPlateFlexure = 12,
  crt_EndPlateShear = 13,
  crt_WebTensStiffener = 14,
  crt_WebCompStiffener = 15,
  crt_WebDiagStiffener = 16,
  crt_WebTension = 17,
  crt_ColTensionFlange = 18,
  crt_ColDiagFlange = 19,
  crt_ColumnCapBoltShear = 20,
  crt_None = 21
};
