#pragma once
// Where on an outline edge a new node goes: at a distance in millimetres
// or at a ratio of the edge's length, measured from either of its nodes.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "VeskBaseEditor.h"
#include "VeskGeometryTypes.h"

class CommonOutlineClass;
class OutlineEdgeClass;

// The point on the edge: from its left (or, for an edge at least as steep
// as 45 degrees, its bottom) node when fromLeftBottom, else from the other;
// value a distance (0 to the rounded length) or a ratio (strictly between 0
// and 1). False, leaving point, for a value outside its rule; an edge of
// rounded length 0 has no distance.
bool OutlinePointOnEdge(const OutlineEdgeClass& edge, bool fromLeftBottom, bool byRatio, double value,
                        TPoint3D& point);

class TFormVeskOutlineNewPointEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskOutlineNewPointEditor(QWidget* parent = nullptr);

  CommonOutlineClass* outline = nullptr;
  void setElementNumber(int number) { p_ElementNumber = number; }
  // Valid after OK.
  const TPoint3D& startPoint() const { return p_StartPoint; }

  void InitialiseControls() override;
  void rbDistanceClick();
  void rbRatioClick();

  QRadioButton* rbFrom = nullptr;
  QRadioButton* rbTo = nullptr;
  QRadioButton* rbDistance = nullptr;
  QRadioButton* rbRatio = nullptr;
  QLabel* lbDistance = nullptr;
  QLineEdit* ebDistance = nullptr;
  QLabel* LabelMargines = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  OutlineEdgeClass* edge() const;
  int p_ElementNumber = 0;
  int p_distance = 0;
  bool p_LeftBottomINode = false;
  TPoint3D p_StartPoint{};
};
