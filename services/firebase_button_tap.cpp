#include "services/firebase_button_tap.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/firebase_manager.h"

void FirebaseButtonTap::Awake() {
  for (const FirebaseParameter& p : parameters) _parameters.push_back({p.paramName, p.paramValue});
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe(this, &FirebaseButtonTap::OnPressed);
  } else {
    engine::Log::Error("FirebaseButtonTap " + name() + ": no button on the object, \"" + eventName +
                       "\" is never sent");
  }
}

void FirebaseButtonTap::OnPressed() {
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->LogEvent(eventName, _parameters);
}
