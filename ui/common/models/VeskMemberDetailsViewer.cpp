/*
 * Shows one mark in a tabbed window and picks which kind of window an application gets. The opener
 * sets the mark and sourceData, then calls RefreshData, which fills the general panel and the path
 * and shows or hides the module tabs. The window's place is read on show and written on close,
 * both under the key that sourceData selects. Factories are looked up by lower-case application
 * name, with the plain viewer as the fallback.
 */
#include "VeskMemberDetailsViewer.h"

#include <QCloseEvent>
#include <QHash>
#include <QStatusBar>
#include <QVBoxLayout>

#include "VeskDetailsPanel.h"
#include "VeskMember.h"

namespace {
// The table is built on first use, so a registration run during static initialisation finds it
// ready.
QHash<QString, VeskMemberDetailsViewerFactory>& Viewers() {
  static QHash<QString, VeskMemberDetailsViewerFactory> viewers;
  return viewers;
}
}  // namespace

TFormVeskMemberDetailsViewer::TFormVeskMemberDetailsViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Mark details"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  layout->addWidget(PageControl, 1);
  panel = new TVeskDetailsPanel(QStringLiteral("Member name"), QStringLiteral("Member description"),
                                QStringLiteral("Member notes"), PageControl);
  tsGeneral = panel;
  PageControl->addTab(panel, QStringLiteral("General"));
  sbFileName = AddPathStatusBar(this, layout, sbFileNamePanel);
  SetDetailsViewerSizeLimits(this);
}

QWidget* TFormVeskMemberDetailsViewer::AddModuleTab(const QString& caption) {
  auto* tab = new QWidget(PageControl);
  PageControl->addTab(tab, caption);
  // RefreshData hides and shows only the tabs in this list; a page added straight to PageControl
  // would stay visible without a mark.
  p_ModuleTabs << tab;
  return tab;
}

bool TFormVeskMemberDetailsViewer::isTabShown(QWidget* tab) const {
  const int i = PageControl->indexOf(tab);
  // A widget that is not a page has index -1 and counts as not shown.
  return i >= 0 && PageControl->isTabVisible(i);
}

void TFormVeskMemberDetailsViewer::RefreshData() {
  const VeskMemberClass* m = p_Member;
  const QString name = m ? m->markName() : QString();
  // Moves to the general tab before the module tabs are hidden, so the page in view is not one
  // about to vanish.
  if (!m) PageControl->setCurrentWidget(tsGeneral);
  panel->Show(m ? &name : nullptr, m ? m->description() : QString(), m ? m->note() : QString(),
              m ? m->memberBitmap() : QString());
  ShowPathInStatusBar(sbFileNamePanel, m ? m->memberBitmap() : QString());
  for (QWidget* tab : p_ModuleTabs) PageControl->setTabVisible(PageControl->indexOf(tab), m != nullptr);
}

void TFormVeskMemberDetailsViewer::SaveFormProperties() {
  StoreDetailsViewerPosition(this, DetailsViewerPosition(veskSystemData(), VeskDetailsKind::Mark, sourceData));
}

void TFormVeskMemberDetailsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // sourceData must be set before the window is shown, or the place of the other list is restored.
  RestoreDetailsViewerPosition(this, DetailsViewerPosition(veskSystemData(), VeskDetailsKind::Mark, sourceData));
  PageControl->setCurrentWidget(tsGeneral);
}

void TFormVeskMemberDetailsViewer::closeEvent(QCloseEvent* event) {
  TFormVeskBaseEmptyEditor::closeEvent(event);
  // The place is stored before the callback, in which the opener may let go of the viewer.
  SaveFormProperties();
  if (onFormClose) onFormClose();
}

void TFormVeskMemberDetailsViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  // The mark is held by plain pointer and read at every resize, so the opener must clear or
  // replace it before the mark is destroyed.
  if (p_Member) ShowPathInStatusBar(sbFileNamePanel, p_Member->memberBitmap());
}

void RegisterMemberDetailsViewer(const QString& applicationName, VeskMemberDetailsViewerFactory factory) {
  // Registering a name again, in any case of letters, replaces the earlier factory.
  Viewers().insert(applicationName.toLower(), std::move(factory));
}

TFormVeskMemberDetailsViewer* CreateMemberDetailsViewer(const QString& applicationName, QWidget* parent) {
  const auto it = Viewers().constFind(applicationName.toLower());
  // An empty factory falls through to the plain viewer, since calling an empty std::function
  // throws.
  if (it != Viewers().constEnd() && *it) return (*it)(parent);
  return new TFormVeskMemberDetailsViewer(parent);
}

// Returned by reference so that an opener can assign the viewer it created.
QPointer<TFormVeskMemberDetailsViewer>& VeskMemberDetailsViewer() {
  static QPointer<TFormVeskMemberDetailsViewer> viewer;
  return viewer;
}
