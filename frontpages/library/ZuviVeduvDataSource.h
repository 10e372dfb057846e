/*
 * Declares a text grid with a row cursor, the sources built on it and the interface through which
 * they reach the job. The sources keep no pointer to the model but look it up through their
 * parents. A grid is a snapshot: Update has to run before it is read and again after the choices
 * change.
 */
#pragma once
// The tables page tables read: the codes used, the notes, the documents to
// certify and the documents used, filled from the job's front-page choices.
#include <QStringList>
#include <vector>

#include "VeskFixedText.h"
#include "ZuviVeduvPageTable.h"

class ZuviVeduvCodeClass;
class ZuviVeduvNoteClass;
class ZuviVeduvDocumentCertClass;
class ZuviVeduvDocumentUsedClass;
class ZuviVeduvPageVariableClass;

// What the sources read of the front model above them.
class IZuviVeduvFrontChoices {
 public:
  virtual ~IZuviVeduvFrontChoices() = default;
  virtual int numberOfCodes() const = 0;
  virtual ZuviVeduvCodeClass* GetCode(int i) const = 0;  // 1-based
  virtual int numberOfNotes() const = 0;
  // Counts from 1, like the other getters here. The sources test the answer for null before using
  // it.
  virtual ZuviVeduvNoteClass* GetNote(int i) const = 0;
  virtual int numberOfDocumentsCert() const = 0;
  virtual ZuviVeduvDocumentCertClass* GetDocumentCert(int i) const = 0;
  virtual int numberOfDocumentsUsed() const = 0;
  virtual ZuviVeduvDocumentUsedClass* GetDocumentUsed(int i) const = 0;
  virtual QString computationType() const = 0;
  virtual ZuviVeduvPageVariableClass* rootVariable() const = 0;
};

class ZuviVeduvDataSource : public ZuviVeduvPageTableDataSourceClass {
 public:
  explicit ZuviVeduvDataSource(VeskObjectClass* parent);
  QString GetDefaultName() const override { return QString(); }

  // Outside the cells of the last Update the answer is "".
  QString GetData(int row, int column) const override;
  int columnCount() const override { return p_ColumnCount; }
  int rowCount() const override { return p_RowCount; }
  QString description() const { return p_Description.ToString(); }
  void setDescription(const QString& v) { SetText(p_Description, v); }
  bool showPageCount() const { return p_ShowPageCount; }
  void setShowPageCount(bool v) override { p_ShowPageCount = v; }

  void SetSize(int rows, int columns);
  // Writes to the cursor's row, so SetSize must come first to make the rows.
  void SetCell(int column, const QString& text);
  void NewRow();

 protected:
  IZuviVeduvFrontChoices* frontModel() const;
  // Made in the constructor of each source: the base constructor cannot
  // reach the overrides.
  void InitSource(const QString& description, int columns);

 private:
  // p_RowCount equals the number of rows in p_Cells. p_ColumnCount is set by InitSource before
  // there are cells, so it is no bound for reading them.
  int p_PosY = 0, p_PosX = 0, p_ColumnCount = 0, p_RowCount = 0;
  str255 p_Description{};
  bool p_ShowPageCount = false;
  std::vector<QStringList> p_Cells;
};

// Has no Update of its own: count and text come straight from the model, so a changed code shows
// at the next read.
class ZuviVeduvListOfCodes : public ZuviVeduvDataSource {
 public:
  explicit ZuviVeduvListOfCodes(VeskObjectClass* parent);
  QString GetDefaultName() const override { return QStringLiteral("CODES"); }
  QString GetData(int row, int column) const override;
  int rowCount() const override;
};

// Count and names are live but the lines date from the last Update, so a note added at the end
// since then shows its name alone.
class ZuviVeduvListOfNotes : public ZuviVeduvDataSource {
 public:
  explicit ZuviVeduvListOfNotes(VeskObjectClass* parent);
  QString GetDefaultName() const override { return QStringLiteral("NOTES"); }
  QString GetData(int row, int column) const override;
  int rowCount() const override;
  void Update() override;
};

// Puts one row for the computations before the documents when showPageCount is set; the other
// sources here do not read that flag.
class ZuviVeduvListOfDocumentsToCertify : public ZuviVeduvDataSource {
 public:
  explicit ZuviVeduvListOfDocumentsToCertify(VeskObjectClass* parent);
  QString GetDefaultName() const override { return QStringLiteral("DOCCERT"); }
  void Update() override;
};

class ZuviVeduvListOfDocumentsUsed : public ZuviVeduvDataSource {
 public:
  explicit ZuviVeduvListOfDocumentsUsed(VeskObjectClass* parent);
  QString GetDefaultName() const override { return QStringLiteral("DOCUSED"); }
  void Update() override;
};
