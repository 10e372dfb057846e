/*
 * Builds three font frames and carries the system, hint and CAD font through them by one index.
 * The captions in the constructor, the fonts array in InitialiseControls and p_Fonts must keep the
 * same order, or a frame would edit another font than its caption names. InitialiseControls has to
 * run before OK, since without it there are no copies to paste.
 */
#include "VeskSetUserFonts.h"

#include <QVBoxLayout>

#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskSystemData.h"
#include "VeskSystemDataEditor.h"

TFormVeskSetUserFonts::TFormVeskSetUserFonts(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Fonts"));
  helpKeyword = QStringLiteral("CS_Fonts");
  PanelMain->setMinimumSize(520, 260);
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  layout->addWidget(pcMain);
  tsGeneral = new QWidget(pcMain);
  pcMain->addTab(tsGeneral, QStringLiteral("General"));
  auto* page = new QVBoxLayout(tsGeneral);
  const char* const captions[] = {" System Font ", " Hint Font ", " System CAD Font "};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QGroupBox(QString::fromLatin1(captions[i]), tsGeneral);
    auto* inner = new QVBoxLayout(box);
    p_Fonts[i].frame = new TFrameVeskFontEditor(box);
    inner->addWidget(p_Fonts[i].frame);
    page->addWidget(box);
  }
  page->addStretch(1);
  FrameSystemFont = p_Fonts[0].frame;
  FrameHintFont = p_Fonts[1].frame;
  FrameSystemCADFont = p_Fonts[2].frame;
}

// Defined here, where VeskFontClass is complete, because the unique_ptr members must be able to
// delete their copies.
TFormVeskSetUserFonts::~TFormVeskSetUserFonts() = default;

void TFormVeskSetUserFonts::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  VeskFontClass* fonts[] = {s->systemFont(), s->hintFont(), s->systemCADFont()};
  for (int i = 0; i < 3; ++i) {
    EditedFont& f = p_Fonts[i];
    f.font = fonts[i];
    f.copy = std::make_unique<VeskFontClass>(nullptr);
    // A font the settings lack leaves a fresh copy in the frame, and OK skips it because f.font is
    // null.
    if (f.font) f.font->PastePropertiesTo(f.copy.get(), true);
    f.frame->font = f.copy.get();
    f.frame->DoOnShow();
  }
  pcMain->setTabVisible(0, true);
  pcMain->setCurrentWidget(tsGeneral);
}

void TFormVeskSetUserFonts::ActionOKExecute() {
  for (EditedFont& f : p_Fonts)
    if (f.font && f.copy) f.copy->PastePropertiesTo(f.font, true);
  SaveSettingsOfEditor(this, veskSystemData());
  TFormVeskBaseEditor::ActionOKExecute();
}
