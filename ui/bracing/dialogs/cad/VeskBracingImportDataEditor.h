#pragma once
// "Import Data Editor": the lines of the plan's import buffer placed before
// they become plan items: a picked point moved onto typed coordinates (the
// whole buffer with it) or the buffer turned about it, the kind of item
// to make (construction lines, draft spans or walls) and the walls'
// definition. Cancel puts the buffer and the settings' wall definition
// back as they were; OK leaves the creation of the items to the opener.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "VeskBaseEditor.h"
#include "VeskStream.h"

class QAction;
class TVeskPaintBoxView;
class VeskBracingImportDataClass;
class VeskBracingModelClass;
class VeskBracingWallDefinitionClass;

class TFormVeskBracingImportDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingImportDataEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingImportDataEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }

  // The plan's clicks: a point made current, a span selected (added with
  // Shift), nothing: all unselected.
  void NodeClicked(int number);
  void SpanClicked(int number, bool shift);
  void NothingClicked();

  QLineEdit* ebCurrentX = nullptr;
  QLineEdit* ebCurrentY = nullptr;
  QLineEdit* ebNewX = nullptr;
  QLineEdit* ebNewY = nullptr;
  QPushButton* btnTranslate = nullptr;
  QLineEdit* ebAngle = nullptr;
  QPushButton* btnRotate = nullptr;
  QRadioButton* rbConstructionSpan = nullptr;
  QRadioButton* rbDraftSpan = nullptr;
  QRadioButton* rbWall = nullptr;
  QLabel* lbWallDefinitions = nullptr;
  QComboBox* cbWallDefinitions = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  QAction* ActionSelectAllSpans = nullptr;
  // Enabled with a selected span: the selected spans' wall definition.
  QAction* ActionSelectWallDefinition = nullptr;

  void InitialiseControls() override;
  void done(int result) override;
  // A buffer a plan cannot hold is told, naming its line, and the dialog
  // stays; one moved into the plan's range is told so, then taken.
  void ActionOKExecute() override;

 protected:
  // The picture is fitted again whenever it takes another size: before the
  // dialog shows it has none of its own.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskBracingModelClass* model() const;
  VeskBracingImportDataClass* buffer() const;
  void ShowPoint();
  void Translate();
  void Rotate();
  void KindChosen(int kind);
  void Refit();
  void SelectWallDefinition();
  void UpdateActions();

  VeskBracingModelClass* p_Model = nullptr;
  // As it opened: the buffer, its spans' wall definitions and the
  // settings' wall definition.
  VeskMemoryStream p_Taken;
  std::vector<VeskBracingWallDefinitionClass*> p_TakenDefinitions;
  VeskBracingWallDefinitionClass* p_TakenDefinition = nullptr;
  QString p_TakenDefinitionName;
  bool p_Snapshot = false;
};
