#pragma once
// The "Print" tab a floor and a drawing plane share: print to the layout
// (and the wall panel details, for a floor), landscape, save to CAD, the
// printer and paper from the settings' printers ("Default Printer" is the
// system's current one), the CAD file name and the scale. Every change is
// written at once through the owner's accessors; a printer or paper the
// settings lack is shown as typed, its label in red.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "VeskDrawingPlane.h"

class VeskSystemDataCollectionClass;

// What the tab reads and writes of its floor or plane.
struct VeskPrintSettingsAccess {
  std::function<QString()> printerName;
  std::function<void(const QString&)> setPrinterName;
  std::function<QString()> paperSize;
  std::function<void(const QString&)> setPaperSize;
  std::function<QString()> cadFileName;
  std::function<void(const QString&)> setCADFileName;
  std::function<RatioTypeSet()> ratioType;
  std::function<void(RatioTypeSet)> setRatioType;
  std::function<bool()> printToLayout;
  std::function<void(bool)> setPrintToLayout;
  std::function<bool()> printLandscape;
  std::function<void(bool)> setPrintLandscape;
  std::function<bool()> saveToCAD;
  std::function<void(bool)> setSaveToCAD;
  // Empty for a plane, which has no wall panel details.
  std::function<bool()> printToDetails;
  std::function<void(bool)> setPrintToDetails;
};

// The access of a floor or plane held by a weak link (a Cancel puts back
// other objects): nothing is read or written once the object is gone.
template <class T, class Link>
VeskPrintSettingsAccess PrintSettingsAccessOf(const Link* link) {
  const auto get = [link](auto read, auto none) {
    return [link, read, none] { return link->get() ? (link->get()->*read)() : none; };
  };
  const auto set = [link](auto write) {
    return [link, write](auto value) {
      if (link->get()) (link->get()->*write)(value);
    };
  };
  VeskPrintSettingsAccess a;
  a.printerName = get(&T::printerName, QString());
  a.setPrinterName = set(&T::setPrinterName);
  a.paperSize = get(&T::paperSize, QString());
  a.setPaperSize = set(&T::setPaperSize);
  a.cadFileName = get(&T::CADFileName, QString());
  a.setCADFileName = set(&T::setCADFileName);
  a.ratioType = get(&T::ratioType, rt_ToFit);
  a.setRatioType = set(&T::setRatioType);
  a.printToLayout = get(&T::printToLayout, false);
  a.setPrintToLayout = set(&T::setPrintToLayout);
  a.printLandscape = get(&T::printLandscape, false);
  a.setPrintLandscape = set(&T::setPrintLandscape);
  a.saveToCAD = get(&T::saveToCAD, false);
  a.setSaveToCAD = set(&T::setSaveToCAD);
  return a;
}

class TFrameVeskBracingPrintSettings : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingPrintSettings(QWidget* parent = nullptr);

  // printers: the settings' printers; currentPrinter: the system's current
  // one, which "Default Printer" names.
  void Show(const VeskPrintSettingsAccess& access, const VeskSystemDataCollectionClass* printers,
            const QString& currentPrinter);

  QCheckBox* chbPrintToLayout = nullptr;
  QCheckBox* chbPrintToDetails = nullptr;
  QCheckBox* chbPrintLandscape = nullptr;
  QCheckBox* chbSaveToCAD = nullptr;
  QLabel* lbPrinter = nullptr;
  QComboBox* cbPrinter = nullptr;
  QLabel* lbPaperSize = nullptr;
  QComboBox* cbPaperSize = nullptr;
  QLineEdit* ebCADFileName = nullptr;
  QComboBox* cbRatioType = nullptr;

 private:
  void ShowPrinter();
  void FillPapers();
  static void Warn(QLabel* label, const QString& text, bool warns);

  VeskPrintSettingsAccess p_Access;
  const VeskSystemDataCollectionClass* p_Printers = nullptr;
  QString p_CurrentPrinter;
  bool p_Filling = false;
};
