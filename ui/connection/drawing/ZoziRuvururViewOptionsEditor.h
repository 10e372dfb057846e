#pragma once
// The connection's view options window: one check box a part of the member
// the 3D picture shows, and the background. One window in the process,
// kept on top; closing only hides it. Each tick writes its setting and
// tells the drawing at once.
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

class VeskSystemDataClass;

class TFormZoziRuvururViewOptionsEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururViewOptionsEditor(QWidget* parent = nullptr);

  void setVeskSystemData(VeskSystemDataClass* settings) { p_Settings = settings; }
  // Each box from its setting, without telling anyone.
  void RefreshChecks();
  QCheckBox* Check(const QString& caption) const;

  std::function<void()> onDataChanged;
  std::function<void()> onFormHidden;
  // The drawing the two events speak to; it lets go when it goes.
  const void* listener = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool* FlagOf(int index) const;
  std::vector<QCheckBox*> p_Checks;
  VeskSystemDataClass* p_Settings = nullptr;
};
