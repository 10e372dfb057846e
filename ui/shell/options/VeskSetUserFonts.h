#pragma once
// The user's system, hint and CAD fonts. The frames edit copies, so Cancel
// leaves the settings as they were; OK pastes the copies into the settings'
// fonts and saves the settings file.
#include <QGroupBox>
#include <QTabWidget>

#include <array>
#include <memory>

#include "VeskBaseEditor.h"

class TFrameVeskFontEditor;
class VeskFontClass;

class TFormVeskSetUserFonts : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSetUserFonts(QWidget* parent = nullptr);
  ~TFormVeskSetUserFonts() override;

  void InitialiseControls() override;

  QTabWidget* pcMain = nullptr;
  QWidget* tsGeneral = nullptr;
  TFrameVeskFontEditor* FrameSystemFont = nullptr;
  TFrameVeskFontEditor* FrameHintFont = nullptr;
  TFrameVeskFontEditor* FrameSystemCADFont = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  // System, hint and CAD font: the settings' font and the copy its frame edits.
  struct EditedFont {
    VeskFontClass* font = nullptr;
    std::unique_ptr<VeskFontClass> copy;
    TFrameVeskFontEditor* frame = nullptr;
  };
  std::array<EditedFont, 3> p_Fonts;
};
