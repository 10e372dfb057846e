#pragma once
// The spell checker's own settings: which checks run and which English the
// dictionary follows, kept per user in "Spell.cfg" of the config folder.
#include <QCheckBox>
#include <QRadioButton>

#include "VeskBaseEditor.h"
#include "VeskCommonDataModule.h"

struct VeskSpellConfig {
  VeskSpellOptions options = kDefaultSpellOptions;
  VeskSpellLanguage language = VeskSpellLanguage::enAU;
};

// The user's settings; the defaults for a user (or file) without any.
VeskSpellConfig ReadSpellConfig(const QString& fileName, const QString& userName);
// Raises EFileWriteError when the file cannot be written.
void WriteSpellConfig(const QString& fileName, const QString& userName, const VeskSpellConfig& config);
// The live checker takes the options and, when the language changed, starts
// reading the other dictionary, unless told to leave that to the first check
// or to a later LoadInBackground.
void ApplySpellConfig(const VeskSpellConfig& config, bool readInBackground = true);

class TFormVeskSpellSettings : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSpellSettings(QWidget* parent = nullptr);

  VeskSpellConfig config;
  void InitialiseControls() override;

  struct OptionBox {
    VeskSpellOption option;
    QCheckBox* box;
  };
  QList<OptionBox> optionBoxes;
  QRadioButton *rbAustralian = nullptr, *rbNewZealand = nullptr;

 protected:
  void ActionOKExecute() override;
};
