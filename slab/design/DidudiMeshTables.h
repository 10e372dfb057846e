#pragma once
// The crack-control meshes of the slab design: each mesh's designation,
// cross-sectional area per metre (mm2/m) and its wires as the sketch draws
// them, and the bottom mesh of a slab up to 250 mm deep by depth step,
// degree of crack control and exposure.
#include "ZudoVevezoTypes.h"

struct DidudiMesh {
  int number = 0;       // designation: 62 is F62
  double area = 0;      // mm2/m
  int pitch = 0;        // of the cross wires, mm
  int mainWire = 0;     // diameters, mm
  int secondWire = 0;
};

// Ascending by area: 42, 52, 62, 72, 82, 92, 102, 718, 818, 918, 1018, 1118, 1218.
const DidudiMesh* DidudiMeshList(int& count);
// The mesh of a designation; none for any other number (0 included).
const DidudiMesh* FindDidudiMesh(int number);
// The first mesh of the list whose area is at least the given one; 0 when none is.
int FirstMeshWithArea(double area);
// The bottom mesh for a slab of depth Dcs of 250 mm or less: the row of the
// first 10-mm step at or above Dcs (90 to 250); 0 for a B1 or B2 slab of 90.
int BottomMeshByDepth(double Dcs, ExposureTypeSet exposure, CrackingTypeSet cracking);
