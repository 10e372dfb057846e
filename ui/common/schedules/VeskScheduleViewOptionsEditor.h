#pragma once
// "View options editor": the floating window beside the schedule viewer.
// Each tick changes the shown schedule at once; the viewer redraws on
// onDataChanged. Module windows add their own boxes.
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class VeskScheduleViewDataClass;
class VeskSystemDataClass;

class TFormVeskScheduleViewOptionsEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleViewOptionsEditor(QWidget* parent = nullptr);

  VeskSystemDataClass* veskSystemData = nullptr;
  VeskScheduleViewDataClass* scheduleViewData = nullptr;
  std::function<void()> onDataChanged;
  std::function<void()> onBorderChanged;
  std::function<void()> onCloseForm;

  // Loads the boxes without raising a notification; a box without view
  // data shows unticked.
  virtual void SetData();
  virtual void chbClick(QCheckBox* box);

  QCheckBox* chbPrintBorder = nullptr;
  QCheckBox* chbShowCrossSections = nullptr;
  QCheckBox* chbShowRevisions = nullptr;
  QCheckBox* chbShowScheduleNote = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A box placed with the others, its clicks going to chbClick.
  QCheckBox* AddBox(const QString& caption);
  static void SetSilently(QCheckBox* box, bool state);

 private:
  QVBoxLayout* p_Boxes = nullptr;
};
