/*
 * Keeps a support's type and draws the support on plan as a small square lined up with its span.
 * Changing the type flags the support as modified, to redraw and to calculate, and pasting uses
 * the same setter. Drawing takes its marker size, font and pen colour from static helpers of the
 * plan node class, so a change to those helpers shows here too.
 */
#include "VeskDraftSupport.h"

#include <cmath>

#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftNode.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskSpan.h"
#include "VeskSystemData.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskDraftSupportClass, VeskNodeClass)

VESK_LEVEL_SNAPSHOT(VeskDraftSupportClass, VeskNodeClass, supportData)
VESK_LEVEL_XML_FIELDS(VeskDraftSupportClass, VeskNodeClass, supportData, VeskDraftSupportSaveDataType)

void VeskDraftSupportClass::setSupportType(MemberSupportTypeSet value) {
  if (!VeskStoreValue(supportData.SupportType, value)) return;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskDraftSupportClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDraftSupportClass*>(target)) to->setSupportType(supportType());
}

void VeskDraftSupportClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                        VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  VeskDraftNodeClass::UseCADFont(pb, systemData, cadData);
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  double r = 0, d = 0;
  VeskDraftNodeClass::MarkerSizes(pb, settings, cadData != nullptr, r, d);
  const auto* span = dynamic_cast<const VeskCommonSpanClass*>(parent());
  // A support whose parent is not a span gets angle 0, an upright square.
  const double a = span ? span->GetSpanAngleOnPlane(plane) : 0.0;
  const double c = CosDeg(a), s = SinDeg(a);
  const TPointF p = plane.GlobalToLocal(nodeData.Point);
  VeskFaceClass square(nullptr);
  // Each corner is (u, v) times r, turned by the span's angle. With r = 5 and a = 90, c is 0 and s
  // is 1, so corner (1, -1) lands at (p.X + 5, p.Y + 5).
  for (const auto& [u, v] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}})
    square.CreateAndAddFacePoint(TPoint3D{float(p.X + r * (u * c - v * s)), float(p.Y + r * (u * s + v * c)), 0});
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  TVeskPen pen;
  pen.Color = VeskDraftNodeClass::MarkerPenColor(settings, systemData ? systemData->bracingSystemData() : nullptr,
                                                 selected());
  pen.Width = 1;
  canvas.setPen(pen);
  canvas.setBrush(TVeskBrush{pen.Color, bsClear});
  DrawFaceOutlineOnPlane(pb, false, square, 0, -1, cadData);
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
}
