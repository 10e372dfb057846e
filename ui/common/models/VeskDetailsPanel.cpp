/*
 * Lays out a read-only name, two texts and a picture, fits a path into a status label, and stores
 * and restores a window's place. A viewer calls Show and ShowPathInStatusBar together on refresh,
 * and the latter again on resize, because the elided text depends on the width.
 * DetailsViewerPosition picks the settings record that the store and restore functions work on;
 * when it answers null, both do nothing.
 */
#include "VeskDetailsPanel.h"

#include <QFontMetrics>
#include <QGridLayout>

#include "VeskEditControls.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskWindowState.h"

TVeskDetailsPanel::TVeskDetailsPanel(const QString& nameLabel, const QString& descriptionLabel,
                                     const QString& notesLabel, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(nameLabel, this), 0, 0);
  ebMarkName = new QLineEdit(this);
  ebMarkName->setObjectName(QStringLiteral("ebMarkName"));
  ebMarkName->setReadOnly(true);
  layout->addWidget(ebMarkName, 1, 0);
  layout->addWidget(new QLabel(descriptionLabel, this), 2, 0);
  rebDescription = new QTextEdit(this);
  rebDescription->setReadOnly(true);
  layout->addWidget(rebDescription, 3, 0);
  layout->addWidget(new QLabel(notesLabel, this), 4, 0);
  rebNotes = new QTextEdit(this);
  rebNotes->setReadOnly(true);
  layout->addWidget(rebNotes, 5, 0);
  pbMemberBitmap = new TVeskMemberPictureSurface(this);
  pbMemberBitmap->setObjectName(QStringLiteral("pbMemberBitmap"));
  pbMemberBitmap->setMinimumSize(160, 160);
  // Spans all six rows of the second column, beside the three captions and their fields.
  layout->addWidget(pbMemberBitmap, 0, 1, 6, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
}

// A null name means there is nothing to show and blanks every field, whatever the other arguments
// hold. A pointer to an empty string still shows the description, notes and picture.
void TVeskDetailsPanel::Show(const QString* name, const QString& description, const QString& note,
                             const QString& picture) {
  ebMarkName->setText(name ? *name : QString());
  SetRichEditEncodedText(name ? description : QString(), rebDescription);
  SetRichEditEncodedText(name ? note : QString(), rebNotes);
  // A picture that is gone leaves the surface cleared; the path still shows.
  pbMemberBitmap->picture = name ? ReadMemberPicture(picture, QString()) : QImage();
  // The image is assigned straight to the surface's field, so the repaint is asked for here.
  pbMemberBitmap->update();
}

QString FittedPath(const QString& path, const QFontMetrics& metrics, int width) {
  // A width of 550 leaves 545 pixels for the text; a width of 3 gives 0 instead of -2.
  const int room = std::max(0, width - 5);
  if (metrics.horizontalAdvance(path) <= room) return path;
  return metrics.elidedText(path, Qt::ElideMiddle, room);
}

void ShowPathInStatusBar(QLabel* panel, const QString& path) {
  if (!panel) return;
  // Measures the whole bar rather than the label, whose own width counts only when it has no
  // parent. The tooltip carries the full path even when the text is elided.
  const QWidget* bar = panel->parentWidget();
  const int width = bar ? bar->width() : panel->width();
  panel->setText(FittedPath(path, panel->fontMetrics(), width));
  panel->setToolTip(path);
}

QStatusBar* AddPathStatusBar(QWidget* owner, QBoxLayout* layout, QLabel*& panel) {
  auto* bar = new QStatusBar(owner);
  bar->setSizeGripEnabled(false);
  // The bar is the label's parent, which is where ShowPathInStatusBar takes the width from.
  panel = new QLabel(bar);
  bar->addWidget(panel, 1);
  layout->addWidget(bar);
  return bar;
}

void SetDetailsViewerSizeLimits(QWidget* viewer) {
  viewer->setMinimumSize(550, 340);
  viewer->setMaximumSize(825, 510);
  viewer->resize(550, 340);
}

VeskLastScreenPositionClass* DetailsViewerPosition(VeskSystemDataClass* settings, VeskDetailsKind kind, bool source) {
  if (!settings) return nullptr;
  bool known = false;
  for (const char* module : {"VESKcomp", "VIVIdavi", "VESKload", "ZUDOvevezo", "DODEdizu", "ZOZIruvurur"})
    known = known || VeskSameText(settings->applicationName(), QString::fromLatin1(module));
  // The module is asked for only when the application is in the list above; any other application
  // gets null and its viewer's place is not kept.
  VeskSystemCommonDataClass* module = known ? FloatingMarkListModule(settings) : nullptr;
  if (!module) return nullptr;
  if (kind == VeskDetailsKind::Mark) return source ? module->viewMemDetPositionS() : module->viewMemDetPositionD();
  return source ? module->viewModDetPositionS() : module->viewModDetPositionD();
}

void RestoreDetailsViewerPosition(QWidget* viewer, const VeskLastScreenPositionClass* p) {
  // A width or height of zero or less is taken as no stored place, and the viewer stays where and
  // as large as it is.
  if (!viewer || !p || p->formWidth() <= 0 || p->formHeight() <= 0) return;
  viewer->move(p->formLeft(), p->formTop());
  // Qt holds the size within the widget's limits: with those of SetDetailsViewerSizeLimits, a
  // stored 400 x 300 opens at 550 x 340.
  viewer->resize(p->formWidth(), p->formHeight());
}

void StoreDetailsViewerPosition(const QWidget* viewer, VeskLastScreenPositionClass* p) {
  if (!viewer || !p) return;
  // x and y include the window frame and width and height leave it out, just as move and resize
  // expect, so a stored place does not drift when restored.
  p->setFormLeft(viewer->x());
  p->setFormTop(viewer->y());
  p->setFormWidth(viewer->width());
  p->setFormHeight(viewer->height());
}
