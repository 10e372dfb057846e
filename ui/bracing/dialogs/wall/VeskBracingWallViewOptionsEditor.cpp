/*
 * Shows a floating window with one check box for each display flag of a wall's drawing plane and
 * writes each click straight to the settings, with no OK or cancel step. One table pairs captions
 * with getters and setters, and both building and refreshing loop over what it gives. The settings
 * are reached through the plane at each use, so a missing plane simply leaves the boxes unchecked
 * and disabled.
 */
#include "VeskBracingWallViewOptionsEditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"

namespace {

using WallView = VeskDrawingPlaneSystemDataClass;

// A new flag needs only a new row in the table. The caption is also the key that Box searches by,
// so it must be unique.
struct WallViewRow {
  const char* caption;
  bool (WallView::*read)() const;
  void (WallView::*write)(bool);
};

// The boxes in the order the window shows them.
const WallViewRow kWallViewRows[] = {
    {"Show point number", &WallView::showNodeNumber, &WallView::setShowNodeNumber},
    {"Show point", &WallView::showNode, &WallView::setShowNode},
    {"Show wall points only", &WallView::showWallNodesOnly, &WallView::setShowWallNodesOnly},
    {"Show wall number", &WallView::showWallNumber, &WallView::setShowWallNumber},
    {"Show bracing number", &WallView::showBracingNumber, &WallView::setShowBracingNumber},
    {"Show opening number", &WallView::showOpeningNumber, &WallView::setShowOpeningNumber},
    {"Show fastener label", &WallView::showFastenerLabel, &WallView::setShowFastenerLabel},
    {"Show span", &WallView::showDraftSpan, &WallView::setShowDraftSpan},
    {"Show span label", &WallView::showDraftSpanLabel, &WallView::setShowDraftSpanLabel},
    {"Show span outline", &WallView::showDraftSpanOutline, &WallView::setShowDraftSpanOutline},
};

}  // namespace

TFormVeskBracingWallViewOptionsEditor::TFormVeskBracingWallViewOptionsEditor(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormVeskBracingWallViewOptionsEditor"));
  setWindowTitle(QStringLiteral("View options editor"));
  auto* v = new QVBoxLayout(this);
  for (const WallViewRow& r : kWallViewRows) {
    auto* box = new QCheckBox(QLatin1String(r.caption), this);
    v->addWidget(box);
    p_Flags.push_back(Flag{box, r.read, r.write});
  }
  v->addStretch(1);
  // Clicked is sent for a user's click but not for setChecked, so a refresh cannot write values
  // back. The flag is captured by copy and does not depend on the loop.
  for (const Flag& f : p_Flags)
    connect(f.box, &QCheckBox::clicked, this, [this, f](bool on) {
      WallView* data = view();
      if (!data) return;
      (data->*f.write)(on);
      if (onDataChanged) onDataChanged();
    });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ButtonClose = new QPushButton(QStringLiteral("&Close"), this);
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  ButtonClose->setDefault(true);
  buttons->addWidget(ButtonClose);
  v->addLayout(buttons);
  // Hiding keeps the window for another use; showEvent reads the flags again when it returns.
  connect(ButtonClose, &QPushButton::clicked, this, &QWidget::hide);
}

VeskDrawingPlaneSystemDataClass* TFormVeskBracingWallViewOptionsEditor::view() const {
  return p_Plane ? p_Plane->planeSystemData() : nullptr;
}

void TFormVeskBracingWallViewOptionsEditor::showEvent(QShowEvent* event) {
  // Done before the base class call so that the boxes are already right when the window appears.
  RefreshData();
  QWidget::showEvent(event);
}

void TFormVeskBracingWallViewOptionsEditor::RefreshData() {
  const WallView* data = view();
  for (const Flag& f : p_Flags) {
    const QSignalBlocker silent(f.box);
    // The null test comes first, so the getter is not called without settings.
    f.box->setChecked(data && (data->*f.read)());
    f.box->setEnabled(data != nullptr);
  }
}

// The match is exact, including upper and lower case; an unknown caption gives null.
QCheckBox* TFormVeskBracingWallViewOptionsEditor::Box(const QString& caption) const {
  for (const Flag& f : p_Flags)
    if (f.box->text() == caption) return f.box;
  return nullptr;
}
