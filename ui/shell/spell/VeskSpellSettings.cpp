/*
 * Loads, saves and applies one user's spelling choices, and shows them in a dialog. A single table
 * of offered options drives both the dialog's check boxes and the mask that filters stored bits.
 * The choices travel as a VeskSpellConfig, which is read from an ini section named after the user,
 * edited in the dialog's own copy, and written back or handed to the live checker by separate
 * calls. The dialog code here touches neither file nor checker, so its config has to be set before
 * InitialiseControls fills the controls.
 */
#include "VeskSpellSettings.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskLegacyIniFile.h"

namespace VeskSpellSettingsParts {
const QString kOptionsKey = QStringLiteral("Options");
const QString kLanguageKey = QStringLiteral("Language");
// Every option the user may switch, in the order the dialog lists them.
constexpr struct {
  VeskSpellOption option;
  const char* caption;
} kOfferedOptions[] = {
    {so_LiveSpelling, "Check spelling as you type"},
    {so_LiveCorrection, "Correct as you type"},
    {so_IgnoreInternet, "Ignore internet and e-mail addresses"},
    {so_AllowAbbreviations, "Allow abbreviations"},
    {so_RepeatedWords, "Report doubled words"},
    {so_DoubledCapitals, "Report two initial capitals"},
    {so_IgnoreUpperCase, "Ignore words in capitals"},
    {so_IgnoreNumberWords, "Ignore words with numbers"},
    {so_IgnoreHTML, "Ignore HTML tags"},
    {so_IgnoreQuoted, "Ignore quoted lines"},
    {so_PrimaryOnly, "Suggest from the main dictionary only"},
};
// Folded from the table at compile time, so a new row gets its check box and passes the mask in
// ReadSpellConfig without a second edit.
constexpr VeskSpellOptions kAllOffered = [] {
  VeskSpellOptions all = 0;
  for (const auto& o : kOfferedOptions) all |= o.option;
  return all;
}();

// A user with no name still keeps settings of its own.
QString SectionOf(const QString& userName) {
  // Names that differ only in outer spaces share one section.
  const QString name = userName.trimmed();
  return name.isEmpty() ? QStringLiteral("Default") : name;
}
}  // namespace VeskSpellSettingsParts

using namespace VeskSpellSettingsParts;

VeskSpellConfig ReadSpellConfig(const QString& fileName, const QString& userName) {
  VeskSpellConfig config;
  const TLegacyIniFile ini(fileName);
  const QString section = SectionOf(userName);
  // Bits that name no option are dropped rather than trusted.
  config.options = VeskSpellOptions(ini.ReadInteger(section, kOptionsKey, kDefaultSpellOptions) & kAllOffered);
  // Only "en_NZ", in any case, selects New Zealand; a missing or unknown value falls back to
  // Australian.
  config.language = ini.ReadString(section, kLanguageKey, QStringLiteral("en_AU")).compare(
                        QStringLiteral("en_NZ"), Qt::CaseInsensitive) == 0
                        ? VeskSpellLanguage::enNZ
                        : VeskSpellLanguage::enAU;
  return config;
}

void WriteSpellConfig(const QString& fileName, const QString& userName, const VeskSpellConfig& config) {
  TLegacyIniFile ini(fileName);
  const QString section = SectionOf(userName);
  // Stored as given: the mask is applied on reading, not here.
  ini.WriteInteger(section, kOptionsKey, config.options);
  ini.WriteString(section, kLanguageKey,
                  config.language == VeskSpellLanguage::enNZ ? QStringLiteral("en_NZ") : QStringLiteral("en_AU"));
}

void ApplySpellConfig(const VeskSpellConfig& config, bool readInBackground) {
  SetVeskSpellLanguage(config.language);
  // Without a live checker only the language is set; the options are not kept for a later one.
  if (TVeskSpellChecker* checker = VeskLiveSpellChecker()) {
    checker->setOptions(config.options);
    // Read while the user is busy elsewhere; the first check waits for it.
    if (readInBackground) checker->LoadInBackground();
  }
}

TFormVeskSpellSettings::TFormVeskSpellSettings(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Spelling settings"));
  auto* layout = new QVBoxLayout(PanelMain);
  auto* checks = new QGroupBox(QStringLiteral("Options"), PanelMain);
  auto* checksLayout = new QVBoxLayout(checks);
  for (const auto& o : kOfferedOptions) {
    auto* box = new QCheckBox(QLatin1String(o.caption), checks);
    checksLayout->addWidget(box);
    // Pairing each box with its bit lets the loops below work without relying on the table's
    // order.
    optionBoxes.append({o.option, box});
  }
  layout->addWidget(checks);
  auto* languages = new QGroupBox(QStringLiteral("Dictionary"), PanelMain);
  auto* languagesLayout = new QVBoxLayout(languages);
  // Radio buttons with the same parent exclude each other, so checking one is enough to clear the
  // other.
  rbAustralian = new QRadioButton(QStringLiteral("Australian English"), languages);
  rbNewZealand = new QRadioButton(QStringLiteral("New Zealand English"), languages);
  languagesLayout->addWidget(rbAustralian);
  languagesLayout->addWidget(rbNewZealand);
  layout->addWidget(languages);
  resize(380, 470);
}

void TFormVeskSpellSettings::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  for (const OptionBox& o : optionBoxes) o.box->setChecked(config.options & o.option);
  (config.language == VeskSpellLanguage::enNZ ? rbNewZealand : rbAustralian)->setChecked(true);
}

void TFormVeskSpellSettings::ActionOKExecute() {
  // Built up from zero, so a bit with no check box does not survive OK.
  VeskSpellOptions options = 0;
  for (const OptionBox& o : optionBoxes)
    if (o.box->isChecked()) options |= o.option;
  config.options = options;
  config.language = rbNewZealand->isChecked() ? VeskSpellLanguage::enNZ : VeskSpellLanguage::enAU;
  // The base handler runs last, when config already holds the new choices.
  TFormVeskBaseEditor::ActionOKExecute();
}
