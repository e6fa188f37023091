// A row view of the demo list: the row's index and its name.
#pragma once

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

class ScrollSampleView final : public Cloneable<ScrollSampleView, UIScrollContentView> {
 public:
  Ref<Text> indexText;
  Ref<Text> nameText;

  void RemapReferences(const CloneMap& map) override {
    map.Remap(indexText);
    map.Remap(nameText);
  }

 protected:
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override;
};

}  // namespace nk
