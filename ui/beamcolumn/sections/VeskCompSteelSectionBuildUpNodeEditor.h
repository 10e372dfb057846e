#pragma once
// Moves one piece of a steel build-up so that a chosen outline point of it
// (the red node) lands on a chosen point of another piece (the blue one).
// Cancel puts every piece it moved back where it was when it opened; the
// build-up dialog's own snapshot covers what OK keeps.
#include <QList>
#include <QPointF>

#include "VeskBaseEditor.h"

class QAction;
class QMenu;
class MemberSpanSteelDataClass;
class TFrameVeskPaintBoxToolBar;
class TVeskCompPaintBoxView;

class TFormVeskCompSteelSectionBuildUpNodeEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSteelSectionBuildUpNodeEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSteelSectionBuildUpNodeEditor() override;

  MemberSpanSteelDataClass* steelData = nullptr;

  void InitialiseControls() override;
  // A left click on node n (1-based) of the build-up's node list.
  void pbMainClicked(int node);
  void pbMainNothingClicked();
  void ActionSetRedNodeExecute();
  void ActionSetBlueNodeExecute();
  void ActionTranslateRedToBlueExecute();
  void UpdateActions();
  void Refit();

  int selectedNode() const { return p_Selected; }
  int redNode() const { return p_Red; }
  int blueNode() const { return p_Blue; }

  TVeskCompPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* ToolBar = nullptr;
  QMenu* ppmMain = nullptr;
  QAction* ActionSetRedNode = nullptr;
  QAction* ActionSetBlueNode = nullptr;
  QAction* ActionTranslateRedToBlue = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  // The node states the list lost when it was rebuilt.
  void MarkNodes();
  int p_Selected = 0, p_Red = 0, p_Blue = 0;
  // Where every flat, then every section piece, stood at opening.
  QList<QPointF> p_Opening;
};
