/*
 * Wraps the drawing frame in a dialog with a Close button and passes the job, settings and page
 * index on to it. InitialiseControls puts the shared DrawSelected setting aside and turns it off,
 * and done puts it back, so the two belong together. Showing and resizing both end in
 * KeepHalfTheScreen, which holds the minimum size.
 */
#include "ZoziRuvururMemberDrawingWindow.h"

#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <QVBoxLayout>

#include "VeskSystemData.h"
#include "ZoziRuvururMemberDrawingEditor.h"

TFormZoziRuvururMemberDrawingEditor::TFormZoziRuvururMemberDrawingEditor(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururMemberDrawingEditor"));
  setWindowTitle(QStringLiteral("Connection drawing"));
  auto* layout = new QVBoxLayout(this);
  FrameDrawing = new TFrameZoziRuvururMemberDrawingEditor(this);
  layout->addWidget(FrameDrawing, 1);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  layout->addWidget(btnClose);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // A double click ends the dialog through accept, the same route as the Close button, so done
  // runs either way.
  FrameDrawing->onDblClickPicture = [this] { accept(); };
}

TFormZoziRuvururMemberDrawingEditor::~TFormZoziRuvururMemberDrawingEditor() = default;

void TFormZoziRuvururMemberDrawingEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings) {
  FrameDrawing->InitialiseData(job, model, settings);
  FrameDrawing->RefreshBackgroundColour();
  TFormVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFormZoziRuvururMemberDrawingEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // Nothing is picked out while the drawing has a window of its own.
  if (VeskSystemDataClass* s = veskSystemData()) {
    // The old value has to be kept before the shared setting is overwritten; done writes it back.
    p_DrawSelected = s->systemData.DrawSelected;
    s->systemData.DrawSelected = false;
  }
}

int TFormZoziRuvururMemberDrawingEditor::currentTabIndex() const { return FrameDrawing->currentTabIndex(); }

void TFormZoziRuvururMemberDrawingEditor::setCurrentTabIndex(int index) { FrameDrawing->setCurrentTabIndex(index); }

void TFormZoziRuvururMemberDrawingEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // The base places a dialog as it was left; this one always opens maximised.
  setWindowState(windowState() | Qt::WindowMaximized);
  KeepHalfTheScreen();
}

void TFormZoziRuvururMemberDrawingEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  KeepHalfTheScreen();
}

void TFormZoziRuvururMemberDrawingEditor::KeepHalfTheScreen() {
  const QScreen* s = screen();
  if (!s) return;
  const QSize half = s->availableGeometry().size() / 2;
  // Calling resize from resizeEvent brings another resizeEvent, which stops here because the size
  // then meets the minimum. With 1920 by 1040 available, an 800 by 700 window becomes 960 by 700.
  if (width() < half.width() || height() < half.height())
    resize(std::max(width(), half.width()), std::max(height(), half.height()));
}

void TFormZoziRuvururMemberDrawingEditor::done(int) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DrawSelected = p_DrawSelected;
  // The window changes nothing to put back: it always closes with OK.
  TFormVeskBaseEmptyEditor::done(QDialog::Accepted);
}
