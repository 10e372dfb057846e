#pragma once
// A document named on the front pages: one to certify or one used.
#include "VeskFixedText.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct ZuviVeduvDocumentSaveDataType {
  std::int32_t recordSize = 0;
  VeskFixedText<30> Reference{};
  str20 DateEntered{};  // as the user typed it
};
#pragma pack(pop)

class ZuviVeduvDocumentClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvDocumentClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString reference() const { return documentData.Reference.ToString(); }
  void setReference(const QString& v) { SetText(documentData.Reference, v); }
  QString dateEntered() const { return documentData.DateEntered.ToString(); }
  void setDateEntered(const QString& v) { SetText(documentData.DateEntered, v); }
  // The date entered as the pages print it: in the job's date format
  // (dd/MM/yyyy) when it reads as a date, else as typed.
  QString printedDate() const;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvDocumentSaveDataType documentData;
};

class ZuviVeduvDocumentCertClass : public ZuviVeduvDocumentClass {
  VESK_CLASS(ZuviVeduvDocumentCertClass)
 public:
  using ZuviVeduvDocumentClass::ZuviVeduvDocumentClass;
};

class ZuviVeduvDocumentUsedClass : public ZuviVeduvDocumentClass {
  VESK_CLASS(ZuviVeduvDocumentUsedClass)
 public:
  using ZuviVeduvDocumentClass::ZuviVeduvDocumentClass;
};
