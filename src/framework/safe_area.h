#pragma once

#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui.h"

/// Insets the layout rectangle of its object to the screen's safe area, once, when the
/// scene starts. The object is expected to stretch over a full-screen parent at one
/// unit per pixel.
class SafeAreaSetter : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("LayoutRect (on its own object)", gameObject()->GetComponent<engine::LayoutRect>());
  }
  void Start() override;

 private:
  engine::LayoutRect* rect = nullptr;
};

/// Writes the "NEW！" badge into a label until a fixed date, and an empty text after it;
/// decided once, when the scene starts.
class NewTextSetter : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("textComponent", textComponent); }
  explicit NewTextSetter(engine::TextLabel* textComponent = nullptr);
  void Start() override;
  /// The last moment the badge shows: 1 November 2019, 00:00:00 local time.
  engine::LocalTime Limit() const { return limit; }

 private:
  engine::LocalTime limit;
  engine::TextLabel* textComponent = nullptr;
};
