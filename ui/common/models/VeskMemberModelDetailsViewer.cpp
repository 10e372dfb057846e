/*
 * Shows one member model in a single panel with its picture path below. RefreshData copies the
 * current model into the panel and the status bar, or clears both when there is none. The window's
 * place is restored on show and stored on close, but only for a source list.
 */
#include "VeskMemberModelDetailsViewer.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "VeskDetailsPanel.h"
#include "VeskMemberModel.h"

TFormVeskMemberModelDetailsViewer::TFormVeskMemberModelDetailsViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberModelDetailsViewer"));
  setWindowTitle(QStringLiteral("Member model details"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  panel = new TVeskDetailsPanel(QStringLiteral("Member model name"), QStringLiteral("Member model description"),
                                QStringLiteral("Member model notes"), this);
  layout->addWidget(panel, 1);
  sbFileName = AddPathStatusBar(this, layout, sbFileNamePanel);
  SetDetailsViewerSizeLimits(this);
}

void TFormVeskMemberModelDetailsViewer::RefreshData() {
  const VeskMemberModelClass* m = p_Model;
  const QString name = m ? m->name() : QString();
  // The null pointer, not an empty name, tells the panel that there is no model.
  panel->Show(m ? &name : nullptr, m ? m->description() : QString(), m ? m->note() : QString(),
              m ? m->memberBitmap() : QString());
  ShowPathInStatusBar(sbFileNamePanel, m ? m->memberBitmap() : QString());
}

void TFormVeskMemberModelDetailsViewer::SaveFormProperties() {
  // With sourceData false nothing is written; showEvent makes the same test, so such a viewer
  // neither keeps nor restores a place.
  if (sourceData)
    StoreDetailsViewerPosition(this, DetailsViewerPosition(veskSystemData(), VeskDetailsKind::Model, true));
}

void TFormVeskMemberModelDetailsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  if (sourceData)
    RestoreDetailsViewerPosition(this, DetailsViewerPosition(veskSystemData(), VeskDetailsKind::Model, true));
}

void TFormVeskMemberModelDetailsViewer::closeEvent(QCloseEvent* event) {
  TFormVeskBaseEmptyEditor::closeEvent(event);
  // Stored while the window still has its final geometry and before the opener is told, as the
  // callback may drop the viewer.
  SaveFormProperties();
  if (onFormClose) onFormClose();
}

void TFormVeskMemberModelDetailsViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  // Elides the path again for the new width. The model is read through a plain pointer here, so it
  // must outlive its stay in the viewer.
  if (p_Model) ShowPathInStatusBar(sbFileNamePanel, p_Model->memberBitmap());
}

QPointer<TFormVeskMemberModelDetailsViewer>& VeskMemberModelDetailsViewer() {
  // A QPointer turns null by itself when the viewer is destroyed, so openers can test it before
  // use.
  static QPointer<TFormVeskMemberModelDetailsViewer> viewer;
  return viewer;
}
