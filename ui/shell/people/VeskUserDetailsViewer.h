#pragma once
// The current company's name and address, as output documents show it.
#include <QDialog>
#include <QStringList>

class VeskSystemDataClass;

// The lines shown, top to bottom; hidden lines are left out.
QStringList CompanyDetailsLines(const VeskSystemDataClass* settings);
// The phone line: phone and fax, either alone, or empty.
QString CompanyPhoneLine(const QString& phone, const QString& fax);

class TFormVeskUserDetailsViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskUserDetailsViewer(QWidget* parent = nullptr);
  void setVeskSystemData(VeskSystemDataClass* settings);
  VeskSystemDataClass* veskSystemData() const { return p_SystemData; }

 private:
  VeskSystemDataClass* p_SystemData = nullptr;
  class QVBoxLayout* p_Lines = nullptr;
};
