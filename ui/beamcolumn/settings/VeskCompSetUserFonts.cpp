#include "VeskCompSetUserFonts.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskSystemData.h"

TFormVeskCompSetUserFonts::TFormVeskCompSetUserFonts(QWidget* parent) : TFormVeskSetUserFonts(parent) {
  helpKeyword = QStringLiteral("CC_Fonts");
  tsFrame = new QWidget(pcMain);
  pcMain->addTab(tsFrame, QStringLiteral("Frame "));
  auto* page = new QVBoxLayout(tsFrame);
  auto frame = [&](const char* caption) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), tsFrame);
    auto* inner = new QVBoxLayout(box);
    auto* editor = new TFrameVeskFontEditor(box);
    inner->addWidget(editor);
    page->addWidget(box);
    return editor;
  };
  FrameSpanFont = frame(" Frame Span Font ");
  FrameNodeFont = frame(" Frame Node Font ");
  page->addStretch(1);
}

TFormVeskCompSetUserFonts::~TFormVeskCompSetUserFonts() = default;

void TFormVeskCompSetUserFonts::InitialiseControls() {
  TFormVeskSetUserFonts::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  VeskCompSystemDataClass* comp = s ? s->compSystemData() : nullptr;
  const std::pair<EditedFrameFont*, VeskFontClass*> fonts[] = {
      {&p_Span, comp ? comp->frameSpanFont() : nullptr}, {&p_Node, comp ? comp->frameNodeFont() : nullptr}};
  TFrameVeskFontEditor* frames[] = {FrameSpanFont, FrameNodeFont};
  for (int i = 0; i < 2; ++i) {
    EditedFrameFont& f = *fonts[i].first;
    f.font = fonts[i].second;
    f.copy = std::make_unique<VeskFontClass>(nullptr);
    if (f.font) f.font->PastePropertiesTo(f.copy.get(), true);
    frames[i]->font = f.copy.get();
    frames[i]->DoOnShow();
    frames[i]->setEnabled(f.font != nullptr);
  }
}

void TFormVeskCompSetUserFonts::ActionOKExecute() {
  // The base saves the settings file, so the frame fonts go back first.
  for (EditedFrameFont* f : {&p_Span, &p_Node})
    if (f->font && f->copy) f->copy->PastePropertiesTo(f->font, true);
  TFormVeskSetUserFonts::ActionOKExecute();
}
