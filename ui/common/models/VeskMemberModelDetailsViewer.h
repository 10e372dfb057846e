#pragma once
// "Member model details": a small floating window on top of the others
// showing one default member model's name, description, notes and picture,
// with the picture's path in a status bar.
#include <QPointer>

#include <functional>

#include "VeskBaseEmptyEditor.h"

class QLabel;
class QStatusBar;
class TVeskDetailsPanel;
class VeskMemberModelClass;

class TFormVeskMemberModelDetailsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberModelDetailsViewer(QWidget* parent = nullptr);

  VeskMemberModelClass* veskMemberModel() const { return p_Model; }
  void setVeskMemberModel(VeskMemberModelClass* model) { p_Model = model; }
  // A viewer of a source model (else of a destination model): only a
  // source viewer keeps its place.
  bool sourceData = false;
  std::function<void()> onFormClose;

  void RefreshData();
  void SaveFormProperties();

  TVeskDetailsPanel* panel = nullptr;
  QStatusBar* sbFileName = nullptr;
  QLabel* sbFileNamePanel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskMemberModelClass* p_Model = nullptr;
};

// The one open member model details viewer of the process.
QPointer<TFormVeskMemberModelDetailsViewer>& VeskMemberModelDetailsViewer();
