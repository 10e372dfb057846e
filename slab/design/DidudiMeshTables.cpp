#include "DidudiMeshTables.h"

#include <cmath>
#include <iterator>

namespace {

// Square meshes of 200 mm pitch; the rectangular "18" meshes of 100 mm
// pitch with 8 mm cross wires.
const DidudiMesh kMeshes[] = {
    {42, 63, 200, 4, 4},     {52, 98, 200, 5, 5},     {62, 156, 200, 6, 6},    {72, 198, 200, 7, 7},
    {82, 251, 200, 8, 8},    {92, 318, 200, 9, 9},    {102, 393, 200, 10, 10}, {718, 396, 100, 7, 8},
    {818, 503, 100, 8, 8},   {918, 636, 100, 9, 8},   {1018, 785, 100, 10, 8}, {1118, 985, 100, 11, 8},
    {1218, 1227, 100, 12, 8},
};

// Rows 90 to 250 by 10 mm: minor, moderate, strong (A1 and A2), B1 or B2.
const int kBottomMesh[][4] = {
    {62, 62, 72, 0},        {62, 62, 82, 82},       {62, 72, 92, 92},       {62, 72, 718, 718},
    {62, 82, 818, 818},     {62, 82, 818, 818},     {62, 92, 818, 818},     {72, 718, 918, 918},
    {72, 718, 918, 918},    {72, 718, 1018, 1018},  {82, 818, 1018, 1018},  {82, 818, 1118, 1118},
    {82, 818, 1118, 1118},  {82, 918, 1118, 1118},  {92, 918, 1118, 1118},  {92, 918, 1218, 1218},
    {92, 918, 1218, 1218},
};

}  // namespace

const DidudiMesh* DidudiMeshList(int& count) {
  count = int(std::size(kMeshes));
  return kMeshes;
}

const DidudiMesh* FindDidudiMesh(int number) {
  for (const DidudiMesh& m : kMeshes)
    if (m.number == number) return &m;
  return nullptr;
}

int FirstMeshWithArea(double area) {
  for (const DidudiMesh& m : kMeshes)
    if (m.area >= area) return m.number;
  return 0;
}

int BottomMeshByDepth(double Dcs, ExposureTypeSet exposure, CrackingTypeSet cracking) {
  // Key 80 + 10 x ceil((Dcs - 80) / 10): the first step at or above Dcs.
  int row = int(std::ceil((Dcs - 80.0) / 10.0 - 1e-9)) - 1;
  if (row < 0) row = 0;
  if (row >= int(std::size(kBottomMesh))) row = int(std::size(kBottomMesh)) - 1;
  const int column = exposure == ect_B1 || exposure == ect_B2 ? 3 : int(cracking <= dct_Strong ? cracking : dct_Minor);
  return kBottomMesh[row][column];
}
