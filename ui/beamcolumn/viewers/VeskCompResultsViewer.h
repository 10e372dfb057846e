#pragma once
// "View results": the detailed calculation page of one calculated
// beam/column mark on screen, drawn by the routine that prints it, on a page
// of A4 proportions as wide as the window. The user chooses the axis, the
// load combination and the check point shown, and prints the pages of all
// combinations or of the current one.
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <array>
#include <memory>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskBaseEmptyEditor.h"

class IVeskScaleSettings;
class TFrameScaleSettings;
class VeskCompCheckPointClass;
class VeskCompMemberClass;

class TFormVeskCompResultsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  static constexpr int kCombinationButtons = 15;

  explicit TFormVeskCompResultsViewer(QWidget* parent = nullptr);
  ~TFormVeskCompResultsViewer() override;
  void setVisible(bool visible) override;

  VeskCompMemberClass* veskCompMember() const { return p_Member; }
  void setVeskCompMember(VeskCompMemberClass* member) { p_Member = member; }
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;

  LoadAxisTypeSet shownAxis() const { return p_Axis; }
  int criticalCombination() const { return p_Critical; }
  int currentCombination() const { return p_Current; }
  const VeskCompCheckPointClass* chosenPoint() const { return p_Point; }

  void AxisClick(LoadAxisTypeSet axis);
  // The button of that place (1 to 15) makes its combination current.
  void CombinationClick(int button);
  // An item of "View calc at"; -1 for none.
  void CheckPointChosen(int index);
  void ViewCriticalCalculations();
  void DrawPage();
  // The pages of all applied combinations or of the current one; false when
  // nothing printed.
  bool PrintCombinations(bool all, bool toPrinter);

  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QGroupBox* gbAxisSelect = nullptr;
  QRadioButton *rbXAxis = nullptr, *rbYAxis = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  QPushButton* btnDynamicLoads = nullptr;
  QPushButton* btnViewCritical = nullptr;
  QComboBox* cbCheckPoints = nullptr;
  std::array<QPushButton*, kCombinationButtons> combinationButtons{};
  QScrollArea* sbMain = nullptr;
  QLabel* pbResults = nullptr;
  QMenu* ppmPrint = nullptr;
  QAction *MenuItemAllToPrinter = nullptr, *MenuItemAllToPDF = nullptr, *MenuItemCurrentToPrinter = nullptr,
          *MenuItemCurrentToPDF = nullptr, *MenuItemPrintOptions = nullptr;
  QImage ScreenBitMap;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillCombinationButtons();
  void FillCheckPoints();
  void UpdateEnabling();
  void Recalculate();
  void ChoosePointAt(double distance);
  // The other axis's check point at the chosen one's distance; none.
  const VeskCompCheckPointClass* OtherAxisPoint() const;

  VeskCompMemberClass* p_Member = nullptr;
  LoadAxisTypeSet p_Axis = lat_XAxis;
  int p_Critical = 1;
  int p_Current = 1;
  const VeskCompCheckPointClass* p_Point = nullptr;
  std::array<int, kCombinationButtons> p_ButtonCombination{};
  std::unique_ptr<IVeskScaleSettings> p_ScaleSettings;
  QTimer* p_ResizeTimer = nullptr;
  bool p_Shown = false;
};
