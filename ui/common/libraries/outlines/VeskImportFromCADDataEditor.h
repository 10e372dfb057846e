#pragma once
// "Import From CAD Data Editor": the imported shape of an outline, where the
// user picks a node, moves the shape so that node lands on a point, turns
// it about the node and sets the shape's link point. Closing without OK
// puts the shape, its link point and its place back as they were.
#include <QLineEdit>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskImportDataSnapshot.h"

class QAction;
class TVeskFocusLabels;
class TVeskOutlineView;
class VeskImportFromCADDataClass;

class TFormVeskImportFromCADDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportFromCADDataEditor(QWidget* parent = nullptr);

  VeskImportFromCADDataClass* importData = nullptr;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  // A click on the imported node (1-based); 0 clears the current node.
  void SelectNode(int node);
  void ActionTranslateExecute();
  void ActionRotateExecute();
  void ActionSetAsLinkPointExecute();
  void LinkPointExit(QLineEdit* box);
  bool nodeActionsEnabled() const;

  QLineEdit* ebCurrentX = nullptr;
  QLineEdit* ebCurrentY = nullptr;
  QLineEdit* ebNewX = nullptr;
  QLineEdit* ebNewY = nullptr;
  QLineEdit* ebAngle = nullptr;
  QLineEdit* ebLinkPointX = nullptr;
  QLineEdit* ebLinkPointY = nullptr;
  QPushButton* btnTranslate = nullptr;
  QPushButton* btnRotate = nullptr;
  QPushButton* btnSetAsLinkPoint = nullptr;
  TVeskOutlineView* pbMain = nullptr;
  QAction* ActionSelectAllSpans = nullptr;
  QAction* ActionSetAsLinkPoint = nullptr;

 private:
  void ShowCurrentNode();
  void Fit();
  void PaintView();
  bool ReadWhole(QLineEdit* box, const QString& quantity, double low, double high, std::int32_t& value);
  VeskImportDataSnapshot p_Snapshot;
  TVeskFocusLabels* p_FocusLabels = nullptr;
};
