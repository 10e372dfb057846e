#pragma once
// "Paste object perpendicular": copies of the selected framing spans or
// construction lines stacked off the drawing plane, out of the screen for
// a positive distance and into it for a negative one: the first at the
// origin distance, the others an offset distance apart, the number
// counting the selected item itself. It changes nothing in the plan; the
// plan editor pastes after OK. Its entries are remembered in the bracing
// settings however it closes.
#include <QLineEdit>

#include "VeskBaseEditor.h"
#include "VeskObjectLink.h"
#include "VeskPasteObjectRules.h"

class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskDrawingPlaneClass;

class TFormVeskBracingPasteObjectPerpendicularEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPasteObjectPerpendicularEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingPasteObjectPerpendicularEditor() override;

  void setVeskObject(VeskObjectClass* item);
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  // After OK: millimetres along the plane's normal, and the number of copies.
  double originDistance() const { return p_Origin; }
  double offsetDistance() const { return p_Offset; }
  int numberOff() const { return p_Number; }

  QLineEdit* ebICurrentX = nullptr;
  QLineEdit* ebICurrentY = nullptr;
  QLineEdit* ebJCurrentX = nullptr;
  QLineEdit* ebJCurrentY = nullptr;
  QLineEdit* sebNumberOf = nullptr;
  TVeskCalcEdit* ebOriginDistance = nullptr;
  TVeskCalcEdit* ebOffsetDistance = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 private:
  void Leave(TVeskCalcEdit* edit, const QString& field, double& stored);
  void LeaveNumber();

  VeskObjectLink<VeskObjectClass> p_Object;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  double p_Origin = 0, p_Offset = 0;
  int p_Number = 1;
  TPointF p_Start, p_End;
  bool p_HasEnds = false;
};
