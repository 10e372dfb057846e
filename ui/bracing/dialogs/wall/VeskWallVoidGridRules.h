#pragma once
// The rules of the wall data editor's panels and openings grids apart from
// the widgets: the cells' limits, hints and spin steps, the capacity
// column's title, where Add and Copy place an element, and the label a
// fastener newly chosen takes.
#include <QString>

#include <cstdint>

#include "VeskNumberEntry.h"

class VeskBracingCommonDataCollectionClass;
class VeskBracingFastenerClass;
class VeskBracingVoidClass;

// "L(mm)" and "H(mm)": whole millimetres within the element's type limits.
TVeskNumberRule VoidLengthRule(const VeskBracingVoidClass& element);
TVeskNumberRule VoidHeightRule(const VeskBracingVoidClass& element);
// "X(mm)" and "Y(mm)": 0 to 100000.
TVeskNumberRule VoidPositionRule(const QString& quantity);

// A typed L or H leaving its cell: the accepted value, or the refusal (the
// rule's message; empty when the length is 4 mm or less, which only puts the
// stored length back) with the stored value kept.
struct VoidSizeEntry {
  bool accepted = false;
  std::int32_t value = 0;
  QString message;
};
VoidSizeEntry ReadVoidLength(const VeskBracingVoidClass& element, const QString& text);
VoidSizeEntry ReadVoidHeight(const VeskBracingVoidClass& element, const QString& text);

// "400<= Length <= 6000" and "400<= Height <= 3000" for the type's limits.
QString VoidLengthHint(const VeskBracingVoidClass& element);
QString VoidHeightHint(const VeskBracingVoidClass& element);
// X and Y step by 1 with Shift held as the editor opened, else by 10.
int VoidPositionStep(bool shiftDown);
QString VoidPositionHint();

// The spin editor of an X, L, Y or H cell: its limits and its step (X and Y
// 0 to 100000 by VoidPositionStep, L and H the type's limits and steps).
enum class VoidSpinCell { vs_X, vs_L, vs_Y, vs_H };
struct VoidSpin {
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  std::int32_t step = 1;
};
VoidSpin VoidSpinOf(const VeskBracingVoidClass& element, VoidSpinCell cell, bool shiftDown);
// One spin click of steps from the cell's text, held within the limits;
// from the stored value when the text is no whole number.
std::int32_t SpunVoidValue(const VoidSpin& spin, const QString& text, std::int32_t stored, int steps);

// "R(kN)" over a panel with axial capacity, else "R(kN/m)" (also with no
// element in the row).
QString BracingCapacityTitle(const VeskBracingVoidClass* element);

// X of an element Add or Copy makes at the next free position: that
// position when the element then ends short of the wall's end, else the
// fallback (0 for Add, the source's X for Copy).
std::int32_t PlacedVoidX(std::int32_t nextX, std::int32_t length, std::int32_t wallLength, std::int32_t fallback);

// A fastener chosen for an element: one used nowhere in the plan whose
// label another used fastener bears takes "F" and the lowest free number.
// True when it was relabelled.
bool RelabelChosenFastener(const VeskBracingCommonDataCollectionClass& library, VeskBracingFastenerClass& fastener,
                           bool usedInPlan);
