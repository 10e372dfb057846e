#pragma once
// "Mark details": a small read-only window on top of the others showing
// the main input of the mark being browsed in a list of marks or models.
// The "General" tab shows what every mark has; a module's viewer adds its
// own tabs, shown only while there is a mark. The viewer of the running
// module is chosen by application name from one table; a module without a
// row gets the generic viewer.
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"

class QLabel;
class QStatusBar;
class TVeskDetailsPanel;
class VeskMemberClass;

class TFormVeskMemberDetailsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberDetailsViewer(QWidget* parent = nullptr);

  VeskMemberClass* veskMember() const { return p_Member; }
  virtual void setVeskMember(VeskMemberClass* member) { p_Member = member; }
  // A viewer of a source list (else of a destination list): only where its
  // place is kept.
  bool sourceData = false;
  // Called when the window closes, so that the opener can forget it.
  std::function<void()> onFormClose;

  virtual void RefreshData();
  void SaveFormProperties();

  QTabWidget* PageControl = nullptr;
  QWidget* tsGeneral = nullptr;
  TVeskDetailsPanel* panel = nullptr;
  QStatusBar* sbFileName = nullptr;
  QLabel* sbFileNamePanel = nullptr;
  // The module's tabs, hidden while there is no mark.
  QList<QWidget*> moduleTabs() const { return p_ModuleTabs; }
  bool isTabShown(QWidget* tab) const;

 protected:
  QWidget* AddModuleTab(const QString& caption);
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskMemberClass* p_Member = nullptr;
  QList<QWidget*> p_ModuleTabs;
};

// The viewers of the modules by application name (ignoring case).
using VeskMemberDetailsViewerFactory = std::function<TFormVeskMemberDetailsViewer*(QWidget* parent)>;
void RegisterMemberDetailsViewer(const QString& applicationName, VeskMemberDetailsViewerFactory factory);
TFormVeskMemberDetailsViewer* CreateMemberDetailsViewer(const QString& applicationName, QWidget* parent);
// The one open mark details viewer of the process, shared by its openers;
// it clears itself when the viewer goes.
QPointer<TFormVeskMemberDetailsViewer>& VeskMemberDetailsViewer();
