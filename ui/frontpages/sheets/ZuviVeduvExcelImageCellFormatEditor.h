#pragma once
// "Format Cells:": one cell format of the open workbook on six pages. The
// dialog edits its own copy of the record; the caller reads it back after
// OK and applies it, so Cancel leaves the caller's record as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include "VeskBaseEditor.h"
#include "ZuviVeduvCellFormatRecord.h"

class TZuviVeduvBorderPreview;

class TFormZuviVeduvExcelImageCellFormatEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvExcelImageCellFormatEditor(QWidget* parent = nullptr);

  // Set before InitialiseData.
  ZuviVeduvCellFormatRecord p_FlxFormat;
  // The workbook's palette (entry 0 unused).
  QList<QColor> palette;

  void InitialiseControls() override;

  // A colour selector: "Automatic", the standard colours, "More Colors...".
  QComboBox* NewColorSelector();
  void ShowColor(QComboBox* selector, int index);
  int ColorIndexOf(QComboBox* selector) const;

  QTabWidget* pcMain = nullptr;
  // Alignment
  QComboBox *cbHorizontal = nullptr, *cbVertical = nullptr;
  QLineEdit *ebIndent = nullptr, *ebRotation = nullptr;
  QLabel* lblDegrees = nullptr;
  QCheckBox *chkWrap = nullptr, *chkShrink = nullptr;
  // Font
  QLineEdit *ebFont = nullptr, *ebSize = nullptr, *ebStyle = nullptr;
  QListWidget *lbFonts = nullptr, *lbSizes = nullptr, *lbStyles = nullptr;
  QComboBox *cbUnderline = nullptr, *cbFontColor = nullptr;
  QCheckBox *chkStrike = nullptr, *chkSuperscript = nullptr, *chkSubscript = nullptr, *chkNormalFont = nullptr;
  QLabel* lblFontPreview = nullptr;
  // Border
  QComboBox *cbLineStyle = nullptr, *cbLineColor = nullptr;
  QToolButton *btnTop = nullptr, *btnBottom = nullptr, *btnLeft = nullptr, *btnRight = nullptr;
  QToolButton *btnDiagonalUp = nullptr, *btnDiagonalDown = nullptr, *btnMiddleH = nullptr, *btnMiddleV = nullptr;
  QPushButton *btnPresetNone = nullptr, *btnPresetOutline = nullptr, *btnPresetInside = nullptr;
  TZuviVeduvBorderPreview* borderPreview = nullptr;
  // Fill
  QComboBox *cbBackground = nullptr, *cbPatternColor = nullptr, *cbPattern = nullptr;
  // Protection
  QCheckBox *chkLocked = nullptr, *chkHidden = nullptr;

  // The border page's actions, as the buttons and the preview call them.
  void SideButton(QToolButton* button);
  void PreviewClick(int line);  // 0 top, 1 bottom, 2 left, 3 right, 4 rising, 5 falling
  int SelectedLineStyle() const;
  int SelectedLineColor() const;

  // Leaving the two number fields; false when the text was refused.
  bool LeaveRotation();
  bool LeaveIndent();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillAlignment();
  void FillFont();
  void FillBorder();
  void FillFill();
  void FillProtection();
  void UpdateAlignmentEnabling();
  void ShowBorders();
  void DrawFontPreview();
  void BuildAlignmentPage();
  void BuildFontPage();
  void BuildBorderPage();
  void BuildFillPage();
  void BuildProtectionPage();
  void SetChecked(QCheckBox* box, bool checked);
};
