// The bar layouts of a bar group: rows, side columns and rings of bars
// from the settings of each face.
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"

void LongitudinalBarGroupClass::RecalculateBars() {}

void VeskCompTopBottomReinforcementDataClass::RecalculateBars() { RecalculateRowBars(); }

void VeskCompTopBottomReinforcementDataClass::RecalculateRowBars() {}

void VeskCompTopReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (g && g->shapeType() != bgt_Circle) RecalculateRowBars();
}

void VeskCompBottomReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (!g) return;
  if (g->shapeType() == bgt_Circle)
    RecalculateRingBars();
  else
    RecalculateRowBars();
}

void VeskCompBottomReinforcementDataClass::RecalculateRingBars() {}

void VeskCompLeftRightReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (g && g->shapeType() == bgt_Rectangle) RecalculateColumnBars();
}

void VeskCompLeftRightReinforcementDataClass::RecalculateColumnBars() {}
