/*
 * Builds a dialog of four pen frames in a two by two grid with a font frame below, and moves
 * properties between the live objects and private copies. One index ties caption, frame, copy and
 * live pen together. Pens() looks the live pens up afresh on loading and again on OK, so the view
 * data has to outlive the dialog. Both source pointers must be set before InitialiseControls runs,
 * since the copies are made there.
 */
#include "VeskScheduleViewDataEditor.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"

TFormVeskScheduleViewDataEditor::TFormVeskScheduleViewDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleViewDataEditor"));
  setWindowTitle(QStringLiteral("Schedule view data editor"));
  helpKeyword = QStringLiteral("Schedule_Line_Editor");
  auto* grid = new QGridLayout(PanelMain);
  const char* captions[4] = {" Outside line pen properties", " Header line pen properties",
                             " Horizontal line pen properties", " Vertical line pen properties"};
  // Frame i edits pen i of Pens(), so the captions must keep that order. Index 2, the horizontal
  // lines, lands in row 1, column 0.
  for (int i = 0; i < 4; ++i) {
    auto* group = new QGroupBox(QString::fromLatin1(captions[i]), PanelMain);
    auto* l = new QVBoxLayout(group);
    penFrames[std::size_t(i)] = new TFrameVeskPenEditor(group);
    l->addWidget(penFrames[std::size_t(i)]);
    grid->addWidget(group, i / 2, i % 2);
  }
  auto* fontGroup = new QGroupBox(QStringLiteral(" Schedule font"), PanelMain);
  auto* fl = new QVBoxLayout(fontGroup);
  fontFrame = new TFrameVeskFontEditor(fontGroup);
  fl->addWidget(fontFrame);
  grid->addWidget(fontGroup, 2, 0, 1, 2);
}

TFormVeskScheduleViewDataEditor::~TFormVeskScheduleViewDataEditor() = default;

// Without view data the result is four null pointers, which callers test one by one.
std::array<VeskPenClass*, 4> TFormVeskScheduleViewDataEditor::Pens() const {
  if (!scheduleViewData) return {};
  return {scheduleViewData->outsideLinePen(), scheduleViewData->headerLinePen(),
          scheduleViewData->horizontalLinePen(), scheduleViewData->verticalLinePen()};
}

void TFormVeskScheduleViewDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const auto pens = Pens();
  for (std::size_t i = 0; i < 4; ++i) {
    // The frame holds a raw pointer to the copy, so on a repeated call both are cleared; a pen
    // that is now missing would otherwise leave the frame pointing at a freed copy.
    p_PenCopies[i].reset();
    penFrames[i]->linePen = nullptr;
    if (!pens[i]) continue;
    p_PenCopies[i] = std::make_unique<VeskPenClass>(nullptr);
    pens[i]->PastePropertiesTo(p_PenCopies[i].get(), false);
    penFrames[i]->linePen = p_PenCopies[i].get();
    penFrames[i]->DoOnShow();
  }
  p_FontCopy.reset();
  fontFrame->font = nullptr;
  if (veskSystemCommonData && veskSystemCommonData->scheduleFont()) {
    p_FontCopy = std::make_unique<VeskFontClass>(nullptr);
    veskSystemCommonData->scheduleFont()->PastePropertiesTo(p_FontCopy.get(), false);
    fontFrame->font = p_FontCopy.get();
    fontFrame->DoOnShow();
  }
  fontFrame->setEnabled(fontFrame->font != nullptr);
}

void TFormVeskScheduleViewDataEditor::btnSelectFontClick() { fontFrame->btnSelectFontClick(); }

void TFormVeskScheduleViewDataEditor::ActionOKExecute() {
  const auto pens = Pens();
  for (std::size_t i = 0; i < 4; ++i)
    if (pens[i] && p_PenCopies[i]) p_PenCopies[i]->PastePropertiesTo(pens[i], false);
  if (p_FontCopy && veskSystemCommonData && veskSystemCommonData->scheduleFont())
    p_FontCopy->PastePropertiesTo(veskSystemCommonData->scheduleFont(), false);
  TFormVeskBaseEditor::ActionOKExecute();
}
