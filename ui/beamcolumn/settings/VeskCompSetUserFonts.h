#pragma once
// The beam/column window's fonts: the general fonts and those of frame spans
// and frame nodes. The frame fonts are edited as copies too, so Cancel
// leaves every font as it was.
#include <memory>

#include "VeskSetUserFonts.h"

class TFormVeskCompSetUserFonts : public TFormVeskSetUserFonts {
  Q_OBJECT
 public:
  explicit TFormVeskCompSetUserFonts(QWidget* parent = nullptr);
  ~TFormVeskCompSetUserFonts() override;

  void InitialiseControls() override;

  QWidget* tsFrame = nullptr;
  TFrameVeskFontEditor* FrameSpanFont = nullptr;
  TFrameVeskFontEditor* FrameNodeFont = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  struct EditedFrameFont {
    VeskFontClass* font = nullptr;
    std::unique_ptr<VeskFontClass> copy;
  };
  EditedFrameFont p_Span, p_Node;
};
