#pragma once
// Walks over page items: groups pass the walk on to their children.
class ZuviVeduvPageItemClass;
class ZuviVeduvPageGroupClass;
class ZuviVeduvPageTextClass;
class ZuviVeduvPageTableClass;
class ZuviVeduvPageImageClass;

class ZuviVeduvPageItemVisitorClass {
 public:
  virtual ~ZuviVeduvPageItemVisitorClass() = default;
  virtual void Apply(ZuviVeduvPageItemClass* /*item*/) {}
  virtual void Apply(ZuviVeduvPageGroupClass* group);
};

// Sets design view or filled view on texts, tables and pictures from the
// page data.
class ZuviVeduvPageUpdateVisitorClass : public ZuviVeduvPageItemVisitorClass {
 public:
  using ZuviVeduvPageItemVisitorClass::Apply;
  void Apply(ZuviVeduvPageItemClass* item) override;
  virtual void Apply(ZuviVeduvPageTextClass* text);
  virtual void Apply(ZuviVeduvPageTableClass* table);
  virtual void Apply(ZuviVeduvPageImageClass* image);
};

// Gives every table without a source the page's source of its name.
class ZuviVeduvPageUpdateTableDataSourceClass : public ZuviVeduvPageItemVisitorClass {
 public:
  using ZuviVeduvPageItemVisitorClass::Apply;
  void Apply(ZuviVeduvPageItemClass* item) override;
};
