#pragma once
// "Paste object": where the copies of one construction line, framing span
// or wall go, on the current drawing plane: the first copy's translation
// (onto a picked or typed point by its red or blue end, or by a typed
// offset, or perpendicular to the object by a distance to its left or
// right) and the step between further copies. It changes nothing in the
// plan; the plan editor pastes after OK. Its entries are remembered in the
// bracing settings however it closes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "VeskBaseEditor.h"
#include "VeskObjectLink.h"
#include "VeskPasteObjectRules.h"

class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskDraftNodeClass;
class VeskDrawingPlaneClass;

class TFormVeskBracingPasteObjectEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPasteObjectEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingPasteObjectEditor() override;

  // Set before InitialiseData.
  void setVeskObject(VeskObjectClass* item);
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  void setDraftNode(VeskDraftNodeClass* node);
  void setEditorType(PasteObjectEditorTypeSet kind) { p_Kind = kind; }
  // After OK: plane millimetres and the number of copies.
  TPointF origin() const { return p_Move.origin; }
  TPointF offset() const { return p_Move.offset; }
  int numberOff() const { return p_Entries.numberOff; }
  const PasteObjectEntries& entries() const { return p_Entries; }

  QGroupBox* gbOrigin = nullptr;
  TVeskCalcEdit* ebOriginX = nullptr;
  TVeskCalcEdit* ebOriginY = nullptr;
  QLineEdit* ebICurrentX = nullptr;
  QLineEdit* ebICurrentY = nullptr;
  QLineEdit* ebJCurrentX = nullptr;
  QLineEdit* ebJCurrentY = nullptr;
  QLineEdit* ebINewX = nullptr;
  QLineEdit* ebINewY = nullptr;
  QLineEdit* ebJNewX = nullptr;
  QLineEdit* ebJNewY = nullptr;
  QGroupBox* gbLineUpWith = nullptr;
  QRadioButton* rbRedPoint = nullptr;
  QRadioButton* rbBluePoint = nullptr;
  TVeskCalcEdit* ebOffsetX = nullptr;
  TVeskCalcEdit* ebOffsetY = nullptr;
  QLineEdit* sebNumberOf = nullptr;
  QCheckBox* chbPastePerpendicular = nullptr;
  TVeskCalcEdit* ebOriginDistance = nullptr;
  TVeskCalcEdit* ebOffsetDistance = nullptr;
  QLabel* lbOriginDistance = nullptr;
  QLabel* lbOffsetDistance = nullptr;
  QGroupBox* gbTranslateDirection = nullptr;
  QRadioButton* rbLeft = nullptr;
  QRadioButton* rbRight = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 private:
  void Leave(TVeskCalcEdit* edit, const QString& field, double& stored);
  void LeaveNumber();
  void ApplyPerpendicularState();
  // The move from the entries, shown in the new positions (and in the X
  // and Y boxes while pasting perpendicular).
  void Compute();

  VeskObjectLink<VeskObjectClass> p_Object;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskDraftNodeClass> p_Node;
  PasteObjectEditorTypeSet p_Kind = poet_WithOffset;
  PasteObjectEntries p_Entries;
  PasteObjectMove p_Move;
  TPointF p_Start, p_End;
  bool p_HasEnds = false;
};
