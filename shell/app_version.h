// Shows the app's version string in a label (its own, when none is set).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rich_text.h"

class AppVersion : public engine::Component {
 public:
  engine::Ref<engine::RichText> _version;
  void Start() override;
};
