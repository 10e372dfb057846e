#pragma once
// "PDF file editor": the document being edited on the left, a source
// document on the right, and between them the controls that copy pages of
// the right file into the left document. Nothing is saved on closing; no
// model data changes.
#include <QString>

#include "VeskBaseEmptyEditor.h"
#include "VeskPDFPageRules.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrameVeskPDFFileEditor;

class TFormZuviVeduvPDFImageEditor : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvPDFImageEditor(QWidget* parent = nullptr);
  ~TFormZuviVeduvPDFImageEditor() override;

  // The file to edit, given before InitialiseData.
  QString fileName;
  bool pagesCanBeCopied() const { return p_CanCopy; }

  void InitialiseControls() override;
  void AppendPages();
  void InsertPages();
  PDFCopyRange copyRange() const;

  TFrameVeskPDFFileEditor* destination = nullptr;  // left
  TFrameVeskPDFFileEditor* source = nullptr;       // right
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbCurrentPage = nullptr;
  QRadioButton* rbPageRange = nullptr;
  QLineEdit* edPageRange = nullptr;
  QPushButton* btnAppend = nullptr;
  QPushButton* btnInsert = nullptr;
  QPushButton* btnExit = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateOnFileNameChange(TFrameVeskPDFFileEditor* frame);
  bool PagesToCopy(QList<int>& pages) const;

  bool p_CanCopy = false;
  bool p_Shown = false;
};
