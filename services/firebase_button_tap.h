// Sends a designer-configured analytics event each time the button on the same object is pressed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/event_log.h"

class FirebaseButtonTap : public engine::Component {
 public:
  struct FirebaseParameter {
    std::string paramName;
    std::string paramValue;
  };

  FirebaseButtonTap(std::string name, std::vector<FirebaseParameter> pairs)
      : eventName(std::move(name)), parameters(std::move(pairs)) {}

  void Awake() override;

  const std::string eventName;
  const std::vector<FirebaseParameter> parameters;

 private:
  void OnPressed();

  std::vector<sdk::Parameter> _parameters;  // the pairs as analytics parameters, made once
};
