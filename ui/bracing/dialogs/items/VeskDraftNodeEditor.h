#pragma once
// "Draft point editor": the support of one plan point (free, pin or
// fixed) with a picture of the point on the plane. A choice acts on the
// point at once; Cancel puts the point back as it opened.
#include <QComboBox>

#include "VeskBaseEditor.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskObjectLink.h"

class TVeskPaintBoxView;

class TFormVeskDraftNodeEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftNodeEditor(QWidget* parent = nullptr);
  ~TFormVeskDraftNodeEditor() override;

  void setDraftNode(VeskDraftNodeClass* node) { p_Node = node; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  VeskDraftNodeClass* draftNode() const { return p_Node.get(); }

  QComboBox* cbNodeSupport = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;

 private:
  VeskObjectLink<VeskDraftNodeClass> p_Node;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
};
