/*
 * Feeds page items with values a test sets directly: the page's overrides hand back its public
 * fields, and the data source makes each cell's text from its position. The source map holds plain
 * pointers it does not delete, so a test keeps its sources alive while the page is in use.
 */
#pragma once
// A stand-in for the page items stand on: its variables, its design-view
// switch and its data sources.
#include <map>
#include <memory>

#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageVariable.h"

class TestPageClass : public VeskObjectClass, public IZuviVeduvPageContext {
 public:
  TestPageClass() : VeskObjectClass(nullptr), root(QStringLiteral("FrontPageData")) {}
  // The interface's method is const yet gives a changeable variable; the cast hands out root
  // itself, not a copy.
  ZuviVeduvPageVariableClass* rootVariable() const override { return const_cast<ZuviVeduvPageVariableClass*>(&root); }
  bool showFieldNames() const override { return designView; }
  ZuviVeduvPageTableDataSourceClass* GetReportSource(const QString& name) const override {
    auto it = sources.find(name);
    return it == sources.end() ? nullptr : it->second;
  }
  ZuviVeduvPageVariableClass root;
  bool designView = false;
  std::map<QString, ZuviVeduvPageTableDataSourceClass*> sources;
};

// A source of fixed cells.
class TestDataSourceClass : public ZuviVeduvPageTableDataSourceClass {
 public:
  TestDataSourceClass(const QString& name, int rows, int columns)
      : ZuviVeduvPageTableDataSourceClass(nullptr), p_Rows(rows), p_Columns(columns) {
    setName(name);
  }
  // Row 2, column 0 reads "r2c0"; the indexes are not checked against the counts.
  QString GetData(int row, int column) const override { return QStringLiteral("r%1c%2").arg(row).arg(column); }
  int columnCount() const override { return p_Columns; }
  int rowCount() const override { return p_Rows; }

 private:
  int p_Rows, p_Columns;
};
