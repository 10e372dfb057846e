#pragma once
// "Curved beam data editor": the curved or tapered geometry of a one-span
// glulam beam. The kind of beam decides which boxes are open; the height
// not chosen follows from the chosen one, the pitch and the first span.
#include <QComboBox>
#include <QRadioButton>

#include "CurvedBeamData.h"
#include "VeskCompSectionDataEditor.h"

class CurvedBeamDataClass;

// Which groups of the dialog are open for a kind of beam.
struct VeskCurvedBeamGroups {
  bool radius = false;
  bool pitch = false;
  bool apexHeight = false;
  bool segments = false;
  bool heightChoice = false;  // the two "Apply" buttons
  bool curveLength = false;
  bool startHeight = false;
  bool endHeight = false;
  static VeskCurvedBeamGroups Of(CurvedBeamTypeSet type, bool useStartHeight);
};

class TFormVeskCompCurvedBeamDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompCurvedBeamDataEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  // The data edited: the curved beam data of the timber data found; none
  // without timber data.
  CurvedBeamDataClass* curvedBeamData() const { return p_Data; }

  void cbCurvedBeamTypeChange();
  void rbClick();
  void ActionOKExecute() override;

  QComboBox* cbCurvedBeamType = nullptr;
  QLineEdit* ebRadius = nullptr;
  QLineEdit* ebPitch = nullptr;
  QLineEdit* ebDepthAtApex = nullptr;
  QLineEdit* ebNumberOfSegments = nullptr;
  QLineEdit* ebStartHeight = nullptr;
  QLineEdit* ebEndHeight = nullptr;
  QLineEdit* ebCurveLength = nullptr;
  QRadioButton* rbUseStartHeight = nullptr;
  QRadioButton* rbUseEndHeight = nullptr;

 private:
  void ApplyEnabling();
  void RefreshHeights();
  CurvedBeamDataClass* p_Data = nullptr;
  QList<QList<QWidget*>> p_Groups;  // label, edit and unit of each row, in VeskCurvedBeamGroups order
  QLabel* p_Apply = nullptr;
};

struct VeskCompDialogHost;
bool RunCompCurvedBeamDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
