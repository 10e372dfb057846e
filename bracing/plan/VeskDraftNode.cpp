#include "VeskDraftNode.h"

#include <cmath>

#include "VeskCoordinateSystem.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskDraftNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskDraftSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskConstructionSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskPipeNodeClass, VeskDraftNodeClass)

VESK_LEVEL_SNAPSHOT(VeskDraftNodeClass, VeskNodeClass, draftNodeData)
VESK_LEVEL_XML_FIELDS(VeskDraftNodeClass, VeskNodeClass, draftNodeData, VeskDraftNodeSaveDataType)

void VeskDraftNodeClass::setSupportType(MemberSupportTypeSet value) {
  if (!VeskStoreValue(draftNodeData.SupportType, value)) return;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskDraftNodeClass::PasteSupportPropertiesTo(VeskDraftNodeClass* target) const {
  if (target) target->setSupportType(supportType());
}

void VeskDraftNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDraftNodeClass*>(target)) to->setSupportType(supportType());
}

void VeskDraftNodeClass::DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                                     VeskCoordinateSystemClass& plane) {
  if (!selected() && !settings.ShowNode) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const TColor oldFontColor = canvas.fontColor();
  const TPointF p = plane.GlobalToLocal(nodeData.Point);
  const double r = pb.CanvasToWorldDistanceX(double(std::lround(settings.NodeSize * settings.PixelsPerInch)));
  const double d = std::fabs(pb.CanvasToWorldDistanceY(double(std::lround(settings.PixelsPerInch))));
  TVeskPen pen;
  pen.Color = selected() ? settings.SelectedColor : TColor(0);
  pen.Width = 1;
  const bool free = supportType() == mst_Free;
  VeskFaceClass circle(nullptr);
  if (free) {
    // A dot: filled, a pixel smaller, drawn with a wider pen.
    pen.Width = 2;
    canvas.setBrush(TVeskBrush{pen.Color, bsSolid});
    AddArcPointsToFace(circle, false, false, p.X, p.Y, 0, 360, r - d, false, 10);
  } else {
    canvas.setBrush(TVeskBrush{pen.Color, bsClear});
    AddArcPointsToFace(circle, false, false, p.X, p.Y, 0, 360, r, false, 10);
  }
  canvas.setPen(pen);
  DrawFaceOutlineOnPlane(pb, false, circle, number(), GetClickListIndex(), cadData);
  if (supportType() == mst_Fixed) {
    pen.Width = 1;
    canvas.setPen(pen);
    DrawWorldRectangle(pb, cadData, p.X - r, p.Y - r - d, p.X + r + d, p.Y - 1.5 * r - d);
  }
  if (settings.ShowNodeNumber) {
    canvas.setFontColor(labelSelected() ? settings.SelectedColor : TColor(0));
    pb.DTextOut(p.X + labelHorizontalOffset() + r, p.Y + labelVerticalOffset() - r / 2, QString::number(number()));
  }
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
  canvas.setFontColor(oldFontColor);
}
