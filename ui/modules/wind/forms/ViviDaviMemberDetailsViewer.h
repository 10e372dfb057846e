#pragma once
// "Vesk wind Mark details": the mark details viewer of the wind module.
// "Geometry" shows the building type and the entries of its page, "Loads"
// the region, the return periods and the openings. It shows and never
// edits; the values read as the wind input editor shows them.
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "VeskMemberDetailsViewer.h"

class ViviDaviMemberClass;

class TFormViviDaviMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormViviDaviMemberDetailsViewer(QWidget* parent = nullptr);

  void RefreshData() override;

  // The value shown for an editor's entry or choice list ("ebLength",
  // "cbRoofTypeB"); none for a control the viewer has not.
  QLineEdit* Value(const QString& control) const { return p_Values.value(control); }

  QWidget* tsGeometry = nullptr;
  QWidget* tsLoads = nullptr;
  QLineEdit* ebBuildingType = nullptr;
  // One page a building type, in the order of the types.
  QStackedWidget* pcBuildingType = nullptr;
  QTabWidget* pcEnclosed = nullptr;
  QTabWidget* pcFreeRoof = nullptr;
  QCheckBox* chbElevated = nullptr;
  QCheckBox* chbBlockedUnder = nullptr;
  QLabel* lblFromWall = nullptr;
  QLineEdit* ebFreeRoofArea = nullptr;
  QLineEdit* ebARIStrength = nullptr;
  QLineEdit* ebARIServiceability = nullptr;
  QLabel* lblDominantOpenings = nullptr;
  QLineEdit* ebDominantOpenings = nullptr;
  QLabel* lblPermeable = nullptr;
  QWidget* PanelOpening = nullptr;

 private:
  QLineEdit* AddValue(class QFormLayout* form, QWidget* page, const QString& control, const QString& caption);

  QHash<QString, QLineEdit*> p_Values;
};

// The viewer of the wind module in the mark details table ("VIVIdavi").
void RegisterWindMemberDetailsViewer();
