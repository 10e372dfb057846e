#pragma once
// Visitors over scene nodes; the draw visitor paints a scene on a device
// context whose transform already maps points to the device.
class ZuviVeduvSceneNodeClass;
class ZuviVeduvSceneGroupClass;
class ZuviVeduvSceneDrawableClass;
class ZuviVeduvSceneTableClass;
class ZuviVeduvDeviceContextClass;

class ZuviVeduvSceneNodeVisitorClass {
 public:
  virtual ~ZuviVeduvSceneNodeVisitorClass() = default;
  virtual void Apply(ZuviVeduvSceneNodeClass* /*node*/) {}
  virtual void Apply(ZuviVeduvSceneGroupClass* /*group*/) {}
  virtual void Apply(ZuviVeduvSceneDrawableClass* /*drawable*/) {}
  virtual void Apply(ZuviVeduvSceneTableClass* /*table*/) {}
};

class ZuviVeduvSceneDrawVisitorClass : public ZuviVeduvSceneNodeVisitorClass {
 public:
  explicit ZuviVeduvSceneDrawVisitorClass(ZuviVeduvDeviceContextClass& dc) : p_DeviceContext(dc) {}
  void Apply(ZuviVeduvSceneNodeClass* node) override;
  void Apply(ZuviVeduvSceneGroupClass* group) override;
  void Apply(ZuviVeduvSceneDrawableClass* drawable) override;
  void Apply(ZuviVeduvSceneTableClass* table) override;

 private:
  ZuviVeduvDeviceContextClass& p_DeviceContext;
};
