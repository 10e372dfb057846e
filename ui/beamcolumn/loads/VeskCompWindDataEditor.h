#pragma once
// The wind parameters of the current beam/column mark: a speed the user
// gives or a wind class from the list of the job's country, and the four
// pairs of pressure coefficients. Every control writes straight into the
// wind data; the dialog base keeps the snapshot Cancel puts back and the
// one mark command OK leaves on the window's stack.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "VeskCellGrid.h"
#include "VeskCompSectionDataEditor.h"

class TFrameVeskCompInputEditor;
class VeskCompWindDataClass;

// A finite number above 0 ("The value entered must be greater than 0."),
// the rule of the wind speed and of the floor vibration coefficients.
TVeskNumberRule CompGreaterThanZeroRule();

class TFormVeskCompWindDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompWindDataEditor(QWidget* parent = nullptr);

  enum class Page { User, SelAU, SelNZ };
  // The page a definition shows: the user's speed, else the list of the
  // job's country.
  static Page PageFor(bool userDefined, bool newZealand);
  static QStringList RegionABItems();
  static QStringList RegionCDItems();
  static QStringList NZItems();
  // A coefficient cell's text: a finite number, else false.
  static bool ReadCoefficient(const QString& text, double& value);

  VeskCompWindDataClass* windData = nullptr;
  void InitialiseControls() override;
  Page page() const;

  QRadioButton *rbUserDefined = nullptr, *rbFromList = nullptr;
  QStackedWidget* pcPages = nullptr;
  QLineEdit* edWindSpeed = nullptr;
  QCheckBox* chbCyclonic = nullptr;
  QList<QRadioButton*> rbSpeedType, rbRegionAB, rbRegionCD, rbNZ;
  QRadioButton *rbAB = nullptr, *rbCD = nullptr;
  QGroupBox *gbRegionAB = nullptr, *gbRegionCD = nullptr;
  TVeskCellGrid* CoefficientGrid = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  bool NewZealand() const;
  void ShowPages();
  void FillGrid();
  QList<QRadioButton*> RadioGroup(QGroupBox* box, const QStringList& captions, std::function<void(int)> pick);
  bool p_Filling = false;
};

// The wind dialog on the current mark over the screen; true after OK. The
// mark is recalculated after it closes, whatever the result.
bool RunCompWindDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
// The same over any window, the mark made current; nothing is calculated
// (a form over another window calculates at its own OK).
struct VeskCompDialogHost;
bool RunCompWindDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
