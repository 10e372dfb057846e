#pragma once
// TEMPORARY: replaced by the full geometry records.
struct TVeskRectF {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct TVeskVolumeF {
  float Left = 0, Top = 0, Front = 0, Right = 0, Bottom = 0, Back = 0;
};
